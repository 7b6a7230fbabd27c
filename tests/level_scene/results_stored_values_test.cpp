/*
 * Checks how the results screen treats stored settings, and on exactly which frame it acts.
 * Instead of flying a course, the tests write a setting, start a run and end it by calling the
 * state's gameOver directly. They then wait out the 900 ms delay and compare the settings, the
 * trace and the shown text.
 */
#include "level_fixture.h"

#include "game_core/settings_keys.h"

namespace {

// Results reached at once: the run is started and ended by the test.
class StoredResultsTest : public LevelTest {
 protected:
  // Starts a run and wins it; returns the frame on which the results are due.
  long winNow(game_core::GameMode mode) {
    enterLevel(mode);
    startPlay();
    state().gameOver(true);
    // frame() is the number of the next frame to run, and 900 ms are 27 frames at 30 a second, so
    // the results event should carry exactly this number.
    return h.engine().frame() + 27;  // 900 ms later
  }
};

struct LabelCase {
  std::string stored;
  std::string shown;
};
void PrintTo(const LabelCase& c, std::ostream* os) { *os << '"' << c.shown << '"'; }

class BestScoreLabel : public StoredResultsTest, public testing::WithParamInterface<LabelCase> {};

TEST_P(BestScoreLabel, ShowsTheStoredTextTrimmed) {
  h.writeSetting(game_core::pointsBestKey(1), GetParam().stored);
  enterLevel(pointsMode);
  startPlay();
  // A lost run stores no score, so the stored text must still be unchanged, spaces and line end
  // included, after it was shown.
  state().gameOver(false);
  ASSERT_TRUE(h.runUntilEvent("results", 40));
  EXPECT_TRUE(h.findText(GetParam().shown));
  EXPECT_EQ(h.readSetting(game_core::pointsBestKey(1)), GetParam().stored);
}

INSTANTIATE_TEST_SUITE_P(StoredText, BestScoreLabel,
                         testing::Values(LabelCase{"0250", "Best Score: 0250"}, LabelCase{" 250\n", "Best Score: 250"},
                                         LabelCase{"-5", "Best Score: ---"}, LabelCase{"abc", "Best Score: ---"}));

TEST_F(StoredResultsTest, AnUnlockedLevelWithALineEndStaysOpenAfterWinningALowerLevel) {
  h.writeSetting(game_core::unlockedLevelKey, "5\n");
  const long due = winNow(tapsMode);
  ASSERT_TRUE(h.runUntilEvent("results", due + 5));
  EXPECT_EQ(h.readSetting(game_core::unlockedLevelKey), "5\n");
  // Reading the value back could not reveal a rewrite of the same text; the trace can.
  EXPECT_TRUE(h.events("write", {{"key", game_core::unlockedLevelKey}}).empty());
}

TEST_F(StoredResultsTest, ATapsBestThatIsNotPositiveIsBeaten) {
  // Fewer taps are better, so in a plain comparison -5 would beat every real run and no score
  // could replace it.
  h.writeSetting(game_core::tapsBestKey(1), "-5");
  const long due = winNow(tapsMode);
  ASSERT_TRUE(h.runUntilEvent("results", due + 5));
  const long long taps = h.events("results").at(0)["runScore"];
  EXPECT_EQ(h.readSetting(game_core::tapsBestKey(1)), std::to_string(taps));
  EXPECT_EQ(h.events("leaderboardSubmit").size(), 1u);
}

TEST_F(StoredResultsTest, ResultsComeOnTheirFrameAndABackKeyReleasedThenStoresNothing) {
  h.writeSetting(game_core::unlockedLevelKey, "1");
  const long due = winNow(pointsMode);
  // Runs up to but not including the due frame, so the key release and the results fall in the
  // same frame.
  h.runFrames(due - h.engine().frame());
  EXPECT_TRUE(h.events("results").empty());
  h.key("back", false);
  h.runFrames(1);

  EXPECT_TRUE(h.engine().device().quitRequested());
  EXPECT_TRUE(h.events("results").empty());
  EXPECT_TRUE(h.events("write").empty());
  EXPECT_TRUE(h.events("leaderboardSubmit").empty());
  EXPECT_EQ(h.readSetting(game_core::unlockedLevelKey), "1");
  EXPECT_FALSE(h.readSetting(game_core::pointsBestKey(1)));
}

TEST_F(StoredResultsTest, WithoutTheBackKeyTheResultsComeOnThatFrame) {
  const long due = winNow(pointsMode);
  // One frame more than the wait above, so the due frame itself is run; this shows that the key,
  // not the timing, held the results back there.
  h.runFrames(due + 1 - h.engine().frame());
  ASSERT_EQ(h.events("results").size(), 1u);
  EXPECT_EQ(h.events("results")[0]["f"], due);
}

}  // namespace
