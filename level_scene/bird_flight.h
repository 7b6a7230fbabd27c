#pragma once

#include "level_scene/level_state.h"

namespace level_scene {

// The bird of the course levels: at (160, 45) in birdGroup, radius 15, density 0.3.
void makeBird(LevelState& state);
// The ground below the screen and the sky above it, which bound the flight.
void makeGroundAndSky(LevelState& state);
// The touch handler of the whole screen during play: a press flaps, a release glides and counts a tap.
bool onScreenTouch(LevelState& state, const engine::TouchEvent& event);

}  // namespace level_scene
