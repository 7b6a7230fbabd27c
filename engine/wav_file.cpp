/*
 * Finds the sound data in a RIFF/WAVE file by walking its chunks, and turns it into samples for
 * the mixer. Both forms of readWavHeader end in one scan, which takes the format from "fmt " and
 * stops at "data"; lengthMs works from the header alone. decodeWav uses the same header to choose
 * its path: samples already in the mix's format are copied straight out, and everything else goes
 * through SDL's loader and converter.
 */
#include "engine/wav_file.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace engine {

namespace {

// Starts at the highest byte and shifts down to the lowest: 44 AC 00 00 gives 0xAC44, or 44100.
// The caller must have checked that `at + size` lies within `bytes`.
std::uint32_t littleEndian(std::string_view bytes, std::size_t at, int size) {
  std::uint32_t value = 0;
  for (int i = size - 1; i >= 0; --i) value = (value << 8) | std::uint8_t(bytes[at + std::size_t(i)]);
  return value;
}

}  // namespace

// One second of mono 16-bit sound at 22,050 Hz is 44,100 bytes, so 22,050 data bytes last 500 ms.
// A default header gives 0 instead of a division by zero.
double WavHeader::lengthMs() const {
  const double bytesPerSecond = double(rate) * channels * (bitsPerSample / 8);
  return bytesPerSecond > 0 ? dataBytes * 1000.0 / bytesPerSecond : 0;
}

std::optional<WavHeader> readWavHeader(std::string_view bytes) { return readWavHeader(bytes, bytes.size()); }

std::optional<WavHeader> readWavHeader(std::string_view bytes, std::size_t fileSize) {
  if (bytes.size() < 12 || bytes.substr(0, 4) != "RIFF" || bytes.substr(8, 4) != "WAVE") return std::nullopt;
  std::optional<WavHeader> header;
  for (std::size_t at = 12; at + 8 <= bytes.size();) {
    const std::string_view id = bytes.substr(at, 4);
    const std::uint32_t size = littleEndian(bytes, at + 4, 4);
    if (id == "fmt " && size >= 16 && at + 8 + 16 <= bytes.size()) {
      header = WavHeader{.encoding = int(littleEndian(bytes, at + 8, 2)),
                         .rate = int(littleEndian(bytes, at + 12, 4)),
                         .channels = int(littleEndian(bytes, at + 10, 2)),
                         .bitsPerSample = int(littleEndian(bytes, at + 22, 2))};
    } else if (id == "data") {
      // The format has to come before the data. Requiring at least 8 bits keeps the divisor in
      // lengthMs above zero.
      if (!header || header->rate <= 0 || header->channels <= 0 || header->bitsPerSample < 8) return std::nullopt;
      // A data chunk that runs past the end of the file holds what is there.
      header->dataStart = at + 8;
      // With the chunk at 36, a stated size of 1000 and a file of 144 bytes, 100 bytes remain. The
      // max keeps the unsigned subtraction from wrapping when `fileSize` is too small.
      header->dataBytes = std::uint32_t(std::min<std::size_t>(size, std::max(fileSize, at + 8) - at - 8));
      return header;
    }
    // A chunk of 5 bytes moves on by 14: its 8-byte head, the 5 bytes and one of padding.
    at += 8 + std::size_t(size) + (size & 1);  // chunks are padded to even sizes
  }
  return std::nullopt;
}

bool inMixFormat(const WavHeader& header) {
  return header.encoding == 1 && header.channels == 1 && header.bitsPerSample == 16 && header.rate == Mixer::sampleRate &&
         SDL_BYTEORDER == SDL_LIL_ENDIAN;
}

std::optional<SoundSamples> decodeWav(const std::string& bytes) {
  // The game's own sounds come in the mix's format: their samples are copied
  // straight from the file, with no decoded copy in between.
  const auto header = readWavHeader(bytes);
  if (header && inMixFormat(*header)) {
    // dataBytes was cut to the file's length, so the copy stays inside `bytes`; an odd last byte
    // is dropped.
    SoundSamples samples(header->dataBytes / sizeof(std::int16_t));
    std::memcpy(samples.data(), bytes.data() + header->dataStart, samples.size() * sizeof(std::int16_t));
    return samples;
  }
  SDL_AudioSpec spec;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  // The 1 makes SDL close the stream itself, on failure too.
  if (!SDL_LoadWAV_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1, &spec, &buffer, &length)) return std::nullopt;
  const std::unique_ptr<Uint8, void (*)(Uint8*)> decoded(buffer, SDL_FreeWAV);

  SDL_AudioCVT conversion;
  const int needed = SDL_BuildAudioCVT(&conversion, spec.format, spec.channels, spec.freq, AUDIO_S16SYS, 1, Mixer::sampleRate);
  if (needed < 0) return std::nullopt;
  // Zero means that SDL's decoded samples are already in the mix's format.
  if (needed == 0) {
    SoundSamples samples(length / sizeof(std::int16_t));
    std::memcpy(samples.data(), buffer, samples.size() * sizeof(std::int16_t));
    return samples;
  }
  // SDL converts in place, so the buffer needs room for the largest intermediate step, len_mult
  // times the input.
  std::vector<Uint8> work(std::size_t(length) * std::size_t(conversion.len_mult));
  std::memcpy(work.data(), buffer, length);
  conversion.buf = work.data();
  conversion.len = int(length);
  if (SDL_ConvertAudio(&conversion) != 0) return std::nullopt;
  SoundSamples samples(std::size_t(conversion.len_cvt) / sizeof(std::int16_t));
  std::memcpy(samples.data(), work.data(), samples.size() * sizeof(std::int16_t));
  return samples;
}

}  // namespace engine
