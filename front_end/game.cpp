#include "front_end/game.h"

#include "engine/engine.h"
#include "front_end/config_keys.h"

namespace front_end {

Game::Game(engine::Engine& engine)
    : engine(engine),
      config(engine.device().resourceDirectory() / "wendrill.conf"),
      settings(engine.device().documentsDirectory(), engine.trace()),
      ads(engine.trace()),
      leaderboard(engine.trace(), engine.device().documentsDirectory() / "leaderboard.sqlite") {
  for (const char* key : configKeys) config.get(key);
  // A write cut short by a crash or a power cut leaves a temporary file behind.
  settings.removeLeftovers();
}

}  // namespace front_end
