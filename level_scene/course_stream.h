#pragma once

#include "level_scene/level_state.h"

namespace level_scene {

// Collision identifiers of the bodies the bird can meet.
namespace ids {
inline constexpr int ringEdge = 9;
inline constexpr int firstGate = 101;
inline constexpr int lastGate = 799;
inline constexpr int gateOffset = 100;
inline constexpr int banana = 902;
inline constexpr int strawberry = 903;
inline constexpr int apple = 904;
inline constexpr int cherries = 905;
inline constexpr int cannon = 906;
inline constexpr int cannonBall = 907;
inline constexpr int stageMarker = 990;
inline constexpr int finishLine = 999;
inline constexpr int speedUp1 = 2000;
inline constexpr int speedUp2 = 2001;
inline constexpr int speedUp3 = 2002;
}  // namespace ids

// Builds segment `segment` (from 1) of the course: images, bodies and ring
// sensors, numbered on from the objects built before.
void buildSegment(LevelState& state, int segment);
// Removes the objects of the oldest live segment; its ring sensors stay.
void removeSegment(StreamState& stream, const courses::Course& course, int segment);
// One frame of play: scrolls the live objects, fires and flies the cannon
// balls (levels 9 to 12), bounces the moving rings, counts missed rings and
// turns the course over every 480 pixels.
void scrollCourse(LevelState& state);
// Puts the three bubbles back below the screen at new random places.
void resetBubbles(engine::Device& device, StreamState& stream);
// Removes every ring sensor built during the run, those of removed segments too.
void removeRingSensors(StreamState& stream);

}  // namespace level_scene
