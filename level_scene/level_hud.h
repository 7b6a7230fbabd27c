#pragma once

#include "level_scene/level_state.h"

namespace level_scene {

// The sky backdrop and the three bubbles waiting below the screen.
void makeBackdrop(LevelState& state);
// The top bar with the crowd rating, bonus, taps and level; the mode box; the fly-up hint.
void makeHud(LevelState& state);
void updateBonusText(LevelState& state);

}  // namespace level_scene
