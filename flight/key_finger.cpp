#include "flight/key_finger.h"

namespace flight {

namespace {

bool isFingerKey(const std::string& keyName) { return keyName == "space" || keyName == "up"; }

}  // namespace

void KeyFinger::listen(engine::Engine& engine, std::function<void(engine::TouchEvent&)> startTouch) {
  startTouch_ = std::move(startTouch);
  listener_ = engine.runtime().addKeyListener([this](const engine::KeyEvent& event) { return onKey(event); });
}

void KeyFinger::play(engine::TouchListener playTouch) {
  startTouch_ = nullptr;
  playTouch_ = std::move(playTouch);
}

void KeyFinger::stop() {
  startTouch_ = nullptr;
  playTouch_ = nullptr;
}

void KeyFinger::release(engine::Engine& engine) {
  stop();
  if (listener_) engine.runtime().removeKeyListener(*listener_);
  listener_.reset();
}

bool KeyFinger::onKey(const engine::KeyEvent& event) {
  if (!isFingerKey(event.keyName)) return false;
  // Both keys held are still one finger: it goes down with the first and up
  // with the last.
  const bool wasDown = !held_.empty();
  if (event.phase == engine::KeyPhase::down) held_.insert(event.keyName);
  else held_.erase(event.keyName);
  const bool isDown = !held_.empty();
  if (isDown == wasDown) return true;

  engine::TouchEvent touch{.phase = isDown ? engine::TouchPhase::began : engine::TouchPhase::ended,
                           .touchId = keyFingerTouchId};
  if (isDown && startTouch_) {
    startPressHeld_ = true;
    // The start hands the finger to the run (`play`), which drops this.
    const auto start = startTouch_;
    start(touch);
  } else if (!isDown && startPressHeld_) {
    startPressHeld_ = false;
  } else if (playTouch_) {
    playTouch_(touch);
  }
  return true;
}

}  // namespace flight
