#pragma once

#include <array>
#include <cstddef>

namespace engine {

// A look-ahead peak limiter for the mix bus: it turns the sum down just
// before a peak would pass `ceiling` and back up slowly after it, so that the
// sum never passes the ceiling and quiet passages are left alone. Every
// sample comes out `lookahead` - 1 samples after it went in.
class Limiter {
 public:
  static constexpr std::size_t lookahead = 64;  // 2.9 ms at 22,050 Hz

  // `releaseSamples`: the time constant, in samples, of the gain's way back up.
  Limiter(double ceiling, double releaseSamples);

  // Takes one sample of the sum and returns the limited sample from
  // `lookahead` - 1 samples before.
  double process(double sample);

 private:
  double ceiling_;
  double releaseStep_;
  // The gain that each of the last samples needs, and the samples themselves.
  std::array<double, lookahead> needed_{}, delayed_{};
  int limitedInWindow_ = 0;  // how many of them need a gain below 1
  // The released gain of the last samples, whose mean is the gain applied.
  std::array<double, lookahead> released_{};
  double releasedSum_ = lookahead;
  double gain_ = 1;
  std::size_t next_ = 0;
};

}  // namespace engine
