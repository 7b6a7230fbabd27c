#pragma once

#include "game_core/game.h"

#include <memory>

namespace classic {

// The classic scene "levelclassic".
void registerClassicScene(engine::Engine& engine, const std::shared_ptr<game_core::Game>& game);

}  // namespace classic
