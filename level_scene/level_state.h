#pragma once

#include "courses/course.h"
#include "engine/engine.h"
#include "engine/sprite.h"
#include "flight/crowd_rating.h"
#include "flight/flight_control.h"
#include "flight/play_session.h"
#include "flight/player_bird.h"
#include "flight/scene_timers.h"
#include "game_core/game.h"

#include <array>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

namespace level_scene {

inline constexpr double startScrollSpeed = 3.25;
inline constexpr double segmentWidth = 480;
// The course levels' flight: the bird hangs near the top, the ground lies
// just below the screen and the sky just above it.
inline constexpr double gravityY = 7.9;
inline constexpr double flapForce = -7;  // newtons, upward
inline constexpr flight::BirdShape birdShape{.startY = 45, .radius = 15, .density = 0.3};
inline constexpr flight::FlightBounds flightBounds{.groundTop = 340, .skyTop = -110};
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

// The display groups of a level, bottom to top.
struct LevelLayers {
  engine::GroupPtr sceneGroup, backGroup, overlayGroup, ringBackGroup, itemGroup, birdGroup, ringFrontGroup;
};

struct LevelSounds {
  flight::CrowdSounds crowd;
  engine::SoundHandle applause, tada, youLose, whoosh, coinLoop, chomp, flapping, click, crowdCheer, poof, speedBoost,
      music, cannonBoom;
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

// Everything one visit of a level shares between its parts.
struct LevelState {
  LevelState(game_core::Game& game, const courses::Course& course)
      : engine(game.engine), game(game), course(course), level(course.constants.level), timers(game.engine.timers()) {}

  bool pointsMode() const { return game.state.gameMode == game_core::GameMode::points; }
  bool cannonLevel() const { return course.constants.cannonLevel; }
  bool joinedCourse() const { return course.constants.joinedCourse; }
  int segmentCount() const { return int(course.segments.size()); }
  flight::Crowd crowd() { return {engine, starImages, run, sounds.crowd}; }

  engine::Engine& engine;
  game_core::Game& game;
  const courses::Course& course;
  const int level;
  LevelLayers layers;
  LevelSounds sounds;
  flight::SceneTimers timers;
  RunCounters run;
  StreamState stream;
  bool isPlaying = false;

  flight::StarImages starImages;
  std::shared_ptr<engine::Text> bonusText, tapsText, flyUpHint;
  std::shared_ptr<engine::Sprite> playerBird;
  flight::FlightControl flight{engine, flapForce};
  flight::PlaySession play{game, flight};
  // Objects the scene keeps outside its groups: the ground and sky, crash
  // poofs and floating score texts.
  std::vector<engine::ObjectPtr> looseObjects;

  std::function<void(bool won)> gameOver;
};

}  // namespace level_scene
