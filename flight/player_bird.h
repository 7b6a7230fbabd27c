#pragma once

#include "engine/engine.h"
#include "engine/sprite.h"

#include <array>
#include <memory>

namespace flight {

// The bird stays at a third of the screen's width while the course moves past it.
inline constexpr double birdX = engine::Display::contentWidth / 3;

// What the scenes choose of the bird: where it hangs before play, and its body.
struct BirdShape {
  double startY;
  double radius;
  double density;
};

// The player's bird: a sprite of "tweetsheet4.png" with the sequences
// "flapping", "gliding", "wingsout", "eating" and "diving", centred at
// (birdX, startY) in `group`, with a dynamic circle body of fixed rotation,
// named "ball".
std::shared_ptr<engine::Sprite> makePlayerBird(engine::Engine& engine, const engine::GroupPtr& group,
                                               const BirdShape& shape);

// Where the two static bodies that bound the flight begin: the ground below
// the screen and the sky above it, both the screen's width and 90 high.
inline constexpr double boundHeight = 90;
struct FlightBounds {
  double groundTop;
  double skyTop;
};
// The ground ("ground") and the sky ("sky"), in no display group.
std::array<std::shared_ptr<engine::Rect>, 2> makeGroundAndSky(engine::Engine& engine, const FlightBounds& bounds);

// What a scene chooses of its flight: gravity, the flap, the bird and the
// bounds that stop it.
struct FlightSetUp {
  double gravityY;
  double flapForce;  // newtons, upward when negative
  BirdShape bird;
  FlightBounds bounds;
};

}  // namespace flight
