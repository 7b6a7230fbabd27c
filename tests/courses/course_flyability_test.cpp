/*
 * Requires the path search to find a flight to the finish line for levels 11 and 12, and to fail
 * on two courses built to be impossible, naming what stopped it.
 */
#include "courses/courses.h"
#include "testing/safe_path.h"
#include "support/image_sizes.h"
#include "support/text_lines.h"

#include <gtest/gtest.h>

#include <string>

namespace courses {
namespace {

using wendrill_testing::findSafePath;
using wendrill_testing::SafePathReport;

class CourseFlyability : public ::testing::TestWithParam<int> {};

TEST_P(CourseFlyability, HasASafePathToTheFinish) {
  const SafePathReport report = findSafePath(*courseOfLevel(GetParam()), manifestImageSize);
  EXPECT_TRUE(report.found) << "no path past frame " << report.frames << " in segment " << report.segment
                            << "; the last ones ended at:" << listed(report.endedBy);
}

// Levels 9 and 10 are flown by the game as well (tests/level_scene/safe_path_replay_test.cpp).
INSTANTIATE_TEST_SUITE_P(Levels, CourseFlyability, ::testing::Values(11, 12));

TEST(SafePath, FindsNoneThroughAWallOrTwoRingsAtOnce) {
  Segment wall;
  // Seven cannons with tops from -30 to 330, 60 apart, block the whole height at x 600.
  for (int top = -30; top < 340; top += 60) wall.push_back({"cannon.png", cannon, 600, top});
  // Both rings stand at x 620, so the bird can fly through one at most and misses the other.
  const Segment twoRings{{"ring20R.png", ringFront, 620, -30}, {"ring20R.png", ringFront, 620, 160}};
  for (const auto& [segment, ended] : {std::pair{wall, "cannon"}, std::pair{twoRings, "missed ring"}}) {
    const Course course{{9, 3, "879047", "879157", 30, true},
                        {{}, segment, {{"finishLine.png", finishLine, 700, -100}}}};
    const SafePathReport report = findSafePath(course, manifestImageSize);
    EXPECT_FALSE(report.found) << ended;
    // Segments count from 1, and the obstacle follows an empty one.
    EXPECT_EQ(report.segment, 2) << ended;
    EXPECT_TRUE(mentions(report.endedBy, ended)) << ended;
  }
}

}  // namespace
}  // namespace courses
