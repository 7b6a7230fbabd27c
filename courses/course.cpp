/*
 * Finds the segment holding an object number by adding up segment sizes.
 */
#include "courses/course.h"

namespace courses {

int segmentOfObject(const Course& course, int index) {
  const int count = int(course.segments.size());
  int segment = 0;
  // With segments of 3 and 4 objects, index 4 takes the total to 3, then 7, and gives segment 2.
  for (int built = 0; built < index && segment < count; ++segment) built += int(course.segments[segment].size());
  return segment;
}

}  // namespace courses
