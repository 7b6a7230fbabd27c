#include "courses/courses.h"
#include "courses/joined_course.h"

namespace courses {

// Levels 1 to 5 end to end, a stage marker at each joint.
const Course& level11Course() {
  static const Course course = joinCourses(
      levelConstants(11), {&level1Course(), &level2Course(), &level3Course(), &level4Course(), &level5Course()});
  return course;
}

}  // namespace courses
