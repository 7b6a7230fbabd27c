#pragma once

#include "engine/engine.h"

#include <array>
#include <functional>
#include <memory>

namespace flight {

inline constexpr int maxCrowdRating = 5;
inline constexpr int streakForRaise = 5;
inline constexpr int boosToLose = 8;

// Six star images, index 0 to 5; the one of the current rating is shown.
using StarImages = std::array<std::shared_ptr<engine::Image>, maxCrowdRating + 1>;

// The crowd's side of a run: its rating, the paying gates in a row and the boos.
struct CrowdCounters {
  int crowdRating = 1;
  int ringStreak = 0;
  int booCount = 0;
};

struct CrowdSounds {
  engine::SoundHandle boo001, boo02, levelUp;
};

// The star images "0stars.png" to "5stars.png", centred on `centre` in `group`,
// that of `rating` alone visible.
StarImages makeStarImages(engine::Display& display, const engine::GroupPtr& group, engine::Point centre, int rating);

// The crowd of one run as a scene holds it.
struct Crowd {
  engine::Engine& engine;
  const StarImages& starImages;
  CrowdCounters& counters;
  const CrowdSounds& sounds;

  // Shows the star image of `rating` in place of the current one.
  void showRating(int rating);
  // A ring gone by unhit draws a boo: one of the two boo sounds, one boo more.
  void boo();
  // Then the miss counts: the eighth boo ends the run, the gate is marked so
  // that it counts once, the streak is cleared and the rating drops a star.
  void countMissedRing(engine::DisplayObject& gate, const std::function<void(bool won)>& gameOver);
  // At every contact: five paying gates in a row raise the rating a star,
  // with the level-up sound even at five stars.
  void raiseRatingAfterStreak();
};

}  // namespace flight
