#pragma once

#include "engine/display.h"

namespace flight {

// A moving ring steps 2 px a frame by its centre: up until it reaches the top
// of the screen, then down until it passes y 280, then up again; going down
// from below the screen's bottom it stays where it is. Both scenes' rings
// swing so.
inline constexpr double movingRingStep = 2;
inline constexpr double movingRingTop = 0;
inline constexpr double movingRingTurnUp = 280;
inline constexpr double movingRingBottom = engine::Display::contentHeight;

// This frame's vertical step of a moving ring whose centre is at `centreY`:
// -2, 2 or 0. `dirUp` turns on the step that takes the centre to the top or
// past y 280.
double swingMovingRing(double centreY, bool& dirUp);

}  // namespace flight
