// wendrill_soundgen: synthesizes every sound of assets/manifest.txt as a
// 16-bit mono WAV at the manifest's rate (22,050 Hz), each brought to its
// integrated loudness (EBU R128): the effects to one target, the music
// (tagged "music") a few LU below it.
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
#include <string>

#include "common/generator_args.h"
#include "common/loudness.h"
#include "common/manifest.h"
#include "effects.h"
#include "music.h"

namespace {

using soundgen::Buf;
using soundgen::gRate;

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

// Peaks above `ceiling` x 0.8 are rounded off smoothly, never past `ceiling`.
void softLimit(Buf& b, double ceiling) {
  const double knee = 0.8 * ceiling, room = ceiling - knee;
  for (double& v : b) {
    const double a = std::fabs(v);
    if (a > knee) v = std::copysign(knee + room * std::tanh((a - knee) / room), v);
  }
}

// Brings a sound to `target` LUFS, limiting the peaks that the gain raises.
void fitLoudness(Buf& b, double target, bool loop) {
  for (int pass = 0; pass < 6; ++pass) {
    const double now = wendrill_tools::integratedLoudness(b, gRate, loop);
    if (!std::isfinite(now) || std::fabs(now - target) < 0.05) return;
    const double gain = std::pow(10.0, (target - now) / 20);
    for (double& v : b) v *= gain;
    softLimit(b, 0.97);
  }
}

struct Sound {
  std::function<Buf()> make;
  double loudness;  // LU from the effects' target
};

}  // namespace

int main(int argc, char** argv) {
  const auto args = wendrill_tools::parseGeneratorArgs(argc, argv);
  if (!args) return 2;
  using namespace soundgen;
  // The effects sit within a few tenths of an LU of the target, those heard
  // over and over a little lower; the loss jingle stays below the win jingle.
  const double music = wendrill_tools::musicBelowEffects;
  const std::map<std::string, Sound> sounds = {
      {"click2.wav", {click, -2.5}},
      {"flappingwings1high4_wav.wav", {flapLoop, -2}},
      {"birdchompx_wav.wav", {chomp, 0}},
      {"whoosh1.wav", {whoosh, -1}},
      {"boo001.wav", {boo1, 0}},
      {"boo02.wav", {boo2, 0}},
      {"applause1.wav", {applause1, 0}},
      {"crowdcheer.wav", {cheer, 0}},
      {"levelup4x_wav.wav", {levelUp, 0}},
      {"poofSound.wav", {poof, 0}},
      {"cannonBoom.wav", {boom, 1}},
      {"coinding4_wav.wav", {coinLoop, -1.5}},
      {"tada.wav", {tada, 0}},
      {"youlose.wav", {youLose, -1}},
      {"speedsound1.wav", {speedZip, 0}},
      {"sand_and_sun_loop3.wav", {soundgen::music, -music}},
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
      Buf b = it->second.make();
      fitLoudness(b, wendrill_tools::effectsLoudness + it->second.loudness, e.hasTag("loop"));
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
