#pragma once

#include "engine/clock.h"
#include "engine/display_object.h"
#include "engine/ownership.h"

#include <cstdint>
#include <functional>
#include <list>
#include <optional>

namespace engine {

// The values a tween moves its object to; the others are left alone.
struct TweenTarget {
  std::optional<double> alpha, x, y, xScale, yScale;
};

struct TweenHandle {
  std::uint64_t id = 0;
};

// Linear tweens on the frame clock. A tween ends with its object: once the
// object is removed the tween stops and never touches it again.
class Tweens {
 public:
  explicit Tweens(const Clock& clock) : clock_(clock) {}

  TweenHandle to(const ObjectPtr& object, TweenTarget target, double timeMs, std::function<void()> onComplete = {});
  void cancel(TweenHandle handle);
  std::size_t activeCount() const;

  void setOwner(Owner owner) { owner_ = owner; }
  void cancelOwnedBy(Owner owner);
  void setHandlerHook(HandlerHook hook) { hook_ = hook; }

  // Moves every tween to the current frame's time; false when a completion
  // handler ended the frame (a quit), which stops the rest.
  bool step();

 private:
  struct Tween {
    std::uint64_t id;
    WeakObject object;
    TweenTarget from, target;
    std::int64_t start;  // ticks
    double duration;     // ticks
    std::function<void()> onComplete;
    Owner owner;
    bool done = false;
  };

  const Clock& clock_;
  std::list<Tween> tweens_;
  std::uint64_t nextId_ = 1;
  Owner owner_ = startupOwner;
  HandlerHook hook_;
};

}  // namespace engine
