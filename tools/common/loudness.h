// Integrated loudness (EBU R128, measured by libebur128) of a mono sound as
// the game plays it: on both speakers; a loop repeated for at least three
// seconds, as it sounds while it plays on; a sound shorter than the 400 ms
// measuring block heard over one block, followed by silence. Shared by the
// sound generator, which brings every sound to its loudness, and the test
// that checks the generated files (header only).
#pragma once

#include <ebur128.h>

#include <cmath>
#include <memory>
#include <stdexcept>
#include <vector>

namespace wendrill_tools {

// The integrated loudness of the sound effects and jingles, and how far below
// it the music plays, in LU.
constexpr double effectsLoudness = -16.0;
constexpr double musicBelowEffects = 4.0;

// Samples from -1 to 1. Returns LUFS; -inf for silence.
inline double integratedLoudness(const std::vector<double>& samples, int rate, bool loop) {
  if (samples.empty()) return -INFINITY;
  std::vector<double> heard = samples;
  if (loop)
    while (heard.size() < static_cast<size_t>(3 * rate)) heard.insert(heard.end(), samples.begin(), samples.end());
  heard.resize(std::max(heard.size(), static_cast<size_t>(0.4 * rate) + 1), 0.0);
  std::unique_ptr<ebur128_state, void (*)(ebur128_state*)> state(ebur128_init(1, rate, EBUR128_MODE_I),
                                                                  [](ebur128_state* s) { ebur128_destroy(&s); });
  if (!state || ebur128_set_channel(state.get(), 0, EBUR128_DUAL_MONO) != EBUR128_SUCCESS ||
      ebur128_add_frames_double(state.get(), heard.data(), heard.size()) != EBUR128_SUCCESS)
    throw std::runtime_error("libebur128 cannot measure the sound");
  double lufs = -INFINITY;
  ebur128_loudness_global(state.get(), &lufs);
  return lufs;
}

}  // namespace wendrill_tools
