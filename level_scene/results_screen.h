#pragma once

#include "engine/button.h"
#include "flight/count_up.h"
#include "game_core/stored_values.h"
#include "level_scene/level_state.h"

namespace level_scene {

// The screen that ends a run: banner, score lines counted up to the total,
// the best score, and the buttons that leave the level. A won run unlocks
// the next level; a new best is stored and submitted.
class ResultsScreen {
 public:
  explicit ResultsScreen(LevelState& state) : state_(state) {}
  ResultsScreen(const ResultsScreen&) = delete;
  ResultsScreen& operator=(const ResultsScreen&) = delete;

  void showResults(bool won);

 private:
  void makeButtons(bool won, long long unlockedLevel);
  void leaveTo(const std::string& scene);
  void storeNewBest(bool won);
  void flashBestScore();

  LevelState& state_;
  long long runScore_ = 0;
  long long storedBest_ = game_core::noBest;
  bool newBest_ = false;

  flight::CountUp countUp_{state_.engine, state_.timers};
  engine::ButtonPtr btnMusic_, btnLeaderboard_, btnHelp_, btnNext_, btnReplay_, btnMenu_;
  std::shared_ptr<engine::Text> countingTotalText_, finalTotalText_, bestScoreLabel_;
};

}  // namespace level_scene
