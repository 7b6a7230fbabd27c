#pragma once

#include <cstdint>

namespace engine {

// A seedable source of whole numbers: SplitMix64, small, fast and the same on
// every platform for a given seed. The device holds the game's one source;
// test tools that need draws of their own keep another, so the game's draws
// stay as they are.
class SeededRandom {
 public:
  explicit SeededRandom(std::uint64_t seed) : state_(seed) {}

  // A whole number from min to max, both included.
  int between(int min, int max) {
    if (max <= min) return min;
    state_ += 0x9E3779B97F4A7C15ull;
    std::uint64_t z = state_;
    z = (z ^ (z >> 30)) * 0xBF58476D1CE4E5B9ull;
    z = (z ^ (z >> 27)) * 0x94D049BB133111EBull;
    z ^= z >> 31;
    const std::uint64_t span = std::uint64_t(max) - std::uint64_t(min) + 1;
    return min + int(z % span);
  }

 private:
  std::uint64_t state_;
};

}  // namespace engine
