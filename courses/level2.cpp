#include "courses/courses.h"

namespace courses {

// All three ring sizes, rings of different sizes in a line along the middle,
// the first moving rings, and two stretches of fruit only.
const Course& level2Course() {
  static const Course course{
      levelConstants(2),
      {
          // 1: empty
          {},
          // 2: low large, high medium, apples low-high-low, high medium, low large
          {
              {"ring25R.png", ringFront, 513, 100},
              {"ring25L.png", ringBack, 488, 100},
              {"ring20L.png", ringBack, 590, 0},
              {"ring20R.png", ringFront, 610, 0},
              {"apple.png", apple, 665, 200},
              {"apple.png", apple, 725, 90},
              {"apple.png", apple, 785, 200},
              {"ring20L.png", ringBack, 835, 0},
              {"ring20R.png", ringFront, 855, 0},
              {"ring25R.png", ringFront, 935, 100},
              {"ring25L.png", ringBack, 910, 100},
          },
          // 3: a line along the middle: banana in a blue ring that stays put, small ring
          {
              {"ring20Lblue.png", ringBack, 520, 72},
              {"ring20Rblue.png", ringFront, 540, 72},
              {"banana1.png", banana, 524, 144},
              {"strawberry2.png", strawberry, 650, 144},
              {"ring15R.png", ringFront, 775, 94},
              {"ring15L.png", ringBack, 760, 94},
              {"cherries.png", cherries, 880, 144},
          },
          // 4: the same line with the blue ring moving
          {
              {"ring20Lblue.png", movingRingBackUp, 520, 72},
              {"ring20Rblue.png", movingRingFrontUp, 540, 72},
              {"strawberry2.png", strawberry, 650, 144},
              {"ring15R.png", ringFront, 775, 94},
              {"ring15L.png", ringBack, 760, 94},
              {"cherries.png", cherries, 880, 144},
          },
          // 5: large, moving and small ring along the middle
          {
              {"ring25R.png", ringFront, 525, 50},
              {"ring25L.png", ringBack, 500, 50},
              {"ring20Lblue.png", movingRingBackUp, 640, 72},
              {"ring20Rblue.png", movingRingFrontUp, 660, 72},
              {"ring15R.png", ringFront, 775, 94},
              {"ring15L.png", ringBack, 760, 94},
              {"cherries.png", cherries, 880, 144},
          },
          // 6: small, moving and large ring along the middle
          {
              {"ring15R.png", ringFront, 515, 94},
              {"ring15L.png", ringBack, 500, 94},
              {"ring20Lblue.png", movingRingBackUp, 640, 72},
              {"ring20Rblue.png", movingRingFrontUp, 660, 72},
              {"ring25R.png", ringFront, 785, 50},
              {"ring25L.png", ringBack, 760, 50},
              {"cherries.png", cherries, 880, 144},
          },
          // 7: bananas and cherries up to the top edge and down again
          {
              {"banana1.png", banana, 500, 130},
              {"cherries.png", cherries, 560, 60},
              {"banana1.png", banana, 620, 40},
              {"cherries.png", cherries, 680, 0},
              {"banana1.png", banana, 740, 40},
              {"cherries.png", cherries, 800, 70},
              {"banana1.png", banana, 860, 130},
              {"cherries.png", cherries, 920, 210},
          },
          // 8: bananas in the middle, cherries low
          {
              {"banana1.png", banana, 500, 140},
              {"cherries.png", cherries, 580, 220},
              {"banana1.png", banana, 660, 140},
              {"cherries.png", cherries, 740, 220},
              {"banana1.png", banana, 820, 140},
              {"cherries.png", cherries, 900, 220},
          },
          // 9: the same fruit with a medium ring after each banana
          {
              {"banana1.png", banana, 500, 140},
              {"ring20L.png", ringBack, 537, 72},
              {"ring20R.png", ringFront, 557, 72},
              {"cherries.png", cherries, 580, 220},
              {"banana1.png", banana, 660, 140},
              {"ring20L.png", ringBack, 697, 72},
              {"ring20R.png", ringFront, 717, 72},
              {"cherries.png", cherries, 740, 220},
              {"banana1.png", banana, 820, 140},
              {"ring20L.png", ringBack, 857, 72},
              {"ring20R.png", ringFront, 877, 72},
              {"cherries.png", cherries, 900, 220},
          },
          // 10: a high moving ring and the finish line
          {
              {"ring20Lblue.png", movingRingBackUp, 600, 20},
              {"ring20Rblue.png", movingRingFrontUp, 620, 20},
              {"finishLine.png", finishLine, 880, -100},
          },
      },
  };
  return course;
}

}  // namespace courses
