/*
 * Looks up a level's constants and its course by number. The two treat a bad number differently:
 * levelConstants throws, while courseOfLevel returns nullptr, which callers must check for.
 */
#include "courses/courses.h"

#include <array>
#include <stdexcept>
#include <string>

namespace courses {

const LevelConstants& levelConstants(int level) {
  // Built once and kept, so the returned references stay valid. Flags left out are false: levels 9
  // and 10 set only `cannonLevel`, 11 and 12 `joinedCourse` as well.
  static const std::array<LevelConstants, levelCount> levels{{
      {1, 8, "878967", "879077", 30},
      {2, 10, "878977", "879087", 30},
      {3, 9, "879197", "879097", 30},
      {4, 14, "878987", "879107", 30},
      {5, 11, "878997", "879117", 30},
      {6, 11, "879007", "879127", 30},
      {7, 11, "879037", "879137", 30},
      {8, 12, "879017", "879147", 30},
      {9, 12, "879047", "879157", 30, true},
      {10, 10, "879027", "879167", 30, true},
      {11, 48, "879057", "879177", 130, true, true},
      {12, 52, "879067", "879187", 140, true, true},
  }};
  // Must come before the lookup, as the array does no range check; `allLevelsOpen`, 13, throws
  // too.
  if (level < 1 || level > levelCount) {
    throw std::out_of_range("no course level " + std::to_string(level));
  }
  return levels[level - 1];
}

const Course* courseOfLevel(int level) {
  // Calls only the function of the level asked for.
  switch (level) {
    case 1:
      return &level1Course();
    case 2:
      return &level2Course();
    case 3:
      return &level3Course();
    case 4:
      return &level4Course();
    case 5:
      return &level5Course();
    case 6:
      return &level6Course();
    case 7:
      return &level7Course();
    case 8:
      return &level8Course();
    case 9:
      return &level9Course();
    case 10:
      return &level10Course();
    case 11:
      return &level11Course();
    case 12:
      return &level12Course();
    default:
      return nullptr;
  }
}

}  // namespace courses
