#pragma once

#include "front_end/game.h"

#include <memory>

namespace level_scene {

// The twelve course levels "level1" to "level12", one scene with per-level
// constants and courses.
void registerLevelScenes(engine::Engine& engine, const std::shared_ptr<front_end::Game>& game);

}  // namespace level_scene
