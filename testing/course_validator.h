#pragma once

#include <map>
#include <string>
#include <vector>

#include "courses/course.h"

namespace wendrill_testing {

// What a level's design states about its course, beyond the rules that hold
// for every course. Anything left empty (or -1) is not checked.
struct StatedFacts {
  std::vector<int> objectsPerSegment = {};  // segment 1 first; -1 where left open
  int totalObjects = -1;
  std::map<std::string, int> tallies = {};  // token name (see course_layout.h) -> count in the course
  // Per segment, the tokens from left to right separated by spaces; a band
  // "*" matches any band and a final "..." lets more tokens follow.
  std::vector<std::string> layouts = {};
  int staticBlueRings = 0;
  int raisedBalls = 0;  // balls starting 10 px above the rule
};

// Every problem found, one readable line each; empty when the course is valid.
std::vector<std::string> validateCourse(const courses::Course& course, const StatedFacts& facts = {});

}  // namespace wendrill_testing
