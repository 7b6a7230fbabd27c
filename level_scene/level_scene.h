#pragma once

#include "engine/scene.h"
#include "level_scene/level_hud.h"
#include "level_scene/level_state.h"
#include "level_scene/results_screen.h"

#include <memory>
#include <vector>

namespace level_scene {

// What a player can see of a level: the bird and, ahead of it, the rings
// (by their front halves), the fruit and the speed boosts.
struct RingSighting {
  int index;  // the ring's object index, to follow it from frame to frame
  double left, top, bottom;
};
struct BoostSighting {
  int index;     // the boost's object index
  int strength;  // 1 to 3, as its picture shows
  double left, top, right, bottom;
};
struct PlayerView {
  bool waitingForStart = false;
  bool playing = false;
  engine::Point bird;
  std::vector<RingSighting> rings;
  std::vector<engine::Point> fruit;
  std::vector<BoostSighting> boosts;
};

// The level scene shared by the course levels: one run of one course.
class LevelScene : public engine::Scene {
 public:
  LevelScene(front_end::Game& game, const courses::Course& course) : state_(game, course) {}

  void enter() override;
  engine::GroupPtr newScene() override;
  void unloadMe() override;

  const LevelState& state() const { return state_; }
  PlayerView playerView() const;

 private:
  void makeLayers();
  void loadSounds();
  void startLevel(const engine::TouchEvent& event);
  void gameOver(bool won);

  LevelState state_;
  StartOverlay startOverlay_;
  bool started_ = false;
  ResultsScreen results_{state_};
};

}  // namespace level_scene
