#pragma once

#include "engine/app_setup.h"

namespace wendrill_testing {

// Adds the headless runner's test switches: --autopilot.
void addHeadlessSwitches(engine::GameHooks& hooks);

}  // namespace wendrill_testing
