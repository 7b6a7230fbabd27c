#pragma once

#include "engine/app_setup.h"
#include "front_end/game.h"

#include <memory>

namespace level_scene {

// The twelve course levels "level1" to "level12", one scene with per-level
// constants and courses.
void registerLevelScenes(engine::Engine& engine, const std::shared_ptr<front_end::Game>& game);

// Test switches of the headless runner that belong to the level scene.
void addHeadlessSwitches(engine::GameHooks& hooks);

}  // namespace level_scene
