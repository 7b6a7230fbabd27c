#include "testing/fixture_course.h"

namespace wendrill_testing {

using namespace courses;

// Every kind of levels 1 to 8 in four short segments. Everything lies at or
// crosses mid-height, and the moving rings are timed to be back there when
// they reach the bird, so a bird that hovers near y 160 takes it all.
const courses::Course& fixtureCourse() {
  static const Course course{
      {1, 5, "878967", "879077", 30},
      {
          // 1: empty
          {},
          // 2: a large, a medium and a small ring in the middle, fruit between
          {
              {"ring25R.png", ringFront, 525, 50},
              {"ring25L.png", ringBack, 500, 50},
              {"banana1.png", banana, 580, 144},
              {"ring20L.png", ringBack, 640, 72},
              {"ring20R.png", ringFront, 660, 72},
              {"strawberry2.png", strawberry, 720, 144},
              {"ring15R.png", ringFront, 795, 94},
              {"ring15L.png", ringBack, 780, 94},
          },
          // 3: a ring starting down and one starting up, each back at mid-height when the bird meets it
          {
              {"ring20Lblue.png", movingRingBackDown, 552, 72},
              {"ring20Rblue.png", movingRingFrontDown, 572, 72},
              {"apple.png", apple, 620, 144},
              {"ring20Lblue.png", movingRingBackUp, 675, 72},
              {"ring20Rblue.png", movingRingFrontUp, 695, 72},
              {"cherries.png", cherries, 800, 144},
          },
          // 4: a green large ring, a banana and a small boost
          {
              {"ring25Rgreen.png", ringFront, 545, 50},
              {"ring25Lgreen.png", ringBack, 520, 50},
              {"banana1.png", banana, 640, 144},
              {"speedUp1.png", speedUp1, 760, 145},
          },
          // 5: the two strong boosts and the finish line
          {
              {"speedUp2.png", speedUp2, 520, 145},
              {"speedUp3.png", speedUp3, 700, 145},
              {"finishLine.png", finishLine, 900, -100},
          },
      },
  };
  return course;
}

}  // namespace wendrill_testing
