/*
 * Ends a classic run: showResults stops the time counter, works out the score from the run's
 * counters, builds the screen in overlayGroup, stores a new best and starts the count-up. The
 * count-up's callback comes back to flashBestScore, which relies on the `newBest_`, `runScore_`
 * and `bestScoreLabel_` set on the way. The stored best has to be read before storeNewBest
 * overwrites it.
 */
#include "classic/classic_results.h"

#include "courses/courses.h"
#include "flight/results_backdrop.h"
#include "game_core/settings_keys.h"
#include "game_core/stored_values.h"
#include "game_core/scene_names.h"

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <string>

namespace classic {

namespace {

constexpr double backdropFadeMs = 6000;
constexpr engine::Color white{255, 255, 255, 255};
constexpr engine::Color green{0, 240, 0, 255};

}  // namespace

// The cast comes first so that the whole product is worked out in long long and cannot overflow
// int. A count of 30 at rating 4 gives 30 * 16 = 480, and with a bonus of 200 the run scores 680.
ClassicScore classicScore(int bonusPoints, int timeCount, int crowdRating) {
  const long long timeScore = static_cast<long long>(timeCount) * crowdRating * crowdRating;
  return {timeScore, bonusPoints + timeScore};
}

void ClassicResults::showResults(bool won) {
  engine::Engine& engine = state_.engine;
  engine::Display& display = engine.display();
  const ClassicCounters& run = state_.run;

  const auto [backdrop, banner] = flight::openResults(
      engine, *state_.playerBird,
      {.jingle = state_.sounds.youLose, .bannerFile = "gameOver.png", .bannerOpaque = false, .backdropFadeMs = backdropFadeMs});
  // From here on `run.timeCount` stays as it is, so the counter on screen and the score below
  // agree.
  state_.timers.cancel(state_.Ttimer);

  game_core::Game& game = state_.game;
  const engine::SoundHandle click = state_.sounds.click;
  // The returned handler outlives this call, so it copies the click handle and the scene pointer;
  // only the pointer is copied, so the name must last as long as the button.
  auto leaveTo = [&engine, click](const char* scene) {
    return [&engine, click, scene] {
      engine.audio().play(click);
      engine.scenes().gotoScene(scene);
    };
  };
  auto leaderboardButton = flight::makeLeaderboardButton(game, click);
  auto replayButton = flight::makeButton(engine, "btnReplay.png", "btnReplayB.png", 129, 110, leaveTo(game_core::scenes::loadLevelClassic));
  auto menuButton = flight::makeButton(engine, "btnMenu.png", "btnMenuB.png", 129, 185, leaveTo(game_core::scenes::loadMainMenu));

  const ClassicScore score = classicScore(run.bonusPoints, run.timeCount, run.crowdRating);
  runScore_ = score.runScore;
  auto timeLabel = display.newText("Stars x Time: ", 225.6, 120, "Arial", 16);
  auto timeValue = display.newText(std::to_string(score.timeScore), 336, 120, "Arial", 16);
  timeValue->align = engine::TextAlign::right;
  auto bonusLabel = display.newText("Bonus: ", 225.6, 153, "Arial", 16);
  bonusLabel->color = white;
  auto bonusValue = display.newText(std::to_string(run.bonusPoints), 288, 153, "Arial", 16);
  auto totalLabel = display.newText("Total: ", 225.6, 186, "Arial", 16);
  auto finalTotalText = display.newText(std::to_string(runScore_), 288, 186, "Arial", 16);
  finalTotalText->color = green;
  // Both totals stand at the same place, so the final one stays hidden while the counting one,
  // "---" at first, is shown.
  finalTotalText->isVisible = false;
  auto countingTotalText = display.newText("---", 288, 186, "Arial", 16);
  countingTotalText->color = green;

  const std::string storedText = game_core::SettingsStore::trimmed(game.settings.loadValue(game_core::classicBestKey));
  // The label shows the stored text itself, while the comparison uses the number bestIn reads from
  // it. Both are the best before this run.
  storedBest_ = game_core::bestIn(storedText);
  bestScoreLabel_ = display.newText("Best Score: " + storedText, 110, 230, "Arial", 16);

  auto booMessage = display.newText("The crowd gave you too many boo's! Try Again...", 15, 250, "Arial", 20);
  booMessage->isVisible = run.booCount >= flight::boosToLose;

  // Inserted from bottom to top: the backdrop goes first so that it lies behind the texts and
  // buttons.
  const engine::GroupPtr& overlay = state_.layers.overlayGroup;
  for (const engine::ObjectPtr& part : std::initializer_list<engine::ObjectPtr>{
           backdrop, banner, replayButton, menuButton, timeLabel, timeValue, bonusLabel, bonusValue, totalLabel,
           finalTotalText, countingTotalText, bestScoreLabel_, leaderboardButton, booMessage})
    overlay->insert(part);
  // fillPlayfield raised the playfield to the front of the stage, so the overlay has to be raised
  // above it in turn.
  display.stage()->toFront(*overlay);

  engine.trace().event("results", {{"mode", "classic"},
                                   {"won", won},
                                   {"runScore", runScore_},
                                   {"bonusPoints", run.bonusPoints},
                                   {"timeCount", run.timeCount},
                                   {"crowdRating", run.crowdRating},
                                   {"booCount", run.booCount}});
  // Comes before the count-up starts, since its callback reads `newBest_`.
  storeNewBest();
  countUp_.start(runScore_, {countingTotalText, finalTotalText}, state_.sounds.coinLoop, [this] { flashBestScore(); });
}

// Stored as it is submitted, so that leaving during the count-up keeps it;
// kept for submission first, so that a kill after the store still submits it.
void ClassicResults::storeNewBest() {
  // Strictly less: a run that only equals the stored best is neither stored nor submitted, and
  // does not blink.
  newBest_ = storedBest_ < runScore_;
  if (!newBest_) return;
  state_.game.leaderboard.keepForSubmission(courses::classicLeaderboardId, runScore_, "");
  state_.game.settings.saveValue(game_core::classicBestKey, runScore_);
  state_.game.leaderboard.submit(courses::classicLeaderboardId, runScore_, "");
}

void ClassicResults::flashBestScore() {
  if (newBest_) flight::blinkNewBest(state_.timers, bestScoreLabel_, runScore_);
}

}  // namespace classic
