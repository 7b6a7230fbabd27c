/*
 * Holds one course level as a scene: the shared state, the run that plays it and the results
 * screen that ends it. newScene builds the level, unloadMe clears it, and playerView reports the
 * visible objects without changing them.
 */
#pragma once

#include "engine/scene.h"
#include "flight/flying_run.h"
#include "flight/player_view.h"
#include "level_scene/level_state.h"
#include "level_scene/results_screen.h"

namespace level_scene {

// The level scene shared by the course levels: one run of one course.
class LevelScene : public engine::Scene, public flight::PlayerViewSource {
 public:
  LevelScene(game_core::Game& game, const courses::Course& course);

  void enter() override;
  engine::GroupPtr newScene() override;
  void unloadMe() override;

  const LevelState& state() const { return state_; }
  flight::PlayerView playerView() const override;
  const flight::FlightFeel& flightFeel() const override;

 private:
  void makeCourseLayers();
  void loadSounds();
  void removeObjects();

  // Must stay the first member: results_ and run_ are both constructed from it.
  LevelState state_;
  ResultsScreen results_{state_};
  flight::FlyingRun run_;
};

}  // namespace level_scene
