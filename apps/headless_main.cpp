#include "engine/headless_runner.h"
#include "composition_root/register_game.h"
#include "testing/headless_switches.h"

#include <cstdlib>

int main(int argc, char** argv) {
  // No display and no sound card are needed or touched.
  setenv("SDL_VIDEODRIVER", "dummy", 0);
  setenv("SDL_AUDIODRIVER", "dummy", 0);
  engine::GameHooks hooks = gameHooks();
  wendrill_testing::addHeadlessSwitches(hooks);
  return engine::runHeadless(argc, argv, hooks);
}
