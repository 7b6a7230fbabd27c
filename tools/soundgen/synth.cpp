/*
 * Makes every sample as a double from formulas in time, with filters and envelopes shaping it. An
 * instrument takes a silent buffer from make, fills it in sample order using t_of, then brings its
 * end down to zero so that the cut makes no click. Lengths, times, phase steps and filter
 * coefficients all read the global gRate, so it has to be set before a sound is begun and left
 * alone until that sound is done. Filters remember their last output, so each signal needs its
 * own.
 */
#include "synth.h"

#include <algorithm>
#include <cmath>

namespace soundgen {

Buf make(double seconds) { return Buf(static_cast<size_t>(std::lround(seconds * gRate)), 0.0); }
double t_of(size_t i) { return static_cast<double>(i) / gRate; }
double midiHz(double m) { return 440.0 * std::pow(2.0, (m - 69) / 12.0); }

// Adds src into dst at offset (seconds); with wrap the overflow goes to the start.
void addAt(Buf& dst, const Buf& src, double at, double gain, bool wrap) {
  // The offset must not be negative, since the result is unsigned.
  size_t off = static_cast<size_t>(std::lround(at * gRate));
  for (size_t i = 0; i < src.size(); ++i) {
    size_t j = off + i;
    if (j >= dst.size()) {
      if (!wrap) break;
      // A remainder, not a subtraction, so a source longer than dst can go round more than once:
      // with 100 samples in dst, position 105 lands on 5. With wrap on, dst must not be empty.
      j %= dst.size();
    }
    dst[j] += src[i] * gain;
  }
}

double LowPass::step(double x, double cutoff) {
  // Worked out on each call, so the cutoff may move from sample to sample. At 22,050 Hz a cutoff
  // of 3500 gives about 0.63, the share of the remaining gap that y closes in one step.
  double a = 1 - std::exp(-2 * kPi * cutoff / gRate);
  y += a * (x - y);
  return y;
}

double BandPass::step(double x, double f, double q) {
  // The sine peaks at half the sample rate and would fall beyond it; the cap keeps F rising with
  // f, and below 2.
  double F = 2 * std::sin(kPi * std::min(f, gRate * 0.45) / gRate);
  double high = x - low - band / q;
  // Order matters: high uses the previous low and band, while low takes the band just updated.
  band += F * high;
  low += F * band;
  return band;
}

double env(double t, double attack, double decay) {
  // Zero before the start lets callers delay a burst by passing t minus its onset.
  if (t < 0) return 0;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decay);
}

void fadeEdges(Buf& b, double inS, double outS) {
  // A length of zero skips its loop, so nothing is divided by zero.
  size_t ni = static_cast<size_t>(inS * gRate), no = static_cast<size_t>(outS * gRate);
  for (size_t i = 0; i < ni && i < b.size(); ++i) b[i] *= double(i) / ni;
  for (size_t i = 0; i < no && i < b.size(); ++i) b[b.size() - 1 - i] *= double(i) / no;
}

void normalize(Buf& b, double peak) {
  // The tiny floor keeps a silent buffer from dividing by zero.
  double m = 1e-9;
  for (double v : b) m = std::max(m, std::fabs(v));
  for (double& v : b) v *= peak / m;
}

// A plucked/mallet tone (marimba-like: fundamental + 4th harmonic, fast decay).
Buf mallet(double hz, double dur, double bright) {
  Buf b = make(dur);
  for (size_t i = 0; i < b.size(); ++i) {
    double t = t_of(i);
    double e = env(t, 0.004, dur * 0.3);
    b[i] = e * (std::sin(2 * kPi * hz * t) + bright * std::exp(-t * 18) * std::sin(2 * kPi * hz * 4 * t) +
                0.15 * std::sin(2 * kPi * hz * 2 * t));
  }
  // The decay scales with dur, so roughly 4% of the level is still left at the end for this to
  // remove.
  fadeEdges(b, 0, 0.01);
  return b;
}

// Steel-drum-ish lead: inharmonic partials with a soft attack.
Buf steel(double hz, double dur) {
  Buf b = make(dur);
  for (size_t i = 0; i < b.size(); ++i) {
    double t = t_of(i);
    double e = env(t, 0.008, dur * 0.45);
    double vib = 1 + 0.004 * std::sin(2 * kPi * 5.5 * t);
    // The higher the partial, the faster it dies, so the note starts bright and mellows.
    b[i] = e * (std::sin(2 * kPi * hz * vib * t) + 0.5 * std::sin(2 * kPi * hz * 2.0 * t + 0.3) * std::exp(-t * 6) +
                0.28 * std::sin(2 * kPi * hz * 2.98 * t) * std::exp(-t * 10) +
                0.12 * std::sin(2 * kPi * hz * 4.1 * t) * std::exp(-t * 16));
  }
  fadeEdges(b, 0, 0.015);
  return b;
}

Buf bassNote(double hz, double dur) {
  Buf b = make(dur);
  double ph = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    double t = t_of(i);
    ph += hz / gRate;
    // The distance to the nearest whole cycle runs from 0 to 0.5, giving a triangle from -1 to 1:
    // phase 0.25 gives 0.
    double tri = 4 * std::fabs(ph - std::floor(ph + 0.5)) - 1;
    double e = std::min(1.0, t / 0.006) * std::exp(-t / (dur * 0.8));
    b[i] = e * (0.8 * tri + 0.4 * std::sin(2 * kPi * hz * t));
  }
  fadeEdges(b, 0, 0.02);
  return b;
}

Buf kick() {
  Buf b = make(0.18);
  double ph = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    double t = t_of(i);
    double f = 45 + 90 * std::exp(-t * 30);
    // Summing the phase keeps the wave continuous while the pitch falls from 135 Hz towards 45.
    ph += 2 * kPi * f / gRate;
    b[i] = std::sin(ph) * std::exp(-t * 18);
  }
  fadeEdges(b, 0, 0.01);
  return b;
}

Buf shaker(uint64_t seed, double dur) {
  Buf b = make(dur);
  Rng r(seed);
  double prev = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    double t = t_of(i);
    double n = r.noise();
    double hp = n - prev;  // crude high-pass
    prev = n;
    b[i] = hp * env(t, 0.003, dur * 0.3);
  }
  fadeEdges(b, 0, 0.005);
  return b;
}

Buf brass(double hz, double dur, double vibrato) {
  Buf b = make(dur);
  double ph = 0;
  LowPass lp;
  for (size_t i = 0; i < b.size(); ++i) {
    double t = t_of(i);
    double f = hz * (1 + vibrato * std::sin(2 * kPi * 5.5 * t) * std::min(1.0, t * 3));
    ph += f / gRate;
    double saw = 2 * (ph - std::floor(ph + 0.5));
    // The last 60 ms ramp down to zero here, in place of fadeEdges.
    double e = std::min(1.0, t / 0.03) * (t > dur - 0.06 ? std::max(0.0, (dur - t) / 0.06) : 1.0);
    // The envelope also opens the filter, from 900 Hz at silence to 3400 at full level, so louder
    // means brighter.
    b[i] = lp.step(saw, 900 + 2500 * e) * e;
  }
  return b;
}

Buf flute(double hz, double dur) {
  // A soft lead: sine with a little second harmonic, breathy attack, delayed vibrato.
  Buf b = make(dur);
  double ph = 0;
  // Seeded from the pitch, so the same note repeats exactly.
  Rng r(static_cast<uint64_t>(hz * 10));
  LowPass breath;
  for (size_t i = 0; i < b.size(); ++i) {
    double t = t_of(i);
    double vib = 1 + 0.006 * std::sin(2 * kPi * 5 * t) * std::min(1.0, t * 2.5);
    ph += hz * vib / gRate;
    double e = std::min(1.0, t / 0.05) * (t > dur - 0.08 ? std::max(0.0, (dur - t) / 0.08) : 1.0);
    double tone = std::sin(2 * kPi * ph) + 0.18 * std::sin(4 * kPi * ph);
    b[i] = e * (tone + 0.05 * breath.step(r.noise(), 3000));
  }
  return b;
}

Buf clap(uint64_t seed) {
  // Three quick noise bursts through a band-pass, like hands together.
  Buf b = make(0.16);
  Rng r(seed);
  BandPass bp;
  for (size_t i = 0; i < b.size(); ++i) {
    double t = t_of(i);
    double e = 0;
    // The strongest burst wins instead of a sum, which keeps the envelope at or below 1 where
    // bursts overlap.
    for (double at : {0.0, 0.011, 0.022}) e = std::max(e, env(t - at, 0.001, 0.008));
    // A quieter, slower tail starts with the third burst and outlasts it after about 5 ms.
    e = std::max(e, 0.6 * env(t - 0.022, 0.001, 0.05));
    b[i] = e * bp.step(r.noise(), 1300, 1.2);
  }
  fadeEdges(b, 0, 0.01);
  return b;
}

Buf conga(double hz) {
  // A hand drum: a sine that drops a little in pitch, and a slap of noise.
  Buf b = make(0.22);
  double ph = 0;
  Rng r(static_cast<uint64_t>(hz));
  for (size_t i = 0; i < b.size(); ++i) {
    double t = t_of(i);
    // Starts 25% sharp and settles within a few dozen milliseconds.
    ph += hz * (1 + 0.25 * std::exp(-t * 40)) / gRate;
    b[i] = std::sin(2 * kPi * ph) * env(t, 0.002, 0.06) + 0.3 * r.noise() * env(t, 0.0005, 0.006);
  }
  fadeEdges(b, 0, 0.01);
  return b;
}

}  // namespace soundgen
