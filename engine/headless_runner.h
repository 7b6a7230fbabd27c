#pragma once

#include "engine/app_setup.h"

namespace engine {

// wendrill-headless: runs the game with no display or sound device, drawing
// into an offscreen 480 x 320 surface when a screenshot is due.
//   --startup NAME  --scene NAME  --documents DIR  --resources DIR  --simulator
//   --seed N  --script FILE  --trace FILE  --frames N  --screenshot FRAME:FILE
// plus the game's own switches. Returns the process exit status.
int runHeadless(int argc, char** argv, const GameHooks& hooks);

}  // namespace engine
