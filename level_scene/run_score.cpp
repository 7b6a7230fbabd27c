/*
 * Turns a run's counts into one whole-number score and tests it against a stored best: points must
 * be higher, taps lower, and an equal score beats neither.
 */
#include "level_scene/run_score.h"

#include "game_core/stored_values.h"

#include <cmath>

namespace level_scene {

namespace {
constexpr long long tapsBestWhenNone = 9999;
}  // namespace

double roundTo(double x, int decimals) {
  const double scale = std::pow(10.0, decimals);
  return std::floor(x * scale + 0.5) / scale;
}

long long pointsRunScore(int ringBonus, int fruitScore, int crowdRating, int tapCount, int pointsDivisor) {
  const double taps = tapCount > 0 ? tapCount : 1;
  const double quotient = taps / pointsDivisor;
  const double earned = ringBonus + double(fruitScore) * crowdRating;
  // With bonus 10, fruit 5, rating 3, 20 taps and divisor 10, 25 / 2 = 12.5 becomes 13.
  return static_cast<long long>(roundTo(earned / quotient));
}

bool beatsPointsBest(long long runScore, long long storedBest) { return storedBest < runScore; }

bool beatsTapsBest(long long runScore, long long storedBest) {
  return runScore < (storedBest == game_core::noBest ? tapsBestWhenNone : storedBest);
}

}  // namespace level_scene
