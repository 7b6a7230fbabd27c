/*
 * Checks how course rows are read as a layout: the height band of rings and items, the parts of a
 * ring image's name, and the list of tokens from left to right. A token is a name and a band, such
 * as L:m for a large ring in the middle. Rows that cannot be paired into a ring come back as
 * problems instead of tokens.
 */
#include "testing/course_layout.h"

#include <gtest/gtest.h>

#include "courses/course_geometry.h"

namespace courses {
namespace {

using wendrill_testing::SegmentLayout;
using wendrill_testing::layoutOf;

TEST(CourseGeometry, RingBandGoesByTheCentre) {
  struct Case {
    int topY;
    int size;
    Band band;
  };
  // The middle band covers tops 10 to 90 for size 25, 32 to 112 for size 20 and 54 to 134 for size
  // 15: the smaller the ring, the lower its top for the same centre.
  const Case cases[] = {
      {9, 25, Band::top},  {10, 25, Band::middle}, {90, 25, Band::middle},  {91, 25, Band::bottom},
      {31, 20, Band::top}, {32, 20, Band::middle}, {112, 20, Band::middle}, {113, 20, Band::bottom},
      {53, 15, Band::top}, {54, 15, Band::middle}, {134, 15, Band::middle}, {135, 15, Band::bottom},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ringBand(c.topY, c.size), c.band) << "ring " << c.size << " at top " << c.topY;
  }
}

TEST(CourseGeometry, ItemBandGoesByTheTop) {
  EXPECT_EQ(itemBand(99), Band::top);
  EXPECT_EQ(itemBand(100), Band::middle);
  EXPECT_EQ(itemBand(199), Band::middle);
  EXPECT_EQ(itemBand(200), Band::bottom);
}

TEST(CourseGeometry, ReadsRingHalfImages) {
  std::optional<RingImage> blueFront = ringImage("ring20Rblue.png");
  ASSERT_TRUE(blueFront);
  EXPECT_EQ(blueFront->size, 20);
  EXPECT_TRUE(blueFront->front);
  EXPECT_TRUE(blueFront->blue);

  std::optional<RingImage> greenBack = ringImage("ring25Lgreen.png");
  ASSERT_TRUE(greenBack);
  EXPECT_FALSE(greenBack->front);
  EXPECT_TRUE(greenBack->green);

  // Each name fails in one part: no blue for size 15, no size 30, no side X, no colour red, and an
  // apple is no ring.
  for (const char* notARing : {"ring15Lblue.png", "ring30L.png", "ring20X.png", "ring20Lred.png", "apple.png"}) {
    EXPECT_FALSE(ringImage(notARing)) << notARing;
  }
}

TEST(CourseLayout, ListsRingsAndItemsFromLeftToRight) {
  // The rows are out of order, and the medium ring's halves are apart.
  const Segment segment{
      {"ring20R.png", ringFront, 720, 10},
      {"apple.png", apple, 649, 120},
      {"ring25R.png", ringFront, 665, 50},
      {"apple.png", apple, 649, 70},
      {"ring25L.png", ringBack, 640, 50},
      {"ring20Lblue.png", movingRingBackDown, 600, 72},
      {"ring20Rblue.png", movingRingFrontDown, 620, 72},
      {"ring20L.png", ringBack, 700, 10},
      {"finishLine.png", finishLine, 900, -100},
      {"speedUp3.png", speedUp3, 480, 200},
  };
  // A ring is placed by its back half: the large one at 640 precedes the apples at 649, though its
  // front half is at 665. Objects at the same x go from top to bottom, so the apple at 70 comes
  // before the one at 120.
  SegmentLayout layout = layoutOf(segment);
  EXPECT_TRUE(layout.problems.empty());
  EXPECT_EQ(layout.tokens,
            (std::vector<std::string>{"speedUp3:b", "D:m", "L:m", "apple:t", "apple:m", "M:t", "finish"}));
}

TEST(CourseLayout, PairsEachBackHalfOnce) {
  // Two rings drawn at the same place are two rings; a third front half has no back half left.
  const Segment segment{
      {"ring15L.png", ringBack, 600, 94},  {"ring15R.png", ringFront, 615, 94}, {"ring15L.png", ringBack, 600, 94},
      {"ring15R.png", ringFront, 615, 94}, {"ring15R.png", ringFront, 615, 94},
  };
  SegmentLayout layout = layoutOf(segment);
  EXPECT_EQ(layout.tokens, (std::vector<std::string>{"S:m", "S:m"}));
  // Two back halves serve two front halves, so the third front half, row 5 counted from 1, is the
  // single problem.
  ASSERT_EQ(layout.problems.size(), 1u);
  EXPECT_NE(layout.problems[0].find("row 5"), std::string::npos) << layout.problems[0];
}

}  // namespace
}  // namespace courses
