/*
 * Pins the arithmetic behind a run's score: the points score, the rule for a new best in each
 * mode, and the count-up step. The functions are called directly, with no engine or level.
 */
#include "flight/count_up.h"
#include "level_scene/run_score.h"

#include <gtest/gtest.h>

namespace {

using level_scene::pointsRunScore;

TEST(RunScore, PointsScoreWeighsTheEarningsAgainstTheTaps) {
  struct Case {
    int ringBonus, fruitScore, crowdRating, tapCount, divisor;
    long long score;
  };
  // The crowd rating multiplies the fruit score alone: 300 + 40 x 3 = 420. The tap quotient keeps
  // its fraction: 45 / 30 must stay 1.5 for 100 to become 67.
  const Case cases[] = {
      {300, 40, 3, 60, 30, 210},   // 420 / (60 / 30)
      {100, 0, 5, 45, 30, 67},     // 66.67 rounds to 67
      {25, 0, 1, 20, 30, 38},      // 37.5 rounds half up
      {0, 0, 1, 12, 30, 0},
      {500, 100, 2, 0, 30, 21000},  // no tap at all counts as one
      {360, 0, 1, 130, 130, 360},
  };
  for (const Case& c : cases)
    EXPECT_EQ(pointsRunScore(c.ringBonus, c.fruitScore, c.crowdRating, c.tapCount, c.divisor), c.score)
        << c.ringBonus << " + " << c.fruitScore << " x " << c.crowdRating << " over " << c.tapCount << " taps";
}

TEST(RunScore, NewBestsByMode) {
  EXPECT_TRUE(level_scene::beatsPointsBest(2, 1));
  EXPECT_FALSE(level_scene::beatsPointsBest(1, 1));
  EXPECT_FALSE(level_scene::beatsPointsBest(200, 200));
  EXPECT_TRUE(level_scene::beatsTapsBest(9998, 1));  // no best yet counts as 9999
  EXPECT_FALSE(level_scene::beatsTapsBest(9999, 1));
  // Fewer taps win here, and as with points a tie is no new best.
  EXPECT_TRUE(level_scene::beatsTapsBest(19, 20));
  EXPECT_FALSE(level_scene::beatsTapsBest(20, 20));
}

TEST(RunScore, CountUpStepsFasterAbove500) {
  EXPECT_EQ(flight::countUpStep(500), 11);
  EXPECT_EQ(flight::countUpStep(501), 34);
  EXPECT_DOUBLE_EQ(level_scene::roundTo(2.345, 2), 2.35);
}

}  // namespace
