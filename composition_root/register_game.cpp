/*
 * Hands one shared Game to the registration functions of the scene folders, so that their scenes
 * work on the same game; the prototypes get only the engine.
 */
#include "composition_root/register_game.h"

#include "classic/classic_scenes.h"
#include "composition_root/game_identity.h"
#include "engine/engine.h"
#include "front_end/front_end_scenes.h"
#include "game_core/game.h"
#include "front_end/startup_alternates.h"
#include "level_scene/level_scenes.h"
#include "prototypes/prototypes.h"

#include <memory>

void registerGame(engine::Engine& engine) {
  // The game lives as long as the scene factories and start-up scripts that share it.
  registerGame(engine, std::make_shared<game_core::Game>(engine));
}

void registerGame(engine::Engine& engine, const std::shared_ptr<game_core::Game>& game) {
  front_end::registerFrontEnd(engine, game);
  front_end::registerAlternateStartups(engine, game);
  level_scene::registerLevelScenes(engine, game);
  classic::registerClassicScene(engine, game);
  prototypes::registerPrototypes(engine);
}

engine::GameHooks gameHooks() {
  engine::GameHooks hooks;
  hooks.identity = gameIdentity();
  // Picks the overload that makes its own Game, so each call of the hook starts a new one.
  hooks.registerGame = [](engine::Engine& engine) { registerGame(engine); };
  return hooks;
}
