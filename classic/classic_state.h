#pragma once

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
#include <vector>

namespace classic {

inline constexpr int poolRings = 6;
inline constexpr int poolFruit = 4;
// The classic flight: stronger gravity and flap than the course levels, a
// bigger and lighter bird hanging from the top edge, and bounds further out.
inline constexpr double gravityY = 12;
inline constexpr double flapForce = -11.5;  // newtons, upward
inline constexpr flight::BirdShape birdShape{.startY = 0, .radius = 19, .density = 0.2};
inline constexpr flight::FlightBounds flightBounds{.groundTop = 480, .skyTop = -180};

// The display groups of the classic scene, bottom to top.
struct ClassicLayers {
  engine::GroupPtr sceneGroup, backGroup, overlayGroup, playfieldGroup;
};

struct ClassicSounds {
  flight::CrowdSounds crowd;
  engine::SoundHandle flapping, music, poof, chomp, whoosh, applause, youLose, coinLoop, click;
};

// The counters of one run, the crowd's among them.
struct ClassicCounters : flight::CrowdCounters {
  int bonusPoints = 0;
  int ringCount = 0;  // rings gone by: gate payouts and missed rings
  int timeCount = 0;  // two-second periods of play, as the time counter shows
};

using ImagePtr = std::shared_ptr<engine::Image>;
using RectPtr = std::shared_ptr<engine::Rect>;

// One ring of the pool: its halves, the gate between them and its two edges.
struct PoolRing {
  ImagePtr back, front;
  RectPtr gate, topEdge, bottomEdge;
  int laps = 0;  // times it has come back from the left
};

// The endless course: six recycled rings, four respawning fruit and the sky
// pair, made once and only moved from then on.
struct ClassicCourse {
  std::array<PoolRing, poolRings> ringPool;
  std::array<ImagePtr, poolFruit> fruitPool;
  std::array<ImagePtr, 2> skyPair;
  RectPtr goalSensor;
  int activeRings = 2;
  double scrollRate = 0;  // pixels a millisecond
  double missLine = 0;
  double lastFrameTime = 0;
};

// Everything one visit of the classic scene shares between its parts.
struct ClassicState {
  explicit ClassicState(game_core::Game& game) : engine(game.engine), game(game), timers(game.engine.timers()) {}

  flight::Crowd crowd() { return {engine, starImages, run, sounds.crowd}; }

  engine::Engine& engine;
  game_core::Game& game;
  ClassicLayers layers;
  ClassicSounds sounds;
  flight::SceneTimers timers;
  ClassicCounters run;
  ClassicCourse course;
  bool isPlaying = false;

  flight::StarImages starImages;
  std::shared_ptr<engine::Text> bonusText, flyUpHint, timeCounter;
  engine::TimerHandle Ttimer;
  std::shared_ptr<engine::Sprite> playerBird;
  flight::FlightControl flight{engine, flapForce};
  flight::PlaySession play{game, flight};
  // Objects the scene keeps outside its groups: the gates, the ground and
  // sky, the crash poof and the floating score texts.
  std::vector<engine::ObjectPtr> looseObjects;

  std::function<void(bool won)> gameOver;
};

}  // namespace classic
