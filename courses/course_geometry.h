#pragma once

#include <optional>
#include <string_view>

namespace courses {

// Height band of an object, counted from the top of the screen.
enum class Band { top, middle, bottom };

// What a ring half image tells about its ring.
struct RingImage {
  int size;    // 25, 20 or 15: the half's width and the front half's x offset
  bool front;  // the "R" half, drawn above the bird
  bool blue;
  bool green;
};

// The ring half described by an image name such as "ring20Lblue.png", or
// nothing when the image is not a ring half.
std::optional<RingImage> ringImage(std::string_view image);

// Image height of a ring half of the given size (220, 176 or 132).
int ringHeight(int ringSize);

// A ring's band goes by its centre: top < 120, middle 120 to 200, bottom > 200.
Band ringBand(int topY, int ringSize);

// A fruit's or boost's band goes by its top: top < 100, middle < 200, bottom.
Band itemBand(int topY);

// The sensors at the left edge of a ring's front half: a 6 px square ring
// edge at its top and at its bottom, and between them the gate, 4 px wide,
// from 12 px below the top to 18 px above the bottom.
inline constexpr int ringEdgeSize = 6;
inline constexpr int gateWidth = 4;
inline constexpr int gateTopInset = 12, gateBottomInset = 18;

// What passing the gate of a ring of the given size pays: 25, 50 or 100, and
// nothing for a size that is none of the three.
int ringPayout(int ringSize);

}  // namespace courses
