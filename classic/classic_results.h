#pragma once

#include "classic/classic_state.h"
#include "flight/count_up.h"
#include "game_core/stored_values.h"

#include <memory>

namespace classic {

// What a run scores: the bonus plus "Stars x Time", the time count times
// the rating squared.
struct ClassicScore {
  long long timeScore;
  long long runScore;
};
ClassicScore classicScore(int bonusPoints, int timeCount, int crowdRating);

// The results of a classic run: the lost banner, the score lines counted up
// to the total, the best score and Replay and Menu. A new best is stored and
// submitted to the classic leaderboard as the screen is built, and blinks
// once the count-up has shown it.
class ClassicResults {
 public:
  explicit ClassicResults(ClassicState& state) : state_(state) {}
  ClassicResults(const ClassicResults&) = delete;
  ClassicResults& operator=(const ClassicResults&) = delete;

  void showResults(bool won);

 private:
  void storeNewBest();
  void flashBestScore();

  ClassicState& state_;
  long long runScore_ = 0;
  long long storedBest_ = game_core::noBest;
  bool newBest_ = false;
  std::shared_ptr<engine::Text> bestScoreLabel_;
  flight::CountUp countUp_{state_.engine, state_.timers};
};

}  // namespace classic
