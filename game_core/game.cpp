#include "game_core/game.h"

#include "engine/engine.h"
#include "game_core/config_keys.h"

namespace game_core {

Game::Game(engine::Engine& engine)
    : engine(engine),
      config(engine.device().resourceDirectory() / configFileName),
      settings(engine.device().documentsDirectory(), engine.trace(), engine.log().under("settings")),
      ads(engine.trace()),
      leaderboard(engine.trace(), engine.log().under("leaderboard"),
                  engine.device().documentsDirectory() / "leaderboard.sqlite") {
  for (const char* key : configKeys) config.get(key);
  // A write cut short by a crash or a power cut leaves a temporary file behind.
  settings.removeLeftovers();
}

}  // namespace game_core
