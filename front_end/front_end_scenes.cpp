/*
 * Ties the front end's scene names to factories that build a new scene object from the shared game
 * on request.
 */
#include "front_end/front_end_scenes.h"

#include "engine/engine.h"
#include "front_end/instructions_scene.h"
#include "front_end/leaderboard_dashboard.h"
#include "front_end/loader_scene.h"
#include "front_end/main_menu.h"
#include "front_end/startup_main.h"
#include "game_core/scene_names.h"

namespace front_end {

void registerFrontEnd(engine::Engine& engine, const std::shared_ptr<game_core::Game>& game) {
  // The dashboard keeps a plain reference to the game, while the scene factories below hold the
  // shared pointer and so keep it alive.
  auto dashboard = std::make_shared<LeaderboardDashboard>(*game);
  registerStartupMain(engine, game, dashboard);
  registerLoaders(engine);
  engine.scenes().registerScene(game_core::scenes::mainMenu, [game](engine::Engine&) { return std::make_unique<MainMenu>(*game); });
  engine.scenes().registerScene(game_core::scenes::instructions,
                                [game](engine::Engine&) { return std::make_unique<InstructionsScene>(*game); });
}

}  // namespace front_end
