// wendrill_soundgen: synthesizes every sound of assets/manifest.txt as a
// 16-bit mono WAV at the manifest's rate (22,050 Hz).
//
//   wendrill_soundgen <manifest> <output dir> [--stamp <file>] [name ...]
//
// Deterministic: fixed seeds, no clock. Loops ("loop" tag) are built so that
// their last sample runs on into their first: every note that would ring past
// the end is wrapped around to the start.
#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <string>
#include <vector>

#include "common/generator_args.h"
#include "common/manifest.h"
#include "common/rng.h"

namespace {

constexpr double kPi = 3.14159265358979323846;
int gRate = 22050;

using Buf = std::vector<double>;

using wendrill_tools::Rng;

Buf make(double seconds) { return Buf(static_cast<size_t>(std::lround(seconds * gRate)), 0.0); }
double t_of(size_t i) { return static_cast<double>(i) / gRate; }
double midiHz(double m) { return 440.0 * std::pow(2.0, (m - 69) / 12.0); }

// Adds src into dst at offset (seconds); with wrap the overflow goes to the start.
void addAt(Buf& dst, const Buf& src, double at, double gain = 1.0, bool wrap = false) {
  size_t off = static_cast<size_t>(std::lround(at * gRate));
  for (size_t i = 0; i < src.size(); ++i) {
    size_t j = off + i;
    if (j >= dst.size()) {
      if (!wrap) break;
      j %= dst.size();
    }
    dst[j] += src[i] * gain;
  }
}

// One-pole low-pass / high-pass helpers, state-based.
struct LowPass {
  double y = 0;
  double step(double x, double cutoff) {
    double a = 1 - std::exp(-2 * kPi * cutoff / gRate);
    y += a * (x - y);
    return y;
  }
};
// State-variable band-pass.
struct BandPass {
  double low = 0, band = 0;
  double step(double x, double f, double q) {
    double F = 2 * std::sin(kPi * std::min(f, gRate * 0.45) / gRate);
    double high = x - low - band / q;
    band += F * high;
    low += F * band;
    return band;
  }
};

double env(double t, double attack, double decay) {
  if (t < 0) return 0;
  if (t < attack) return t / attack;
  return std::exp(-(t - attack) / decay);
}

void fadeEdges(Buf& b, double inS, double outS) {
  size_t ni = static_cast<size_t>(inS * gRate), no = static_cast<size_t>(outS * gRate);
  for (size_t i = 0; i < ni && i < b.size(); ++i) b[i] *= double(i) / ni;
  for (size_t i = 0; i < no && i < b.size(); ++i) b[b.size() - 1 - i] *= double(i) / no;
}

void normalize(Buf& b, double peak) {
  double m = 1e-9;
  for (double v : b) m = std::max(m, std::fabs(v));
  for (double& v : b) v *= peak / m;
}

// ------------------------------------------------------------ instruments

// A plucked/mallet tone (marimba-like: fundamental + 4th harmonic, fast decay).
Buf mallet(double hz, double dur, double bright = 0.35) {
  Buf b = make(dur);
  for (size_t i = 0; i < b.size(); ++i) {
    double t = t_of(i);
    double e = env(t, 0.004, dur * 0.3);
    b[i] = e * (std::sin(2 * kPi * hz * t) + bright * std::exp(-t * 18) * std::sin(2 * kPi * hz * 4 * t) +
                0.15 * std::sin(2 * kPi * hz * 2 * t));
  }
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
    ph += 2 * kPi * f / gRate;
    b[i] = std::sin(ph) * std::exp(-t * 18);
  }
  fadeEdges(b, 0, 0.01);
  return b;
}

Buf shaker(uint64_t seed, double dur = 0.06) {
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

Buf brass(double hz, double dur, double vibrato = 0.0) {
  Buf b = make(dur);
  double ph = 0;
  LowPass lp;
  for (size_t i = 0; i < b.size(); ++i) {
    double t = t_of(i);
    double f = hz * (1 + vibrato * std::sin(2 * kPi * 5.5 * t) * std::min(1.0, t * 3));
    ph += f / gRate;
    double saw = 2 * (ph - std::floor(ph + 0.5));
    double e = std::min(1.0, t / 0.03) * (t > dur - 0.06 ? std::max(0.0, (dur - t) / 0.06) : 1.0);
    b[i] = lp.step(saw, 900 + 2500 * e) * e;
  }
  return b;
}

// ------------------------------------------------------------ the sounds

Buf click() {
  Buf b = make(0.05);
  Rng r(5);
  for (size_t i = 0; i < b.size(); ++i) {
    double t = t_of(i);
    b[i] = std::exp(-t * 220) * (std::sin(2 * kPi * 1800 * t) + 0.4 * r.noise()) +
           0.6 * std::exp(-t * 90) * std::sin(2 * kPi * 900 * t);
  }
  fadeEdges(b, 0.0005, 0.004);
  normalize(b, 0.8);
  return b;
}

Buf flapLoop() {
  // Two wing beats in 420 ms (the "flapping" animation runs 210 ms a cycle).
  Buf b = make(0.42);
  Rng r(11);
  BandPass bp;
  for (size_t i = 0; i < b.size(); ++i) {
    double t = t_of(i);
    double beat = std::fmod(t, 0.21);
    double e = std::pow(std::sin(kPi * std::min(1.0, beat / 0.12)), 2) * (beat < 0.12 ? 1 : 0);
    double e2 = 0.35 * std::pow(std::sin(kPi * std::min(1.0, std::max(0.0, beat - 0.12) / 0.07)), 2) *
                (beat >= 0.12 && beat < 0.19 ? 1 : 0);
    double x = bp.step(r.noise(), 500 + 900 * e, 1.2);
    b[i] = x * (e + e2);
  }
  // The envelope is zero at every beat boundary, so the loop joins silently.
  normalize(b, 0.7);
  return b;
}

Buf chomp() {
  Buf b = make(0.28);
  Rng r(21);
  LowPass lp;
  for (size_t i = 0; i < b.size(); ++i) {
    double t = t_of(i);
    double e = env(t, 0.003, 0.03) + 0.8 * env(t - 0.12, 0.003, 0.035);
    double thump = std::sin(2 * kPi * (160 - 200 * t) * t);
    b[i] = e * (0.7 * lp.step(r.noise(), 2500) * 2.5 + 0.6 * thump);
  }
  fadeEdges(b, 0.001, 0.02);
  normalize(b, 0.85);
  return b;
}

Buf whoosh() {
  Buf b = make(0.5);
  Rng r(31);
  BandPass bp;
  for (size_t i = 0; i < b.size(); ++i) {
    double t = t_of(i);
    double p = t / 0.5;
    double e = std::pow(std::sin(kPi * p), 2) * (1 - 0.4 * p);
    double f = 400 + 2600 * std::sin(kPi * p * 0.9);
    b[i] = bp.step(r.noise(), f, 2.5) * e;
  }
  normalize(b, 0.8);
  return b;
}

Buf crowdVoices(double dur, uint64_t seed, double baseHz, double pitchSlope, int voices,
                double vowelF1, double vowelF2, std::function<double(double)> shape) {
  Buf b = make(dur);
  Rng r(seed);
  for (int v = 0; v < voices; ++v) {
    double hz = baseHz * r.range(0.8, 1.35);
    double start = r.range(0, 0.15);
    double vibRate = r.range(4, 7), vibDepth = r.range(0.01, 0.03);
    double ph = r.uniform();
    BandPass f1, f2;
    for (size_t i = 0; i < b.size(); ++i) {
      double t = t_of(i) - start;
      if (t < 0) continue;
      double f = hz * (1 + pitchSlope * t) * (1 + vibDepth * std::sin(2 * kPi * vibRate * t));
      ph += f / gRate;
      double saw = 2 * (ph - std::floor(ph + 0.5));
      double y = f1.step(saw, vowelF1, 4) + 0.5 * f2.step(saw, vowelF2, 5);
      b[i] += y * shape(t_of(i) / dur);
    }
  }
  return b;
}

Buf boo1() {
  Buf b = crowdVoices(1.3, 41, 130, -0.18, 14, 350, 700,
                      [](double p) { return std::min(1.0, p * 8) * std::pow(1 - p, 0.8); });
  Rng r(42);
  LowPass lp;
  for (size_t i = 0; i < b.size(); ++i) b[i] += 0.15 * lp.step(r.noise(), 600) * (1 - t_of(i) / 1.3);
  fadeEdges(b, 0.01, 0.08);
  normalize(b, 0.8);
  return b;
}

Buf boo2() {
  // Two shorter, higher boos: "boo! boooo".
  Buf b = make(1.15);
  auto shape1 = [](double p) { return p < 0.5 ? std::sin(kPi * p / 0.5) : 0.0; };
  auto shape2 = [](double p) { return std::min(1.0, p * 6) * std::pow(1 - p, 1.2); };
  Buf a = crowdVoices(0.4, 51, 175, -0.25, 10, 380, 800, shape1);
  Buf c = crowdVoices(0.75, 52, 165, -0.3, 12, 330, 650, shape2);
  addAt(b, a, 0.0);
  addAt(b, c, 0.38);
  fadeEdges(b, 0.01, 0.06);
  normalize(b, 0.8);
  return b;
}

Buf applause(double dur, uint64_t seed, double density) {
  Buf b = make(dur);
  Rng r(seed);
  int claps = static_cast<int>(density * dur);
  for (int k = 0; k < claps; ++k) {
    double at = r.range(0, dur - 0.05);
    double p = at / dur;
    double loud = std::min(1.0, p * 6) * std::pow(1 - p, 0.7) * r.range(0.4, 1.0);
    double f = r.range(900, 2600);
    BandPass bp;
    Buf c = make(0.03);
    for (size_t i = 0; i < c.size(); ++i) c[i] = bp.step(r.noise(), f, 1.5) * std::exp(-t_of(i) * 160);
    addAt(b, c, at, loud);
  }
  return b;
}

Buf applause1() {
  Buf b = applause(2.2, 61, 260);
  fadeEdges(b, 0.01, 0.2);
  normalize(b, 0.75);
  return b;
}

Buf cheer() {
  Buf b = applause(2.4, 71, 220);
  Buf v = crowdVoices(2.4, 72, 260, 0.12, 14, 750, 1300,
                      [](double p) { return std::min(1.0, p * 5) * std::pow(1 - p, 0.9); });
  normalize(v, 1.0);
  addAt(b, v, 0, 0.9);
  // A couple of whistles.
  Buf w = make(0.5);
  for (size_t i = 0; i < w.size(); ++i) {
    double t = t_of(i);
    double f = 1800 + 900 * std::sin(kPi * t / 0.5);
    w[i] = std::sin(2 * kPi * f * t) * std::sin(kPi * t / 0.5) * 0.25;
  }
  addAt(b, w, 0.3);
  addAt(b, w, 1.0, 0.7);
  fadeEdges(b, 0.01, 0.25);
  normalize(b, 0.8);
  return b;
}

Buf levelUp() {
  // Quick rising arpeggio C5 E5 G5 C6 E6 with a sparkle.
  Buf b = make(0.75);
  const double notes[] = {72, 76, 79, 84, 88};
  for (int k = 0; k < 5; ++k) {
    Buf n = make(0.35);
    double hz = midiHz(notes[k]);
    for (size_t i = 0; i < n.size(); ++i) {
      double t = t_of(i);
      double sq = std::sin(2 * kPi * hz * t) + 0.3 * std::sin(2 * kPi * hz * 3 * t) + 0.15 * std::sin(2 * kPi * hz * 5 * t);
      n[i] = sq * env(t, 0.003, 0.09);
    }
    addAt(b, n, k * 0.07, k == 4 ? 1.0 : 0.8);
  }
  fadeEdges(b, 0.001, 0.05);
  normalize(b, 0.75);
  return b;
}

Buf poof() {
  Buf b = make(0.55);
  Rng r(81);
  LowPass lp;
  for (size_t i = 0; i < b.size(); ++i) {
    double t = t_of(i);
    double cut = 3000 * std::exp(-t * 6) + 200;
    b[i] = lp.step(r.noise(), cut) * env(t, 0.006, 0.12) * 2.5 +
           0.6 * std::sin(2 * kPi * (110 - 60 * t) * t) * env(t, 0.004, 0.08);
  }
  fadeEdges(b, 0.001, 0.05);
  normalize(b, 0.85);
  return b;
}

Buf boom() {
  Buf b = make(1.0);
  Rng r(91);
  LowPass lp, lp2;
  double ph = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    double t = t_of(i);
    double f = 38 + 100 * std::exp(-t * 9);
    ph += 2 * kPi * f / gRate;
    double body = std::sin(ph) * env(t, 0.003, 0.28);
    double crack = lp.step(r.noise(), 4000 * std::exp(-t * 12) + 150) * env(t, 0.001, 0.18);
    b[i] = lp2.step(body * 1.2 + crack * 1.6, 3500);
  }
  fadeEdges(b, 0.0, 0.1);
  normalize(b, 0.9);
  return b;
}

Buf coinLoop() {
  // Four "ding"s of a coin (B5 then E6), 120 ms each; each ding has died away
  // and is faded to zero before the next begins, so the loop joins cleanly.
  const double cell = 0.12;
  Buf b = make(cell * 4);
  for (int k = 0; k < 4; ++k) {
    Buf d = make(cell);
    for (size_t i = 0; i < d.size(); ++i) {
      double t = t_of(i);
      double hz = t < 0.035 ? midiHz(83) : midiHz(88);
      double sq = std::sin(2 * kPi * hz * t) + 0.25 * std::sin(2 * kPi * hz * 3 * t);
      d[i] = sq * (std::min(1.0, t / 0.002)) * std::exp(-t * 20);
    }
    fadeEdges(d, 0.0, 0.02);
    addAt(b, d, k * cell);
  }
  normalize(b, 0.6);
  return b;
}

Buf tada() {
  // A bright fanfare: G4-C5-E5 pickups, then a held C major chord.
  Buf b = make(1.7);
  const double pick[] = {67, 72, 76};
  for (int k = 0; k < 3; ++k) addAt(b, brass(midiHz(pick[k]), 0.13), k * 0.11, 0.6);
  for (double m : {60.0, 64.0, 67.0, 72.0, 79.0}) addAt(b, brass(midiHz(m), 1.3, 0.01), 0.36, 0.35);
  for (double m : {84.0, 88.0, 91.0}) addAt(b, mallet(midiHz(m), 0.8, 0.6), 0.36, 0.35);
  fadeEdges(b, 0.002, 0.15);
  normalize(b, 0.8);
  return b;
}

Buf youLose() {
  // "Wah wah wah waaah": a sad trombone going down.
  Buf b = make(2.2);
  const double notes[] = {58, 57, 56};
  for (int k = 0; k < 3; ++k) addAt(b, brass(midiHz(notes[k]) , 0.36, 0.0), k * 0.42, 0.7);
  addAt(b, brass(midiHz(55), 0.95, 0.035), 3 * 0.42, 0.75);
  // "Wah" filter: amplitude swell per note through a low-pass in brass already;
  // add a soft low-pass overall.
  LowPass lp;
  for (double& v : b) v = lp.step(v, 1600);
  fadeEdges(b, 0.005, 0.12);
  normalize(b, 0.8);
  return b;
}

Buf speedZip() {
  Buf b = make(0.55);
  Rng r(101);
  BandPass bp;
  double ph = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    double t = t_of(i);
    double p = t / 0.55;
    double f = 300 * std::pow(8.0, p);
    ph += 2 * kPi * f / gRate;
    double e = std::min(1.0, p * 10) * std::pow(1 - p, 1.5);
    b[i] = e * (0.6 * std::sin(ph) + 0.4 * std::sin(2 * ph) * 0.5 + 0.8 * bp.step(r.noise(), f * 2, 3));
  }
  fadeEdges(b, 0.002, 0.03);
  normalize(b, 0.75);
  return b;
}

Buf music() {
  // "Sand and sun": a sunny calypso loop, 8 bars of 4/4 at 120 BPM = 16 s.
  // Notes that ring past the end wrap round to the start, so the loop is seamless.
  const double beat = 0.5, bar = 4 * beat;
  const int bars = 8;
  Buf b = make(bars * bar);
  // Chords (root MIDI note, third offset): C G Am F C G F G.
  const int roots[bars] = {48, 43, 45, 41, 48, 43, 41, 43};
  const bool minor[bars] = {false, false, true, false, false, false, false, false};
  Rng r(7);
  for (int k = 0; k < bars; ++k) {
    double t0 = k * bar;
    int root = roots[k];
    int third = minor[k] ? 3 : 4;
    // Bass: root on 1, fifth on the "and" of 2, root on 3, octave on 4-and.
    const double bassAt[] = {0, 1.5, 2, 3.5};
    const int bassNote_[] = {0, 7, 0, 12};
    for (int i = 0; i < 4; ++i)
      addAt(b, bassNote(midiHz(root + bassNote_[i]), 0.45), t0 + bassAt[i] * beat, 0.55, true);
    // Off-beat chord stabs (calypso "skank") on mallets.
    for (int i = 0; i < 4; ++i) {
      double at = t0 + (i + 0.5) * beat;
      for (int n : {12, 12 + third, 19}) addAt(b, mallet(midiHz(root + n + 12), 0.3, 0.2), at, 0.16, true);
    }
    // Percussion: kick on 1 and 3, shaker on every eighth, accent on off-beats.
    addAt(b, kick(), t0, 0.7, true);
    addAt(b, kick(), t0 + 2 * beat, 0.6, true);
    for (int i = 0; i < 8; ++i)
      addAt(b, shaker(1000 + k * 8 + i), t0 + i * beat / 2, i % 2 ? 0.22 : 0.12, true);
  }
  // Melody on a steel drum: a two-bar motif, varied, over the 8 bars.
  // (bar, beat, MIDI note, length in beats)
  struct N { double at; int m; double len; };
  const std::vector<N> mel = {
      {0, 76, 1}, {1, 79, 0.5}, {1.5, 81, 0.5}, {2, 79, 1}, {3, 76, 0.5}, {3.5, 74, 0.5},
      {4, 74, 1}, {5, 71, 0.5}, {5.5, 74, 0.5}, {6, 79, 1.5}, {7.5, 77, 0.5},
      {8, 76, 1}, {9, 72, 0.5}, {9.5, 76, 0.5}, {10, 81, 1}, {11, 79, 0.5}, {11.5, 77, 0.5},
      {12, 77, 1}, {13, 76, 0.5}, {13.5, 74, 0.5}, {14, 72, 1}, {15, 74, 1},
      {16, 76, 1}, {17, 79, 0.5}, {17.5, 81, 0.5}, {18, 84, 1}, {19, 83, 0.5}, {19.5, 81, 0.5},
      {20, 79, 1}, {21, 76, 0.5}, {21.5, 79, 0.5}, {22, 83, 1.5}, {23.5, 81, 0.5},
      {24, 81, 1}, {25, 77, 0.5}, {25.5, 81, 0.5}, {26, 84, 1}, {27, 81, 1},
      {28, 79, 1}, {29, 74, 0.5}, {29.5, 77, 0.5}, {30, 79, 1}, {31, 71, 1},
  };
  for (const auto& n : mel) addAt(b, steel(midiHz(n.m), n.len * beat + 0.35), n.at * beat, 0.32, true);
  (void)r;
  normalize(b, 0.8);
  return b;
}

void writeWav(const std::filesystem::path& path, const Buf& b) {
  std::ofstream out(path, std::ios::binary);
  auto u32 = [&](uint32_t v) { out.write(reinterpret_cast<const char*>(&v), 4); };
  auto u16 = [&](uint16_t v) { out.write(reinterpret_cast<const char*>(&v), 2); };
  uint32_t dataBytes = static_cast<uint32_t>(b.size() * 2);
  out.write("RIFF", 4);
  u32(36 + dataBytes);
  out.write("WAVEfmt ", 8);
  u32(16);
  u16(1);  // PCM
  u16(1);  // mono
  u32(gRate);
  u32(gRate * 2);
  u16(2);
  u16(16);
  out.write("data", 4);
  u32(dataBytes);
  for (double v : b) {
    double c = std::clamp(v, -1.0, 1.0);
    u16(static_cast<uint16_t>(static_cast<int16_t>(std::lround(c * 32767))));
  }
}

}  // namespace

int main(int argc, char** argv) {
  const auto args = wendrill_tools::parseGeneratorArgs(argc, argv);
  if (!args) return 2;
  const std::map<std::string, std::function<Buf()>> sounds = {
      {"click2.wav", click},
      {"flappingwings1high4_wav.wav", flapLoop},
      {"birdchompx_wav.wav", chomp},
      {"whoosh1.wav", whoosh},
      {"boo001.wav", boo1},
      {"boo02.wav", boo2},
      {"applause1.wav", applause1},
      {"crowdcheer.wav", cheer},
      {"levelup4x_wav.wav", levelUp},
      {"poofSound.wav", poof},
      {"cannonBoom.wav", boom},
      {"coinding4_wav.wav", coinLoop},
      {"tada.wav", tada},
      {"youlose.wav", youLose},
      {"speedsound1.wav", speedZip},
      {"sand_and_sun_loop3.wav", music},
  };
  int failures = 0, written = 0;
  try {
    for (const auto& e : wendrill_tools::readManifest(args->manifest)) {
      if (e.kind != "sound") continue;
      if (!args->wants(e.name)) continue;
      auto it = sounds.find(e.name);
      if (it == sounds.end()) {
        std::fprintf(stderr, "soundgen: no synthesizer for %s\n", e.name.c_str());
        ++failures;
        continue;
      }
      gRate = e.rate;
      Buf b = it->second();
      double secs = double(b.size()) / gRate;
      if (secs < e.minSeconds || secs > e.maxSeconds) {
        std::fprintf(stderr, "soundgen: %s lasts %.3f s, outside %g to %g\n", e.name.c_str(), secs,
                     e.minSeconds, e.maxSeconds);
        ++failures;
        continue;
      }
      std::filesystem::path out = args->outDir / e.name;
      std::filesystem::create_directories(out.parent_path());
      writeWav(out, b);
      ++written;
    }
  } catch (const std::exception& ex) {
    std::fprintf(stderr, "soundgen: %s\n", ex.what());
    return 1;
  }
  if (failures) return 1;
  if (!args->stamp.empty()) std::ofstream(args->stamp) << written << " sounds\n";
  return 0;
}
