#pragma once

#include "engine/display_object.h"
#include "engine/ownership.h"
#include "engine/trace.h"

#include <functional>
#include <optional>
#include <string>
#include <vector>

namespace engine {

class Fonts;

struct AlertEvent {
  std::string action;  // "clicked", or "cancelled" when closed another way
  int index = 0;       // the chosen button, counted from 1
};

// Where an alert's parts lie on the screen, in content pixels.
struct AlertLayout {
  Bounds panel;
  Point titleAt;
  std::vector<std::string> messageLines;
  std::vector<Point> lineAt;
  std::vector<Bounds> buttons;
};

// In-game alerts, drawn over everything; while one is open it takes every
// touch. Frames, timers and sound go on under it.
class Alerts {
 public:
  static constexpr int titleSize = 18, messageSize = 14, buttonSize = 15;

  explicit Alerts(Trace& trace) : trace_(trace) {}

  void show(std::string title, std::string message, std::vector<std::string> buttons,
            std::function<void(const AlertEvent&)> listener);
  bool isOpen() const { return !open_.empty(); }
  const std::string& title() const { return open_.back().title; }
  const std::string& message() const { return open_.back().message; }
  const std::vector<std::string>& buttons() const { return open_.back().buttons; }

  // Chooses button `index` (from 1) of the top-most alert.
  void choose(int index);
  // Closes the top-most alert without a choice.
  void dismiss();

  AlertLayout layout(Fonts& fonts) const;
  std::optional<int> buttonAt(Fonts& fonts, double x, double y) const;

  void setOwner(Owner owner) { owner_ = owner; }
  void closeOwnedBy(Owner owner);
  void setHandlerHook(HandlerHook hook) { hook_ = hook; }

 private:
  struct Alert {
    std::string title, message;
    std::vector<std::string> buttons;
    std::function<void(const AlertEvent&)> listener;
    Owner owner;
  };
  void close(AlertEvent event);

  Trace& trace_;
  std::vector<Alert> open_;
  Owner owner_ = startupOwner;
  HandlerHook hook_;
};

}  // namespace engine
