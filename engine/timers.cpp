/*
 * Keeps a list of timers and calls the listeners of those whose due tick has been reached. The
 * three ways to make a timer differ in owner and in whether an object bounds its life, and all end
 * in add, which gives out the id. Cancelling only sets a flag; fireDue skips flagged timers and is
 * the one place that erases them, which keeps its pointers into the list valid while listeners
 * run.
 */
#include "engine/timers.h"

#include <algorithm>
#include <vector>

namespace engine {

TimerHandle Timers::performWithDelay(double delayMs, TimerListener listener, int iterations) {
  const std::int64_t delay = Clock::ticksOfSpan(delayMs);
  return add({nextId_, delay, clock_.ticks() + delay, iterations, 0, owner_, false, false, {}, std::move(listener)});
}

TimerHandle Timers::performWithDelay(double delayMs, const ObjectPtr& listener,
                                     std::function<void(DisplayObject&, const TimerEvent&)> onTimer, int iterations) {
  // A weak reference, so that a waiting timer does not keep its object alive.
  WeakObject weak = listener;
  auto call = [weak, onTimer = std::move(onTimer)](const TimerEvent& event) {
    if (auto object = weak.lock(); object && !object->isRemoved()) onTimer(*object, event);
  };
  const std::int64_t delay = Clock::ticksOfSpan(delayMs);
  return add({nextId_, delay, clock_.ticks() + delay, iterations, 0, owner_, false, true, weak, std::move(call)});
}

TimerHandle Timers::performForApp(double delayMs, TimerListener listener) {
  const std::int64_t delay = Clock::ticksOfSpan(delayMs);
  return add({nextId_, delay, clock_.ticks() + delay, 1, 0, startupOwner, false, false, {}, std::move(listener)});
}

TimerHandle Timers::add(Timer timer) {
  // Ids start at 1, which leaves 0 for a handle that names no timer.
  timer.id = nextId_++;
  const TimerHandle handle{timer.id};
  timers_.push_back(std::move(timer));
  return handle;
}

void Timers::cancel(TimerHandle handle) {
  for (Timer& timer : timers_)
    if (timer.id == handle.id) timer.cancelled = true;
}

bool Timers::isPending(TimerHandle handle) const {
  return std::any_of(timers_.begin(), timers_.end(), [&](const Timer& t) { return t.id == handle.id && !t.cancelled; });
}

std::size_t Timers::pendingCount() const {
  return std::count_if(timers_.begin(), timers_.end(), [](const Timer& t) { return !t.cancelled; });
}

void Timers::cancelOwnedBy(Owner owner) {
  for (Timer& timer : timers_)
    if (timer.owner == owner) timer.cancelled = true;
}

bool Timers::fireDue() {
  const std::int64_t now = clock_.ticks();
  // Timers made while these run wait for a later frame.
  std::vector<Timer*> due;
  for (Timer& timer : timers_)
    if (!timer.cancelled && timer.due <= now) due.push_back(&timer);
  // The sort is stable, so timers due on the same tick fire in the order they were made.
  std::stable_sort(due.begin(), due.end(), [](const Timer* a, const Timer* b) { return a->due < b->due; });

  bool frameGoesOn = true;
  for (Timer* timer : due) {
    if (timer->cancelled) continue;
    if (timer->boundToObject) {
      auto object = timer->object.lock();
      if (!object || object->isRemoved()) {
        timer->cancelled = true;
        continue;
      }
    }
    timer->count += 1;
    // The state is settled before the listener runs: in its last firing, isPending is already
    // false. A repeat counts from this frame, not from the old due time: with a delay of 100
    // ticks, a timer due at 100 that fires at 116 is next due at 216.
    const bool last = timer->iterations > 0 && timer->count >= timer->iterations;
    if (last) timer->cancelled = true;
    else timer->due = now + timer->delay;
    // The listener may cancel or add timers; it is copied so it outlives a cancel.
    const TimerListener listener = timer->listener;
    listener(TimerEvent{timer->count, clock_.timeMs()});
    if (!hook_()) {
      frameGoesOn = false;
      break;
    }
  }
  timers_.remove_if([](const Timer& t) { return t.cancelled; });
  return frameGoesOn;
}

}  // namespace engine
