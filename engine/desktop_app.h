#pragma once

#include "engine/app_setup.h"

namespace engine {

// The desktop app: the game in a resizable window, named as its identity
// says, its 480 x 320 content stretched to fill it. Options: --startup NAME, --documents DIR, --resources DIR,
// --simulator, --version, --help. Returns the process exit status: 0 after a quit, 1 when
// the game cannot start (no display, a broken configuration), 2 for a refused
// option.
int runDesktop(int argc, char** argv, const GameHooks& hooks);

}  // namespace engine
