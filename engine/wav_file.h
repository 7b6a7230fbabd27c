#pragma once

#include "engine/mixer.h"

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace engine {

// What the header of a WAV file tells of its sound, without decoding it.
struct WavHeader {
  int encoding = 0;  // 1 for PCM
  int rate = 0;
  int channels = 0;
  int bitsPerSample = 0;
  std::size_t dataStart = 0;  // where the samples start in the file
  std::uint32_t dataBytes = 0;

  double lengthMs() const;
};

// The header of the WAV in `bytes`: its "fmt " chunk and the size of its
// "data" chunk; nothing when they are missing or make no sound.
std::optional<WavHeader> readWavHeader(std::string_view bytes);
// The same from the first bytes of a file of `fileSize` bytes; nothing too
// when its data chunk starts beyond them.
std::optional<WavHeader> readWavHeader(std::string_view start, std::size_t fileSize);

// Whether the samples in the file are those of the mix (mono, 16-bit,
// 22,050 Hz, in the machine's byte order), to be used as they are.
bool inMixFormat(const WavHeader& header);

// The sound of the WAV in `bytes` at the mixer's format (mono, 16-bit,
// 22,050 Hz): its samples as they are when it comes in that format, else
// decoded and converted by SDL; nothing when SDL cannot read it.
std::optional<SoundSamples> decodeWav(const std::string& bytes);

}  // namespace engine
