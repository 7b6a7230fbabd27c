#pragma once

#include "flight/flight_hud.h"
#include "level_scene/level_state.h"

namespace level_scene {

inline constexpr flight::HudLayout hudLayout{
    .bonusLeft = 230, .bonusText = "Bonus:0", .ratingLabelLeft = 2, .starsCentreX = 158};

// The sky backdrop and the three bubbles waiting below the screen.
void makeBackdrop(LevelState& state);
// Above the shared HUD: the level text and the taps text.
void makeLevelTexts(LevelState& state);
// "Bonus:" and the ring bonus.
void updateBonusText(flight::RunState& state, const RunCounters& run);
// A release during play is one tap more.
void countTap(LevelState& state);

}  // namespace level_scene
