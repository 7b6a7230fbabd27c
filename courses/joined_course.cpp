/*
 * Copies the sources' segments into one new course, then changes the finish lines of its last
 * segment.
 */
#include "courses/joined_course.h"

namespace courses {

Course joinCourses(const LevelConstants& constants, const std::vector<const Course*>& sources) {
  Course joined{constants, {}};
  for (std::size_t s = 0; s < sources.size(); ++s) {
    const std::vector<Segment>& segments = sources[s]->segments;
    // Sources of 8 and 10 segments give 8 + 9 = 17.
    joined.segments.insert(joined.segments.end(), segments.begin() + (s == 0 ? 0 : 1), segments.end());
  }
  if (!joined.segments.empty()) {
    for (CourseRow& row : joined.segments.back())
      if (row.kind == finishLine) row.kind = finalFinishLine;
  }
  return joined;
}

}  // namespace courses
