#pragma once

#include "game_core/game.h"

#include <memory>

namespace front_end {

// The start-up scripts and the scenes of the front end: the logo, the
// loaders, the main menu and the instructions.
void registerFrontEnd(engine::Engine& engine, const std::shared_ptr<game_core::Game>& game);

}  // namespace front_end
