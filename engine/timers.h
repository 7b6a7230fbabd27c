#pragma once

#include "engine/clock.h"
#include "engine/display_object.h"
#include "engine/ownership.h"
#include "engine/touch_event.h"

#include <cstdint>
#include <functional>
#include <list>

namespace engine {

struct TimerHandle {
  std::uint64_t id = 0;
  explicit operator bool() const { return id != 0; }
};

using TimerListener = std::function<void(const TimerEvent&)>;

// One-shot and repeating timers on the frame clock. A timer fires at most once
// a frame, on the first frame whose time reaches its due time, so a 1 ms timer
// made during a frame fires on the next one.
class Timers {
 public:
  explicit Timers(const Clock& clock) : clock_(clock) {}

  // iterations: 1 for a one-shot, N for N firings, 0 until cancelled.
  TimerHandle performWithDelay(double delayMs, TimerListener listener, int iterations = 1);
  // A timer whose listener is a display object ends with that object.
  TimerHandle performWithDelay(double delayMs, const ObjectPtr& listener,
                               std::function<void(DisplayObject&, const TimerEvent&)> onTimer, int iterations = 1);
  // A timer of the app itself, which no scene owns: leaving a scene never cancels it.
  TimerHandle performForApp(double delayMs, TimerListener listener);
  // Cancelling a fired or cancelled timer does nothing.
  void cancel(TimerHandle handle);
  bool isPending(TimerHandle handle) const;
  std::size_t pendingCount() const;

  void setOwner(Owner owner) { owner_ = owner; }
  void cancelOwnedBy(Owner owner);
  void setHandlerHook(HandlerHook hook) { hook_ = hook; }

  // Fires every timer that is due at the current frame, earliest first;
  // false when one of them ended the frame (a quit), which stops the rest.
  bool fireDue();

 private:
  struct Timer {
    std::uint64_t id;
    std::int64_t delay;  // ticks
    std::int64_t due;    // ticks
    int iterations;
    int count = 0;
    Owner owner;
    bool cancelled = false;
    bool boundToObject = false;
    WeakObject object;
    TimerListener listener;
  };
  TimerHandle add(Timer timer);

  const Clock& clock_;
  std::list<Timer> timers_;
  std::uint64_t nextId_ = 1;
  Owner owner_ = startupOwner;
  HandlerHook hook_;
};

}  // namespace engine
