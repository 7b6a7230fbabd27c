#pragma once

#include "engine/button.h"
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
  engine::ButtonPtr makeButton(const std::string& image, const std::string& pressed, double x, double y,
                               std::function<void()> onRelease);
  void makeButtons(bool won, long long unlockedLevel);
  void leaveTo(const std::string& scene);
  void storeNewBest(bool won);
  void countUpTotal();
  void flashBestScore();

  LevelState& state_;
  long long runScore_ = 0;
  long long storedBest_ = 1;
  long long shownTotal_ = 0;
  bool newBest_ = false;

  // The count-up's repeating timer; the other timers of the screen are kept
  // by the scene's timers alone, for the release to cancel.
  engine::TimerHandle totalTimer_;
  engine::ButtonPtr btnMusic_, btnLeaderboard_, btnHelp_, btnNext_, btnReplay_, btnMenu_;
  std::shared_ptr<engine::Text> countingTotalText_, finalTotalText_, bestScoreLabel_;
};

}  // namespace level_scene
