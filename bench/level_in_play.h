// A level on the fixture course kept in play, shared by the benchmarks.
#pragma once

#include "courses/courses.h"
#include "engine/engine.h"
#include "front_end/game.h"
#include "level_scene/level_scene.h"

#include <filesystem>
#include <memory>

namespace bench {

// A level on the fixture course, kept in play: the bird hovers at mid-height
// and the level is entered again whenever a run ends.
class LevelInPlay {
 public:
  LevelInPlay() {
    engine::EngineOptions options;
    options.documentsDir = std::filesystem::temp_directory_path() / "wendrill-bench";
    std::filesystem::create_directories(options.documentsDir);
    engine_ = std::make_unique<engine::Engine>(options);
    game_ = std::make_shared<front_end::Game>(*engine_);
    game_->state.gameMode = 1;
    engine_->scenes().registerScene("benchlevel", [game = game_](engine::Engine&) {
      return std::make_unique<level_scene::LevelScene>(*game, courses::fixtureCourse());
    });
    enter();
  }

  engine::Engine& engine() { return *engine_; }

  void frame() {
    const auto& state = scene().state();
    if (!state.isPlaying) return enter();
    const double y = state.playerBird->y;
    if (!down_ && y > 160) touch(engine::TouchPhase::began);
    else if (down_ && y < 160) touch(engine::TouchPhase::ended);
    engine_->runFrame();
  }

 private:
  level_scene::LevelScene& scene() { return dynamic_cast<level_scene::LevelScene&>(*engine_->scenes().current()); }

  void touch(engine::TouchPhase phase) {
    engine_->input().queue(engine::TouchEvent{phase, 240, 160, 1});
    down_ = phase == engine::TouchPhase::began;
  }

  void enter() {
    engine_->scenes().gotoScene("benchlevel");
    down_ = false;
    touch(engine::TouchPhase::began);
    engine_->runFrame();
    touch(engine::TouchPhase::ended);
    engine_->runFrame();
  }

  std::unique_ptr<engine::Engine> engine_;
  std::shared_ptr<front_end::Game> game_;
  bool down_ = false;
};

}  // namespace bench
