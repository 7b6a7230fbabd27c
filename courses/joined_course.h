#pragma once

#include <vector>

#include "courses/course.h"

namespace courses {

// Lays source courses end to end: the first whole, each later one from its
// segment 2 on (segment 1 of every course is empty). Every row keeps its
// image, kind, place and order, so object indices run on through the
// sources; the last source's finish line becomes the final finish line, and
// the others stay finish lines, which a joined level builds as stage markers.
Course joinCourses(const LevelConstants& constants, const std::vector<const Course*>& sources);

}  // namespace courses
