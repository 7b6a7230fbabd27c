// The sounds as a player hears them: integrated loudness (EBU R128) of every
// generated sound, the effects within 3 LU of one target, the music a few LU
// below them, the loss jingle no louder than the win jingle; the boom and the
// boos heard above the bass; and no click inside the coin ding.
#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

#include "tools/common/loudness.h"
#include "tools/common/manifest.h"
#include "tools/common/spectrum.h"

namespace {

namespace fs = std::filesystem;
using wendrill_tools::ManifestEntry;

struct Sound {
  std::vector<double> samples;
  int rate = 0;
};

Sound loadSound(const std::string& name) {
  SDL_AudioSpec spec;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  Sound sound;
  if (!SDL_LoadWAV((fs::path(WENDRILL_TEST_RESOURCE_DIR) / name).c_str(), &spec, &buffer, &length)) return sound;
  const auto* samples = reinterpret_cast<const Sint16*>(buffer);
  for (Uint32 i = 0; i < length / 2; ++i) sound.samples.push_back(samples[i] / 32768.0);
  sound.rate = spec.freq;
  SDL_FreeWAV(buffer);
  return sound;
}

std::vector<ManifestEntry> sounds() {
  std::vector<ManifestEntry> found;
  for (const auto& e : wendrill_tools::readManifest((fs::path(WENDRILL_SOURCE_DIR) / "assets" / "manifest.txt").string()))
    if (e.kind == "sound") found.push_back(e);
  return found;
}

TEST(Loudness, EffectsShareOneTargetAndTheMusicPlaysAFewLuBelow) {
  const double target = wendrill_tools::effectsLoudness;
  std::map<std::string, double> lufs;
  std::string table;
  int musicFiles = 0;
  for (const ManifestEntry& e : sounds()) {
    const Sound sound = loadSound(e.name);
    ASSERT_FALSE(sound.samples.empty()) << e.name;
    const double measured = wendrill_tools::integratedLoudness(sound.samples, sound.rate, e.hasTag("loop"));
    lufs[e.name] = measured;
    char line[96];
    std::snprintf(line, sizeof line, "\n  %-30s %6.1f LUFS", e.name.c_str(), measured);
    table += line;
    if (e.hasTag("music")) {
      ++musicFiles;
      EXPECT_GE(target - measured, 2.0) << e.name << ": the music sits a few LU below the effects";
      EXPECT_LE(target - measured, 6.0) << e.name << ": the music sits a few LU below the effects";
    } else {
      EXPECT_NEAR(measured, target, 3.0) << e.name;
    }
  }
  EXPECT_EQ(musicFiles, 1);
  ASSERT_TRUE(lufs.count("tada.wav") && lufs.count("youlose.wav"));
  EXPECT_LE(lufs["youlose.wav"], lufs["tada.wav"]) << "the loss jingle is louder than the win jingle";
  std::printf("Integrated loudness (target %.1f LUFS for the effects):%s\n", target, table.c_str());
}

// Heard on small speakers too: the boom has its body in the low mids, not
// only below them, and the boos are voices with formants, not a hum.
TEST(Loudness, TheBoomAndTheBoosKeepEnoughOfTheirEnergyAboveTheBass) {
  struct Case {
    const char* file;
    double hz;
    double leastShare;
  };
  for (const Case& c : {Case{"cannonBoom.wav", 200, 0.25}, Case{"boo001.wav", 500, 0.2}, Case{"boo02.wav", 500, 0.2}}) {
    const Sound sound = loadSound(c.file);
    ASSERT_FALSE(sound.samples.empty()) << c.file;
    EXPECT_GE(wendrill_tools::energyShareAbove(sound.samples, sound.rate, c.hz), c.leastShare)
        << c.file << " above " << c.hz << " Hz";
  }
  // The measure itself: a 100 Hz hum has nothing above 200 Hz, a 1 kHz tone all.
  std::vector<double> hum, tone;
  for (int i = 0; i < 22050; ++i) {
    hum.push_back(std::sin(2 * M_PI * 100 * i / 22050));
    tone.push_back(std::sin(2 * M_PI * 1000 * i / 22050));
  }
  EXPECT_LT(wendrill_tools::energyShareAbove(hum, 22050, 200), 0.01);
  EXPECT_GT(wendrill_tools::energyShareAbove(tone, 22050, 200), 0.99);
}

// A click is one step between samples far larger than every step around it.
// Returns the worst ratio of a step to the largest step within 2 ms on either
// side (the step's own neighbours left out).
double worstStepRatio(const std::vector<double>& s, int rate) {
  const int reach = rate / 500;
  std::vector<double> step(s.size(), 0.0);
  for (size_t i = 1; i < s.size(); ++i) step[i] = std::fabs(s[i] - s[i - 1]);
  double worst = 0;
  for (size_t i = reach + 2; i + reach + 2 < s.size(); ++i) {
    double around = 1.0 / 32768;
    for (int d = 2; d <= reach; ++d) around = std::max({around, step[i - d], step[i + d]});
    worst = std::max(worst, step[i] / around);
  }
  return worst;
}

TEST(Loudness, TheCoinDingsRingWithoutAClick) {
  const Sound coin = loadSound("coinding4_wav.wav");
  ASSERT_FALSE(coin.samples.empty());
  EXPECT_LT(worstStepRatio(coin.samples, coin.rate), 2.0);
  // The measure itself: a sine that jumps in phase clicks.
  std::vector<double> jump;
  for (int i = 0; i < 2000; ++i) jump.push_back(0.5 * std::sin(2 * M_PI * 1318.5 * i / 22050 + (i >= 1000 ? 2.5 : 0)));
  EXPECT_GT(worstStepRatio(jump, 22050), 2.0);
}

}  // namespace
