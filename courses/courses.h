#pragma once

#include "courses/course.h"

namespace courses {

// The course levels are numbered 1 to levelCount.
inline constexpr int levelCount = 12;
// The unlocked level once every course level is open.
inline constexpr int allLevelsOpen = levelCount + 1;

// The leaderboard of classic mode; each course level's two boards stand in
// its constants.
inline constexpr char classicLeaderboardId[] = "814436";

// The constants of course level 1 to 12; throws std::out_of_range otherwise.
const LevelConstants& levelConstants(int level);

// The course of course level 1 to 12, or nullptr for any other number.
const Course* courseOfLevel(int level);

const Course& level1Course();
const Course& level2Course();
const Course& level3Course();
const Course& level4Course();
const Course& level5Course();
const Course& level6Course();
const Course& level7Course();
const Course& level8Course();
const Course& level9Course();
const Course& level10Course();
const Course& level11Course();
const Course& level12Course();

}  // namespace courses
