#pragma once

namespace engine {

// Timers, tweens, listeners, alerts and web popups belong to whoever was
// running when they were made: the start-up script (owner 0) or one visit of a
// scene (owners 1, 2, …). Leaving a scene cancels everything its visit owned.
using Owner = int;
constexpr Owner startupOwner = 0;

// Runs after every game handler, so that a scene change asked for inside it
// takes effect before anything else runs. It answers whether the frame goes
// on: after a quit nothing more of the frame runs.
using AfterHandler = bool (*)(void* context);

struct HandlerHook {
  AfterHandler call = nullptr;
  void* context = nullptr;
  bool operator()() const { return call ? call(context) : true; }
};

}  // namespace engine
