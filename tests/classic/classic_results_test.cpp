#include "classic_fixture.h"

#include "front_end/front_end_fixture.h"
#include "game_core/settings_keys.h"

namespace {

class ClassicResultsTest : public ClassicTest {
 protected:
  // A run ended at once with these counters: its results come 900 ms later,
  // before the time counter first fires.
  void endRunWith(int bonusPoints, int timeCount, int crowdRating, const std::string& storedBest = "") {
    if (!storedBest.empty()) h.writeSetting(game_core::classicBestKey, storedBest);
    enterClassic();
    startPlay();
    classic::ClassicState& s = state();
    s.run.bonusPoints = bonusPoints;
    s.run.timeCount = timeCount;
    s.run.crowdRating = crowdRating;
    s.gameOver(false);
    // 900 ms are 27 frames at 30 a second, so 28 leaves one to spare; the time counter needs 60 to
    // fire, which keeps timeCount as set above.
    ASSERT_TRUE(h.runUntilEvent("results", 28));
  }
  // An empty scene to leave to, so that what stays after the classic scene is its own.
  void replaceScene(const std::string& name) { front_end_test::addStandIn(h, name); }
  void tapReplay() { h.tap(129, 110); }
  void tapMenu() { h.tap(129, 185); }
};

TEST_F(ClassicResultsTest, NewBestIsStoredAndSubmittedAsTheResultsAreBuiltAndBlinksAfterTheCountUp) {
  // The total is 150 + 12 × 3² = 150 + 108 = 258.
  endRunWith(150, 12, 3);
  const auto results = h.events("results").at(0);
  EXPECT_EQ(results["runScore"], 258);
  EXPECT_EQ(results["bonusPoints"], 150);
  EXPECT_EQ(results["timeCount"], 12);
  EXPECT_EQ(results["crowdRating"], 3);
  // Read before the count-up has begun: the best is already stored while the screen still shows
  // the old one, and dashes for the total.
  EXPECT_EQ(h.readSetting(game_core::classicBestKey), "258");
  ASSERT_EQ(h.events("leaderboardSubmit").size(), 1u);
  EXPECT_EQ(h.events("leaderboardSubmit")[0]["board"], "814436");
  EXPECT_EQ(h.events("leaderboardSubmit")[0]["score"], 258);
  EXPECT_EQ(h.events("leaderboardSubmit")[0]["text"], "");
  for (const char* text : {"Stars x Time: ", "108", "Bonus: ", "150", "Total: ", "---", "Best Score: 1"})
    EXPECT_TRUE(h.findText(text)) << text;
  EXPECT_FALSE(h.findText("258"));
  EXPECT_FALSE(h.findText("The crowd gave you too many boo's! Try Again..."));  // not lost by boos

  // The count-up starts 1000 ms later, 11 a step to 258, then the new best blinks and ends shown.
  h.runFrames(30);
  EXPECT_TRUE(h.engine().audio().isPlaying(17));
  // 23 steps of 11 reach 253 and a 24th ends at 258, so the limit of 26 frames leaves two to
  // spare.
  ASSERT_TRUE(h.runUntil([&] { return h.findText("258") != nullptr; }, 258 / 11 + 3));
  EXPECT_FALSE(h.findText("---"));
  EXPECT_FALSE(h.engine().audio().isPlaying(17));
  EXPECT_TRUE(h.findText("Best Score: 1"));
  h.runFrames(10);
  EXPECT_TRUE(h.findText("Best Score: 258"));
  h.runFrames(9);
  EXPECT_FALSE(h.findText("Best Score: 258"));  // blinking
  // Eleven more phases of nine frames make twelve with the one just run; after an even number the
  // label is shown.
  h.runFrames(11 * 9 + 5);
  EXPECT_TRUE(h.findText("Best Score: 258"));
  EXPECT_EQ(h.events("write", {{"key", game_core::classicBestKey}}).size(), 1u);
}

TEST_F(ClassicResultsTest, ReplayDuringTheCountUpKeepsTheStoredBestAndLeavesNothingRunning) {
  endRunWith(500, 20, 2);
  // 30 frames of delay and about five steps of 11 bring the count to some 55 of 500 + 20 × 2² =
  // 580, so Replay interrupts it.
  h.runFrames(35);
  ASSERT_TRUE(h.engine().audio().isPlaying(17));
  // The real loader would go on to a new classic scene, whose own timers and objects would hide
  // what the old one left.
  replaceScene("loadlevelclassic");
  tapReplay();
  ASSERT_EQ(h.currentScene(), "loadlevelclassic");
  const long left = h.engine().frame();
  EXPECT_EQ(h.readSetting(game_core::classicBestKey), "580");
  EXPECT_FALSE(h.engine().audio().isPlaying(17));
  EXPECT_EQ(h.engine().timers().pendingCount(), 0u);
  EXPECT_EQ(h.engine().tweens().activeCount(), 0u);
  EXPECT_TRUE(h.engine().physics().bodiesForDrawing().empty());
  EXPECT_EQ(h.engine().display().stage()->numChildren(), 1u);  // the scene manager's view
  // Gives a leftover timer time to fire; a sound it started would carry a frame number of at least
  // `left`.
  h.runFrames(200);
  for (const auto& sound : h.events("sound")) EXPECT_LT(long(sound["f"]), left) << sound.dump();
}

// A stored best and a total to set against it. The total equals bonus, because the test passes a
// time count of 0; label is what the results show before the count-up.
struct BestCase {
  std::string name, stored;
  int bonus;
  bool newBest;
  std::string label;
};
void PrintTo(const BestCase& c, std::ostream* os) { *os << c.name; }

class ClassicBests : public ClassicResultsTest, public testing::WithParamInterface<BestCase> {};

TEST_P(ClassicBests, OnlyATotalAboveTheStoredBestIsStoredAndSubmitted) {
  const BestCase& c = GetParam();
  endRunWith(c.bonus, 0, 1, c.stored);
  EXPECT_TRUE(h.findText(c.label));
  EXPECT_EQ(h.events("leaderboardSubmit").size(), c.newBest ? 1u : 0u);
  // With nothing stored the best counts as 1, and the setting then reads 1: a total of 1 is not
  // above it, 2 is.
  const std::string stored = c.stored.empty() ? "1" : c.stored;
  EXPECT_EQ(h.readSetting(game_core::classicBestKey), c.newBest ? std::to_string(c.bonus) : stored);
  // The delay, ten frames for a count-up to 75 at most (seven steps of 11), twelve blink phases of
  // nine and five to spare: 153 in all.
  h.runFrames(30 + 10 + 12 * 9 + 5);
  EXPECT_TRUE(h.findText(c.newBest ? "Best Score: " + std::to_string(c.bonus) : c.label));
}

// The text x9 is beaten by a total of 2, yet the label shows it unchanged until then.
INSTANTIATE_TEST_SUITE_P(Classic, ClassicBests,
                         testing::Values(BestCase{"noneStoredTotalOne", "", 1, false, "Best Score: 1"},
                                         BestCase{"noneStoredTotalTwo", "", 2, true, "Best Score: 1"},
                                         BestCase{"equalToTheBest", "75", 75, false, "Best Score: 75"},
                                         BestCase{"belowTheBest", "75", 50, false, "Best Score: 75"},
                                         BestCase{"storedTextNotANumber", "x9", 2, true, "Best Score: x9"}),
                         [](const testing::TestParamInfo<BestCase>& info) { return info.param.name; });

TEST_F(ClassicResultsTest, MenuLeavesForTheMenuLoader) {
  endRunWith(0, 0, 1);
  replaceScene("loadmainmenu");
  tapMenu();
  EXPECT_EQ(h.currentScene(), "loadmainmenu");
  EXPECT_EQ(h.engine().display().stage()->numChildren(), 1u);
}

TEST_F(ClassicResultsTest, ReplayPlaysAFreshRun) {
  endRunWith(0, 0, 1);
  tapReplay();
  ASSERT_TRUE(h.runUntil([&] { return h.currentScene() == "levelclassic"; }, 40));
  EXPECT_TRUE(h.findText("Bonus: 0"));
  EXPECT_TRUE(h.findText("Tap to START..."));
  EXPECT_TRUE(h.findText("Mode: Classic"));
}

// A course level played in classic mode leads to the classic loader.
class CourseLevelInClassicMode : public testing::TestWithParam<std::string> {};

TEST_P(CourseLevelInClassicMode, NextAndReplayLeadToTheClassicLoader) {
  GameHarness h;
  h.writeSetting("gameType.txt", "3");
  h.writeSetting(game_core::unlockedLevelKey, "3");  // Next is open below the highest unlocked level
  h.start("main");
  ASSERT_TRUE(h.runUntil([&] { return h.currentScene() == "mainmenu"; }, 100));
  // Skips the menu and plays a course level; the game type set above still sends both buttons to
  // the classic loader.
  h.engine().scenes().gotoScene("level1");
  h.tap(240, 160);
  ASSERT_TRUE(h.runUntilEvent("results", 600));  // the bird falls and misses the first ring
  if (GetParam() == "next") h.tap(129, 93);
  else h.tap(129, 144);
  EXPECT_EQ(h.currentScene(), "loadlevelclassic");
}

INSTANTIATE_TEST_SUITE_P(Classic, CourseLevelInClassicMode, testing::Values("next", "replay"));

TEST(ClassicHouseAd, AFollowedLinkIsReloadedByTheClassicGameOver) {
  GameHarness h;
  h.start("main_iphone", "levelclassic");
  ASSERT_TRUE(h.runUntilEvent("popupOpen", 200));
  h.tap(240, 160);  // starts play
  auto& scene = dynamic_cast<classic::ClassicScene&>(*h.engine().scenes().current());
  scene.state().game.state.adIsClicked = true;
  // Drops the events of the first opening, so the counts below belong to the game over alone.
  h.engine().trace().clearKept();
  scene.state().gameOver(false);
  h.runFrames(2);
  EXPECT_EQ(h.events("popupClose").size(), 1u);
  EXPECT_EQ(h.events("popupOpen").size(), 1u);
  EXPECT_FALSE(scene.state().game.state.adIsClicked);
}

}  // namespace
