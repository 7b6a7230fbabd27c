#pragma once

#include "flight/player_bird.h"
#include "flight/run_state.h"

#include <array>
#include <memory>

namespace classic {

inline constexpr int poolRings = 6;
inline constexpr int poolFruit = 4;
// The classic flight: stronger gravity and flap than the course levels, a
// bigger and lighter bird hanging from the top edge, and bounds further out.
inline constexpr flight::FlightSetUp flightSetUp{.gravityY = 12,
                                                 .flapForce = -11.5,
                                                 .bird = {.startY = 0, .radius = 19, .density = 0.2},
                                                 .bounds = {.groundTop = 480, .skyTop = -180}};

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

// Everything one visit of the classic scene shares between its parts: the
// run both flying scenes share, and the endless course's own.
struct ClassicState : flight::RunState {
  explicit ClassicState(game_core::Game& game) : RunState(game, flightSetUp.flapForce) {}

  // Above the run's groups: the course and the bird.
  engine::GroupPtr playfieldGroup;
  ClassicCounters run;
  ClassicCourse course;
  std::shared_ptr<engine::Text> timeCounter;
  engine::TimerHandle Ttimer;
};

}  // namespace classic
