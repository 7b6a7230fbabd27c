#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "courses/course.h"

namespace wendrill_testing {

struct ImageSize {
  int width = 0, height = 0;
};
using ImageSizes = std::function<ImageSize(std::string_view image)>;

struct SafePathOptions {
  double margin = 3;  // px kept clear of cannons, balls and ring edges
  // px kept clear of the ground and the sky: the bird bounces off them, which
  // the search does not follow, and they push it back from
  // `BirdModel::boxSkin` before it meets them.
  double boundMargin = 2;
};

// What the search found. A path passes every ring gate, touches no cannon,
// ball or ring edge, and reaches the finish line.
struct SafePathReport {
  bool found = false;
  long frames = 0;  // frames of play to the finish line, or until the last paths ended
  int segment = 0;  // the newest segment built by then
  // What ended the last paths still open, when none was found: e.g.
  // "cannon 23" or "missed ring 40" (object indices).
  std::vector<std::string> endedBy;
  // When asked for: the path's finger on each frame of play, and how far the
  // course has scrolled by the end of each frame but the last.
  std::vector<bool> fingerDown;
  std::vector<double> scrolled;
};

// Searches the finger schedules of one run for a safe path through a course,
// with the level scene's rules and constants of scrolling, turnovers, moving
// rings, speed boosts and cannon-ball firing and the bird's flight under a
// held finger.
// A ring counts as passed when the bird is level with its gate as the gate
// passes the bird's centre. Heights are taken on a 2 px grid, keeping at each
// the birds rising and falling fastest and the stillest, and at most 8 speed
// histories at once: a path found is a path, but a course reported without
// one may still have a narrow one. Fruit is ignored.
SafePathReport findSafePath(const courses::Course& course, const ImageSizes& sizes, const SafePathOptions& options = {},
                            bool keepPath = false);

}  // namespace wendrill_testing
