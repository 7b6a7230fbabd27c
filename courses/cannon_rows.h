#pragma once

#include "courses/course.h"

namespace courses {

// Rows of the cannon courses. A standing cannon stands at the foot of the
// screen with its ball 6 px to the right of it and 18 px above its top; a
// hanging cannon hangs from the top with its ball 7 px to the right and 68 px
// below its top. A few balls of level 10 start 10 px higher.
inline constexpr int standingCannonTop = 274, standingBallTop = 256, raisedBallTop = 246, standingBallOffset = 6;
inline constexpr int hangingCannonTop = -30, hangingBallTop = 38, hangingBallOffset = 7;

inline CourseRow standingCannon(int x) { return {"cannon.png", cannon, x, standingCannonTop}; }
inline CourseRow hangingCannon(int x) { return {"cannonDown.png", cannon, x, hangingCannonTop}; }
inline CourseRow standingCannonBall(int cannonX, int top = standingBallTop) {
  return {"cannonBall.png", cannonBall, cannonX + standingBallOffset, top};
}
inline CourseRow hangingCannonBall(int cannonX) {
  return {"cannonBall.png", cannonBall, cannonX + hangingBallOffset, hangingBallTop};
}

// The two halves of a static medium ring whose back half's left edge is at x.
inline CourseRow mediumRingBack(int x, int y) { return {"ring20L.png", ringBack, x, y}; }
inline CourseRow mediumRingFront(int x, int y) { return {"ring20R.png", ringFront, x + 20, y}; }

}  // namespace courses
