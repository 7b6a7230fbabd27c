#pragma once

#include "engine/timers.h"

#include <vector>

namespace flight {

// The timers of one visit of a scene: each one started is kept, so that the
// release can cancel those that have not fired yet.
class SceneTimers {
 public:
  explicit SceneTimers(engine::Timers& timers) : timers_(timers) {}

  engine::TimerHandle start(double delayMs, engine::TimerListener listener, int iterations = 1);
  void cancel(engine::TimerHandle handle) { timers_.cancel(handle); }
  void cancelAll();

 private:
  engine::Timers& timers_;
  std::vector<engine::TimerHandle> handles_;
};

}  // namespace flight
