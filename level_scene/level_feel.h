#pragma once

#include "engine/clock.h"
#include "flight/flight_feel.h"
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
inline constexpr flight::FlightFeel levelFeel = [] {
  flight::FlightFeel feel = flight::flightFeelOf(flightSetUp);
  feel.startScrollSpeed = startScrollSpeed;
  feel.boosts = {{feelOf(speedBoosts[0]), feelOf(speedBoosts[1]), feelOf(speedBoosts[2])}};
  feel.fruitReachX = 8;
  feel.fruitReachY = 18;
  feel.ballRadius = cannonBallRadius;
  feel.firingLine = firingLine;
  feel.ballSpeed = cannonBallStep;
  return feel;
}();

}  // namespace level_scene
