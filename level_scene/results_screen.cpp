/*
 * Ends a run: it unlocks the next level after a win, lays out the score and the buttons, and
 * stores and submits a new best. showResults drives everything in one pass. It sets runScore_ and
 * storedBest_ before storeNewBest compares them, and flashBestScore then goes by newBest_. In
 * points mode the flash waits until the total has been counted up; in taps mode it comes at once.
 * The scene-changing buttons made here go through leaveTo.
 */
#include "level_scene/results_screen.h"

#include "courses/courses.h"
#include "flight/results_backdrop.h"
#include "flight/sound_channels.h"
#include "game_core/options_overlay.h"
#include "game_core/settings_keys.h"
#include "game_core/stored_values.h"
#include "game_core/scene_names.h"
#include "level_scene/run_score.h"

#include <nlohmann/json.hpp>

#include <string>

namespace level_scene {

namespace {

// Lies just past channels 6 to 8, which the cannon booms take in turn, so this click does not
// compete with a boom.
constexpr int clickChannel = 9;
constexpr double backdropFadeMs = 5000;
constexpr engine::Color white{255, 255, 255, 255};
constexpr engine::Color green{0, 240, 0, 255};
constexpr engine::Color black{0, 0, 0, 255};

const char* helpText =
    "To achieve the most points you must collect as much fruit as possible and go though as many hoops as possible "
    "while tapping the screen the LEAST amount of times.";

}  // namespace

// The player can leave while the total is still counting up, so the coin loop's channel is stopped
// before the scene changes.
void ResultsScreen::leaveTo(const std::string& scene) {
  state_.engine.audio().play(state_.sounds.click, {.channel = clickChannel});
  state_.engine.audio().stop(flight::channels::coinLoop);
  state_.engine.scenes().gotoScene(scene);
}

void ResultsScreen::makeButtons(bool won, long long unlockedLevel) {
  engine::Engine& engine = state_.engine;
  game_core::Game& game = state_.game;
  const engine::SoundHandle click = state_.sounds.click;
  const int level = state_.level;

  btnLeaderboard_ = flight::makeLeaderboardButton(game, click);
  // The handler runs long after this function has returned. Capturing engine by reference is sound
  // because it refers to the engine itself, not to a local object; click is a local, so it is
  // copied.
  btnHelp_ = flight::makeButton(engine, "questionMark.png", "questionMarkB.png", 410, 200, [&engine, click] {
    engine.audio().play(click);
    engine.alerts().show("Helper", helpText, {"Close"}, [](const engine::AlertEvent&) {});
  });
  // unlockedLevel is the value read before this win was saved. A first win on level 3 arrives with
  // unlockedLevel 3, and only the test of won opens Next. After a loss on level 3, Next works if 4
  // or more was already stored.
  if (won || level < unlockedLevel) {
    // Classic mode is tested first, so there even the last level's Next goes to the classic
    // loading scene.
    btnNext_ = flight::makeButton(engine, "btnNext2.png", "btnNext2B.png", 129, 93, [this, &game, level] {
      // The last level's Next leads back to the menu.
      if (game.state.gameMode == game_core::GameMode::classic) leaveTo(game_core::scenes::loadLevelClassic);
      else if (level >= courses::levelCount) leaveTo(game_core::scenes::loadMainMenu);
      else leaveTo(game_core::scenes::loadLevel(level + 1));
    });
  } else {
    // The button is still made, with one picture for both states and an empty handler, because the
    // overlay and the options list below both use btnNext_.
    btnNext_ = flight::makeButton(engine, "btnNextC.png", "btnNextC.png", 129, 93, {});
  }
  btnReplay_ = flight::makeButton(engine, "btnReplay.png", "btnReplayB.png", 129, 144, [this, &game, level] {
    leaveTo(game.state.gameMode == game_core::GameMode::classic ? game_core::scenes::loadLevelClassic
                                                                     : game_core::scenes::loadLevel(level));
  });
  btnMenu_ = flight::makeButton(engine, "btnMenu.png", "btnMenuB.png", 129, 198, [this] { leaveTo(game_core::scenes::loadMainMenu); });
  btnMusic_ = flight::makeButton(engine, "gameModeTab.png", "gameModeTabB.png", 320, 243, [this, &game, click] {
    game.engine.audio().play(click);
    // The list of buttons is read when the button is pressed, not when it is made. That matters
    // for btnMusic_, which is assigned only after this makeButton call returns.
    game_core::showOptionsOverlay(game, {.group = state_.layers.overlayGroup,
                                         .hiddenWhileOpen = {btnMenu_, btnReplay_, btnNext_, btnMusic_, btnLeaderboard_, btnHelp_},
                                         .musicState = nullptr,
                                         .click = state_.sounds.click,
                                         .music = state_.sounds.music});
  });
}

void ResultsScreen::showResults(bool won) {
  engine::Engine& engine = state_.engine;
  engine::Display& display = engine.display();
  game_core::SettingsStore& settings = state_.game.settings;
  const RunCounters& run = state_.run;
  const bool points = state_.pointsMode();
  const int level = state_.level;

  const long long unlockedLevel = game_core::readUnlockedLevel(settings);
  // Saves only upwards. Winning level 3 with 3 stored saves 4, while winning it again with 6
  // stored changes nothing. The local unlockedLevel keeps the old value, which makeButtons relies
  // on.
  if (won && unlockedLevel <= level) settings.saveValue(game_core::unlockedLevelKey, level + 1);
  const auto [backdrop, banner] = flight::openResults(engine, *state_.playerBird,
                                                      {.jingle = won ? state_.courseSounds.tada : state_.sounds.youLose,
                                                       .bannerFile = won ? "gameWon.png" : "gameOver.png",
                                                       .bannerOpaque = won,
                                                       .backdropFadeMs = backdropFadeMs});

  makeButtons(won, unlockedLevel);

  auto fruitLabel = display.newText("Fruit x Rating : ", 225.6, 110, "Arial", 16);
  // The product is shown, not the bare fruit score: a fruit score of 20 with a crowd rating of 3
  // reads 60.
  auto fruitValue = display.newText(std::to_string(run.fruitScore * run.crowdRating), 336, 110, "Arial", 16);
  fruitValue->align = engine::TextAlign::right;
  auto ringsLabel = display.newText("Rings : ", 225.6, 138, "Arial", 16);
  ringsLabel->color = white;
  auto ringsValue = display.newText(std::to_string(run.ringBonus), 288, 138, "Arial", 16);
  auto totalLabel = display.newText("Total: ", 225.6, 194, "Arial", 16);
  // Two texts share the total's place. This one starts empty and hidden, the other shows "---",
  // and the count-up receives both.
  finalTotalText_ = display.newText("", 288, 194, "Arial", 16);
  finalTotalText_->color = green;
  finalTotalText_->isVisible = false;
  countingTotalText_ = display.newText("---", 288, 194, "Arial", 16);
  countingTotalText_->color = green;
  // In taps mode these parts are built but hidden, so both modes can use the same insertion list
  // below. finalTotalText_ is left out because it has to start hidden in points mode too.
  for (const auto& pointsOnly : std::initializer_list<engine::ObjectPtr>{fruitLabel, fruitValue, ringsLabel, ringsValue,
                                                                           totalLabel, countingTotalText_})
    pointsOnly->isVisible = points;

  // Each mode has its own key per level, so a points best and a taps best never overwrite each
  // other.
  const game_core::StoredBest best =
      game_core::readBest(settings, points ? game_core::pointsBestKey(level) : game_core::tapsBestKey(level));
  // Read before storeNewBest can replace the stored value; the label therefore starts with the
  // best from before this run.
  storedBest_ = best.value;
  bestScoreLabel_ = display.newText("Best Score: " + best.shown, 106, 230, "Arial", 15);

  auto booMessage = display.newText("The crowd gave you too many boo's! Try Again...", 15, 2, "Arial", 20);
  booMessage->color = black;
  booMessage->isVisible = false;
  // Goes by the boo count, not by won, so a run lost with fewer boos shows no message. The timer's
  // handler holds its own pointer to the text.
  if (run.booCount >= boosToLose)
    state_.timers.start(800, [booMessage](const engine::TimerEvent&) { booMessage->isVisible = true; });

  // The number of lines depends on the mode, one for points and two for taps, so they are
  // collected here and inserted in a loop.
  std::vector<engine::ObjectPtr> tapsLines;
  if (points) {
    tapsLines.push_back(display.newText("Taps: " + std::to_string(run.tapCount), 225, 166, "Arial", 16));
    runScore_ = pointsRunScore(run.ringBonus, run.fruitScore, run.crowdRating, run.tapCount,
                               state_.course.constants.pointsDivisor);
  } else {
    tapsLines.push_back(won ? display.newText("Taps: " + std::to_string(run.tapCount), 235, 125, "Arial", 32)
                            : display.newText("You Lost: No Score", 235, 145, "Arial", 18));
    tapsLines.push_back(display.newText(won ? "(lower is better)" : "", 235, 185, "Arial", 18));
    // In taps mode the score is the tap count itself. It is set after a loss too, for the trace
    // event, but storeNewBest returns before comparing it.
    runScore_ = run.tapCount;
  }
  engine.trace().event("results", {{"mode", points ? "points" : "taps"},
                                   {"won", won},
                                   {"runScore", runScore_},
                                   {"ringBonus", run.ringBonus},
                                   {"fruitScore", run.fruitScore},
                                   {"crowdRating", run.crowdRating},
                                   {"tapCount", run.tapCount},
                                   {"booCount", run.booCount}});

  storeNewBest(won);

  const engine::GroupPtr& overlay = state_.layers.overlayGroup;
  // Insertion order is drawing order: the backdrop goes in first so that everything else lies on
  // top of it.
  for (const engine::ObjectPtr& part : std::initializer_list<engine::ObjectPtr>{
           backdrop, banner, btnReplay_, btnMenu_, btnNext_, fruitLabel, fruitValue, ringsLabel, ringsValue, totalLabel,
           finalTotalText_, countingTotalText_, bestScoreLabel_, btnLeaderboard_, booMessage})
    overlay->insert(part);
  for (const engine::ObjectPtr& line : tapsLines) overlay->insert(line);
  overlay->insert(btnHelp_);
  overlay->insert(btnMusic_);
  engine.display().stage()->toFront(*overlay);

  if (points) {
    countUp_.start(runScore_, {countingTotalText_, finalTotalText_}, state_.sounds.coinLoop, [this] { flashBestScore(); });
  } else {
    flashBestScore();
  }
}

// Needs runScore_ and storedBest_ to be set already. A loss changes nothing here, neither the
// settings nor the leaderboard.
void ResultsScreen::storeNewBest(bool won) {
  if (!won) return;
  game_core::Game& game = state_.game;
  const auto& constants = state_.course.constants;
  if (state_.pointsMode()) {
    newBest_ = beatsPointsBest(runScore_, storedBest_);
    // A score that does not beat the stored best is neither saved nor submitted.
    if (!newBest_) return;
    // Kept for submission first, so that a kill after the store still submits it.
    game.leaderboard.keepForSubmission(std::string(constants.pointsLeaderboardId), runScore_, "");
    game.settings.saveValue(game_core::pointsBestKey(state_.level), runScore_);
    game.leaderboard.submit(std::string(constants.pointsLeaderboardId), runScore_, "");
  } else {
    // Taps need a comparison of their own, since here the lower score is the better one.
    newBest_ = beatsTapsBest(runScore_, storedBest_);
    if (!newBest_) return;
    // The same order as for points: keep, save, submit.
    game.leaderboard.keepForSubmission(std::string(constants.tapsLeaderboardId), runScore_, "");
    game.settings.saveValue(game_core::tapsBestKey(state_.level), runScore_);
    game.leaderboard.submit(std::string(constants.tapsLeaderboardId), runScore_, "");
  }
}

// Called directly in taps mode and as the count-up's closing callback in points mode. The label
// still shows the old best at that moment, so the new score is passed along.
void ResultsScreen::flashBestScore() {
  if (newBest_) flight::blinkNewBest(state_.timers, bestScoreLabel_, runScore_);
}

}  // namespace level_scene
