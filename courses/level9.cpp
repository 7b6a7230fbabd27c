#include "courses/cannon_rows.h"
#include "courses/courses.h"

namespace courses {

// A standing and a hanging cannon in every segment, a static medium ring
// between them from segment 4 on and a third cannon from segment 5 on; then
// more cannons closer together, and rings that leave the middle of the screen.
const Course& level9Course() {
  static const Course course{
      levelConstants(9),
      {
          // 1: empty
          {},
          // 2: a standing cannon, then a hanging one
          {standingCannon(660), hangingCannon(770), standingCannonBall(660), hangingCannonBall(770)},
          // 3: the same
          {standingCannon(660), hangingCannon(770), standingCannonBall(660), hangingCannonBall(770)},
          // 4: a ring between the two cannons
          {mediumRingBack(712, 72), mediumRingFront(712, 72), standingCannon(660), hangingCannon(770),
           standingCannonBall(660), hangingCannonBall(770)},
          // 5: a second hanging cannon before them
          {hangingCannon(565), hangingCannonBall(565), standingCannon(660), standingCannonBall(660),
           mediumRingBack(712, 72), mediumRingFront(712, 72), hangingCannon(770), hangingCannonBall(770)},
          // 6: two rings, then rings between three cannons
          {mediumRingBack(486, 72), mediumRingFront(486, 72), mediumRingBack(566, 40), mediumRingFront(566, 40),
           hangingCannon(640), hangingCannonBall(640), mediumRingBack(700, 100), mediumRingFront(700, 100),
           standingCannon(760), standingCannonBall(760), mediumRingBack(820, 72), mediumRingFront(820, 72),
           hangingCannon(890), hangingCannonBall(890)},
          // 7: four cannons, a high, a middle and a low ring between them
          {standingCannon(500), standingCannonBall(500), mediumRingBack(560, 20), mediumRingFront(560, 20),
           hangingCannon(620), hangingCannonBall(620), mediumRingBack(680, 72), mediumRingFront(680, 72),
           standingCannon(740), standingCannonBall(740), mediumRingBack(800, 120), mediumRingFront(800, 120),
           hangingCannon(870), hangingCannonBall(870)},
          // 8: five cannons, a standing and a hanging one close together
          {hangingCannon(490), hangingCannonBall(490), mediumRingBack(545, 72), mediumRingFront(545, 72),
           standingCannon(600), standingCannonBall(600), hangingCannon(650), hangingCannonBall(650),
           mediumRingBack(715, 20), mediumRingFront(715, 20), standingCannon(790), standingCannonBall(790),
           mediumRingBack(850, 120), mediumRingFront(850, 120), hangingCannon(900), hangingCannonBall(900)},
          // 9: five cannons and four rings
          {standingCannon(490), standingCannonBall(490), mediumRingBack(545, 55), mediumRingFront(545, 55),
           hangingCannon(600), hangingCannonBall(600), mediumRingBack(655, 90), mediumRingFront(655, 90),
           standingCannon(710), standingCannonBall(710), mediumRingBack(765, 50), mediumRingFront(765, 50),
           hangingCannon(820), hangingCannonBall(820), mediumRingBack(875, 95), mediumRingFront(875, 95),
           standingCannon(930), standingCannonBall(930)},
          // 10: five cannons and four rings, the rings further apart in height
          {hangingCannon(490), hangingCannonBall(490), mediumRingBack(545, 90), mediumRingFront(545, 90),
           standingCannon(600), standingCannonBall(600), mediumRingBack(655, 45), mediumRingFront(655, 45),
           hangingCannon(710), hangingCannonBall(710), mediumRingBack(765, 95), mediumRingFront(765, 95),
           standingCannon(820), standingCannonBall(820), mediumRingBack(875, 40), mediumRingFront(875, 40),
           hangingCannon(930), hangingCannonBall(930)},
          // 11: five cannons and four rings again
          {standingCannon(490), standingCannonBall(490), mediumRingBack(545, 50), mediumRingFront(545, 50),
           hangingCannon(600), hangingCannonBall(600), mediumRingBack(655, 95), mediumRingFront(655, 95),
           standingCannon(710), standingCannonBall(710), mediumRingBack(765, 45), mediumRingFront(765, 45),
           hangingCannon(820), hangingCannonBall(820), mediumRingBack(875, 90), mediumRingFront(875, 90),
           standingCannon(930), standingCannonBall(930)},
          // 12: three cannons around two rings, then the finish line
          {mediumRingBack(490, 72), mediumRingFront(490, 72), standingCannon(550), standingCannonBall(550),
           hangingCannon(660), hangingCannonBall(660), mediumRingBack(720, 50), mediumRingFront(720, 50),
           standingCannon(790), standingCannonBall(790), {"finishLine.png", finishLine, 900, -100}},
      },
  };
  return course;
}

}  // namespace courses
