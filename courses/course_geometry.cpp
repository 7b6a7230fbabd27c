/*
 * Works out ring and height facts from image names, sizes and top edges, with plain functions that
 * keep no state.
 */
#include "courses/course_geometry.h"

namespace courses {

std::optional<RingImage> ringImage(std::string_view image) {
  constexpr std::string_view prefix = "ring";
  constexpr std::string_view suffix = ".png";
  if (!image.starts_with(prefix) || !image.ends_with(suffix)) return std::nullopt;
  // The prefix and suffix cannot overlap, so the length never goes below zero. "ring20Lblue.png"
  // leaves "20Lblue": size 20, back half, blue.
  std::string_view rest = image.substr(prefix.size(), image.size() - prefix.size() - suffix.size());
  if (rest.size() < 3) return std::nullopt;

  RingImage ring{};
  std::string_view size = rest.substr(0, 2);
  if (size == "25") {
    ring.size = 25;
  } else if (size == "20") {
    ring.size = 20;
  } else if (size == "15") {
    ring.size = 15;
  } else {
    return std::nullopt;
  }
  if (rest[2] != 'L' && rest[2] != 'R') return std::nullopt;
  ring.front = rest[2] == 'R';

  std::string_view colour = rest.substr(3);
  ring.blue = colour == "blue";
  ring.green = colour == "green";
  if (!colour.empty() && !ring.blue && !ring.green) return std::nullopt;
  // Blue exists only in size 20 and green only in size 25, so "ring25Lblue.png" is no ring half.
  if ((ring.blue && ring.size != 20) || (ring.green && ring.size != 25)) return std::nullopt;
  return ring;
}

int ringHeight(int ringSize) {
  switch (ringSize) {
    case 25:
      return 220;
    case 20:
      return 176;
    default:
      return 132;
  }
}

int ringPayout(int ringSize) {
  switch (ringSize) {
    case 25: return 25;
    case 20: return 50;
    case 15: return 100;
    default: return 0;
  }
}

Band ringBand(int topY, int ringSize) {
  // A size 20 ring with its top at 32 has its centre at 32 + 88 = 120 and is middle; so is one at
  // 112, and 113 is bottom.
  int centreY = topY + ringHeight(ringSize) / 2;
  if (centreY < 120) return Band::top;
  if (centreY <= 200) return Band::middle;
  return Band::bottom;
}

Band itemBand(int topY) {
  if (topY < 100) return Band::top;
  if (topY < 200) return Band::middle;
  return Band::bottom;
}

}  // namespace courses
