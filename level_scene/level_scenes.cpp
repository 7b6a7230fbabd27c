#include "level_scene/level_scenes.h"

#include "courses/courses.h"
#include "game_core/scene_names.h"
#include "level_scene/level_scene.h"

#include <string>

namespace level_scene {

void registerLevelScenes(engine::Engine& engine, const std::shared_ptr<game_core::Game>& game) {
  // A level whose course is not laid out yet has no scene.
  for (int level = 1; level <= courses::levelCount; ++level) {
    const courses::Course* course = courses::courseOfLevel(level);
    if (!course) continue;
    engine.scenes().registerScene(game_core::scenes::level(level), [game, course](engine::Engine&) {
      return std::make_unique<LevelScene>(*game, *course);
    });
  }
}

}  // namespace level_scene
