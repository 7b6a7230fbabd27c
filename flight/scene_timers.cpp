/*
 * Passes timers on to the engine and keeps their handles in a list that cancelAll empties.
 */
#include "flight/scene_timers.h"

#include <algorithm>

namespace flight {

namespace {
// Past this many kept handles the fired ones are dropped.
constexpr std::size_t pruneAbove = 64;
}  // namespace

engine::TimerHandle SceneTimers::start(double delayMs, engine::TimerListener listener, int iterations) {
  // Checked before the new handle is added: 64 handles are left alone, 65 cause a sweep, and
  // pending ones stay.
  if (handles_.size() > pruneAbove)
    std::erase_if(handles_, [this](engine::TimerHandle handle) { return !timers_.isPending(handle); });
  const engine::TimerHandle handle = timers_.performWithDelay(delayMs, std::move(listener), iterations);
  handles_.push_back(handle);
  return handle;
}

void SceneTimers::cancelAll() {
  for (engine::TimerHandle handle : handles_) timers_.cancel(handle);
  handles_.clear();
}

}  // namespace flight
