#pragma once

#include "engine/clock.h"
#include "flight/moving_ring.h"
#include "flight/player_view.h"
#include "level_scene/level_state.h"

namespace level_scene {

// A boost's reset timer fires on the first frame its time reaches.
constexpr flight::BoostFeel feelOf(const SpeedBoost& boost) {
  return {boost.extra, (boost.lastsMs * engine::Clock::framesPerSecond + 999) / 1000};
}

// A course level's flight as a player learns it by feel: the bird's size
// and weight, gravity, the flap and the glide, the ground and the sky, the
// boosts, how moving rings swing and how cannon balls fly.
inline constexpr flight::FlightFeel levelFeel{
    .birdX = birdX,
    .birdRadius = birdShape.radius,
    .birdDensity = birdShape.density,
    .gravity = gravityY,
    .flapForce = -flapForce,
    .glideDamping = flight::glideDamping,
    .groundTop = flightBounds.groundTop,
    .skyBottom = flightBounds.skyTop + flight::boundHeight,
    .startScrollSpeed = startScrollSpeed,
    .boosts = {{feelOf(speedBoosts[0]), feelOf(speedBoosts[1]), feelOf(speedBoosts[2])}},
    .movingRingStep = flight::movingRingStep,
    .movingRingTop = flight::movingRingTop,
    .movingRingTurnUp = flight::movingRingTurnUp,
    .fruitReachX = 8,
    .fruitReachY = 18,
    .ballRadius = cannonBallRadius,
    .firingLine = firingLine,
    .ballSpeed = cannonBallStep,
};

}  // namespace level_scene
