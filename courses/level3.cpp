/*
 * Builds the data for level 3 and hands out a reference to it; nothing here draws or moves
 * anything. The course combines the result of levelConstants(3) with an ordered list of nine
 * segments, and each entry in a segment gives an image name, a kind and two position numbers. The
 * kind is what tells a static ring half from a moving one, so the course gets harder purely
 * through the table. level11Course() passes the address of this same object to joinCourses, so a
 * change to a segment here also changes what level 11 is built from.
 */
#include "courses/courses.h"

namespace courses {

// A slalom of medium rings at five fixed places a segment, which turn from
// static to moving segment by segment until all five move.
const Course& level3Course() {
  // Initialised on the first call only; later calls skip the table. Each ring takes two entries, a
  // back and a front half, which must share the last number and keep their horizontal offset: the
  // first medium ring has its halves at 488 and 508, 20 apart, while the small ring in segment 9
  // uses 660 and 675, 15 apart. In segments 2 to 8 the back halves stand 95 apart: 488, 583, 678,
  // 773, 868. A smaller last number is higher up, so 10 is high and 130 low. To make a ring move,
  // change image and kind in both halves. Moving rings number 2, 2, 3, 3, 3, 4, 5 over these
  // segments.
  static const Course course{
      levelConstants(3),
      {
          // 1: empty
          {},
          // 2: static, moving, static, static, moving (the last one high)
          {
              {"ring20L.png", ringBack, 488, 72},
              {"ring20R.png", ringFront, 508, 72},
              {"ring20Lblue.png", movingRingBackUp, 583, 72},
              {"ring20Rblue.png", movingRingFrontUp, 603, 72},
              {"ring20L.png", ringBack, 678, 72},
              {"ring20R.png", ringFront, 698, 72},
              {"ring20L.png", ringBack, 773, 72},
              {"ring20R.png", ringFront, 793, 72},
              {"ring20Lblue.png", movingRingBackUp, 868, 20},
              {"ring20Rblue.png", movingRingFrontUp, 888, 20},
          },
          // 3: the second moving ring starts lower
          {
              {"ring20L.png", ringBack, 488, 72},
              {"ring20R.png", ringFront, 508, 72},
              {"ring20Lblue.png", movingRingBackUp, 583, 100},
              {"ring20Rblue.png", movingRingFrontUp, 603, 100},
              {"ring20L.png", ringBack, 678, 72},
              {"ring20R.png", ringFront, 698, 72},
              {"ring20L.png", ringBack, 773, 72},
              {"ring20R.png", ringFront, 793, 72},
              {"ring20Lblue.png", movingRingBackUp, 868, 72},
              {"ring20Rblue.png", movingRingFrontUp, 888, 72},
          },
          // 4: three of the five move
          {
              {"ring20L.png", ringBack, 488, 72},
              {"ring20R.png", ringFront, 508, 72},
              {"ring20Lblue.png", movingRingBackUp, 583, 72},
              {"ring20Rblue.png", movingRingFrontUp, 603, 72},
              {"ring20L.png", ringBack, 678, 72},
              {"ring20R.png", ringFront, 698, 72},
              {"ring20Lblue.png", movingRingBackUp, 773, 72},
              {"ring20Rblue.png", movingRingFrontUp, 793, 72},
              {"ring20Lblue.png", movingRingBackUp, 868, 72},
              {"ring20Rblue.png", movingRingFrontUp, 888, 72},
          },
          // 5: the first moving ring starts high
          {
              {"ring20L.png", ringBack, 488, 72},
              {"ring20R.png", ringFront, 508, 72},
              {"ring20Lblue.png", movingRingBackUp, 583, 20},
              {"ring20Rblue.png", movingRingFrontUp, 603, 20},
              {"ring20L.png", ringBack, 678, 72},
              {"ring20R.png", ringFront, 698, 72},
              {"ring20Lblue.png", movingRingBackUp, 773, 72},
              {"ring20Rblue.png", movingRingFrontUp, 793, 72},
              {"ring20Lblue.png", movingRingBackUp, 868, 72},
              {"ring20Rblue.png", movingRingFrontUp, 888, 72},
          },
          // 6: static rings low and high around a high moving ring
          {
              {"ring20L.png", ringBack, 488, 130},
              {"ring20R.png", ringFront, 508, 130},
              {"ring20Lblue.png", movingRingBackUp, 583, 10},
              {"ring20Rblue.png", movingRingFrontUp, 603, 10},
              {"ring20L.png", ringBack, 678, 10},
              {"ring20R.png", ringFront, 698, 10},
              {"ring20Lblue.png", movingRingBackUp, 773, 72},
              {"ring20Rblue.png", movingRingFrontUp, 793, 72},
              {"ring20Lblue.png", movingRingBackUp, 868, 72},
              {"ring20Rblue.png", movingRingFrontUp, 888, 72},
          },
          // 7: one static ring left, high
          {
              {"ring20L.png", ringBack, 488, 10},
              {"ring20R.png", ringFront, 508, 10},
              {"ring20Lblue.png", movingRingBackUp, 583, 10},
              {"ring20Rblue.png", movingRingFrontUp, 603, 10},
              {"ring20Lblue.png", movingRingBackUp, 678, 130},
              {"ring20Rblue.png", movingRingFrontUp, 698, 130},
              {"ring20Lblue.png", movingRingBackUp, 773, 72},
              {"ring20Rblue.png", movingRingFrontUp, 793, 72},
              {"ring20Lblue.png", movingRingBackUp, 868, 72},
              {"ring20Rblue.png", movingRingFrontUp, 888, 72},
          },
          // 8: all five move, the third starting low
          {
              {"ring20Lblue.png", movingRingBackUp, 488, 72},
              {"ring20Rblue.png", movingRingFrontUp, 508, 72},
              {"ring20Lblue.png", movingRingBackUp, 583, 72},
              {"ring20Rblue.png", movingRingFrontUp, 603, 72},
              {"ring20Lblue.png", movingRingBackUp, 678, 130},
              {"ring20Rblue.png", movingRingFrontUp, 698, 130},
              {"ring20Lblue.png", movingRingBackUp, 773, 72},
              {"ring20Rblue.png", movingRingFrontUp, 793, 72},
              {"ring20Lblue.png", movingRingBackUp, 868, 72},
              {"ring20Rblue.png", movingRingFrontUp, 888, 72},
          },
          // 9: a moving ring, a small ring, cherries and the finish line
          {
              {"ring20Lblue.png", movingRingBackUp, 520, 72},
              {"ring20Rblue.png", movingRingFrontUp, 540, 72},
              {"ring15R.png", ringFront, 675, 94},
              {"ring15L.png", ringBack, 660, 94},
              {"cherries.png", cherries, 780, 144},
              {"finishLine.png", finishLine, 900, -100},
          },
      },
  };
  // The reference stays valid after the return because the object is static; with a plain local it
  // would dangle, and so would the pointer level11Course() takes with &level3Course(). Every call
  // returns the same object, and callers get it as const because they all share it.
  return course;
}

}  // namespace courses
