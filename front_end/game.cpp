#include "front_end/game.h"

#include "engine/engine.h"
#include "front_end/front_end_scenes.h"
#include "level_scene/level_scenes.h"

#include <memory>

namespace front_end {

Game::Game(engine::Engine& engine)
    : engine(engine),
      config(engine.device().resourceDirectory() / "wendrill.conf"),
      settings(engine.device().documentsDirectory(), engine.trace()),
      ads(engine.trace()),
      leaderboard(engine.trace(), engine.device().documentsDirectory() / "leaderboard.sqlite") {
  // A write cut short by a crash or a power cut leaves a temporary file behind.
  settings.removeLeftovers();
}

}  // namespace front_end

void registerGame(engine::Engine& engine) {
  // The game lives as long as the scene factories and start-up scripts that share it.
  auto game = std::make_shared<front_end::Game>(engine);
  front_end::registerFrontEnd(engine, game);
  level_scene::registerLevelScenes(engine, game);
}

engine::GameHooks gameHooks() {
  engine::GameHooks hooks;
  hooks.registerGame = registerGame;
  level_scene::addHeadlessSwitches(hooks);
  return hooks;
}
