#pragma once

namespace level_scene {

// x rounded half up to `decimals` places.
double roundTo(double x, int decimals = 0);

// The points-mode score: ring bonus plus fruit times rating, over the taps
// counted in units of the level's divisor. A run without a single tap is
// scored as if it had one, so the score stays a finite number.
long long pointsRunScore(int ringBonus, int fruitScore, int crowdRating, int tapCount, int pointsDivisor);

// Whether a won run's score is a new best for its mode. A stored 1 means no
// best yet; in taps mode, where lower is better, it counts as 9999.
bool beatsPointsBest(long long runScore, long long storedBest);
bool beatsTapsBest(long long runScore, long long storedBest);

}  // namespace level_scene
