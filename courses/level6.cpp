#include "courses/courses.h"

namespace courses {

// Pairs of moving medium rings that start in opposite directions, with lines
// of apples and apples inside static large rings. Later pairs start at
// opposite heights and come two to a segment.
const Course& level6Course() {
  static const Course course{
      levelConstants(6),
      {
          // 1: empty
          {},
          // 2: a pair of moving rings, the first starting down
          {
              {"ring20Lblue.png", movingRingBackDown, 600, 72},
              {"ring20Rblue.png", movingRingFrontDown, 620, 72},
              {"ring20Lblue.png", movingRingBackUp, 690, 72},
              {"ring20Rblue.png", movingRingFrontUp, 710, 72},
          },
          // 3: apples descending into the pair
          {
              {"apple.png", apple, 488, 40},
              {"apple.png", apple, 525, 75},
              {"apple.png", apple, 562, 110},
              {"ring20Lblue.png", movingRingBackDown, 600, 72},
              {"ring20Rblue.png", movingRingFrontDown, 620, 72},
              {"ring20Lblue.png", movingRingBackUp, 690, 72},
              {"ring20Rblue.png", movingRingFrontUp, 710, 72},
          },
          // 4: a large ring between the pair, two apples inside it
          {
              {"ring20Lblue.png", movingRingBackDown, 600, 72},
              {"ring20Rblue.png", movingRingFrontDown, 620, 72},
              {"ring25R.png", ringFront, 665, 50},
              {"ring25L.png", ringBack, 640, 50},
              {"apple.png", apple, 649, 70},
              {"apple.png", apple, 649, 120},
              {"ring20Lblue.png", movingRingBackUp, 690, 72},
              {"ring20Rblue.png", movingRingFrontUp, 710, 72},
          },
          // 5: an apple, the pair, then a strawberry and apples down into a low large ring
          {
              {"apple.png", apple, 500, 150},
              {"ring20Lblue.png", movingRingBackDown, 600, 72},
              {"ring20Rblue.png", movingRingFrontDown, 620, 72},
              {"ring20Lblue.png", movingRingBackUp, 690, 72},
              {"ring20Rblue.png", movingRingFrontUp, 710, 72},
              {"strawberry2.png", strawberry, 745, 120},
              {"apple.png", apple, 790, 160},
              {"apple.png", apple, 826, 195},
              {"apple.png", apple, 862, 230},
              {"ring25R.png", ringFront, 925, 100},
              {"ring25L.png", ringBack, 900, 100},
          },
          // 6: apples climbing into a pair that starts high and low; a large ring with apples
          {
              {"apple.png", apple, 488, 230},
              {"apple.png", apple, 524, 195},
              {"apple.png", apple, 560, 160},
              {"ring20Lblue.png", movingRingBackDown, 600, 20},
              {"ring20Rblue.png", movingRingFrontDown, 620, 20},
              {"ring20Lblue.png", movingRingBackUp, 690, 120},
              {"ring20Rblue.png", movingRingFrontUp, 710, 120},
              {"ring25R.png", ringFront, 785, 50},
              {"ring25L.png", ringBack, 760, 50},
              {"apple.png", apple, 769, 80},
              {"apple.png", apple, 769, 125},
              {"strawberry2.png", strawberry, 860, 150},
          },
          // 7: two pairs with a line of apples between them
          {
              {"ring20Lblue.png", movingRingBackDown, 490, 72},
              {"ring20Rblue.png", movingRingFrontDown, 510, 72},
              {"ring20Lblue.png", movingRingBackUp, 580, 72},
              {"ring20Rblue.png", movingRingFrontUp, 600, 72},
              {"apple.png", apple, 650, 150},
              {"apple.png", apple, 690, 150},
              {"apple.png", apple, 730, 150},
              {"ring20Lblue.png", movingRingBackDown, 780, 10},
              {"ring20Rblue.png", movingRingFrontDown, 800, 10},
              {"ring20Lblue.png", movingRingBackUp, 870, 130},
              {"ring20Rblue.png", movingRingFrontUp, 890, 130},
          },
          // 8: a large ring with apples, a pair starting high and low, apples descending
          {
              {"ring25R.png", ringFront, 515, 50},
              {"ring25L.png", ringBack, 490, 50},
              {"apple.png", apple, 499, 75},
              {"apple.png", apple, 499, 125},
              {"ring20Lblue.png", movingRingBackDown, 600, 0},
              {"ring20Rblue.png", movingRingFrontDown, 620, 0},
              {"ring20Lblue.png", movingRingBackUp, 690, 130},
              {"ring20Rblue.png", movingRingFrontUp, 710, 130},
              {"apple.png", apple, 760, 60},
              {"apple.png", apple, 800, 100},
              {"apple.png", apple, 840, 140},
              {"strawberry2.png", strawberry, 900, 200},
          },
          // 9: a pair, a low large ring with apples, a pair starting high and low
          {
              {"ring20Lblue.png", movingRingBackDown, 490, 72},
              {"ring20Rblue.png", movingRingFrontDown, 510, 72},
              {"ring20Lblue.png", movingRingBackUp, 580, 72},
              {"ring20Rblue.png", movingRingFrontUp, 600, 72},
              {"ring25R.png", ringFront, 655, 100},
              {"ring25L.png", ringBack, 630, 100},
              {"apple.png", apple, 639, 150},
              {"apple.png", apple, 639, 200},
              {"ring20Lblue.png", movingRingBackDown, 740, 20},
              {"ring20Rblue.png", movingRingFrontDown, 760, 20},
              {"ring20Lblue.png", movingRingBackUp, 830, 120},
              {"ring20Rblue.png", movingRingFrontUp, 850, 120},
          },
          // 10: two pairs at opposite heights with climbing apples between them
          {
              {"ring20Lblue.png", movingRingBackDown, 488, 0},
              {"ring20Rblue.png", movingRingFrontDown, 508, 0},
              {"ring20Lblue.png", movingRingBackUp, 578, 140},
              {"ring20Rblue.png", movingRingFrontUp, 598, 140},
              {"apple.png", apple, 630, 230},
              {"apple.png", apple, 665, 190},
              {"apple.png", apple, 700, 150},
              {"ring20Lblue.png", movingRingBackDown, 740, 140},
              {"ring20Rblue.png", movingRingFrontDown, 760, 140},
              {"ring20Lblue.png", movingRingBackUp, 830, 0},
              {"ring20Rblue.png", movingRingFrontUp, 850, 0},
              {"strawberry2.png", strawberry, 900, 150},
          },
          // 11: a last pair, a large ring with apples and the finish line
          {
              {"ring20Lblue.png", movingRingBackDown, 520, 72},
              {"ring20Rblue.png", movingRingFrontDown, 540, 72},
              {"ring20Lblue.png", movingRingBackUp, 610, 72},
              {"ring20Rblue.png", movingRingFrontUp, 630, 72},
              {"ring25R.png", ringFront, 725, 50},
              {"ring25L.png", ringBack, 700, 50},
              {"apple.png", apple, 709, 75},
              {"apple.png", apple, 709, 125},
              {"finishLine.png", finishLine, 880, -100},
          },
      },
  };
  return course;
}

}  // namespace courses
