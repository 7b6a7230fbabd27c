#include "courses/courses.h"

namespace courses {

// Large rings at one height with fruit among them, then rings at changing
// heights, then lines and arches of fruit; one moving ring before the finish.
const Course& level1Course() {
  static const Course course{
      levelConstants(1),
      {
          // 1: empty
          {},
          // 2: three large rings in the middle, cherries between them
          {
              {"ring25R.png", ringFront, 525, 50},
              {"ring25L.png", ringBack, 500, 50},
              {"cherries.png", cherries, 609, 144},
              {"ring25R.png", ringFront, 725, 50},
              {"ring25L.png", ringBack, 700, 50},
              {"cherries.png", cherries, 809, 144},
              {"ring25R.png", ringFront, 925, 50},
              {"ring25L.png", ringBack, 900, 50},
          },
          // 3: the same rings with a row of bananas through them
          {
              {"ring25R.png", ringFront, 525, 50},
              {"ring25L.png", ringBack, 500, 50},
              {"banana1.png", banana, 509, 144},
              {"banana1.png", banana, 609, 144},
              {"ring25R.png", ringFront, 725, 50},
              {"ring25L.png", ringBack, 700, 50},
              {"banana1.png", banana, 709, 144},
              {"banana1.png", banana, 809, 144},
              {"ring25R.png", ringFront, 925, 50},
              {"ring25L.png", ringBack, 900, 50},
              {"banana1.png", banana, 909, 144},
          },
          // 4: high, low and high rings, the first reaching above the screen
          {
              {"ring25R.png", ringFront, 515, -32},
              {"ring25L.png", ringBack, 490, -32},
              {"apple.png", apple, 600, 60},
              {"ring25R.png", ringFront, 725, 110},
              {"ring25L.png", ringBack, 700, 110},
              {"apple.png", apple, 810, 210},
              {"ring25R.png", ringFront, 925, -10},
              {"ring25L.png", ringBack, 900, -10},
          },
          // 5: low ring, apples climbing to a high medium ring and falling to a low ring
          {
              {"ring25R.png", ringFront, 513, 100},
              {"ring25L.png", ringBack, 488, 100},
              {"apple.png", apple, 560, 160},
              {"apple.png", apple, 605, 120},
              {"apple.png", apple, 650, 80},
              {"ring20L.png", ringBack, 700, 10},
              {"ring20R.png", ringFront, 720, 10},
              {"apple.png", apple, 765, 130},
              {"apple.png", apple, 810, 170},
              {"apple.png", apple, 855, 210},
              {"ring25R.png", ringFront, 925, 100},
              {"ring25L.png", ringBack, 900, 100},
          },
          // 6: high large ring with a medium ring behind it, then a descending fruit line
          {
              {"ring25R.png", ringFront, 515, -20},
              {"ring25L.png", ringBack, 490, -20},
              {"ring20L.png", ringBack, 541, 0},
              {"ring20R.png", ringFront, 561, 0},
              {"strawberry2.png", strawberry, 620, 100},
              {"apple.png", apple, 680, 125},
              {"cherries.png", cherries, 740, 150},
              {"banana1.png", banana, 800, 175},
              {"strawberry2.png", strawberry, 860, 200},
              {"cherries.png", cherries, 920, 225},
          },
          // 7: an arch of fruit with a medium ring at its crest
          {
              {"strawberry2.png", strawberry, 490, 240},
              {"apple.png", apple, 530, 200},
              {"cherries.png", cherries, 570, 160},
              {"banana1.png", banana, 610, 120},
              {"strawberry2.png", strawberry, 650, 80},
              {"ring20L.png", ringBack, 700, 10},
              {"ring20R.png", ringFront, 720, 10},
              {"cherries.png", cherries, 770, 80},
              {"strawberry2.png", strawberry, 810, 120},
              {"apple.png", apple, 850, 160},
              {"banana1.png", banana, 890, 200},
              {"cherries.png", cherries, 930, 240},
          },
          // 8: the arch climbs again to a moving ring and the finish line
          {
              {"strawberry2.png", strawberry, 490, 240},
              {"apple.png", apple, 530, 200},
              {"cherries.png", cherries, 570, 160},
              {"banana1.png", banana, 610, 120},
              {"strawberry2.png", strawberry, 670, 140},
              {"ring20Lblue.png", movingRingBackUp, 740, 20},
              {"ring20Rblue.png", movingRingFrontUp, 760, 20},
              {"cherries.png", cherries, 830, 150},
              {"finishLine.png", finishLine, 900, -100},
          },
      },
  };
  return course;
}

}  // namespace courses
