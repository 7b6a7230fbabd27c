#pragma once

#include "classic/classic_state.h"

namespace classic {

// The HUD in backGroup, after the sky pair: the shared bars, bonus text,
// crowd rating and mode, then the time counter.
void makeClassicHud(ClassicState& state);
// "Bonus: " and the bonus points.
void updateBonusText(ClassicState& state);
// The time counter counts two-second periods of play from the start touch
// until the results stop it.
void startTimeCounter(ClassicState& state);

}  // namespace classic
