#pragma once

#include "classic/classic_state.h"
#include "flight/flight_hud.h"

namespace classic {

inline constexpr flight::HudLayout hudLayout{
    .bonusLeft = 249.6, .bonusText = "Bonus: 0", .ratingLabelLeft = 5, .starsCentreX = 160};

// The time counter in backGroup, above the shared HUD.
void makeTimeCounter(ClassicState& state);
// "Bonus: " and the bonus points.
void updateBonusText(flight::RunState& state, const ClassicCounters& run);
// The time counter counts two-second periods of play from the start touch
// until the results stop it.
void startTimeCounter(ClassicState& state);

}  // namespace classic
