#include "engine/limiter.h"

#include <algorithm>
#include <cmath>

namespace engine {

Limiter::Limiter(double ceiling, double releaseSamples)
    : ceiling_(ceiling), releaseStep_(1 - std::exp(-1 / releaseSamples)) {
  needed_.fill(1);
  released_.fill(1);
}

double Limiter::process(double sample) {
  // The gain that holds the newest sample under the ceiling, and the least of
  // the gains needed over the look-ahead window, which starts at the oldest.
  const double needed = std::min(1.0, ceiling_ / std::max(std::fabs(sample), 1e-12));
  limitedInWindow_ += int(needed < 1) - int(needed_[next_] < 1);
  needed_[next_] = needed;
  delayed_[next_] = sample;
  const double least = limitedInWindow_ == 0 ? 1.0 : *std::min_element(needed_.begin(), needed_.end());
  // Down at once, up slowly.
  gain_ = least < gain_ ? least : gain_ + (least - gain_) * releaseStep_;
  // The mean over the window turns the gain down smoothly and still reaches
  // a peak's gain when the peak comes out, the oldest sample in the window:
  // every gain in the mean was taken while that sample was in the window.
  releasedSum_ += gain_ - released_[next_];
  released_[next_] = gain_;
  next_ = (next_ + 1) % lookahead;
  const double out = delayed_[next_] * std::min(1.0, releasedSum_ / double(lookahead));
  return std::clamp(out, -ceiling_, ceiling_);
}

}  // namespace engine
