#pragma once

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <span>
#include <string>

namespace engine {

// Writes a mono 16-bit WAV file sample block by sample block; the header's
// sizes are filled in by `finish`.
class WavWriter {
 public:
  WavWriter(const std::filesystem::path& path, int sampleRate);

  void append(std::span<const std::int16_t> samples);
  void finish();
  // False once the file could not be opened or written.
  bool good() const { return out_.good(); }

 private:
  void writeHeader();

  std::ofstream out_;
  int sampleRate_;
  std::uint32_t dataBytes_ = 0;
};

}  // namespace engine
