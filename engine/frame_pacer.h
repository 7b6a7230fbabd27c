#pragma once

namespace engine {

// Paces the desktop app's frames on the wall clock: one game frame every
// 1000 / 30 ms, however long drawing and presenting take. A present that waits
// for the monitor's refresh (vsync at 60 Hz or more) only shortens the wait
// that follows it, so the game never runs faster than its frame clock.
class FramePacer {
 public:
  explicit FramePacer(double nowMs) { restart(nowMs); }

  // After a frame at wall time `nowMs`: how many ms to wait before the next.
  // Far behind (the machine stalled), it counts afresh from now instead of
  // running the missed frames back to back.
  double waitAfterFrame(double nowMs);
  // Counts afresh from `nowMs` (the window came back from being minimised).
  void restart(double nowMs);

 private:
  double start_ = 0;
  long paced_ = 0;
};

}  // namespace engine
