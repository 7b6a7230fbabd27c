#include "courses/courses.h"

namespace courses {

// Speed and no fruit: boosts in front of a static and a moving medium ring
// side by side, then rows of five small rings each behind a strong boost.
const Course& level5Course() {
  static const Course course{
      levelConstants(5),
      {
          // 1: empty
          {},
          // 2: boost, static and moving ring in the middle
          {
              {"speedUp2.png", speedUp2, 500, 140},
              {"ring20L.png", ringBack, 700, 72},
              {"ring20R.png", ringFront, 720, 72},
              {"ring20Lblue.png", movingRingBackUp, 721, 72},
              {"ring20Rblue.png", movingRingFrontUp, 741, 72},
          },
          // 3: the static ring at the top edge
          {
              {"speedUp2.png", speedUp2, 500, 140},
              {"ring20L.png", ringBack, 700, 0},
              {"ring20R.png", ringFront, 720, 0},
              {"ring20Lblue.png", movingRingBackUp, 721, 72},
              {"ring20Rblue.png", movingRingFrontUp, 741, 72},
          },
          // 4: the boost further right; a low static ring, a high moving ring
          {
              {"speedUp2.png", speedUp2, 527, 140},
              {"ring20L.png", ringBack, 700, 130},
              {"ring20R.png", ringFront, 720, 130},
              {"ring20Lblue.png", movingRingBackUp, 721, -30},
              {"ring20Rblue.png", movingRingFrontUp, 741, -30},
          },
          // 5: a small ring and a moving ring from above; a moving ring rising from below the screen
          {
              {"speedUp2.png", speedUp2, 527, 140},
              {"ring15R.png", ringFront, 615, 94},
              {"ring15L.png", ringBack, 600, 94},
              {"ring20Lblue.png", movingRingBackUp, 640, -60},
              {"ring20Rblue.png", movingRingFrontUp, 660, -60},
              {"ring20L.png", ringBack, 700, 130},
              {"ring20R.png", ringFront, 720, 130},
              {"ring20Lblue.png", movingRingBackUp, 721, 343},
              {"ring20Rblue.png", movingRingFrontUp, 741, 343},
          },
          // 6: boost and a row of small rings in the middle
          {
              {"speedUp3.png", speedUp3, 532, 137},
              {"ring15R.png", ringFront, 615, 94},
              {"ring15L.png", ringBack, 600, 94},
              {"ring15R.png", ringFront, 669, 94},
              {"ring15L.png", ringBack, 654, 94},
              {"ring15R.png", ringFront, 723, 94},
              {"ring15L.png", ringBack, 708, 94},
              {"ring15R.png", ringFront, 777, 94},
              {"ring15L.png", ringBack, 762, 94},
              {"ring15R.png", ringFront, 831, 94},
              {"ring15L.png", ringBack, 816, 94},
          },
          // 7: the row at the top edge
          {
              {"speedUp3.png", speedUp3, 532, 43},
              {"ring15R.png", ringFront, 615, 0},
              {"ring15L.png", ringBack, 600, 0},
              {"ring15R.png", ringFront, 669, 0},
              {"ring15L.png", ringBack, 654, 0},
              {"ring15R.png", ringFront, 723, 0},
              {"ring15L.png", ringBack, 708, 0},
              {"ring15R.png", ringFront, 777, 0},
              {"ring15L.png", ringBack, 762, 0},
              {"ring15R.png", ringFront, 831, 0},
              {"ring15L.png", ringBack, 816, 0},
          },
          // 8: the row 5 px further right, in the middle
          {
              {"speedUp3.png", speedUp3, 537, 137},
              {"ring15R.png", ringFront, 620, 94},
              {"ring15L.png", ringBack, 605, 94},
              {"ring15R.png", ringFront, 674, 94},
              {"ring15L.png", ringBack, 659, 94},
              {"ring15R.png", ringFront, 728, 94},
              {"ring15L.png", ringBack, 713, 94},
              {"ring15R.png", ringFront, 782, 94},
              {"ring15L.png", ringBack, 767, 94},
              {"ring15R.png", ringFront, 836, 94},
              {"ring15L.png", ringBack, 821, 94},
          },
          // 9: the row low
          {
              {"speedUp3.png", speedUp3, 537, 193},
              {"ring15R.png", ringFront, 620, 150},
              {"ring15L.png", ringBack, 605, 150},
              {"ring15R.png", ringFront, 674, 150},
              {"ring15L.png", ringBack, 659, 150},
              {"ring15R.png", ringFront, 728, 150},
              {"ring15L.png", ringBack, 713, 150},
              {"ring15R.png", ringFront, 782, 150},
              {"ring15L.png", ringBack, 767, 150},
              {"ring15R.png", ringFront, 836, 150},
              {"ring15L.png", ringBack, 821, 150},
          },
          // 10: the row in the middle again
          {
              {"speedUp3.png", speedUp3, 537, 137},
              {"ring15R.png", ringFront, 620, 94},
              {"ring15L.png", ringBack, 605, 94},
              {"ring15R.png", ringFront, 674, 94},
              {"ring15L.png", ringBack, 659, 94},
              {"ring15R.png", ringFront, 728, 94},
              {"ring15L.png", ringBack, 713, 94},
              {"ring15R.png", ringFront, 782, 94},
              {"ring15L.png", ringBack, 767, 94},
              {"ring15R.png", ringFront, 836, 94},
              {"ring15L.png", ringBack, 821, 94},
          },
          // 11: a last boost and the finish line
          {
              {"speedUp3.png", speedUp3, 600, 140},
              {"finishLine.png", finishLine, 900, -100},
          },
      },
  };
  return course;
}

}  // namespace courses
