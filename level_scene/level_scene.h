#pragma once

#include "engine/scene.h"
#include "flight/player_view.h"
#include "flight/start_overlay.h"
#include "level_scene/level_hud.h"
#include "level_scene/level_state.h"
#include "level_scene/results_screen.h"

#include <memory>
#include <vector>

namespace level_scene {

// The level scene shared by the course levels: one run of one course.
class LevelScene : public engine::Scene, public flight::PlayerViewSource {
 public:
  LevelScene(game_core::Game& game, const courses::Course& course) : state_(game, course) {}

  void enter() override;
  engine::GroupPtr newScene() override;
  void unloadMe() override;

  const LevelState& state() const { return state_; }
  flight::PlayerView playerView() const override;
  const flight::FlightFeel& flightFeel() const override;

 private:
  void makeLayers();
  void loadSounds();
  void startLevel(const engine::TouchEvent& event);
  void gameOver(bool won);

  LevelState state_;
  flight::StartOverlay startOverlay_;
  bool started_ = false;
  ResultsScreen results_{state_};
};

}  // namespace level_scene
