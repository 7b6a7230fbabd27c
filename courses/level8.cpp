#include "courses/courses.h"

namespace courses {

// Static medium rings entered through speed boosts, then medium rings at
// changing heights with fruit between them, stepping further apart in height
// and closer together toward the end.
const Course& level8Course() {
  static const Course course{
      levelConstants(8),
      {
          // 1: empty
          {},
          // 2: four rings, each entered through a boost
          {
              {"speedUp1.png", speedUp1, 513, 145},
              {"ring20L.png", ringBack, 520, 72},
              {"ring20R.png", ringFront, 540, 72},
              {"speedUp1.png", speedUp1, 639, 145},
              {"ring20L.png", ringBack, 646, 72},
              {"ring20R.png", ringFront, 666, 72},
              {"speedUp1.png", speedUp1, 765, 145},
              {"ring20L.png", ringBack, 772, 72},
              {"ring20R.png", ringFront, 792, 72},
              {"speedUp1.png", speedUp1, 891, 145},
              {"ring20L.png", ringBack, 898, 72},
              {"ring20R.png", ringFront, 918, 72},
          },
          // 3: a ring reaching above the screen, then rings in the middle with fruit high and low
          {
              {"ring20L.png", ringBack, 490, -18},
              {"ring20R.png", ringFront, 510, -18},
              {"strawberry2.png", strawberry, 570, 60},
              {"banana1.png", banana, 630, 210},
              {"ring20L.png", ringBack, 690, 60},
              {"ring20R.png", ringFront, 710, 60},
              {"cherries.png", cherries, 770, 40},
              {"banana1.png", banana, 830, 130},
              {"ring20L.png", ringBack, 890, 50},
              {"ring20R.png", ringFront, 910, 50},
          },
          // 4: the last two rings of segment 3 again, a high ring and fruit between them
          {
              {"ring20L.png", ringBack, 890, 50},
              {"ring20R.png", ringFront, 910, 50},
              {"ring20L.png", ringBack, 690, 60},
              {"ring20R.png", ringFront, 710, 60},
              {"ring20L.png", ringBack, 490, 0},
              {"ring20R.png", ringFront, 510, 0},
              {"cherries.png", cherries, 550, 60},
              {"strawberry2.png", strawberry, 600, 110},
              {"apple.png", apple, 645, 150},
              {"apple.png", apple, 745, 180},
              {"banana1.png", banana, 780, 150},
              {"apple.png", apple, 815, 120},
              {"cherries.png", cherries, 850, 90},
              {"banana1.png", banana, 940, 100},
          },
          // 5: high, middle, low and middle rings with fruit between
          {
              {"ring20L.png", ringBack, 490, 0},
              {"ring20R.png", ringFront, 510, 0},
              {"banana1.png", banana, 555, 100},
              {"ring20L.png", ringBack, 610, 72},
              {"ring20R.png", ringFront, 630, 72},
              {"cherries.png", cherries, 675, 200},
              {"ring20L.png", ringBack, 730, 130},
              {"ring20R.png", ringFront, 750, 130},
              {"apple.png", apple, 795, 180},
              {"ring20L.png", ringBack, 850, 60},
              {"ring20R.png", ringFront, 870, 60},
              {"strawberry2.png", strawberry, 915, 100},
          },
          // 6: middle, high, middle and low rings with fruit between
          {
              {"ring20L.png", ringBack, 490, 40},
              {"ring20R.png", ringFront, 510, 40},
              {"strawberry2.png", strawberry, 550, 60},
              {"ring20L.png", ringBack, 600, -10},
              {"ring20R.png", ringFront, 620, -10},
              {"banana1.png", banana, 660, 120},
              {"ring20L.png", ringBack, 720, 90},
              {"ring20R.png", ringFront, 740, 90},
              {"cherries.png", cherries, 780, 220},
              {"ring20L.png", ringBack, 840, 140},
              {"ring20R.png", ringFront, 860, 140},
              {"apple.png", apple, 900, 230},
          },
          // 7: low, middle, high and middle rings with fruit between
          {
              {"ring20L.png", ringBack, 490, 130},
              {"ring20R.png", ringFront, 510, 130},
              {"apple.png", apple, 550, 170},
              {"ring20L.png", ringBack, 610, 72},
              {"ring20R.png", ringFront, 630, 72},
              {"banana1.png", banana, 670, 110},
              {"ring20L.png", ringBack, 730, 0},
              {"ring20R.png", ringFront, 750, 0},
              {"cherries.png", cherries, 790, 60},
              {"ring20L.png", ringBack, 850, 60},
              {"ring20R.png", ringFront, 870, 60},
              {"strawberry2.png", strawberry, 910, 150},
          },
          // 8: two more boosted rings, an arch of fruit and a ring
          {
              {"speedUp1.png", speedUp1, 513, 145},
              {"ring20L.png", ringBack, 520, 72},
              {"ring20R.png", ringFront, 540, 72},
              {"banana1.png", banana, 590, 150},
              {"speedUp1.png", speedUp1, 639, 145},
              {"ring20L.png", ringBack, 646, 72},
              {"ring20R.png", ringFront, 666, 72},
              {"cherries.png", cherries, 720, 120},
              {"apple.png", apple, 770, 90},
              {"strawberry2.png", strawberry, 820, 120},
              {"ring20L.png", ringBack, 880, 60},
              {"ring20R.png", ringFront, 900, 60},
          },
          // 9: five rings from high to low and back
          {
              {"ring20L.png", ringBack, 490, 0},
              {"ring20R.png", ringFront, 510, 0},
              {"cherries.png", cherries, 550, 150},
              {"ring20L.png", ringBack, 590, 80},
              {"ring20R.png", ringFront, 610, 80},
              {"ring20L.png", ringBack, 690, 140},
              {"ring20R.png", ringFront, 710, 140},
              {"banana1.png", banana, 750, 230},
              {"ring20L.png", ringBack, 790, 80},
              {"ring20R.png", ringFront, 810, 80},
              {"apple.png", apple, 850, 120},
              {"ring20L.png", ringBack, 890, 0},
              {"ring20R.png", ringFront, 910, 0},
          },
          // 10: five rings middle, low, middle, high, middle
          {
              {"ring20L.png", ringBack, 490, 72},
              {"ring20R.png", ringFront, 510, 72},
              {"ring20L.png", ringBack, 585, 140},
              {"ring20R.png", ringFront, 605, 140},
              {"strawberry2.png", strawberry, 640, 230},
              {"ring20L.png", ringBack, 680, 72},
              {"ring20R.png", ringFront, 700, 72},
              {"ring20L.png", ringBack, 775, -10},
              {"ring20R.png", ringFront, 795, -10},
              {"banana1.png", banana, 830, 100},
              {"ring20L.png", ringBack, 870, 72},
              {"ring20R.png", ringFront, 890, 72},
          },
          // 11: five rings close together, from high to low and back, fruit between
          {
              {"ring20L.png", ringBack, 490, 0},
              {"ring20R.png", ringFront, 510, 0},
              {"cherries.png", cherries, 545, 90},
              {"ring20L.png", ringBack, 580, 72},
              {"ring20R.png", ringFront, 600, 72},
              {"apple.png", apple, 635, 150},
              {"ring20L.png", ringBack, 670, 140},
              {"ring20R.png", ringFront, 690, 140},
              {"banana1.png", banana, 725, 200},
              {"ring20L.png", ringBack, 760, 72},
              {"ring20R.png", ringFront, 780, 72},
              {"strawberry2.png", strawberry, 815, 120},
              {"ring20L.png", ringBack, 850, 0},
              {"ring20R.png", ringFront, 870, 0},
          },
          // 12: two rings in the middle and the finish line
          {
              {"ring20L.png", ringBack, 520, 72},
              {"ring20R.png", ringFront, 540, 72},
              {"cherries.png", cherries, 600, 150},
              {"ring20L.png", ringBack, 680, 72},
              {"ring20R.png", ringFront, 700, 72},
              {"finishLine.png", finishLine, 880, -100},
          },
      },
  };
  return course;
}

}  // namespace courses
