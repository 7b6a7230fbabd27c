#pragma once

#include "engine/engine.h"
#include "engine/seeded_random.h"
#include "testing/flight_planner.h"

#include <cstdint>
#include <functional>
#include <optional>

namespace wendrill_testing {

// Test tooling, not a game feature: flies whatever scene on the screen is a
// `PlayerViewSource` as a player would. It looks only at what a player sees
// (the bird, the rings ahead, the fruit, the boosts) and acts only by
// pressing and releasing through the touch input, like a finger: it taps the
// start overlay, then steers toward the next ring, or the next fruit when no
// ring is near. Installed before any scene, its frame listener lasts for the
// whole run.
//
// Tools that replay or vary a flight pass hooks: on any frame of play,
// `steer` may take the finger over (saying whether it is to be down then),
// and `fingerDown` hears where the finger is after each frame of play.
struct AutopilotHooks {
  std::function<std::optional<bool>(long frame)> steer;
  std::function<void(long frame, bool down)> fingerDown;
};

// The autopilot's own settings. Tools vary them to see by how much it wins.
struct AutopilotSettings {
  int longestHorizon = 50;         // frames a plan looks ahead, at most
  double lookAheadDistance = 240;  // pixels of course a plan looks ahead, at most
  int maxChanges = 2;              // finger changes within one plan
  double safeMargin = 3;           // pixels kept clear of ring edges, beyond the bird's radius
  // Each finger change decided comes 0 to this many whole frames late, as a
  // player's would: drawn at random, uniformly, from a source of the
  // autopilot's own, so the game's draws stay as they are. 0: on time.
  int reactionDelay = 0;
  std::uint64_t noiseSeed = 1;  // seeds those draws
  PlanCosts costs;
};

void installAutopilot(engine::Engine& engine, AutopilotHooks hooks = {}, const AutopilotSettings& settings = {});

}  // namespace wendrill_testing
