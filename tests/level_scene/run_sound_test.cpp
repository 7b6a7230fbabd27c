// The sound of whole runs as `wendrill-headless --audio-out` writes it.
#include "support/run_command.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Starts at the highest byte and shifts down to the lowest: 22 56 00 00 (hex) gives 0x5622, or
// 22050. The cast to an unsigned byte keeps values from 0x80 up from being sign-extended. Nothing
// checks the range, so at + size must lie within bytes.
std::uint32_t littleEndian(const std::string& bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = (value << 8) | std::uint8_t(bytes[at + std::size_t(i)]);
  return value;
}

TEST(RunSound, ALevel9RunWithMusicComesOutAsAWavOfAFramesSoundPerFrameThatPeaksBelowMinusOneDbfs) {
  TempFolder folder("wendrill-run-sound");
  const fs::path docs = folder.path() / "docs";
  fs::create_directories(docs);
  // Each unnamed stream closes at the end of its statement, so the files are complete before the
  // program reads them.
  std::ofstream(docs / "unlockedlevel.txt") << "13";
  std::ofstream(docs / "musicOn.txt") << "1";
  std::ofstream(docs / "gameType.txt") << "1";
  // Play, then level 9 in the level select; the autopilot flies it to the end.
  std::ofstream(folder.path() / "menu.txt") << "10 tap 155 172\n20 tap 128 244\n";
  // Must leave time for the whole flight, since the trace is searched for gameOver at the end.
  const long lastFrame = 1900;
  const fs::path wav = folder.path() / "run.wav";
  const CommandResult run = runCommand(std::string(WENDRILL_HEADLESS_BIN) + " --documents " + quoted(docs.string()) +
                                       " --scene mainmenu --script " + quoted((folder.path() / "menu.txt").string()) +
                                       " --autopilot --frames " + std::to_string(lastFrame) + " --audio-out " +
                                       quoted(wav.string()) + " --trace " + quoted((folder.path() / "trace").string()));
  ASSERT_EQ(run.status, 0) << run.output;
  std::ifstream in(wav, std::ios::binary);
  const std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());

  // Stops the test here if the header is incomplete, because the fixed offsets that follow are
  // read unchecked.
  ASSERT_GE(bytes.size(), 44u);
  EXPECT_EQ(bytes.substr(0, 4), "RIFF");
  EXPECT_EQ(bytes.substr(8, 8), "WAVEfmt ");
  EXPECT_EQ(littleEndian(bytes, 20, 2), 1u) << "PCM";
  EXPECT_EQ(littleEndian(bytes, 22, 2), 1u) << "mono";
  EXPECT_EQ(littleEndian(bytes, 24, 4), 22050u);
  EXPECT_EQ(littleEndian(bytes, 34, 2), 16u);
  EXPECT_EQ(bytes.substr(36, 4), "data");
  // Frames 0 to 1900 make 1901, and 22050 samples a second at 30 frames a second are 735 a frame:
  // 1397235 samples, or 2794470 bytes of 16-bit sound.
  const std::size_t samples = std::size_t(lastFrame + 1) * 735;
  EXPECT_EQ(littleEndian(bytes, 40, 4), samples * 2);
  ASSERT_EQ(bytes.size(), 44 + samples * 2);

  // The booms over the music sum past full scale unless the mix makes room.
  int peak = 0;
  // Widening to int before abs matters for -32768, whose positive value does not fit in 16 bits.
  for (std::size_t i = 0; i < samples; ++i) peak = std::max(peak, std::abs(int(std::int16_t(littleEndian(bytes, 44 + 2 * i, 2)))));
  // -1 dB is a factor of about 0.891, so the highest peak allowed is 29204.
  EXPECT_LE(peak, int(32768 * std::pow(10.0, -1.0 / 20)));
  // The run itself: the level was flown with music and booms.
  std::ifstream traceFile(folder.path() / "trace");
  const std::string trace((std::istreambuf_iterator<char>(traceFile)), std::istreambuf_iterator<char>());
  // Without these checks a run that never reached the level, or played no music or booms, could
  // pass the peak test by being quiet.
  EXPECT_NE(trace.find("\"file\":\"sand_and_sun_loop3.wav\""), std::string::npos);
  EXPECT_NE(trace.find("\"file\":\"cannonBoom.wav\""), std::string::npos);
  EXPECT_NE(trace.find("gameOver"), std::string::npos);
}

}  // namespace
