/*
 * Offers two other ways to start the game, each registered under a name and run only if that name
 * is chosen. Both put the scene manager's view into a new root group before going to a first
 * scene; one skips the logo, the other resets the shared state and sets up the leaderboard too.
 */
#include "front_end/startup_alternates.h"

#include "engine/engine.h"
#include "game_core/house_ad.h"
#include "front_end/leaderboard_dashboard.h"
#include "front_end/startup_main.h"
#include "game_core/scene_names.h"

namespace front_end {

namespace {

// Longer than the logo's 2700 ms, so the ad appears about 1.3 seconds after the logo's timer is
// due.
constexpr double firstHouseAdMs = 4000;

// No game state, key listener, multitouch, ads or leaderboard.
void startLoop(game_core::Game& game) {
  engine::Engine& engine = game.engine;
  engine.device().hideStatusBar();
  engine::GroupPtr root = engine.display().newGroup();
  root->insert(engine.scenes().view());
  engine.scenes().gotoScene(game_core::scenes::loadMainMenu);
}

// No key listener, multitouch or ad service: the house ad comes after the logo.
void startIphone(game_core::Game& game, LeaderboardDashboard& dashboard) {
  engine::Engine& engine = game.engine;
  engine::GroupPtr root = engine.display().newGroup();
  game.state.gameMode = game_core::GameMode::taps;
  game.state.currLevel = 0;
  game.state.adIsClicked = false;
  engine.timers().performForApp(firstHouseAdMs, [&game](const engine::TimerEvent&) {
    game_core::RemoveAd(game, 0);
    game_core::DisplayAd(game, 1);
  });
  root->insert(engine.scenes().view());
  startLeaderboard(game, dashboard);
  engine.scenes().gotoScene(game_core::scenes::loadLogo);
}

}  // namespace

void registerAlternateStartups(engine::Engine& engine, const std::shared_ptr<game_core::Game>& game) {
  engine.registerStartup("mainLOOP", [game](engine::Engine&) { startLoop(*game); });
  // Held by the closure below, so the dashboard lives on after this function returns.
  auto dashboard = std::make_shared<LeaderboardDashboard>(*game);
  engine.registerStartup("main_iphone", [game, dashboard](engine::Engine&) { startIphone(*game, *dashboard); });
}

}  // namespace front_end
