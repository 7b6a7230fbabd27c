/*
 * Builds WAV files byte by byte in memory and checks the length and samples the engine reads from
 * them. The small builders nest: numbers become little-endian bytes, bytes become chunks, and
 * chunks become a file, so a test can reorder, drop or cut pieces. The tests go from the header
 * alone, through a header read from only the start of a file, to decoded samples and finally to
 * sounds loaded by Audio with and without a mix.
 */
#include "engine/wav_file.h"

#include "engine/audio.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>

namespace {

// Lowest byte first: 22050 is 0x5622, so with size 2 it gives the bytes 0x22 and 0x56.
std::string littleEndian(std::uint32_t value, int size) {
  std::string bytes;
  for (int i = 0; i < size; ++i) bytes += char((value >> (8 * i)) & 0xff);
  return bytes;
}

// The size field leaves out the padding byte that follows an odd body: "abc" is stored with size 3
// but takes 8 + 3 + 1 = 12 bytes.
std::string chunk(const std::string& id, const std::string& body) {
  return id + littleEndian(std::uint32_t(body.size()), 4) + body + (body.size() % 2 ? std::string(1, '\0') : "");
}

// For 22050 Hz, mono, 16 bits the derived fields are 44100 bytes a second and 2 bytes a frame.
std::string format(int rate, int channels, int bits) {
  return chunk("fmt ", littleEndian(1, 2) + littleEndian(std::uint32_t(channels), 2) + littleEndian(std::uint32_t(rate), 4) +
                           littleEndian(std::uint32_t(rate * channels * bits / 8), 4) +
                           littleEndian(std::uint32_t(channels * bits / 8), 2) + littleEndian(std::uint32_t(bits), 2));
}

// The RIFF size counts "WAVE" and the chunks, but not the eight bytes before them.
std::string wav(const std::string& chunks) { return "RIFF" + littleEndian(std::uint32_t(4 + chunks.size()), 4) + "WAVE" + chunks; }

TEST(WavFile, TheLengthComesFromTheHeaderWhateverComesBeforeTheData) {
  // 44100 bytes last one second as mono 16-bit at 22050 Hz, but half a second as stereo 8-bit at
  // 44100 Hz, which uses 88200 bytes a second. In the file cut short, 44 header bytes are followed
  // by 2205 samples, so 100 ms count although the data chunk still claims a full second.
  const std::string second(22050 * 2, '\0');
  struct Case {
    const char* what;
    std::string bytes;
    std::optional<double> lengthMs;
  };
  const Case cases[] = {
      {"mono 16-bit", wav(format(22050, 1, 16) + chunk("data", second)), 1000},
      {"stereo 8-bit at 44,100 Hz", wav(format(44100, 2, 8) + chunk("data", second)), 500},
      {"an odd-sized chunk before the data", wav(chunk("LIST", "abc") + format(22050, 1, 16) + chunk("data", second)), 1000},
      {"data cut short by the end of the file", wav(format(22050, 1, 16) + chunk("data", second)).substr(0, 44 + 2205 * 2),
       100},
      {"no format before the data", wav(chunk("data", second) + format(22050, 1, 16)), std::nullopt},
      {"a format that makes no sound", wav(format(0, 1, 16) + chunk("data", second)), std::nullopt},
      {"no data", wav(format(22050, 1, 16)), std::nullopt},
      {"not a WAV", "RIFX" + littleEndian(4, 4) + "WAVE", std::nullopt},
      {"nothing", "", std::nullopt},
  };
  for (const Case& c : cases) {
    const auto header = engine::readWavHeader(c.bytes);
    ASSERT_EQ(header.has_value(), c.lengthMs.has_value()) << c.what;
    if (header) {
      EXPECT_DOUBLE_EQ(header->lengthMs(), *c.lengthMs) << c.what;
    }
  }
}

TEST(WavFile, TheStartOfAFileTellsTheLengthWhenItHoldsTheChunksBeforeTheData) {
  const std::string file = wav(chunk("LIST", "abc") + format(22050, 1, 16) + chunk("data", std::string(22050 * 2, '\0')));
  // Skips the chunk's id and size, so this is the offset of the first sample.
  const std::size_t dataAt = file.find("data") + 8;
  const auto header = engine::readWavHeader(std::string_view(file).substr(0, dataAt), file.size());
  ASSERT_TRUE(header);
  EXPECT_DOUBLE_EQ(header->lengthMs(), 1000);
  // The data chunk still claims a second, but the file size given leaves room for only 2205
  // samples.
  const auto cutShort = engine::readWavHeader(std::string_view(file).substr(0, dataAt), dataAt + 2205 * 2);
  ASSERT_TRUE(cutShort);
  EXPECT_DOUBLE_EQ(cutShort->lengthMs(), 100);
  // Nine bytes less removes the whole data chunk header and the last byte of the format chunk.
  EXPECT_FALSE(engine::readWavHeader(std::string_view(file).substr(0, dataAt - 9), file.size()));
}

TEST(WavFile, ASoundDecodesToTheMixersFormatAsItIsOrConverted) {
  std::string own;
  // The values run from -15000 to 14003, so both signs are covered and none overflows 16 bits.
  for (int i = 0; i < 300; ++i) own += littleEndian(std::uint32_t(std::uint16_t(std::int16_t(i * 97 - 15000))), 2);
  const auto same = engine::decodeWav(wav(chunk("LIST", "x") + format(22050, 1, 16) + chunk("data", own)));
  ASSERT_TRUE(same);
  ASSERT_EQ(same->size(), 300u);
  for (int i = 0; i < 300; ++i) ASSERT_EQ((*same)[std::size_t(i)], i * 97 - 15000) << i;

  // A tenth of a second of stereo at 44,100 Hz: half as many samples, one channel.
  std::string data;
  for (int i = 0; i < 2 * 4410; ++i) data += littleEndian(1000, 2);
  const auto samples = engine::decodeWav(wav(format(44100, 2, 16) + chunk("data", data)));
  ASSERT_TRUE(samples);
  EXPECT_NEAR(double(samples->size()), 2205, 2);
  // Taken from the middle, away from the ends, where a rate conversion is least exact.
  EXPECT_NEAR((*samples)[samples->size() / 2], 1000, 20);
  EXPECT_FALSE(engine::decodeWav("not a sound"));
}

// A sound's length comes from the start of its file, and the mix's samples
// are read straight from the file or decoded: a header longer than that start,
// or a sound in another format, must change neither the length nor the samples.
TEST(WavFile, ASoundHasItsLengthAndSamplesWithOrWithoutAMixer) {
  // The process id keeps test runs going on at the same time out of each other's folder.
  const std::filesystem::path dir = std::filesystem::temp_directory_path() / ("wav_length_" + std::to_string(::getpid()));
  std::filesystem::create_directories(dir);
  // Two bytes of 1 make the 16-bit sample 0x0101, which is 257, the value the stereo file uses
  // too.
  const std::string second(22050 * 2, '\1');
  std::string stereo;
  for (int i = 0; i < 44100 * 2; ++i) stereo += littleEndian(257, 2);
  struct Case {
    const char* file;
    std::string bytes;
    double lengthMs;
    std::size_t samples;
    bool asInFile;  // in the mix's format: the file's samples exactly
  };
  const Case cases[] = {
      {"plain.wav", wav(format(22050, 1, 16) + chunk("data", second)), 1000, 22050, true},
      {"long_header.wav", wav(chunk("LIST", std::string(10000, 'x')) + format(22050, 1, 16) + chunk("data", second + second)),
       2000, 44100, true},
      {"stereo.wav", wav(format(44100, 2, 16) + chunk("data", stereo)), 1000, 22050, false},
  };
  for (const Case& c : cases) std::ofstream(dir / c.file, std::ios::binary) << c.bytes;
  engine::Trace trace;
  const engine::Clock clock;
  for (const auto output : {engine::SoundOutput::none, engine::SoundOutput::mix}) {
    engine::Audio audio(trace, engine::Log("test"), clock, dir, output);
    for (const Case& c : cases) {
      const engine::SoundHandle sound = audio.loadSound(c.file);
      EXPECT_DOUBLE_EQ(sound->lengthMs, c.lengthMs) << c.file;
      // Without a mix no samples are held, yet the length checked above must be the same.
      ASSERT_EQ(sound->samples != nullptr, output == engine::SoundOutput::mix) << c.file;
      if (!sound->samples) continue;
      EXPECT_NEAR(double(sound->samples->size()), double(c.samples), 2) << c.file;
      // A converted sound may differ at its very start, so the first sample is compared exactly
      // only where no conversion takes place.
      if (c.asInFile) {
        EXPECT_EQ(sound->samples->front(), 257) << c.file;
      }
      EXPECT_NEAR(sound->samples->at(sound->samples->size() / 2), 257, 2) << c.file;
    }
  }
  std::filesystem::remove_all(dir);
}

}  // namespace
