#pragma once

#include "game_core/game.h"

#include <memory>

namespace front_end {

// The start-up scripts that can stand in for "main":
//   "mainLOOP"     straight to the main menu's loader, with nothing else set up;
//   "main_iphone"  like "main", but with the house ad in place of the ad banner.
void registerAlternateStartups(engine::Engine& engine, const std::shared_ptr<game_core::Game>& game);

}  // namespace front_end
