/*
 * Reads 16-bit samples from an open file by position, with StreamWindow holding a block of them
 * for one voice. Sample positions become byte offsets only in read.
 */
#include "engine/streamed_sound.h"

#include <algorithm>
#include <cerrno>
#include <cstring>

namespace engine {

StreamedSound::StreamedSound(OpenFile file, std::size_t dataStart, std::size_t sampleCount, Log log, std::string name)
    : file_(std::move(file)),
      dataStart_(dataStart),
      sampleCount_(sampleCount),
      log_(std::move(log)),
      name_(std::move(name)) {}

void StreamedSound::read(std::size_t from, std::span<std::int16_t> into) const {
  const std::span<char> bytes(reinterpret_cast<char*>(into.data()), into.size_bytes());
  const auto filled = file_.readAt(dataStart_ + from * sizeof(std::int16_t), bytes);
  // Saved at once, as later calls may change errno.
  const int error = errno;
  // Rounded down to whole samples: 7 bytes read count as 6, and silence starts there.
  const std::size_t got = filled ? *filled / sizeof(std::int16_t) * sizeof(std::int16_t) : 0;
  if (got == bytes.size()) return;
  std::fill(bytes.begin() + std::ptrdiff_t(got), bytes.end(), '\0');
  if (toldOfMissingPart_) return;
  toldOfMissingPart_ = true;
  const std::string why = filled ? "the file was cut short" : std::strerror(error);
  log_.write("cannot read all of sound " + name_ + " as it plays (" + why + "); its missing part plays as silence");
}

void StreamWindow::fill(const StreamedSound& sound, std::size_t from) {
  samples_.resize(size);
  // The last window is shorter: from 8192 of 10000 samples it holds 1808. A start past the end
  // would wrap around.
  filled_ = std::min(size, sound.sampleCount() - from);
  start_ = from;
  sound.read(from, {samples_.data(), filled_});
}

}  // namespace engine
