#pragma once

#include "level_scene/level_state.h"

namespace level_scene {

// A contact the bird began, by what it met: pays gates and fruit, applies
// boosts, ends the run on a crash or at the finish line. Most rows act 1 or
// 2 ms after the contact; a ring edge ends the run inside the contact event.
void dispatchContact(LevelState& state, const engine::ObjectPtr& other, int die);

}  // namespace level_scene
