#pragma once

#include "courses/course.h"

namespace wendrill_testing {

// A short, easy course with every kind of levels 1 to 8, for end-to-end tests.
const courses::Course& fixtureCourse();

}  // namespace wendrill_testing
