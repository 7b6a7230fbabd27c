// "Sand and sun", the game's one music loop: a sunny calypso at 120 beats a
// minute, 32 bars of 4/4 (64 s), in four sections of eight bars:
//   A  the steel-drum tune over a calypso bass and off-beat mallet chords;
//   B  a brighter chorus on other chords, with claps, brass stabs and a busier bass;
//   C  a half-time bridge: a flute over marimba arpeggios and congas;
//   A' the tune again, doubled an octave down, with brass pads and the chorus
//      drums, ending on a conga fill that runs into bar 1.
// Notes that ring past the end wrap round to the start, and so does the echo
// on the tunes, so the loop is seamless; it starts at a zero crossing of its
// wave, so that starting it makes no click.
#include "music.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <tuple>
#include <vector>

#include "synth.h"

namespace soundgen {

namespace {

constexpr double beat = 0.5, bar = 4 * beat;
constexpr int barsPerSection = 8, sections = 4;

struct Chord {
  int root;  // MIDI note of the bass root
  bool minor;
};
struct Note {
  double at;  // beats from the start of the section
  int midi;
  double beats;
};

// C G Am F C G F G | F G Em Am F G C G | Am Em F C Dm Am F G | as A.
const Chord verseChords[barsPerSection] = {{48, false}, {43, false}, {45, true}, {41, false},
                                           {48, false}, {43, false}, {41, false}, {43, false}};
const Chord chorusChords[barsPerSection] = {{41, false}, {43, false}, {40, true}, {45, true},
                                            {41, false}, {43, false}, {48, false}, {43, false}};
const Chord bridgeChords[barsPerSection] = {{45, true}, {40, true}, {41, false}, {48, false},
                                            {50, true}, {45, true}, {41, false}, {43, false}};

const std::vector<Note> verseTune = {
    {0, 76, 1},   {1, 79, 0.5},  {1.5, 81, 0.5},  {2, 79, 1},   {3, 76, 0.5},  {3.5, 74, 0.5},
    {4, 74, 1},   {5, 71, 0.5},  {5.5, 74, 0.5},  {6, 79, 1.5}, {7.5, 77, 0.5},
    {8, 76, 1},   {9, 72, 0.5},  {9.5, 76, 0.5},  {10, 81, 1},  {11, 79, 0.5}, {11.5, 77, 0.5},
    {12, 77, 1},  {13, 76, 0.5}, {13.5, 74, 0.5}, {14, 72, 1},  {15, 74, 1},
    {16, 76, 1},  {17, 79, 0.5}, {17.5, 81, 0.5}, {18, 84, 1},  {19, 83, 0.5}, {19.5, 81, 0.5},
    {20, 79, 1},  {21, 76, 0.5}, {21.5, 79, 0.5}, {22, 83, 1.5}, {23.5, 81, 0.5},
    {24, 81, 1},  {25, 77, 0.5}, {25.5, 81, 0.5}, {26, 84, 1},  {27, 81, 1},
    {28, 79, 1},  {29, 74, 0.5}, {29.5, 77, 0.5}, {30, 79, 1},  {31, 71, 1},
};
const std::vector<Note> chorusTune = {
    {0, 77, 1},   {1, 76, 0.5},  {1.5, 77, 0.5},  {2, 81, 1},   {3, 77, 1},
    {4, 79, 1.5}, {5.5, 77, 0.5}, {6, 76, 1},     {7, 74, 1},
    {8, 76, 1},   {9, 79, 1},    {10, 83, 1},     {11, 79, 1},
    {12, 81, 2},  {14, 79, 0.5}, {14.5, 77, 0.5}, {15, 76, 1},
    {16, 77, 1},  {17, 81, 0.5}, {17.5, 84, 0.5}, {18, 84, 1},  {19, 81, 1},
    {20, 83, 1},  {21, 81, 0.5}, {21.5, 79, 0.5}, {22, 79, 1},  {23, 74, 1},
    {24, 76, 1},  {25, 79, 1},   {26, 84, 1.5},   {27.5, 83, 0.5},
    {28, 79, 1},  {29, 83, 1},   {30, 86, 2},
};
const std::vector<Note> bridgeTune = {
    {0, 76, 3},  {3, 72, 1},  {4, 71, 2},  {6, 67, 2},  {8, 69, 3},   {11, 72, 1}, {12, 67, 4},
    {16, 69, 2}, {18, 74, 2}, {20, 72, 3}, {23, 71, 1}, {24, 69, 2},  {26, 72, 2}, {28, 74, 3},
    {31, 71, 1},
};

enum class Voice { mallet, steel, bass, brass, flute, conga };

// Notes are made once for each voice, pitch and length: the loop repeats many.
class Notes {
 public:
  const Buf& get(Voice voice, int midi, double seconds) {
    const auto key = std::make_tuple(voice, midi, std::lround(seconds * 1000));
    auto found = made_.find(key);
    if (found != made_.end()) return found->second;
    const double hz = midiHz(midi);
    Buf note;
    switch (voice) {
      case Voice::mallet: note = mallet(hz, seconds, 0.2); break;
      case Voice::steel: note = steel(hz, seconds); break;
      case Voice::bass: note = bassNote(hz, seconds); break;
      case Voice::brass: note = brass(hz, seconds, 0.004); break;
      case Voice::flute: note = flute(hz, seconds); break;
      case Voice::conga: note = conga(hz); break;
    }
    return made_.emplace(key, std::move(note)).first->second;
  }

 private:
  std::map<std::tuple<Voice, int, long>, Buf> made_;
};

// The echo of a loop: every delay the sound comes back at `feedback` of its
// strength, and the echoes that run past the end come in at the start.
void loopedEcho(Buf& b, double delay, double feedback, double mix) {
  const size_t n = b.size(), d = static_cast<size_t>(std::lround(delay * gRate));
  Buf wet(n, 0.0);
  // Two turns round the loop settle the echoes that wrap.
  for (int turn = 0; turn < 2; ++turn)
    for (size_t i = 0; i < n; ++i) {
      const size_t from = (i + n - d) % n;
      wet[i] = b[from] + feedback * wet[from];
    }
  for (size_t i = 0; i < n; ++i) b[i] += mix * wet[i];
}

class Arrangement {
 public:
  Arrangement() : mix_(make(sections * barsPerSection * bar)), tunes_(mix_.size(), 0.0) {}

  Buf play() {
    for (int s = 0; s < sections; ++s) {
      const double start = s * barsPerSection * bar;
      const Chord* chords = s == 1 ? chorusChords : s == 2 ? bridgeChords : verseChords;
      for (int k = 0; k < barsPerSection; ++k) {
        const double t0 = start + k * bar;
        const bool lastBar = s == sections - 1 && k == barsPerSection - 1;
        if (s == 0 || s == 3) verseBar(t0, chords[k], s == 3);
        if (s == 1) chorusBar(t0, chords[k]);
        if (s == 2) bridgeBar(t0, chords[k]);
        drums(t0, s, k, lastBar);
      }
      if (s == 0 || s == 3) tune(start, verseTune, Voice::steel, 0, 0.32);
      if (s == 3) tune(start, verseTune, Voice::mallet, -12, 0.2);
      if (s == 1) tune(start, chorusTune, Voice::steel, 0, 0.34);
      if (s == 2) tune(start, bridgeTune, Voice::flute, 0, 0.3);
    }
    loopedEcho(tunes_, 0.75 * beat, 0.3, 0.3);
    for (size_t i = 0; i < mix_.size(); ++i) mix_[i] += tunes_[i];
    normalize(mix_, 0.8);
    return mix_;
  }

 private:
  void add(Voice voice, int midi, double seconds, double at, double gain) {
    addAt(mix_, notes_.get(voice, midi, seconds), at, gain, true);
  }
  void add(const Buf& sound, double at, double gain) { addAt(mix_, sound, at, gain, true); }
  int third(const Chord& c) const { return c.minor ? 3 : 4; }

  void verseBar(double t0, const Chord& c, bool again) {
    // Bass: root on 1, fifth on the "and" of 2, root on 3, octave on the "and" of 4.
    const double bassAt[] = {0, 1.5, 2, 3.5};
    const int bassStep[] = {0, 7, 0, 12};
    for (int i = 0; i < 4; ++i) add(Voice::bass, c.root + bassStep[i], 0.45, t0 + bassAt[i] * beat, 0.55);
    // Off-beat chord stabs on mallets (the calypso "skank").
    for (int i = 0; i < 4; ++i)
      for (int n : {12, 12 + third(c), 19}) add(Voice::mallet, c.root + n + 12, 0.3, t0 + (i + 0.5) * beat, 0.16);
    if (again)  // soft brass pads under the tune
      for (int n : {12, 12 + third(c), 19}) add(Voice::brass, c.root + n, bar - 0.05, t0, 0.07);
  }

  void chorusBar(double t0, const Chord& c) {
    const double bassAt[] = {0, 1, 1.5, 2, 3, 3.5};
    const int bassStep[] = {0, 12, 7, 0, 12, 7};
    for (int i = 0; i < 6; ++i) add(Voice::bass, c.root + bassStep[i], 0.3, t0 + bassAt[i] * beat, 0.5);
    for (double at : {0.5, 1.5, 2.5, 3.5})
      for (int n : {12, 12 + third(c), 19}) add(Voice::brass, c.root + n + 12, 0.16, t0 + at * beat, 0.09);
  }

  void bridgeBar(double t0, const Chord& c) {
    add(Voice::bass, c.root, 1.8 * beat, t0, 0.5);
    add(Voice::bass, c.root + 7, 1.8 * beat, t0 + 2 * beat, 0.45);
    // Marimba arpeggio in eighths over the chord.
    const int steps[] = {12, 12 + third(c), 19, 24, 19, 12 + third(c), 12, 19};
    for (int i = 0; i < 8; ++i) add(Voice::mallet, c.root + steps[i] + 12, 0.4, t0 + i * beat / 2, 0.2);
  }

  void drums(double t0, int section, int k, bool lastBar) {
    if (section == 2) {
      // Half time: a kick on 1, congas around it.
      add(kick_, t0, 0.6);
      const double congaAt[] = {0.5, 1.5, 2.5, 3, 3.5};
      const int congaNote[] = {55, 62, 55, 55, 62};
      for (int i = 0; i < 5; ++i) add(Voice::conga, congaNote[i], 0.22, t0 + congaAt[i] * beat, 0.35);
      return;
    }
    add(kick_, t0, 0.7);
    add(kick_, t0 + 2 * beat, 0.6);
    const bool claps = section != 0;
    if (claps) {
      add(kick_, t0 + 1.5 * beat, 0.35);
      add(clap_, t0 + beat, 0.4);
      add(clap_, t0 + 3 * beat, 0.4);
    }
    for (int i = 0; i < 8; ++i) {
      if (lastBar && i >= 4) break;
      add(shaker(1000 + static_cast<uint64_t>(section * 64 + k * 8 + i)), t0 + i * beat / 2, i % 2 ? 0.22 : 0.12);
    }
    if (lastBar)  // a rising conga fill in sixteenths into bar 1
      for (int i = 0; i < 8; ++i) add(Voice::conga, 52 + i, 0.22, t0 + (2 + i * 0.25) * beat, 0.3 + 0.03 * i);
  }

  void tune(double start, const std::vector<Note>& notes, Voice voice, int shift, double gain) {
    for (const Note& n : notes) {
      const double seconds = voice == Voice::flute ? n.beats * beat * 0.95 : n.beats * beat + 0.35;
      addAt(tunes_, notes_.get(voice, n.midi + shift, seconds), start + n.at * beat, gain, true);
    }
  }

  Notes notes_;
  Buf mix_, tunes_;
  const Buf kick_ = kick(), clap_ = clap(7);
};

// Turns the loop round to start where its wave crosses zero: the crossing
// with the smallest samples on either side within 20 ms of the downbeat. It
// then starts and ends at zero and still joins seamlessly.
void startAtZeroCrossing(Buf& b) {
  const long n = long(b.size()), reach = std::lround(0.02 * gRate);
  long best = 0;
  double bestSize = INFINITY;
  for (long k = -reach; k <= reach; ++k) {
    const long at = (k + n) % n, before = (at + n - 1) % n;
    if (b[size_t(before)] * b[size_t(at)] > 0) continue;
    const double size = std::max(std::fabs(b[size_t(before)]), std::fabs(b[size_t(at)]));
    if (size < bestSize) {
      bestSize = size;
      best = at;
    }
  }
  std::rotate(b.begin(), b.begin() + best, b.end());
}

}  // namespace

Buf music() {
  Buf b = Arrangement().play();
  startAtZeroCrossing(b);
  return b;
}

}  // namespace soundgen
