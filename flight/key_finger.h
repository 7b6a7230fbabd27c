#pragma once

#include "engine/engine.h"

#include <functional>
#include <optional>
#include <set>
#include <string>

namespace flight {

// The touch id of the keyboard's finger; no mouse, screen or script touch has it.
inline constexpr int keyFingerTouchId = -1;

// Space and the Up arrow: while either is held, a finger is on the play area.
// It has no place on the screen, only a press and a release, so it never
// reaches a button.
class KeyFinger {
 public:
  KeyFinger() = default;
  KeyFinger(const KeyFinger&) = delete;
  KeyFinger& operator=(const KeyFinger&) = delete;

  // Hears the keys until `release`. Before the run the finger's press goes to
  // `startTouch`; its release is the rest of that start touch and goes nowhere.
  void listen(engine::Engine& engine, std::function<void(engine::TouchEvent&)> startTouch);
  // During the run the finger's presses and releases go to `playTouch`.
  void play(engine::TouchListener playTouch);
  // After the run the keys do nothing.
  void stop();
  void release(engine::Engine& engine);

 private:
  bool onKey(const engine::KeyEvent& event);

  std::optional<engine::ListenerId> listener_;
  std::function<void(engine::TouchEvent&)> startTouch_;
  engine::TouchListener playTouch_;
  std::set<std::string> held_;
  bool startPressHeld_ = false;
};

}  // namespace flight
