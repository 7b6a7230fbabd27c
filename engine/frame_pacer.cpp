#include "engine/frame_pacer.h"

#include "engine/clock.h"

namespace engine {

namespace {
constexpr double frameMs = 1000.0 / Clock::framesPerSecond;
// How far behind the pacer may fall before it lets the missed frames go.
constexpr double mostBehindMs = 5 * frameMs;
}  // namespace

double FramePacer::waitAfterFrame(double nowMs) {
  ++paced_;
  const double due = start_ + paced_ * frameMs;
  if (due > nowMs) return due - nowMs;
  if (nowMs - due > mostBehindMs) restart(nowMs);
  return 0;
}

void FramePacer::restart(double nowMs) {
  start_ = nowMs;
  paced_ = 0;
}

}  // namespace engine
