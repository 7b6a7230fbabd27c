#pragma once

#include "engine/engine.h"
#include "flight/player_view.h"

#include <algorithm>
#include <array>
#include <numbers>

namespace wendrill_testing {

// What the flying scenes show the autopilot.
using flight::BallSighting;
using flight::BoostFeel;
using flight::BoostSighting;
using flight::Box;
using flight::CannonSighting;
using flight::FlightFeel;
using flight::FruitSighting;
using flight::PlayerView;
using flight::PlayerViewSource;
using flight::RingSighting;

// The bird's flight as the physics engine moves it, from a scene's feel, in
// content pixels and seconds. The autopilot plans with it and the safe-path
// search flies it; their margins of safety are their own.
struct BirdModel {
  static constexpr double frameSeconds = 1.0 / engine::Clock::framesPerSecond;
  // The physics engine's boxes reach this far beyond their edges: the bird
  // touches one once its centre is within its radius and this of the box.
  static constexpr double boxSkin = 0.3;

  constexpr BirdModel() = default;
  constexpr explicit BirdModel(const FlightFeel& feel)
      : x(feel.birdX),
        radius(feel.birdRadius),
        gravity(feel.gravity * engine::Physics::pixelsPerMetre),
        flapLift(feel.flapForce / massKg(feel) * engine::Physics::pixelsPerMetre),
        dampingFactor(1 / (1 + frameSeconds * feel.glideDamping)),
        lowestY(feel.groundTop - feel.birdRadius),
        highestY(feel.skyBottom + feel.birdRadius) {
    tabulate();
  }

  // One physics step: gravity and the flap force while held change the
  // velocity, the damping takes its share, and the velocity moves the bird.
  // The ground and the sky stop it where its circle meets them. The game's
  // bird bounces back off them at a fifth of its speed, which this does not
  // follow: the autopilot keeps away from them, and the safe-path search
  // ends a bird that comes near.
  constexpr void step(double& y, double& velocity, bool lift, bool damped) const {
    velocity += frameSeconds * (gravity - (lift ? flapLift : 0));
    if (damped) velocity *= dampingFactor;
    y += frameSeconds * velocity;
    if (y > lowestY || y < highestY) {
      y = std::clamp(y, highestY, lowestY);
      velocity = 0;
    }
  }

  // The first release damps the bird to the end of the run, while it glides
  // and when it flaps again.
  static constexpr bool dampedAfter(bool damped, bool wasLifting, bool lifting) {
    return damped || (wasLifting && !lifting);
  }

  // The highest and the lowest the bird can be `frames` after (y, velocity):
  // holding the finger down all the way, or gliding all the way.
  struct Reach {
    double highest, lowest;
  };
  constexpr Reach reach(double y, double velocity, bool lift, bool damped, int frames) const;

  double x = 0, radius = 0;
  double gravity = 0, flapLift = 0;
  double dampingFactor = 1;  // what the glide's damping leaves of the velocity each frame
  double lowestY = 0, highestY = 0;

 private:
  // Unit responses of the step: after n frames from rest at 0, the height
  // reached by a unit velocity (A) and by a unit acceleration (B), undamped
  // and damped.
  constexpr void tabulate();
  static constexpr int reachFrames = 256;
  std::array<double, reachFrames + 1> undampedA_{}, undampedB_{}, dampedA_{}, dampedB_{};

  static constexpr double massKg(const FlightFeel& feel) {
    const double radiusM = feel.birdRadius / engine::Physics::pixelsPerMetre;
    return feel.birdDensity * std::numbers::pi * radiusM * radiusM;
  }
};

constexpr void BirdModel::tabulate() {
  for (const bool damped : {false, true}) {
    const double c = damped ? dampingFactor : 1;
    auto& a = damped ? dampedA_ : undampedA_;
    auto& b = damped ? dampedB_ : undampedB_;
    double va = 0, vb = 0;
    for (int n = 1; n <= reachFrames; ++n) {
      va = (n == 1 ? 1 : va) * c;  // a unit velocity, damped each frame
      vb = (vb + frameSeconds) * c;  // a unit acceleration
      a[std::size_t(n)] = a[std::size_t(n) - 1] + frameSeconds * va;
      b[std::size_t(n)] = b[std::size_t(n) - 1] + frameSeconds * vb;
    }
  }
}

constexpr BirdModel::Reach BirdModel::reach(double y, double velocity, bool lift, bool damped, int frames) const {
  const std::size_t n = std::size_t(std::clamp(frames, 0, reachFrames));
  // Holding on keeps the damping as it is; a release damps from then on.
  const bool glideDamped = dampedAfter(damped, lift, false);
  const double highest = y + velocity * (damped ? dampedA_ : undampedA_)[n] + (gravity - flapLift) * (damped ? dampedB_ : undampedB_)[n];
  const double lowest = y + velocity * (glideDamped ? dampedA_ : undampedA_)[n] + gravity * (glideDamped ? dampedB_ : undampedB_)[n];
  return {std::clamp(highest, highestY, lowestY), std::clamp(lowest, highestY, lowestY)};
}

}  // namespace wendrill_testing
