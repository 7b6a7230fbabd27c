/*
 * Checks which channel a sound gets, when that channel is free again, and how stopped loops fade
 * out. The plain fixture runs without sound output, so its tests judge channel numbers,
 * isPlaying() and trace events. The test without a device builds its own Audio, and the mixing
 * fixture gathers samples frame by frame.
 */
#include "engine_fixture.h"

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

class AudioTest : public EngineTest {};

TEST_F(AudioTest, AnyFreeChannelSkipsTheNumberedChannelsAndBusyOnes) {
  auto& audio = engine().audio();
  auto click = audio.loadSound("click2.wav");
  auto music = audio.loadSound("sand_and_sun_loop3.wav");
  EXPECT_EQ(audio.play(music, {.channel = 2, .loops = -1}), 2);
  // A play without a channel gets 19 although 3 to 18 are idle: the search leaves low channels to
  // callers that name one.
  EXPECT_EQ(audio.play(click), 19);
  EXPECT_EQ(audio.play(click), 20);
  // The clicks still hold 19 and 20, as no frame runs in between, so these loops fill the rest of
  // the searched range.
  for (int channel = 21; channel < engine::Audio::channelCount; ++channel) audio.play(music, {.channel = channel, .loops = -1});
  EXPECT_EQ(audio.play(click), -1) << "every free channel is taken";
  audio.stop(25);
  EXPECT_EQ(audio.play(click), 25);
}

TEST_F(AudioTest, OneShotSoundsFreeTheirChannelWhenDoneAndLoopsPlayUntilStopped) {
  auto& audio = engine().audio();
  auto click = audio.loadSound("click2.wav");
  auto music = audio.loadSound("sand_and_sun_loop3.wav");
  audio.play(click, {.channel = 9});
  audio.play(music, {.channel = 5, .loops = -1});
  runFrames(30 * 20);
  EXPECT_FALSE(audio.isPlaying(9));
  EXPECT_TRUE(audio.isPlaying(5));
  audio.stop(5);
  EXPECT_FALSE(audio.isPlaying(5));

  const auto& events = engine().trace().events();
  ASSERT_GE(events.size(), 3u);
  EXPECT_EQ(events[0]["ev"], "sound");
  EXPECT_EQ(events[0]["channel"], 9);
  EXPECT_EQ(events[0]["file"], "click2.wav");
  EXPECT_EQ(events[0]["loops"], 0);
  EXPECT_EQ(events[1]["loops"], -1);
  EXPECT_EQ(events.back()["ev"], "stop");
  EXPECT_EQ(events.back()["channel"], 5);
}

TEST(AudioWithoutDevice, PlaysSilentlyWithoutReadingOrMixingSamples) {
  const char* before = std::getenv("SDL_AUDIODRIVER");
  // A later setenv may invalidate the pointer from getenv, so the value is copied here; afterwards
  // the pointer only tells unset from empty.
  const std::string kept = before ? before : "";
  ::setenv("SDL_AUDIODRIVER", "none", 1);
  engine::Trace trace;
  trace.keepInMemory(true);
  const engine::Clock clock;
  engine::Audio audio(trace, engine::Log("test"), clock, WENDRILL_TEST_RESOURCE_DIR, engine::SoundOutput::device);
  if (before) ::setenv("SDL_AUDIODRIVER", kept.c_str(), 1);
  else ::unsetenv("SDL_AUDIODRIVER");

  ASSERT_FALSE(audio.hasDevice());
  const auto music = audio.loadSound("sand_and_sun_loop3.wav");
  EXPECT_GT(music->lengthMs, 60000);
  EXPECT_FALSE(music->samples || music->streamed);
  EXPECT_EQ(audio.play(music, {.channel = 5, .loops = -1}), 5);
  EXPECT_TRUE(audio.isPlaying(5));
  EXPECT_TRUE(audio.mixFrame().empty());
  EXPECT_EQ(trace.events().size(), 1u);
}

}  // namespace

namespace {

// An engine that mixes its sound as the desktop game and `--audio-out` do.
class MixedAudioTest : public EngineTest {
 protected:
  MixedAudioTest() : EngineTest(engine::SoundOutput::mix) {}
  std::vector<int> mixFrames(int count) {
    std::vector<int> out;
    for (int i = 0; i < count; ++i) {
      engine().runFrame();
      const auto frame = engine().audio().mixFrame();
      out.insert(out.end(), frame.begin(), frame.end());
    }
    return out;
  }
};

TEST_F(MixedAudioTest, EveryFlapLoopStoppedOnReleaseFadesOutInsteadOfEndingInAStep) {
  // Short taps of one to seven frames stop the loop all over its length.
  auto& audio = engine().audio();
  const auto flap = audio.loadSound("flappingwings1high4_wav.wav");
  ASSERT_TRUE(flap->samples);
  for (int tap = 0; tap < 40; ++tap) {
    SCOPED_TRACE("tap " + std::to_string(tap));
    audio.play(flap, {.channel = 1, .loops = -1});
    // The product comes first, so the taps last 1, 6, 4, 2, 7, 5 and 3 frames, then repeat.
    mixFrames(1 + tap * 5 % 7);
    audio.stop(1);
    const std::vector<int> released = mixFrames(2);
    // The last sound before the silence (none when the loop was stopped
    // between two wing beats), and the silence after the fade.
    const auto lastSound = std::find_if(released.rbegin(), released.rend(), [](int s) { return s != 0; });
    if (lastSound == released.rend()) continue;
    EXPECT_LT(std::abs(*lastSound), 328) << "ends in a step above -40 dBFS";
    // The distance counts samples up to and including the last nonzero one: at index 9 it is 10.
    // The bound allows for the fade plus the limiter's lookahead.
    EXPECT_LE(released.rend() - lastSound, engine::Mixer::fadeSamples + engine::Limiter::lookahead);
  }
}

}  // namespace
