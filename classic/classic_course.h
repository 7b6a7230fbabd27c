#pragma once

#include "classic/classic_state.h"

namespace classic {

// Collision identifiers of the classic course.
namespace ids {
inline constexpr int ringEdge = 9;
inline constexpr int goal = 10;
// A gate is its ring's number plus 100 (rings 1 and 2), 200 (3 and 4) or 300 (5 and 6).
inline constexpr int firstGate = 101;
inline constexpr int lastGate = 399;
}  // namespace ids

// Where a ring's edges and gate lie, by its front half: both edges 10 px
// squares left of its middle, near its top and bottom by its size, and the
// gate between them, 5 px wide, from 10 px below the top edge's middle.
struct RingOutline {
  engine::Point topEdge, bottomEdge, gate;  // centres
  double gateHeight;
};
RingOutline ringOutline(const engine::Image& front, int sizeClass);
inline constexpr double edgeSize = 10;
inline constexpr double gateWidth = 5;

// Each fruit's `dx`; a fruit moves left by its `dx` times `timeToPixels` for
// every millisecond of frame time, and the rings move as fruit 1 does.
inline constexpr double fruitSpeedFactor = 0.6;
inline constexpr double timeToPixels = 0.2;

// The sky pair, first in backGroup.
void makeSkyPair(engine::Display& display, ClassicCourse& course, const engine::GroupPtr& backGroup);
// The six rings with their gates and edges, the goal sensor and the four
// fruit, waiting beyond the right edge; they go into playfieldGroup later.
void makeRingPool(engine::Engine& engine, ClassicCourse& course, std::vector<engine::ObjectPtr>& looseObjects);
void makeFruitPool(engine::Engine& engine, ClassicCourse& course);

// The per-frame pass of play: moves the course by the frame's time since the
// previous pass, bounces and recycles the rings, places their sensors, boos
// the rings gone by unhit, widens the window of rings and respawns fruit.
void scrollClassic(flight::RunState& run, ClassicCourse& course, ClassicCounters& counters,
                   const engine::FrameEvent& event);

}  // namespace classic
