/*
 * Writes the WAV header first with an empty data size, streams samples behind it while counting
 * their bytes, and writes the same header again at the end with the real sizes.
 */
#include "engine/wav_writer.h"

namespace engine {

namespace {

template <typename Number>
void putLittleEndian(std::ofstream& out, Number value) {
  for (std::size_t i = 0; i < sizeof value; ++i) out.put(char((std::uint64_t(value) >> (8 * i)) & 0xff));
}

}  // namespace

WavWriter::WavWriter(const std::filesystem::path& path, int sampleRate)
    : out_(path, std::ios::binary | std::ios::trunc), sampleRate_(sampleRate) {
  writeHeader();
}

void WavWriter::writeHeader() {
  out_.write("RIFF", 4);
  // Counts what follows this field: 36 bytes of header and the data, so 10 samples give 56.
  putLittleEndian(out_, std::uint32_t(36 + dataBytes_));
  out_.write("WAVEfmt ", 8);
  putLittleEndian(out_, std::uint32_t(16));
  putLittleEndian(out_, std::uint16_t(1));  // PCM
  putLittleEndian(out_, std::uint16_t(1));  // mono
  putLittleEndian(out_, std::uint32_t(sampleRate_));
  putLittleEndian(out_, std::uint32_t(sampleRate_ * 2));
  putLittleEndian(out_, std::uint16_t(2));
  putLittleEndian(out_, std::uint16_t(16));
  out_.write("data", 4);
  putLittleEndian(out_, dataBytes_);
}

void WavWriter::append(std::span<const std::int16_t> samples) {
  for (const std::int16_t sample : samples) putLittleEndian(out_, std::uint16_t(sample));
  dataBytes_ += std::uint32_t(samples.size() * 2);
}

void WavWriter::finish() {
  // The header has a fixed length, so the second one lands exactly on the first. The stream is
  // then left just behind it, where an `append` would overwrite samples; `finish` comes last.
  out_.seekp(0);
  writeHeader();
  out_.flush();
}

}  // namespace engine
