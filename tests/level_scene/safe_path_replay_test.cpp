#include "level_fixture.h"

#include "testing/safe_path.h"
#include "support/image_sizes.h"

#include <string>

namespace {

std::string listed(const std::vector<std::string>& lines) {
  std::string text;
  for (const std::string& line : lines) text += "\n  " + line;
  return text;
}

// A course a player can win: the search finds a finger schedule past every
// cannon, ball and ring edge and through every ring, and the game, given
// that finger, flies it to the finish line. Taps mode: the first miss loses.
class SafePathReplay : public LevelTest, public ::testing::WithParamInterface<int> {};

TEST_P(SafePathReplay, TheGameFliesThePathTheSearchFinds) {
  const courses::Course& course = *courses::courseOfLevel(GetParam());
  enterLevel(tapsMode, course);
  const wendrill_testing::SafePathReport report = wendrill_testing::findSafePath(course, manifestImageSize, {}, true);
  ASSERT_TRUE(report.found) << "no path past frame " << report.frames << " in segment " << report.segment
                            << "; the last ones ended at:" << listed(report.endedBy);

  // The start touch's frame is the first of play and its release the second.
  bool held = false;
  double scrolled = 0;
  for (std::size_t frame = 0; frame < report.fingerDown.size() && h.events("gameOver").empty(); ++frame) {
    const bool down = frame == 0 || (frame >= 2 && report.fingerDown[frame]);
    if (down && !held) h.down(240, 160);
    if (!down && held) h.up(240, 160);
    held = down;
    h.runFrames(1);
    scrolled += state().stream.scrollSpeed;
    if (frame < report.scrolled.size()) {
      ASSERT_DOUBLE_EQ(scrolled, report.scrolled[frame]) << "frame " << frame + 1;
    }
  }
  ASSERT_TRUE(h.runUntilEvent("results", 30));
  ASSERT_EQ(h.events("gameOver").size(), 1u);
  EXPECT_EQ(h.events("gameOver")[0]["won"], true);
  EXPECT_EQ(h.events("results")[0]["booCount"], 7);
}

INSTANTIATE_TEST_SUITE_P(Levels, SafePathReplay, ::testing::Values(9, 10));

}  // namespace
