#pragma once

#include "front_end/game.h"

#include <memory>

namespace classic {

// The classic scene "levelclassic".
void registerClassicScene(engine::Engine& engine, const std::shared_ptr<front_end::Game>& game);

}  // namespace classic
