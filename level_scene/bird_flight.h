#pragma once

#include "level_scene/level_state.h"

namespace level_scene {

// The bird: its sprite and sequences, its body at (160, 45) in birdGroup.
void makeBird(LevelState& state);
// The ground below the screen and the sky above it, which bound the flight.
void makeGroundAndSky(LevelState& state);
// The touch handler of the whole screen during play: a press flaps, a release glides and counts a tap.
bool onScreenTouch(LevelState& state, const engine::TouchEvent& event);
// Takes the flap force off the bird.
void stopFlapForce(LevelState& state);

}  // namespace level_scene
