#pragma once

#include "engine/ad_service.h"
#include "engine/touch_event.h"
#include "game_core/game.h"

#include <memory>
#include <string>

namespace front_end {

class LeaderboardDashboard;

// Releasing the back key quits the app at once, in every scene; every other
// key event is left unconsumed.
bool onKeyEvent(game_core::Game& game, const engine::KeyEvent& event);

// The ad service's listener: the game runs the same with or without an ad.
void adListener(const engine::AdEvent& event);

// Requests an ad at the screen's left edge, y = 288; a unit other than the
// one given at initialisation is passed along as the ad's application identifier.
void showAd(game_core::Game& game, const std::string& adType, const std::string& unitId);

// Keeps the hosted leaderboard service in the game and initialises it with
// the build's keys and the display name "Hoverlin"; installs its dashboard.
void startLeaderboard(game_core::Game& game, LeaderboardDashboard& dashboard);

// The start-up script the game runs unless told otherwise.
inline constexpr char mainStartup[] = "main";

// The start-up script "main": game state, back key, ads, the scene manager's
// view, the leaderboard service, then the logo.
void registerStartupMain(engine::Engine& engine, const std::shared_ptr<game_core::Game>& game,
                         const std::shared_ptr<LeaderboardDashboard>& dashboard);

}  // namespace front_end
