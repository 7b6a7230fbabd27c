#pragma once

#include "engine/display_object.h"

#include <functional>
#include <memory>
#include <string>

namespace engine {

class Engine;

struct ButtonEvent {
  std::string phase;  // "press" or "release"
  std::string id;
};

struct ButtonOptions {
  std::string defaultImage;
  std::string overImage;  // shown while pressed; the default image when empty
  std::string id;
  std::function<void()> onRelease;
  std::function<void(const ButtonEvent&)> onEvent;
};

// A button from a resting and a pressed picture, centred on its x and y. It
// acts when a touch that began on it is released on it.
class Button : public Group {
 public:
  static std::shared_ptr<Button> make(Engine& engine, ButtonOptions options);

  const std::string& buttonId() const { return options_.id; }
  bool isPressed() const { return pressed_; }

 private:
  Button(Engine& engine, ButtonOptions options) : engine_(engine), options_(std::move(options)) {}
  bool onTouch(struct TouchEvent& event);
  void showPressed(bool pressed);

  Engine& engine_;
  ButtonOptions options_;
  ObjectPtr resting_, pressedImage_;
  bool pressed_ = false;
};

using ButtonPtr = std::shared_ptr<Button>;

}  // namespace engine
