#pragma once

namespace level_scene {

// The sensors at the left edge of a ring's front half: a 6 px square ring
// edge at its top and at its bottom, and between them the gate, 4 px wide,
// from 12 px below the top to 18 px above the bottom.
inline constexpr double ringEdgeSize = 6;
inline constexpr double gateWidth = 4;
inline constexpr double gateTopInset = 12, gateBottomInset = 18;

}  // namespace level_scene
