#include "courses/courses.h"
#include "courses/joined_course.h"

namespace courses {

// Levels 6 to 10 end to end, a stage marker at each joint.
const Course& level12Course() {
  static const Course course = joinCourses(
      levelConstants(12), {&level6Course(), &level7Course(), &level8Course(), &level9Course(), &level10Course()});
  return course;
}

}  // namespace courses
