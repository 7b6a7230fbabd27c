/*
 * Sets up the default start and holds the key, ad and leaderboard helpers, of which the
 * leaderboard one also serves an alternate start. Shared state, input and services are prepared
 * first, and the change to the logo comes last, so the first scene finds them in place and the
 * view already in the root group.
 */
#include "front_end/startup_main.h"

#include "engine/engine.h"
#include "front_end/leaderboard_dashboard.h"
#include "game_core/config_keys.h"
#include "game_core/scene_names.h"

namespace front_end {

namespace {

constexpr double bannerTop = 288;

void startUp(game_core::Game& game, LeaderboardDashboard& dashboard) {
  engine::Engine& engine = game.engine;
  // The first, bottom-most object of the display: the scenes are shown in it.
  engine::GroupPtr root = engine.display().newGroup();

  game.state.gameMode = game_core::GameMode::taps;
  game.state.currLevel = 0;
  engine.runtime().addKeyListener([&game](const engine::KeyEvent& event) { return onKeyEvent(game, event); });

  engine.input().setMultitouch(true);
  game.state.adLoaded = false;
  // The Game constructor has already asked for every key in configKeys, so a missing one stops the
  // program before this point.
  game.state.bannerID = game.config.get(game_core::bannerAdUnitIdKey);
  // Set before showAd() is called, which compares its unit with initID; the two are equal here, so
  // the banner is requested without a unit.
  game.state.initID = game.state.bannerID;
  game.ads.init("admob", game.state.initID, adListener);
  // The simulator gets the ad service initialised but no banner requested.
  if (engine.device().environment() != "simulator") showAd(game, "banner", game.state.bannerID);

  root->insert(engine.scenes().view());

  startLeaderboard(game, dashboard);

  engine.scenes().gotoScene(game_core::scenes::loadLogo);
}

}  // namespace

void startLeaderboard(game_core::Game& game, LeaderboardDashboard& dashboard) {
  game.leaderboard.init(game.config.get(game_core::leaderboardProductKeyKey),
                        game.config.get(game_core::leaderboardProductSecretKey),
                        "Hoverlin", game.config.get(game_core::leaderboardAppIdKey));
  dashboard.install();
}

bool onKeyEvent(game_core::Game& game, const engine::KeyEvent& event) {
  // The press of the back key also returns false; only its release quits.
  if (event.phase != engine::KeyPhase::up || event.keyName != "back") return false;
  game.engine.device().quit();
  return true;
}

void adListener(const engine::AdEvent&) {}

void showAd(game_core::Game& game, const std::string& adType, const std::string& unitId) {
  // With the stretched content area the screen's left edge is content x 0.
  constexpr double screenLeft = 0;
  if (unitId == game.state.initID) {
    game.ads.show(adType, screenLeft, bannerTop);
  } else {
    game.ads.show(adType, screenLeft, bannerTop, unitId);
  }
}

void registerStartupMain(engine::Engine& engine, const std::shared_ptr<game_core::Game>& game,
                         const std::shared_ptr<LeaderboardDashboard>& dashboard) {
  // The closure copies both shared pointers, so the game and dashboard stay alive for as long as
  // it does.
  engine.registerStartup(mainStartup, [game, dashboard](engine::Engine&) { startUp(*game, *dashboard); });
}

}  // namespace front_end
