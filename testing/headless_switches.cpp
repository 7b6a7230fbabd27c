/*
 * Ties a switch name to its help text and a callback that installs the autopilot.
 */
#include "testing/headless_switches.h"

#include "testing/autopilot.h"

namespace wendrill_testing {

void addHeadlessSwitches(engine::GameHooks& hooks) {
  // Registering installs nothing yet; the lambda captures nothing, so it can safely outlive this
  // call.
  hooks.headlessSwitches["--autopilot"] = {"fly the course levels and classic mode with the test autopilot",
                                           [](engine::Engine& engine) { installAutopilot(engine); }};
}

}  // namespace wendrill_testing
