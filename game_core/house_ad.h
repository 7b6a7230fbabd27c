#pragma once

#include "engine/web_popup.h"
#include "game_core/game.h"

namespace game_core {

// The house ad of the start-up script "main_iphone": a web popup over the
// bottom left of the screen showing the local house-ad page, whose links to
// the house-ad site open outside the app.

// Closes the open web popup at once, then opens the house ad `delayMs` later.
void DisplayAd(Game& game, double delayMs);

// Closes the open web popup; the argument is not used (callers pass 0).
void RemoveAd(Game& game, int unused);

// The house ad's link-request listener: a web link to the house-ad site
// opens outside and brings the ad back on its page; other web links do
// nothing; anything else (the page itself) loads in the popup.
bool onHouseAdRequest(Game& game, const engine::UrlRequestEvent& event);

// After a house-ad link was followed: reloads the house ad and clears the
// flag. The instructions scene calls it on entry, every game scene in its
// gameOver; under "main" the flag is never set, so it does nothing.
void refreshHouseAd(Game& game);

}  // namespace game_core
