// The sound generator's building blocks: sample buffers at the manifest's
// rate, filters, envelopes and the instruments that the sounds and the music
// are made of.
#pragma once

#include <cstddef>
#include <cstdint>
#include <vector>

#include "common/rng.h"

namespace soundgen {

constexpr double kPi = 3.14159265358979323846;
inline int gRate = 22050;  // samples a second of the sound being made

using Buf = std::vector<double>;
using wendrill_tools::Rng;

Buf make(double seconds);
double t_of(std::size_t i);
double midiHz(double m);

// Adds src into dst at offset (seconds); with wrap the overflow goes to the start.
void addAt(Buf& dst, const Buf& src, double at, double gain = 1.0, bool wrap = false);

// One-pole low-pass, state-based.
struct LowPass {
  double y = 0;
  double step(double x, double cutoff);
};
// State-variable band-pass.
struct BandPass {
  double low = 0, band = 0;
  double step(double x, double f, double q);
};

double env(double t, double attack, double decay);
void fadeEdges(Buf& b, double inS, double outS);
void normalize(Buf& b, double peak);

// Instruments: one note each, at a frequency in Hz and a length in seconds.
Buf mallet(double hz, double dur, double bright = 0.35);  // marimba-like
Buf steel(double hz, double dur);                          // steel drum
Buf bassNote(double hz, double dur);
Buf brass(double hz, double dur, double vibrato = 0.0);
Buf flute(double hz, double dur);
Buf kick();
Buf shaker(uint64_t seed, double dur = 0.06);
Buf clap(uint64_t seed);
Buf conga(double hz);

}  // namespace soundgen
