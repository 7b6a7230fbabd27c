// A level on the fixture course kept in play, shared by the benchmarks.
#pragma once

#include "courses/courses.h"
#include "testing/fixture_course.h"
#include "level_scene/level_scene.h"
#include "scene_in_play.h"

namespace bench {

// A level on the fixture course (or another), in points mode, kept in play.
class LevelInPlay : public SceneInPlay<level_scene::LevelScene> {
 public:
  explicit LevelInPlay(const courses::Course& course = wendrill_testing::fixtureCourse())
      : SceneInPlay(game_core::GameMode::points, [&course](game_core::Game& game) {
          return std::make_unique<level_scene::LevelScene>(game, course);
        }) {}
};

}  // namespace bench
