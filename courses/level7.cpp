#include "courses/courses.h"

namespace courses {

// Small rings in lines with bananas and cherries between them, and pairs of
// moving medium rings that start in opposite directions. The lines change
// height and the pairs start further apart toward the end.
const Course& level7Course() {
  static const Course course{
      levelConstants(7),
      {
          // 1: empty
          {},
          // 2: bananas and small rings along the middle
          {
              {"banana1.png", banana, 500, 144},
              {"ring15R.png", ringFront, 586, 94},
              {"ring15L.png", ringBack, 571, 94},
              {"banana1.png", banana, 640, 144},
              {"ring15R.png", ringFront, 726, 94},
              {"ring15L.png", ringBack, 711, 94},
              {"banana1.png", banana, 780, 144},
              {"ring15R.png", ringFront, 866, 94},
              {"ring15L.png", ringBack, 851, 94},
              {"banana1.png", banana, 920, 144},
          },
          // 3: the same rings, bananas at the ends and cherries between
          {
              {"banana1.png", banana, 500, 144},
              {"ring15R.png", ringFront, 586, 94},
              {"ring15L.png", ringBack, 571, 94},
              {"cherries.png", cherries, 640, 144},
              {"ring15R.png", ringFront, 726, 94},
              {"ring15L.png", ringBack, 711, 94},
              {"cherries.png", cherries, 780, 144},
              {"ring15R.png", ringFront, 866, 94},
              {"ring15L.png", ringBack, 851, 94},
              {"banana1.png", banana, 920, 144},
          },
          // 4: a high banana, a pair of moving rings, then two small rings with fruit
          {
              {"banana1.png", banana, 490, 60},
              {"ring20Lblue.png", movingRingBackDown, 560, 72},
              {"ring20Rblue.png", movingRingFrontDown, 580, 72},
              {"ring20Lblue.png", movingRingBackUp, 665, 72},
              {"ring20Rblue.png", movingRingFrontUp, 685, 72},
              {"cherries.png", cherries, 722, 150},
              {"ring15R.png", ringFront, 777, 94},
              {"ring15L.png", ringBack, 762, 94},
              {"banana1.png", banana, 800, 144},
              {"ring15R.png", ringFront, 855, 94},
              {"ring15L.png", ringBack, 840, 94},
              {"cherries.png", cherries, 884, 144},
          },
          // 5: the line of small rings high
          {
              {"banana1.png", banana, 500, 70},
              {"ring15R.png", ringFront, 586, 20},
              {"ring15L.png", ringBack, 571, 20},
              {"cherries.png", cherries, 640, 70},
              {"ring15R.png", ringFront, 726, 20},
              {"ring15L.png", ringBack, 711, 20},
              {"cherries.png", cherries, 780, 70},
              {"ring15R.png", ringFront, 866, 20},
              {"ring15L.png", ringBack, 851, 20},
              {"banana1.png", banana, 920, 70},
          },
          // 6: a pair, then three small rings in the middle with fruit
          {
              {"ring20Lblue.png", movingRingBackDown, 490, 72},
              {"ring20Rblue.png", movingRingFrontDown, 510, 72},
              {"ring20Lblue.png", movingRingBackUp, 595, 72},
              {"ring20Rblue.png", movingRingFrontUp, 615, 72},
              {"banana1.png", banana, 660, 144},
              {"ring15R.png", ringFront, 720, 94},
              {"ring15L.png", ringBack, 705, 94},
              {"cherries.png", cherries, 745, 144},
              {"ring15R.png", ringFront, 800, 94},
              {"ring15L.png", ringBack, 785, 94},
              {"cherries.png", cherries, 825, 144},
              {"ring15R.png", ringFront, 880, 94},
              {"ring15L.png", ringBack, 865, 94},
              {"banana1.png", banana, 910, 144},
          },
          // 7: the line of small rings low
          {
              {"banana1.png", banana, 500, 230},
              {"ring15R.png", ringFront, 586, 150},
              {"ring15L.png", ringBack, 571, 150},
              {"banana1.png", banana, 640, 230},
              {"ring15R.png", ringFront, 726, 150},
              {"ring15L.png", ringBack, 711, 150},
              {"banana1.png", banana, 780, 230},
              {"ring15R.png", ringFront, 866, 150},
              {"ring15L.png", ringBack, 851, 150},
              {"banana1.png", banana, 920, 230},
          },
          // 8: a pair starting high and low, then small rings middle, high, middle
          {
              {"ring20Lblue.png", movingRingBackDown, 490, 10},
              {"ring20Rblue.png", movingRingFrontDown, 510, 10},
              {"ring20Lblue.png", movingRingBackUp, 595, 130},
              {"ring20Rblue.png", movingRingFrontUp, 615, 130},
              {"cherries.png", cherries, 660, 150},
              {"ring15R.png", ringFront, 715, 94},
              {"ring15L.png", ringBack, 700, 94},
              {"cherries.png", cherries, 750, 100},
              {"ring15R.png", ringFront, 805, 30},
              {"ring15L.png", ringBack, 790, 30},
              {"cherries.png", cherries, 840, 100},
              {"ring15R.png", ringFront, 895, 94},
              {"ring15L.png", ringBack, 880, 94},
          },
          // 9: small rings climbing from low to high with fruit between
          {
              {"banana1.png", banana, 490, 230},
              {"ring15R.png", ringFront, 555, 150},
              {"ring15L.png", ringBack, 540, 150},
              {"cherries.png", cherries, 600, 190},
              {"ring15R.png", ringFront, 655, 94},
              {"ring15L.png", ringBack, 640, 94},
              {"cherries.png", cherries, 700, 130},
              {"ring15R.png", ringFront, 755, 30},
              {"ring15L.png", ringBack, 740, 30},
              {"banana1.png", banana, 800, 60},
          },
          // 10: two pairs at opposite heights around a small ring
          {
              {"ring20Lblue.png", movingRingBackDown, 490, 0},
              {"ring20Rblue.png", movingRingFrontDown, 510, 0},
              {"ring20Lblue.png", movingRingBackUp, 595, 140},
              {"ring20Rblue.png", movingRingFrontUp, 615, 140},
              {"cherries.png", cherries, 645, 150},
              {"ring15R.png", ringFront, 695, 94},
              {"ring15L.png", ringBack, 680, 94},
              {"cherries.png", cherries, 722, 150},
              {"ring20Lblue.png", movingRingBackDown, 760, 140},
              {"ring20Rblue.png", movingRingFrontDown, 780, 140},
              {"ring20Lblue.png", movingRingBackUp, 865, 0},
              {"ring20Rblue.png", movingRingFrontUp, 885, 0},
          },
          // 11: three small rings with fruit and the finish line
          {
              {"banana1.png", banana, 490, 144},
              {"ring15R.png", ringFront, 555, 94},
              {"ring15L.png", ringBack, 540, 94},
              {"cherries.png", cherries, 600, 144},
              {"ring15R.png", ringFront, 665, 94},
              {"ring15L.png", ringBack, 650, 94},
              {"cherries.png", cherries, 710, 144},
              {"ring15R.png", ringFront, 775, 94},
              {"ring15L.png", ringBack, 760, 94},
              {"finishLine.png", finishLine, 900, -100},
          },
      },
  };
  return course;
}

}  // namespace courses
