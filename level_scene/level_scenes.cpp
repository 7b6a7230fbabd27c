#include "level_scene/level_scenes.h"

#include "courses/courses.h"
#include "level_scene/level_scene.h"

#include <string>

namespace level_scene {

namespace {
constexpr int levelCount = 12;
}  // namespace

void registerLevelScenes(engine::Engine& engine, const std::shared_ptr<game_core::Game>& game) {
  // A level whose course is not laid out yet has no scene.
  for (int level = 1; level <= levelCount; ++level) {
    const courses::Course* course = courses::courseOfLevel(level);
    if (!course) continue;
    engine.scenes().registerScene("level" + std::to_string(level), [game, course](engine::Engine&) {
      return std::make_unique<LevelScene>(*game, *course);
    });
  }
}

}  // namespace level_scene
