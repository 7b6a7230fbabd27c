#pragma once

#include <string_view>
#include <vector>

namespace courses {

// What a placed object becomes when its segment is built.
enum Kind : int {
  ringBack = 0,
  ringFront = 1,
  banana = 2,
  strawberry = 3,
  apple = 4,
  cherries = 5,
  cannon = 6,
  cannonBall = 7,
  movingRingBackUp = 10,
  movingRingFrontUp = 11,
  movingRingBackDown = 12,
  movingRingFrontDown = 13,
  speedUp1 = 20,
  speedUp2 = 21,
  speedUp3 = 22,
  finalFinishLine = 90,
  finishLine = 99,
};

// One placed object: its image, its kind, and its top-left corner in content
// pixels, x counted from the screen's left edge when its segment is built.
struct CourseRow {
  std::string_view image;
  int kind;
  int x;
  int y;
};

using Segment = std::vector<CourseRow>;

// The constants of one course level.
struct LevelConstants {
  int level;
  int segmentCount;
  std::string_view pointsLeaderboardId;
  std::string_view tapsLeaderboardId;
  int pointsDivisor;
  // Levels 9 to 12: cannon balls fire, crashes poof on channel 3, missed
  // rings are logged to the console.
  bool cannonLevel = false;
  // Levels 11 and 12: kind 99 is a hidden stage marker, kind 90 the finish.
  bool joinedCourse = false;
};

constexpr int segmentSlots = 20;
constexpr int maxCourseObjects = 699;

struct Course {
  LevelConstants constants;
  std::vector<Segment> segments;  // segments[0] is segment 1
};

// The segment (from 1) whose rows hold object `index`, objects being
// numbered from 1 through the segments in order; the last segment for an
// index past the end, 0 for index 0.
int segmentOfObject(const Course& course, int index);

}  // namespace courses
