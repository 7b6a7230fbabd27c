// wendrill_sound_report: how WAV files measure, one line each: length, peak
// (dBFS) and the samples above -1 dBFS, integrated loudness (EBU R128, as
// the sound generator measures it), the share of the energy above 200 and
// 500 Hz, and the first and last sample. For the generated sounds and for
// the runs that `wendrill-headless --audio-out` writes.
//
//   wendrill_sound_report FILE...
#include <SDL.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <vector>

#include "common/loudness.h"
#include "common/spectrum.h"

namespace {

bool report(const char* file) {
  SDL_AudioSpec spec;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(file, &spec, &buffer, &length)) {
    std::fprintf(stderr, "sound_report: %s: %s\n", file, SDL_GetError());
    return false;
  }
  if (spec.format != AUDIO_S16LSB || spec.channels != 1) {
    SDL_FreeWAV(buffer);
    std::fprintf(stderr, "sound_report: %s is not 16-bit mono\n", file);
    return false;
  }
  std::vector<double> samples(length / 2);
  for (std::size_t i = 0; i < samples.size(); ++i) samples[i] = reinterpret_cast<const Sint16*>(buffer)[i] / 32768.0;
  SDL_FreeWAV(buffer);
  if (samples.empty()) samples.push_back(0);

  double peak = 0;
  long overMinus1 = 0;
  const double minus1 = std::pow(10.0, -1.0 / 20);
  for (double s : samples) {
    peak = std::max(peak, std::fabs(s));
    overMinus1 += std::fabs(s) > minus1;
  }
  std::printf("%-40s %8.2f s  peak %6.2f dBFS  over -1 dBFS %6ld  %6.1f LUFS  above 200 Hz %5.1f %%  above 500 Hz %5.1f %%  first %6.0f  last %6.0f\n",
              file, double(samples.size()) / spec.freq, 20 * std::log10(std::max(peak, 1e-9)), overMinus1,
              wendrill_tools::integratedLoudness(samples, spec.freq, false),
              100 * wendrill_tools::energyShareAbove(samples, spec.freq, 200),
              100 * wendrill_tools::energyShareAbove(samples, spec.freq, 500), samples.front() * 32768,
              samples.back() * 32768);
  return true;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: wendrill_sound_report FILE...\n");
    return 2;
  }
  bool all = true;
  for (int i = 1; i < argc; ++i) all = report(argv[i]) && all;
  return all ? 0 : 1;
}
