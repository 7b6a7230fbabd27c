/*
 * Shows the house ad as an app-wide popup and decides what becomes of the URLs it requests.
 * DisplayAd installs onHouseAdRequest as the popup's listener, and after a matching link that
 * listener sets adIsClicked and calls RemoveAd and DisplayAd again. refreshHouseAd later uses the
 * flag up with one more reload. The lambdas hold Game by reference, so it must outlive the pending
 * timer and the popup.
 */
#include "game_core/house_ad.h"

#include "engine/engine.h"
#include "game_core/config_keys.h"

#include <string>

namespace game_core {

namespace {

constexpr double adLeft = 0, adTop = 270, adWidth = 294, adHeight = 50;

std::string houseAdDomain(const Game& game) { return game.config.get(houseAdDomainKey); }

}  // namespace

void DisplayAd(Game& game, double delayMs) {
  engine::Engine& engine = game.engine;
  engine.popups().close();
  // The ad belongs to the app, not to the scene that asked for it.
  engine.timers().performForApp(delayMs, [&game](const engine::TimerEvent&) {
    game.engine.popups().showForApp({.left = adLeft,
                                     .top = adTop,
                                     .width = adWidth,
                                     .height = adHeight,
                                     .page = houseAdDomain(game) + "/admob",
                                     .hasBackground = false,
                                     .urlRequest = [&game](const engine::UrlRequestEvent& event) {
                                       return onHouseAdRequest(game, event);
                                     }});
  });
}

void RemoveAd(Game& game, int) { game.engine.popups().close(); }

bool onHouseAdRequest(Game& game, const engine::UrlRequestEvent& event) {
  // The scheme test is exact: "HTTP://" and "https://" are not web links here.
  if (!event.url.starts_with("http://")) return true;
  const std::string domain = houseAdDomain(game);
  // Without the empty test, an unset domain would be found at position 0 of every URL, and each
  // web link would open outside.
  if (!domain.empty() && event.url.find(domain) != std::string::npos) {
    game.engine.device().openURL(event.url);
    game.state.adIsClicked = true;
    RemoveAd(game, 0);
    DisplayAd(game, 0);
  }
  return false;
}

void refreshHouseAd(Game& game) {
  if (!game.state.adIsClicked) return;
  RemoveAd(game, 0);
  DisplayAd(game, 1);
  game.state.adIsClicked = false;
}

}  // namespace game_core
