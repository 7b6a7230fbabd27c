#pragma once

#include "classic/classic_state.h"

namespace classic {

// The classic bird's collision listener: a ring edge crashes the bird and
// ends the run inside the contact event; gates pay 10 ms after their contact
// and fruit 1 ms after, into the bonus; the ground kicks the bird up. At
// every contact, five paying gates in a row raise the crowd rating.
void onBirdCollision(ClassicState& state, const engine::CollisionEvent& event);

}  // namespace classic
