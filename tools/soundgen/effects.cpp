#include "effects.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "synth.h"

namespace soundgen {

namespace {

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

// A crowd booing: every voice says "boo", its lips opening from the "b"
// into an "oo" (formants near 300, 850 and 2,300 Hz that rise a little from
// the lips' closure), over a voiced buzz whose pitch sinks as the boo goes on.
// A third of the voices are higher ones, an octave up with formants 15 %
// higher; a little breath is blown through the same formants.
Buf booVoices(double dur, uint64_t seed, int voices, double pitchSlope,
              const std::function<double(double)>& shape) {
  Buf b = make(dur);
  Rng r(seed);
  for (int v = 0; v < voices; ++v) {
    const bool high = v % 3 == 2;
    const double hz = (high ? 230 : 120) * r.range(0.85, 1.25);
    const double formants = high ? 1.15 : 1.0;
    const double start = r.range(0, 0.12);
    const double vibRate = r.range(4, 7), vibDepth = r.range(0.01, 0.025);
    double ph = r.uniform();
    BandPass f1, f2, f3;
    for (size_t i = 0; i < b.size(); ++i) {
      const double t = t_of(i) - start;
      if (t < 0) continue;
      const double f = hz * (1 + pitchSlope * t) * (1 + vibDepth * std::sin(2 * kPi * vibRate * t));
      ph += f / gRate;
      const double buzz = 2 * (ph - std::floor(ph + 0.5)) + 0.15 * r.noise();
      const double lips = 0.75 + 0.25 * std::min(1.0, t / 0.05);  // "b" opening into "oo"
      const double y = f1.step(buzz, 300 * formants * lips, 4) + 0.9 * f2.step(buzz, 850 * formants * lips, 6) +
                       0.5 * f3.step(buzz, 2300 * formants, 8);
      b[i] += y * std::min(1.0, t / 0.02) * shape(t_of(i) / dur);
    }
  }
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

}  // namespace

Buf click() {
  // A bright tick over a short wooden "tok", long enough to be heard as
  // loud as the other effects without being squashed.
  Buf b = make(0.09);
  Rng r(5);
  for (size_t i = 0; i < b.size(); ++i) {
    double t = t_of(i);
    b[i] = std::exp(-t * 220) * (std::sin(2 * kPi * 1800 * t) + 0.4 * r.noise()) +
           0.8 * std::exp(-t * 45) * std::sin(2 * kPi * 760 * t);
  }
  fadeEdges(b, 0.0005, 0.01);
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

Buf boo1() {
  Buf b = booVoices(1.3, 41, 14, -0.18, [](double p) { return std::min(1.0, p * 8) * std::pow(1 - p, 0.8); });
  fadeEdges(b, 0.01, 0.08);
  normalize(b, 0.8);
  return b;
}

Buf boo2() {
  // Two shorter, higher boos: "boo! boooo".
  Buf b = make(1.15);
  auto shape1 = [](double p) { return p < 0.5 ? std::sin(kPi * p / 0.5) : 0.0; };
  auto shape2 = [](double p) { return std::min(1.0, p * 6) * std::pow(1 - p, 1.2); };
  addAt(b, booVoices(0.4, 51, 10, -0.25, shape1), 0.0);
  addAt(b, booVoices(0.75, 52, 12, -0.3, shape2), 0.38);
  fadeEdges(b, 0.01, 0.06);
  normalize(b, 0.8);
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
  // A cannon shot that carries on small speakers: a sharp crack, a thump with
  // its body in the low mids (a drop from about 230 to 80 Hz, with two
  // overtones) and a rumble of noise around 200 Hz that dies away.
  Buf b = make(1.0);
  Rng r(91);
  LowPass crackLow;
  BandPass rumble;
  double ph = 0;
  for (size_t i = 0; i < b.size(); ++i) {
    double t = t_of(i);
    double n = r.noise();
    double crack = (n - crackLow.step(n, 1200)) * env(t, 0.0005, 0.03);
    double f = 80 + 150 * std::exp(-t * 18);
    ph += 2 * kPi * f / gRate;
    double thump = (std::sin(ph) + 0.5 * std::sin(2 * ph) + 0.25 * std::sin(3 * ph)) * env(t, 0.002, 0.12);
    double roar = rumble.step(r.noise(), 180 + 400 * std::exp(-t * 5), 0.9) * env(t, 0.008, 0.25);
    b[i] = 1.2 * crack + thump + 1.6 * roar;
  }
  fadeEdges(b, 0.0005, 0.15);
  normalize(b, 0.9);
  return b;
}

Buf coinLoop() {
  // Four dings of a coin, 120 ms each: B5 struck, then E6 struck 35 ms later.
  // Each note starts from silence with its own phase and attack, so the step
  // to the second note makes no click; each ding has died away and is faded
  // to zero before the next begins, so the loop joins cleanly.
  const double cell = 0.12, second = 0.035;
  auto ding = [](double hz, double dur, double decay) {
    Buf d = make(dur);
    for (size_t i = 0; i < d.size(); ++i) {
      double t = t_of(i);
      double tone = std::sin(2 * kPi * hz * t) + 0.25 * std::sin(2 * kPi * hz * 3 * t);
      d[i] = tone * std::min(1.0, t / 0.002) * std::exp(-t / decay);
    }
    fadeEdges(d, 0.0, 0.008);
    return d;
  };
  const Buf low = ding(midiHz(83), second + 0.008, 0.03), high = ding(midiHz(88), cell - second, 0.05);
  Buf b = make(cell * 4);
  for (int k = 0; k < 4; ++k) {
    addAt(b, low, k * cell, 0.8);
    addAt(b, high, k * cell + second);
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

}  // namespace soundgen
