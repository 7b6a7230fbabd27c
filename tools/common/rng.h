// Deterministic random numbers for the generators (xorshift); fixed seeds only,
// so every run draws and synthesizes the same files.
#pragma once

#include <cstdint>

namespace wendrill_tools {

struct Rng {
  uint64_t s;
  explicit Rng(uint64_t seed) : s(seed * 0x9E3779B97F4A7C15ull + 0x1234567ull) {}
  uint64_t next() {
    s ^= s << 13;
    s ^= s >> 7;
    s ^= s << 17;
    return s;
  }
  double uniform() { return (next() >> 11) * (1.0 / 9007199254740992.0); }
  double range(double a, double b) { return a + (b - a) * uniform(); }
  double noise() { return uniform() * 2 - 1; }
};

}  // namespace wendrill_tools
