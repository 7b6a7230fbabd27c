#include "courses/courses.h"

namespace courses {

// Thirteen times one figure: a speed boost in front of a green large ring,
// then a moving medium ring at a changing height.
const Course& level4Course() {
  static const Course course{
      levelConstants(4),
      {
          // 1: empty
          {},
          // 2: boost into a green ring, a moving ring starting middle; the figure a little further right and higher
          {
              {"speedUp1.png", speedUp1, 530, 130},
              {"ring25Rgreen.png", ringFront, 600, 30},
              {"ring25Lgreen.png", ringBack, 575, 30},
              {"ring20Lblue.png", movingRingBackUp, 840, 72},
              {"ring20Rblue.png", movingRingFrontUp, 860, 72},
          },
          // 3: boost into a green ring, a moving ring starting middle
          {
              {"speedUp1.png", speedUp1, 500, 150},
              {"ring25Rgreen.png", ringFront, 570, 50},
              {"ring25Lgreen.png", ringBack, 545, 50},
              {"ring20Lblue.png", movingRingBackUp, 840, 72},
              {"ring20Rblue.png", movingRingFrontUp, 860, 72},
          },
          // 4: boost into a green ring, a moving ring starting low
          {
              {"speedUp1.png", speedUp1, 500, 150},
              {"ring25Rgreen.png", ringFront, 570, 50},
              {"ring25Lgreen.png", ringBack, 545, 50},
              {"ring20Lblue.png", movingRingBackUp, 840, 130},
              {"ring20Rblue.png", movingRingFrontUp, 860, 130},
          },
          // 5: boost into a green ring, a moving ring starting middle
          {
              {"speedUp1.png", speedUp1, 500, 150},
              {"ring25Rgreen.png", ringFront, 570, 50},
              {"ring25Lgreen.png", ringBack, 545, 50},
              {"ring20Lblue.png", movingRingBackUp, 840, 72},
              {"ring20Rblue.png", movingRingFrontUp, 860, 72},
          },
          // 6: boost into a green ring, a moving ring starting middle
          {
              {"speedUp1.png", speedUp1, 500, 150},
              {"ring25Rgreen.png", ringFront, 570, 50},
              {"ring25Lgreen.png", ringBack, 545, 50},
              {"ring20Lblue.png", movingRingBackUp, 840, 72},
              {"ring20Rblue.png", movingRingFrontUp, 860, 72},
          },
          // 7: boost into a green ring, a moving ring starting low
          {
              {"speedUp1.png", speedUp1, 500, 150},
              {"ring25Rgreen.png", ringFront, 570, 50},
              {"ring25Lgreen.png", ringBack, 545, 50},
              {"ring20Lblue.png", movingRingBackUp, 840, 130},
              {"ring20Rblue.png", movingRingFrontUp, 860, 130},
          },
          // 8: boost into a green ring, a moving ring starting low
          {
              {"speedUp1.png", speedUp1, 500, 150},
              {"ring25Rgreen.png", ringFront, 570, 50},
              {"ring25Lgreen.png", ringBack, 545, 50},
              {"ring20Lblue.png", movingRingBackUp, 840, 130},
              {"ring20Rblue.png", movingRingFrontUp, 860, 130},
          },
          // 9: boost into a green ring, a moving ring starting middle
          {
              {"speedUp1.png", speedUp1, 500, 150},
              {"ring25Rgreen.png", ringFront, 570, 50},
              {"ring25Lgreen.png", ringBack, 545, 50},
              {"ring20Lblue.png", movingRingBackUp, 840, 72},
              {"ring20Rblue.png", movingRingFrontUp, 860, 72},
          },
          // 10: boost into a green ring, a moving ring starting low
          {
              {"speedUp1.png", speedUp1, 500, 150},
              {"ring25Rgreen.png", ringFront, 570, 50},
              {"ring25Lgreen.png", ringBack, 545, 50},
              {"ring20Lblue.png", movingRingBackUp, 840, 130},
              {"ring20Rblue.png", movingRingFrontUp, 860, 130},
          },
          // 11: boost into a green ring, a moving ring starting low
          {
              {"speedUp1.png", speedUp1, 500, 150},
              {"ring25Rgreen.png", ringFront, 570, 50},
              {"ring25Lgreen.png", ringBack, 545, 50},
              {"ring20Lblue.png", movingRingBackUp, 840, 130},
              {"ring20Rblue.png", movingRingFrontUp, 860, 130},
          },
          // 12: boost into a green ring, a moving ring starting low
          {
              {"speedUp1.png", speedUp1, 500, 150},
              {"ring25Rgreen.png", ringFront, 570, 50},
              {"ring25Lgreen.png", ringBack, 545, 50},
              {"ring20Lblue.png", movingRingBackUp, 840, 130},
              {"ring20Rblue.png", movingRingFrontUp, 860, 130},
          },
          // 13: boost into a green ring, a moving ring starting low
          {
              {"speedUp1.png", speedUp1, 500, 150},
              {"ring25Rgreen.png", ringFront, 570, 50},
              {"ring25Lgreen.png", ringBack, 545, 50},
              {"ring20Lblue.png", movingRingBackUp, 840, 130},
              {"ring20Rblue.png", movingRingFrontUp, 860, 130},
          },
          // 14: boost into a green ring, a moving ring starting middle; the finish line
          {
              {"speedUp1.png", speedUp1, 500, 150},
              {"ring25Rgreen.png", ringFront, 570, 50},
              {"ring25Lgreen.png", ringBack, 545, 50},
              {"ring20Lblue.png", movingRingBackUp, 840, 72},
              {"ring20Rblue.png", movingRingFrontUp, 860, 72},
              {"finishLine.png", finishLine, 930, -100},
          },
      },
  };
  return course;
}

}  // namespace courses
