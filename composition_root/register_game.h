#pragma once

#include "engine/app_setup.h"
#include "game_core/game.h"

#include <memory>

namespace engine {
class Engine;
}

// The composition root of the game: the one place that knows every scene
// folder. It registers every scene and start-up script with the engine.
void registerGame(engine::Engine& engine);
// The same with a game made beforehand, which the tests look into.
void registerGame(engine::Engine& engine, const std::shared_ptr<game_core::Game>& game);

// The game as the executables see it; the headless runner adds the test
// switches of the testing library.
engine::GameHooks gameHooks();
