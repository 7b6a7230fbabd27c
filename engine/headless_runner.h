#pragma once

#include "engine/app_setup.h"

namespace engine {

// The headless runner: runs the game with no display or sound device, drawing
// into an offscreen 480 x 320 surface when a screenshot is due.
//   --startup NAME  --documents DIR  --resources DIR  --simulator (as the
//   desktop app takes them)  --scene NAME  --seed N  --script FILE
//   --trace FILE  --audio-out FILE  --frames N  --screenshot FRAME:FILE
// plus the game's own switches and --help. Returns the process exit status:
// 0 when the run ended, 1 when it failed (a broken configuration, a trace,
// sound or screenshot that could not be written), 2 for a refused option or script.
int runHeadless(int argc, char** argv, const GameHooks& hooks);

}  // namespace engine
