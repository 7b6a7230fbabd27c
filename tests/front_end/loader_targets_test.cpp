#include "front_end_fixture.h"

#include "courses/courses.h"
#include "game_core/game.h"
#include "front_end/loader_scene.h"
#include "game_core/settings_keys.h"
#include "level_scene/level_scene.h"

#include <string>

namespace front_end_test {
namespace {

constexpr Spot nextButton{129, 93}, replayButton{129, 144}, menuButton{129, 198};
constexpr long loaderFrames = 31;

std::string targetOf(const std::string& loader) {
  for (const front_end::LoaderEntry& entry : front_end::loaderTable())
    if (entry.scene == loader) return entry.target;
  return {};
}

// The game is in a loader: it must lead to a scene that exists, and enter it.
void expectLoaderEntersItsScene(GameHarness& h, const std::string& loader) {
  ASSERT_EQ(h.currentScene(), loader);
  const std::string target = targetOf(loader);
  ASSERT_FALSE(target.empty()) << loader << " is not a loader";
  EXPECT_TRUE(h.engine().scenes().hasScene(target)) << target;
  h.runFrames(loaderFrames);
  EXPECT_EQ(h.currentScene(), target) << "from " << loader;
}

TEST(LoaderTargets, EveryLevelTheMenuOffersIsEntered) {
  GameHarness h;
  h.writeSetting(game_core::unlockedLevelKey, "13");
  h.writeSetting("timesPlayed.txt", "7");  // the rating prompt answered, so no alert covers the menu
  startAtMenu(h);
  for (int level = 1; level <= 12; ++level) {
    tap(h, playButton);
    h.runFrames(1);
    tap(h, levelSlot(level));
    expectLoaderEntersItsScene(h, "loadlevel" + std::to_string(level));
    h.engine().scenes().gotoScene("mainmenu");
  }
  // Classic mode's Play goes to its own loader.
  h.writeSetting("gameType.txt", "3");
  h.engine().scenes().gotoScene("mainmenu");
  tap(h, playButton);
  expectLoaderEntersItsScene(h, "loadlevelclassic");
}

// A run of a level's results: a course with that level's constants whose
// one ring passes below the bird at once, lost unless in points mode, or
// whose finish line reaches it soon.
class ResultsRun {
 public:
  ResultsRun(int level, game_core::GameMode gameMode, bool won, const std::string& unlocked = "13")
      : course_{courses::levelConstants(level),
                {{}, won ? courses::Segment{{"finishLine.png", finishKind(level), 480, -100}}
                         : courses::Segment{{"ring15R.png", courses::ringFront, 150, 200}}}} {
    h.writeSetting(game_core::unlockedLevelKey, unlocked);
    // The start-up script starts in taps mode; the run's mode is set as the
    // scene is first built.
    h.engine().scenes().registerScene("testlevel", [this, gameMode, first = true](engine::Engine&) mutable {
      if (first) h.game().state.gameMode = gameMode;
      first = false;
      return std::make_unique<level_scene::LevelScene>(h.game(), course_);
    });
    h.start("main", "testlevel");
    h.tap(240, 160);
    EXPECT_TRUE(h.runUntilEvent("results", 400));
    EXPECT_EQ(h.events("gameOver").at(0)["won"], won);
    h.runFrames(2);
  }

  GameHarness h;

 private:
  static int finishKind(int level) {
    return courses::levelConstants(level).joinedCourse ? courses::finalFinishLine : courses::finishLine;
  }

  courses::Course course_;
};

class ResultsOfLevel : public testing::TestWithParam<int> {};

TEST_P(ResultsOfLevel, NextAndReplayLeadToScenesThatExist) {
  const int level = GetParam();
  {
    ResultsRun run(level, game_core::GameMode::taps, false);
    tap(run.h, nextButton);
    expectLoaderEntersItsScene(run.h, level < 12 ? "loadlevel" + std::to_string(level + 1) : "loadmainmenu");
  }
  {
    ResultsRun run(level, game_core::GameMode::taps, false);
    tap(run.h, replayButton);
    expectLoaderEntersItsScene(run.h, "loadlevel" + std::to_string(level));
  }
}

INSTANTIATE_TEST_SUITE_P(Levels, ResultsOfLevel, testing::Range(1, 13));

TEST(LoaderTargets, ResultsMenuAndClassicModeLeadToTheirLoaders) {
  {
    ResultsRun run(5, game_core::GameMode::taps, false);
    tap(run.h, menuButton);
    expectLoaderEntersItsScene(run.h, "loadmainmenu");
  }
  // Classic mode chosen in the options of a course level's results.
  for (Spot button : {nextButton, replayButton}) {
    ResultsRun run(5, game_core::GameMode::classic, false);
    tap(run.h, button);
    expectLoaderEntersItsScene(run.h, "loadlevelclassic");
  }
}

// Winning level N stores N + 1, and Next goes on to level N + 1; after
// level 12, the last, it goes back to the menu.
TEST(LoaderTargets, WinningALevelUnlocksTheNextAndNextLeadsThere) {
  for (int level : {9, 10, 11, 12}) {
    ResultsRun run(level, game_core::GameMode::points, true, std::to_string(level));
    EXPECT_EQ(run.h.readSetting(game_core::unlockedLevelKey), std::to_string(level + 1)) << "level " << level;
    tap(run.h, nextButton);
    expectLoaderEntersItsScene(run.h, level < 12 ? "loadlevel" + std::to_string(level + 1) : "loadmainmenu");
  }
}

}  // namespace
}  // namespace front_end_test
