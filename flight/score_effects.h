#pragma once

#include "engine/engine.h"
#include "flight/scene_timers.h"

#include <string>

namespace flight {

// A score text, "+" and the points in deep crimson, made at (left, top) on
// top of the scene, that drifts off by `drift` while it fades over 2300 ms.
// It stays, at alpha 0 and hidden, for the scene to remove at its release.
engine::ObjectPtr floatScoreText(engine::Engine& engine, int points, double left, double top, int size,
                                 engine::Point drift);

// The crash: the bird is hidden behind a blue poof with its sound; after
// `fadeDelayMs` the poof fades out over `fadeMs`. Returns the poof, for the
// scene to remove at its release.
struct CrashEffect {
  int poofChannel;
  double fadeDelayMs;
  double fadeMs;
};
engine::ObjectPtr showCrash(engine::Engine& engine, SceneTimers& timers, engine::DisplayObject& bird,
                            const engine::SoundHandle& poofSound, const CrashEffect& effect);

}  // namespace flight
