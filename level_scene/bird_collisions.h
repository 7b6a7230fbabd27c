#pragma once

#include "level_scene/level_state.h"

namespace level_scene {

// The bird's collision listener: pays gates and fruit, applies boosts, ends
// the run on a crash or at the finish line, and raises the crowd rating
// after five paying gates in a row. Most rows act 1 or 2 ms after the
// contact; a ring edge ends the run inside the contact event.
void onBirdCollision(LevelState& state, const engine::CollisionEvent& event);

}  // namespace level_scene
