#pragma once

namespace engine {

// The game's frame clock: 30 frames a second, frame k at k * 1000 / 30 ms.
// Everything in the game reads time from here, never from the wall clock.
class Clock {
 public:
  static constexpr int framesPerSecond = 30;

  long frame() const { return frame_; }
  double timeMs() const { return timeOfFrame(frame_); }
  static double timeOfFrame(long frame) { return frame * 1000.0 / framesPerSecond; }

  void advance() { ++frame_; }

 private:
  long frame_ = 0;
};

}  // namespace engine
