#pragma once

#include "engine/app_setup.h"

namespace engine {

// wendrill: the game in a resizable window, its 480 x 320 content stretched
// to fill it. Options: --documents DIR, --resources DIR, --simulator.
int runDesktop(int argc, char** argv, const std::string& startup, const GameHooks& hooks);

}  // namespace engine
