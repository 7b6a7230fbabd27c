// A game scene kept in play, shared by the benchmarks.
#pragma once

#include "engine/engine.h"
#include "game_core/game.h"

#include <filesystem>
#include <functional>
#include <memory>

namespace bench {

// A scene kept in play: the bird hovers at mid-height, and the scene is
// entered again whenever a run ends (by `frame`, or by `enter` when the
// caller leaves the entry out of its time).
template <typename SceneType>
class SceneInPlay {
 public:
  using Factory = std::function<std::unique_ptr<SceneType>(game_core::Game&)>;
  using OnEnter = std::function<void(SceneType&)>;

  SceneInPlay(game_core::GameMode gameMode, Factory factory, OnEnter onEnter = {}) : onEnter_(std::move(onEnter)) {
    engine::EngineOptions options;
    options.documentsDir = std::filesystem::temp_directory_path() / "wendrill-bench";
    std::filesystem::create_directories(options.documentsDir);
    engine_ = std::make_unique<engine::Engine>(options);
    game_ = std::make_shared<game_core::Game>(*engine_);
    game_->state.gameMode = gameMode;
    engine_->scenes().registerScene("benchscene", [game = game_, factory = std::move(factory)](engine::Engine&) {
      return factory(*game);
    });
    enter();
  }

  engine::Engine& engine() { return *engine_; }
  bool isPlaying() { return scene().state().isPlaying; }

  void enter() {
    engine_->scenes().gotoScene("benchscene");
    down_ = false;
    touch(engine::TouchPhase::began);
    engine_->runFrame();
    touch(engine::TouchPhase::ended);
    engine_->runFrame();
    if (onEnter_) onEnter_(scene());
  }

  void frame() {
    if (!isPlaying()) return enter();
    const double y = scene().state().playerBird->y;
    if (!down_ && y > 160) touch(engine::TouchPhase::began);
    else if (down_ && y < 160) touch(engine::TouchPhase::ended);
    engine_->runFrame();
  }

 private:
  SceneType& scene() { return dynamic_cast<SceneType&>(*engine_->scenes().current()); }

  void touch(engine::TouchPhase phase) {
    engine_->input().queue(engine::TouchEvent{phase, 240, 160, 1});
    down_ = phase == engine::TouchPhase::began;
  }

  OnEnter onEnter_;
  std::unique_ptr<engine::Engine> engine_;
  std::shared_ptr<game_core::Game> game_;
  bool down_ = false;
};

}  // namespace bench
