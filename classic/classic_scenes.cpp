/*
 * Registers a factory that makes a new ClassicScene for each call; its captured shared pointer
 * keeps the game alive for the scene's reference.
 */
#include "classic/classic_scenes.h"

#include "classic/classic_scene.h"
#include "engine/engine.h"
#include "game_core/scene_names.h"

namespace classic {

void registerClassicScene(engine::Engine& engine, const std::shared_ptr<game_core::Game>& game) {
  engine.scenes().registerScene(game_core::scenes::levelClassic, [game](engine::Engine&) { return std::make_unique<ClassicScene>(*game); });
}

}  // namespace classic
