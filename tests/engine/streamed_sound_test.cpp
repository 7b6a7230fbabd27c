#include "engine/audio.h"
#include "engine/wav_writer.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <filesystem>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

// Longer than two read-ahead windows, and no whole number of frames, so that
// loops wrap and windows refill in the middle of frames.
constexpr std::size_t soundLength = 2 * engine::StreamWindow::size + 1815;
// Below the sound's length: it is streamed. The largest: it is held whole.
constexpr std::size_t streamAll = 1000;
constexpr std::size_t holdAll = std::numeric_limits<std::size_t>::max();
constexpr std::size_t wavHeaderBytes = 44;

// Samples unlike any shifted copy of themselves, so that a sample read from
// the wrong place in the file changes the mix.
std::vector<std::int16_t> distinctSamples(std::size_t count) {
  std::vector<std::int16_t> samples(count);
  for (std::size_t i = 0; i < count; ++i) samples[i] = std::int16_t(int(i * 7919 % 16001) - 8000);
  return samples;
}

// Where two mixes of the same length first differ; their length when nowhere.
std::size_t firstDifference(const std::vector<int>& a, const std::vector<int>& b) {
  return std::size_t(std::mismatch(a.begin(), a.end(), b.begin()).first - a.begin());
}

class StreamedSoundTest : public ::testing::Test {
 protected:
  void writeSound(const std::string& file, const std::vector<std::int16_t>& samples) {
    engine::WavWriter writer(folder_.path() / file, engine::Audio::sampleRate);
    writer.append(samples);
    writer.finish();
    ASSERT_TRUE(writer.good());
  }

  std::unique_ptr<engine::Audio> mixingAudio(std::size_t streamedAbove) {
    return std::make_unique<engine::Audio>(trace_, engine::Log("test"), clock_, folder_.path(),
                                           engine::SoundOutput::mix, streamedAbove);
  }

  static void mixFrames(engine::Audio& audio, int count, std::vector<int>& into) {
    for (int i = 0; i < count; ++i) {
      const auto frame = audio.mixFrame();
      into.insert(into.end(), frame.begin(), frame.end());
    }
  }

  TempFolder folder_;
  engine::Trace trace_;
  const engine::Clock clock_;
};

TEST_F(StreamedSoundTest, MixesTheSameSamplesAsTheSoundHeldWholeWithSeveralVoicesOfIt) {
  writeSound("music.wav", distinctSamples(soundLength));
  std::vector<int> mixes[2];
  for (const std::size_t streamedAbove : {holdAll, streamAll}) {
    const bool streamed = streamedAbove == streamAll;
    SCOPED_TRACE(streamed ? "streamed" : "held whole");
    const auto audio = mixingAudio(streamedAbove);
    const engine::SoundHandle music = audio->loadSound("music.wav");
    ASSERT_EQ(music->streamed != nullptr, streamed);
    ASSERT_EQ(music->samples != nullptr, !streamed);
    std::vector<int>& mix = mixes[streamed];
    // Looped on channel 5, joined by a play-once on channel 7, then restarted
    // on 5 while its first voice fades out: three voices in different places
    // of the file, over several loops and window refills.
    audio->play(music, {.channel = 5, .loops = -1});
    mixFrames(*audio, 3, mix);
    audio->play(music, {.channel = 7});
    mixFrames(*audio, 5, mix);
    audio->play(music, {.channel = 5, .loops = -1});
    mixFrames(*audio, 40, mix);
    audio->stop(5);
    mixFrames(*audio, 2, mix);
  }
  ASSERT_EQ(mixes[0].size(), mixes[1].size());
  EXPECT_TRUE(std::any_of(mixes[0].begin(), mixes[0].end(), [](int s) { return s != 0; }));
  EXPECT_EQ(firstDifference(mixes[1], mixes[0]), mixes[0].size());
}

TEST_F(StreamedSoundTest, AFileCutShortAfterLoadingPlaysSilenceForWhatIsGoneAndSaysSoOnce) {
  for (const std::size_t kept : {std::size_t(3000), std::size_t(0)}) {
    SCOPED_TRACE("samples kept: " + std::to_string(kept));
    std::vector<std::int16_t> samples = distinctSamples(soundLength);
    writeSound("music.wav", samples);
    std::fill(samples.begin() + std::ptrdiff_t(kept), samples.end(), 0);
    writeSound("what_is_left.wav", samples);

    const auto streaming = mixingAudio(streamAll);
    const engine::SoundHandle music = streaming->loadSound("music.wav");
    ASSERT_TRUE(music->streamed);
    streaming->play(music, {.channel = 5, .loops = -1});
    std::filesystem::resize_file(folder_.path() / "music.wav", wavHeaderBytes + kept * sizeof(std::int16_t));
    std::vector<int> mix;
    testing::internal::CaptureStderr();
    mixFrames(*streaming, 40, mix);
    const std::string log = testing::internal::GetCapturedStderr();

    const auto holding = mixingAudio(holdAll);
    holding->play(holding->loadSound("what_is_left.wav"), {.channel = 5, .loops = -1});
    std::vector<int> expected;
    mixFrames(*holding, 40, expected);
    ASSERT_EQ(mix.size(), expected.size());
    EXPECT_EQ(firstDifference(mix, expected), mix.size());
    const std::string told = "cannot read all of sound " + (folder_.path() / "music.wav").string();
    EXPECT_NE(log.find(told), std::string::npos) << log;
    EXPECT_EQ(log.find(told), log.rfind(told)) << "told more than once: " << log;
  }
}

}  // namespace
