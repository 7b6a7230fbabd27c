/*
 * Rounds a span of milliseconds up to whole clock ticks: 33.4 ms is 100.2 ticks and gives 101.
 */
#include "engine/clock.h"

#include <cmath>

namespace engine {

std::int64_t Clock::ticksOfSpan(double ms) {
  constexpr double century = 100.0 * 365.25 * 24 * 3600 * 1000 * ticksPerMs;
  // Written as a negation so that NaN gives 0 too.
  if (!(ms > 0)) return 0;
  const double ticks = std::ceil(ms * ticksPerMs);
  return ticks < century ? std::int64_t(ticks) : std::int64_t(century);
}

}  // namespace engine
