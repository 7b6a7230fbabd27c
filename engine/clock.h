#pragma once

#include <cstdint>

namespace engine {

// The game's frame clock: 30 frames a second, frame k at k * 1000 / 30 ms.
// Everything in the game reads time from here, never from the wall clock.
// Timers and tweens count in ticks of a third of a millisecond, in which every
// frame starts exactly (frame k at tick 100 k), so their sums never drift.
class Clock {
 public:
  static constexpr int framesPerSecond = 30;
  static constexpr std::int64_t ticksPerMs = 3;
  static constexpr std::int64_t ticksPerFrame = 1000 * ticksPerMs / framesPerSecond;

  explicit Clock(long startFrame = 0) : frame_(startFrame) {}

  long frame() const { return frame_; }
  std::int64_t ticks() const { return ticksOfFrame(frame_); }
  double timeMs() const { return timeOfFrame(frame_); }
  static std::int64_t ticksOfFrame(long frame) { return std::int64_t(frame) * ticksPerFrame; }
  static double timeOfFrame(long frame) { return double(ticksOfFrame(frame)) / ticksPerMs; }

  // A span of milliseconds in whole ticks, rounded up, so that what is due
  // after it comes on the first frame whose time reaches it. A span that is
  // not a positive number counts as 0; one longer than a century as a century.
  static std::int64_t ticksOfSpan(double ms);

  void advance() { ++frame_; }

 private:
  long frame_;
};

}  // namespace engine
