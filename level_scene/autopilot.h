#pragma once

#include "engine/engine.h"

namespace level_scene {

// Test tooling, not a game feature: flies whatever course level is on the
// screen as a player would. It looks only at what a player sees (the bird,
// the rings ahead, the fruit) and acts only by pressing and releasing
// through the touch input, like a finger: it taps the start overlay, then
// steers toward the next ring, or the next fruit when no ring is near.
// Installed before any scene, its frame listener lasts for the whole run.
void installAutopilot(engine::Engine& engine);

}  // namespace level_scene
