#pragma once

#include "engine/app_setup.h"

namespace engine {
class Engine;
}

// Registers every scene and start-up script of the game with the engine.
void registerGame(engine::Engine& engine);

// The game as the executables see it.
engine::GameHooks gameHooks();
