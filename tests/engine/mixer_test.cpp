#include "engine/mixer.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <memory>
#include <vector>

namespace {

using engine::Mixer;

// A sine of `seconds`, faded in over its first 2 ms as the game's sounds start.
std::shared_ptr<const engine::SoundSamples> sine(double amplitude, double hz, double seconds) {
  auto samples = std::make_shared<engine::SoundSamples>(std::size_t(seconds * Mixer::sampleRate));
  for (std::size_t i = 0; i < samples->size(); ++i)
    (*samples)[i] = std::int16_t(std::lround(32767 * amplitude * std::min(1.0, i / 44.0) *
                                             std::sin(2 * M_PI * hz * double(i) / Mixer::sampleRate)));
  return samples;
}

std::vector<int> mix(Mixer& mixer, int frames) {
  std::vector<int> out;
  for (int i = 0; i < frames; ++i) {
    const Mixer::Frame& frame = mixer.mixFrame();
    out.insert(out.end(), frame.begin(), frame.end());
  }
  return out;
}

int largestStep(const std::vector<int>& samples) {
  int largest = 0;
  for (std::size_t i = 1; i < samples.size(); ++i) largest = std::max(largest, std::abs(samples[i] - samples[i - 1]));
  return largest;
}

int peak(const std::vector<int>& samples) {
  int most = 0;
  for (int s : samples) most = std::max(most, std::abs(s));
  return most;
}

TEST(Mixer, AStoppedOrReplacedChannelFadesOutWithinAFewMillisecondsInsteadOfStepping) {
  // 400 Hz at half scale: at the start of frame 10 the tone stands at 87 % of
  // its amplitude, so a cut there would step by some 14,000.
  const auto tone = sine(0.5, 400, 2);
  Mixer alone(2);
  alone.play(0, tone, -1);
  const int toneStep = largestStep(mix(alone, 20));

  struct Case {
    const char* what;
    bool replace;
  };
  for (const Case c : {Case{"stopped", false}, Case{"replaced", true}}) {
    SCOPED_TRACE(c.what);
    Mixer mixer(2);
    mixer.play(0, tone, -1);
    std::vector<int> out = mix(mixer, 10);
    if (c.replace) mixer.play(0, tone, -1);
    else mixer.stop(0);
    const std::vector<int> after = mix(mixer, 2);
    out.insert(out.end(), after.begin(), after.end());
    // Old and new sound overlap during the fade, each at most at its own step.
    EXPECT_LE(largestStep(out), (c.replace ? 2 : 1) * toneStep + 2);
    if (!c.replace) {
      const auto silentFrom = after.begin() + Mixer::fadeSamples + engine::Limiter::lookahead;
      EXPECT_TRUE(std::all_of(silentFrom, after.end(), [](int s) { return s == 0; })) << "still sounding after the fade";
      EXPECT_FALSE(mixer.isSounding(0));
    }
  }
}

TEST(Mixer, SoundsPlayTheirLoopsAndEndWithoutAFade) {
  // 0.1 s played three times, then silence; the limiter delays everything alike.
  const auto tone = sine(0.5, 400, 0.1);
  Mixer mixer(2);
  mixer.play(1, tone, 2);
  const std::vector<int> out = mix(mixer, 12);
  const std::size_t delay = engine::Limiter::lookahead - 1, length = tone->size();
  for (std::size_t i = 0; i < 3 * length; ++i) ASSERT_EQ(out[delay + i], (*tone)[i % length]) << i;
  EXPECT_TRUE(std::all_of(out.begin() + std::ptrdiff_t(delay + 3 * length), out.end(), [](int s) { return s == 0; }));
  EXPECT_FALSE(mixer.isSounding(1));
}

TEST(Mixer, TheLimiterHoldsLoudSumsUnderMinusOneDbfsAndLeavesQuietOnesAlone) {
  const int minusOneDb = int(32768 * std::pow(10.0, -1.0 / 20));
  // Four tones near full scale at once: without the limiter the sum reaches
  // three times full scale.
  Mixer loud(4);
  for (int channel = 0; channel < 4; ++channel) loud.play(channel, sine(0.9, 300 + 110 * channel, 1), 0);
  const std::vector<int> limited = mix(loud, 40);
  EXPECT_LE(peak(limited), minusOneDb);
  EXPECT_GT(peak(limited), minusOneDb * 9 / 10) << "turned down far more than needed";
  // The gain comes back: a quiet tone after the loud ones plays at its level.
  loud.play(0, sine(0.3, 500, 1), 0);
  const std::vector<int> later = mix(loud, 30);
  EXPECT_GE(peak({later.end() - 3000, later.end()}), int(0.3 * 32767) - 2);
}

}  // namespace
