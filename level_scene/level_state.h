#pragma once

#include "courses/course.h"
#include "flight/player_bird.h"
#include "flight/run_state.h"

#include <array>
#include <memory>
#include <vector>

namespace level_scene {

inline constexpr double startScrollSpeed = 3.25;
inline constexpr double segmentWidth = 480;
// The course levels' flight: the bird hangs near the top, the ground lies
// just below the screen and the sky just above it.
inline constexpr flight::FlightSetUp flightSetUp{.gravityY = 7.9,
                                                 .flapForce = -7,
                                                 .bird = {.startY = 45, .radius = 15, .density = 0.3},
                                                 .bounds = {.groundTop = 340, .skyTop = -110}};
// The speed boosts by strength: the extra scroll speed each adds, and how
// long it lasts before the speed goes back to the start (0: it stays).
struct SpeedBoost {
  double extra;
  int lastsMs;
};
inline constexpr std::array<SpeedBoost, 3> speedBoosts{{{0.5, 0}, {3, 2000}, {8, 1050}}};
// Cannon balls: a waiting ball fires once its centre passes the firing line.
inline constexpr double firingLine = 340;
inline constexpr double cannonBallRadius = 11;
inline constexpr double cannonBallStep = 3;  // vertical pixels a fired ball moves each frame
using flight::birdX;
using flight::boosToLose;

// The display groups of the course, bottom to top, above the run's own.
struct CourseLayers {
  engine::GroupPtr ringBackGroup, itemGroup, birdGroup, ringFrontGroup;
};

// The sounds only the course levels load.
struct CourseSounds {
  engine::SoundHandle tada, crowdCheer, speedBoost, cannonBoom;
};

// The counters of one run, the crowd's among them.
struct RunCounters : flight::CrowdCounters {
  int ringBonus = 0;
  int fruitScore = 0;
  int tapCount = 0;
};

using RectPtr = std::shared_ptr<engine::Rect>;

// The live stretch of the course: objects and ring sensors by object index
// (index 0 unused), and how far the course has scrolled.
struct StreamState {
  std::vector<engine::ObjectPtr> courseObjects{nullptr};
  std::vector<RectPtr> gateSensors{nullptr}, topEdgeSensors{nullptr}, bottomEdgeSensors{nullptr};
  int objectTotal = 0;
  double scrolledDistance = 0;
  int firstLiveObject = 1;
  int oldestSegment = 1;
  int newestSegment = 2;
  double scrollSpeed = startScrollSpeed;
  int boomChannel = 6;         // channel of the next cannon boom: 6, 7, 8, 6, ...
  double cannonBallSpeed = cannonBallStep;
  double missLine = engine::Display::contentWidth / 3 - 20;
  bool bubblesReady = true;
  std::array<engine::ObjectPtr, 3> bubbles;
};

// Everything one visit of a level shares between its parts: the run both
// flying scenes share, and the course's own.
struct LevelState : flight::RunState {
  LevelState(game_core::Game& game, const courses::Course& course)
      : RunState(game, flightSetUp.flapForce), course(course), level(course.constants.level) {}

  bool pointsMode() const { return game.state.gameMode == game_core::GameMode::points; }
  bool cannonLevel() const { return course.constants.cannonLevel; }
  bool joinedCourse() const { return course.constants.joinedCourse; }
  int segmentCount() const { return int(course.segments.size()); }
  const courses::Course& course;
  const int level;
  CourseLayers courseLayers;
  CourseSounds courseSounds;
  RunCounters run;
  StreamState stream;
  std::shared_ptr<engine::Text> tapsText;
};

}  // namespace level_scene
