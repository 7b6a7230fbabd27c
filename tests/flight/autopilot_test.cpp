#include "level_scene/level_fixture.h"

#include "testing/autopilot.h"

namespace {

struct PilotRun {
  bool won = false;
  int booCount = 0;
};

class AutopilotTest : public LevelTest {
 protected:
  PilotRun fly(game_core::GameMode gameMode, const courses::Course& course,
               const wendrill_testing::AutopilotSettings& settings = {}) {
    wendrill_testing::installAutopilot(h.engine(), {}, settings);
    enterLevel(gameMode, course);
    EXPECT_TRUE(h.runUntilEvent("results", 20000));
    PilotRun run;
    const auto results = h.events("results");
    if (results.empty()) return run;
    run.won = results[0]["won"];
    run.booCount = results[0]["booCount"];
    return run;
  }
};

TEST_F(AutopilotTest, FinishesTheFixtureCourseWithoutAMiss) {
  const PilotRun run = fly(pointsMode, wendrill_testing::fixtureCourse());
  EXPECT_TRUE(run.won);
  EXPECT_EQ(run.booCount, 4);
}

class AutopilotLevels : public AutopilotTest, public ::testing::WithParamInterface<int> {};

TEST_P(AutopilotLevels, FinishesTheLevelInPointsMode) {
  const PilotRun run = fly(pointsMode, *courses::courseOfLevel(GetParam()));
  EXPECT_TRUE(run.won) << "boo count " << run.booCount;
  // A clean run ends at 4, as the fixture course shows, so 6 leaves room for two misses.
  EXPECT_LE(run.booCount, 6) << "more than two rings missed";
}

// Range leaves out its end: levels 1 to 12.
INSTANTIATE_TEST_SUITE_P(Levels, AutopilotLevels, ::testing::Range(1, 13));

// Taps mode loses at the first missed ring or crash: the autopilot flies every
// level clean, the joined ones to their final finish line.
class AutopilotTapsLevels : public AutopilotTest, public ::testing::WithParamInterface<int> {};

TEST_P(AutopilotTapsLevels, FinishesTheLevelInTapsModeWithoutAMiss) {
  const PilotRun run = fly(tapsMode, *courses::courseOfLevel(GetParam()));
  EXPECT_TRUE(run.won) << "boo count " << run.booCount;
}

INSTANTIATE_TEST_SUITE_P(Levels, AutopilotTapsLevels, ::testing::Range(1, 13));

// With every finger change up to a frame late, as a practised player's are,
// the moving-ring level 6 and the cannon level 9 are still flown clean.
class AutopilotLateLevels : public AutopilotTest, public ::testing::WithParamInterface<int> {};

TEST_P(AutopilotLateLevels, FinishesTheLevelInTapsModeWithEachChangeUpToAFrameLate) {
  wendrill_testing::AutopilotSettings late;
  late.reactionDelay = 1;
  const PilotRun run = fly(tapsMode, *courses::courseOfLevel(GetParam()), late);
  EXPECT_TRUE(run.won) << "boo count " << run.booCount;
}

INSTANTIATE_TEST_SUITE_P(Levels, AutopilotLateLevels, ::testing::Values(6, 9));

}  // namespace
