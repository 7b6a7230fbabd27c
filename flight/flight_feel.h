#pragma once

#include "flight/flight_control.h"
#include "flight/moving_ring.h"
#include "flight/player_bird.h"
#include "flight/player_view.h"

namespace flight {

// What a player learns by feel of a scene's flight that is the same in every
// flying scene: the bird by its set-up, the glide and the moving rings'
// swing. The scene adds what its course makes different.
constexpr FlightFeel flightFeelOf(const FlightSetUp& setUp) {
  return {.birdX = birdX,
          .birdRadius = setUp.bird.radius,
          .birdDensity = setUp.bird.density,
          .gravity = setUp.gravityY,
          .flapForce = -setUp.flapForce,
          .glideDamping = glideDamping,
          .groundTop = setUp.bounds.groundTop,
          .skyBottom = setUp.bounds.skyTop + boundHeight,
          .movingRingStep = movingRingStep,
          .movingRingTop = movingRingTop,
          .movingRingTurnUp = movingRingTurnUp};
}

}  // namespace flight
