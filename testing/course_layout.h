#pragma once

#include <string>
#include <vector>

#include "courses/course.h"

namespace wendrill_testing {

// A segment as the player meets it: one token a ring (its two halves taken
// together) or other object, ordered from left to right (ties from the top).
// A token is a name and, but for finish lines, its band after a colon:
//   rings   L large, G green large, M medium, Mb blue medium, S small,
//           U moving blue medium starting upward, D starting downward
//   items   banana, strawberry, apple, cherries, speedUp1 to speedUp3,
//           cannon, ball (standing cannons and their balls are in the
//           bottom band, hanging ones in the top band)
//   lines   finish, finalFinish
//   bands   t top, m middle, b bottom (of the centre for rings, else of the top)
// e.g. "L:m cherries:m L:m". Rows that make no whole ring are problems.
struct SegmentLayout {
  std::vector<std::string> tokens;
  std::vector<std::string> problems;
};

SegmentLayout layoutOf(const courses::Segment& segment);

// The name part of a token: "L" for "L:m".
std::string tokenName(const std::string& token);

}  // namespace wendrill_testing
