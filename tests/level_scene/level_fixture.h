#pragma once

#include "courses/courses.h"
#include "testing/fixture_course.h"
#include "game_core/game.h"
#include "level_scene/level_scene.h"
#include "support/game_harness.h"

#include <gtest/gtest.h>

#include <functional>
#include <memory>

inline constexpr game_core::GameMode tapsMode = game_core::GameMode::taps;
inline constexpr game_core::GameMode pointsMode = game_core::GameMode::points;

// Runs the level scene on a chosen course, under its own scene name, with a
// game whose mode the test sets.
class LevelTest : public ::testing::Test {
 protected:
  void enterLevel(game_core::GameMode gameMode, const courses::Course& course = wendrill_testing::fixtureCourse()) {
    // The start-up script starts in taps mode; the test's mode is set as
    // the scene is first built.
    h.engine().scenes().registerScene("testlevel", [this, gameMode, &course, first = true](engine::Engine&) mutable {
      if (first) h.game().state.gameMode = gameMode;
      first = false;
      return std::make_unique<level_scene::LevelScene>(h.game(), course);
    });
    h.start("main", "testlevel");
  }

  level_scene::LevelScene& scene() { return dynamic_cast<level_scene::LevelScene&>(*h.engine().scenes().current()); }
  const level_scene::LevelState& state() { return scene().state(); }
  game_core::Game& game() { return h.game(); }

  // The start touch, anywhere on the overlay.
  void startPlay() { h.tap(240, 160); }
  // Holds the bird near `y` with presses and releases until `done` holds;
  // false when it did not within `maxFrames`.
  bool hoverUntil(double y, const std::function<bool()>& done, long maxFrames) {
    for (long i = 0; i < maxFrames; ++i) {
      if (done()) return true;
      const double birdY = state().playerBird->y;
      if (!fingerDown_ && birdY > y) h.down(240, 160), fingerDown_ = true;
      else if (fingerDown_ && birdY < y) h.up(240, 160), fingerDown_ = false;
      h.runFrames(1);
    }
    return done();
  }
  void hover(double y, long frames) { hoverUntil(y, [] { return false; }, frames); }

  GameHarness h{7};

 private:
  bool fingerDown_ = false;
};
