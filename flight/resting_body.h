#pragma once

#include "engine/display_object.h"

namespace flight {

// A body that the bird cannot reach has nothing to meet: it rests, out of the
// physics engine's way, until the course brings it within `reach` of the
// bird's centre (either side, in x), and again once it has gone by. Objects
// move only left and the bird stays at its x, so with a reach beyond the
// bird's radius and a frame's travel a body wakes before the step in which
// the bird could first touch it. The engine's work each frame thus stays
// with the few bodies at the bird. `awake` false keeps the body resting
// wherever it is (a fruit eaten, say).
void restUnlessNearBird(engine::DisplayObject& object, double reach, bool awake = true);

}  // namespace flight
