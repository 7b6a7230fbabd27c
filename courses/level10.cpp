#include "courses/cannon_rows.h"
#include "courses/courses.h"

namespace courses {

namespace {

CourseRow boost(int kind, int x, int y) { return {kind == speedUp2 ? "speedUp2.png" : "speedUp3.png", kind, x, y}; }

// A fruit of the row woven between the cannons, in the middle band.
constexpr int fruitTop = 150;
CourseRow fruit(int kind, int x) {
  switch (kind) {
    case banana: return {"banana1.png", banana, x, fruitTop};
    case strawberry: return {"strawberry2.png", strawberry, x, fruitTop};
    case apple: return {"apple.png", apple, x, fruitTop};
    default: return {"cherries.png", cherries, x, fruitTop};
  }
}

}  // namespace

// No rings: a corridor of cannons, alternately standing and hanging, that
// grows from two to six a segment; speed boosts among the first of them,
// then a row of fruit woven between the cannons.
const Course& level10Course() {
  static const Course course{
      levelConstants(10),
      {
          // 1: empty
          {},
          // 2: a strong boost, then a hanging and a standing cannon
          {boost(speedUp3, 600, 150), hangingCannon(780), hangingCannonBall(780), standingCannon(880),
           standingCannonBall(880)},
          // 3: strong boosts low and high before the same cannons
          {boost(speedUp3, 560, 230), boost(speedUp3, 660, 40), hangingCannon(780), hangingCannonBall(780),
           standingCannon(880), standingCannonBall(880)},
          // 4: a boost in the middle and a strong one high
          {boost(speedUp2, 560, 150), boost(speedUp3, 660, 40), hangingCannon(780), hangingCannonBall(780),
           standingCannon(880), standingCannonBall(880)},
          // 5: two boosts over a standing cannon whose ball starts higher
          {boost(speedUp3, 675, 50), boost(speedUp2, 675, 150), standingCannon(680),
           standingCannonBall(680, raisedBallTop), hangingCannon(780), hangingCannonBall(780), standingCannon(880),
           standingCannonBall(880)},
          // 6: the same three cannons, three boosts after the first
          {standingCannon(680), standingCannonBall(680, raisedBallTop), boost(speedUp3, 690, 150),
           boost(speedUp2, 736, 50), boost(speedUp2, 736, 150), hangingCannon(780), hangingCannonBall(780),
           standingCannon(880), standingCannonBall(880)},
          // 7: four cannons, boosts between the first three
          {hangingCannon(580), hangingCannonBall(580), boost(speedUp2, 620, 150), standingCannon(680),
           standingCannonBall(680, raisedBallTop), boost(speedUp2, 725, 150), hangingCannon(780),
           hangingCannonBall(780), standingCannon(880), standingCannonBall(880)},
          // 8: five cannons with a row of seven fruit woven between them
          {fruit(banana, 486), hangingCannon(515), hangingCannonBall(515), fruit(apple, 556), standingCannon(600),
           standingCannonBall(600), fruit(strawberry, 626), hangingCannon(685), hangingCannonBall(685),
           fruit(apple, 696), fruit(strawberry, 766), standingCannon(780), standingCannonBall(780),
           fruit(cherries, 836), hangingCannon(870), hangingCannonBall(870), fruit(banana, 906)},
          // 9: six cannons from the left end, the fruit where they were
          {standingCannon(480), standingCannonBall(480), fruit(banana, 486), hangingCannon(555), hangingCannonBall(555),
           fruit(apple, 556), fruit(strawberry, 626), standingCannon(640), standingCannonBall(640), fruit(apple, 696),
           hangingCannon(725), hangingCannonBall(725), fruit(strawberry, 766), standingCannon(810),
           standingCannonBall(810), fruit(cherries, 836), hangingCannon(890), hangingCannonBall(890),
           fruit(banana, 906)},
          // 10: the finish line alone
          {{"finishLine.png", finishLine, 600, -100}},
      },
  };
  return course;
}

}  // namespace courses
