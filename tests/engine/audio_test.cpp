/*
 * Checks how engine::Audio hands out channels and when it takes them back. The clock moves only
 * when a test calls runFrames, and the trace kept by the fixture shows which sounds were started
 * and stopped.
 */
#include "engine_fixture.h"

namespace {

class AudioTest : public EngineTest {};

TEST_F(AudioTest, AnyFreeChannelSkipsTheNumberedChannelsAndBusyOnes) {
  auto& audio = engine().audio();
  auto click = audio.loadSound("click2.wav");
  auto music = audio.loadSound("sand_and_sun_loop3.wav");
  EXPECT_EQ(audio.play(music, {.channel = 2, .loops = -1}), 2);
  // With no channel given the search starts at 19, although lower ones such as 0 are idle.
  EXPECT_EQ(audio.play(click), 19);
  EXPECT_EQ(audio.play(click), 20);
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
  // 600 frames are 20 seconds at 30 frames a second, long enough for the click to end.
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

}  // namespace
