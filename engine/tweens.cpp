/*
 * Moves properties of display objects in a straight line from their values at the call of to
 * towards a target. Each step works out the position afresh from the start tick and the duration,
 * so skipped frames cause no drift. Cancelling sets a flag, and step erases finished tweens only
 * after its loop, because it walks pointers into the list while completion handlers may add or
 * cancel tweens.
 */
#include "engine/tweens.h"

#include <algorithm>
#include <vector>

namespace engine {

namespace {

void blend(std::optional<double>& value, const std::optional<double>& from, const std::optional<double>& to, double t) {
  // From 100 to 300 at t = 0.25 gives 150; without both ends the value stays empty and the
  // property is not written.
  if (from && to) value = *from + (*to - *from) * t;
}

}  // namespace

TweenHandle Tweens::to(const ObjectPtr& object, TweenTarget target, double timeMs, std::function<void()> onComplete) {
  TweenTarget from;
  if (target.alpha) from.alpha = object->alpha;
  if (target.x) from.x = object->x;
  if (target.y) from.y = object->y;
  if (target.xScale) from.xScale = object->xScale;
  if (target.yScale) from.yScale = object->yScale;
  const std::uint64_t id = nextId_++;
  // A time of zero or less gives a duration of 0, which the next step treats as already complete.
  const double duration = timeMs > 0 ? timeMs * Clock::ticksPerMs : 0;
  tweens_.push_back({id, object, from, target, clock_.ticks(), duration, std::move(onComplete), owner_});
  return {id};
}

void Tweens::cancel(TweenHandle handle) {
  for (Tween& tween : tweens_)
    if (tween.id == handle.id) tween.done = true;
}

std::size_t Tweens::activeCount() const {
  return std::count_if(tweens_.begin(), tweens_.end(), [](const Tween& t) { return !t.done; });
}

void Tweens::cancelOwnedBy(Owner owner) {
  for (Tween& tween : tweens_)
    if (tween.owner == owner) tween.done = true;
}

bool Tweens::step() {
  const std::int64_t now = clock_.ticks();
  std::vector<Tween*> running;
  // Collected first, so a tween made by a completion handler waits for the next step.
  for (Tween& tween : tweens_)
    if (!tween.done) running.push_back(&tween);

  bool frameGoesOn = true;
  for (Tween* tween : running) {
    if (tween->done) continue;
    auto object = tween->object.lock();
    if (!object || object->isRemoved()) {
      tween->done = true;
      continue;
    }
    // Whole ticks over whole ticks: a tween of whole milliseconds ends exactly on its frame.
    const double t = tween->duration <= 0 ? 1.0 : std::clamp(double(now - tween->start) / tween->duration, 0.0, 1.0);
    TweenTarget value;
    blend(value.alpha, tween->from.alpha, tween->target.alpha, t);
    blend(value.x, tween->from.x, tween->target.x, t);
    blend(value.y, tween->from.y, tween->target.y, t);
    blend(value.xScale, tween->from.xScale, tween->target.xScale, t);
    blend(value.yScale, tween->from.yScale, tween->target.yScale, t);
    if (value.alpha) object->alpha = std::clamp(*value.alpha, 0.0, 1.0);
    if (value.x) object->x = *value.x;
    if (value.y) object->y = *value.y;
    if (value.xScale) object->xScale = *value.xScale;
    if (value.yScale) object->yScale = *value.yScale;
    if (t >= 1.0) {
      // Marked before the handler runs, so activeCount called from it no longer includes this
      // tween.
      tween->done = true;
      if (tween->onComplete) {
        const auto onComplete = tween->onComplete;
        onComplete();
        if (!hook_()) {
          frameGoesOn = false;
          break;
        }
      }
    }
  }
  tweens_.remove_if([](const Tween& t) { return t.done; });
  return frameGoesOn;
}

}  // namespace engine
