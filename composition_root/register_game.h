#pragma once

#include "engine/app_setup.h"

namespace engine {
class Engine;
}

// The composition root of the game: the one place that knows every scene
// folder. It registers every scene and start-up script with the engine.
void registerGame(engine::Engine& engine);

// The game as the executables see it; the headless runner adds the test
// switches of the testing library.
engine::GameHooks gameHooks();
