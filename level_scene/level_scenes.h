#pragma once

#include "game_core/game.h"

#include <memory>

namespace level_scene {

// The twelve course levels "level1" to "level12", one scene with per-level
// constants and courses.
void registerLevelScenes(engine::Engine& engine, const std::shared_ptr<game_core::Game>& game);

}  // namespace level_scene
