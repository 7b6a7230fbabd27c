#pragma once

#include "engine/file_reading.h"
#include "engine/log.h"

#include <cstdint>
#include <span>
#include <string>
#include <vector>

namespace engine {

// A long sound in the mix's format played from its file instead of from
// memory. The file stays open; each voice that plays the sound reads ahead
// through a window of its own (`StreamWindow`) with positioned reads, so two
// voices of one sound never move each other's place in it.
class StreamedSound {
 public:
  // `name` is the file's, for the log.
  StreamedSound(OpenFile file, std::size_t dataStart, std::size_t sampleCount, Log log, std::string name);

  std::size_t sampleCount() const { return sampleCount_; }

  // The samples from `from` on, as many as `into` holds. What the file no
  // longer holds (it was cut or cannot be read since it was opened) comes out
  // as silence, told to the log the first time.
  void read(std::size_t from, std::span<std::int16_t> into) const;

 private:
  OpenFile file_;
  std::size_t dataStart_;
  std::size_t sampleCount_;
  Log log_;
  std::string name_;
  mutable bool toldOfMissingPart_ = false;  // only the log's concern, so reads stay const
};

// One voice's read-ahead through a streamed sound, filled when it plays a
// sample the window does not hold.
class StreamWindow {
 public:
  // 186 ms: read again every five or six frames, 8 KB a voice.
  static constexpr std::size_t size = 4096;

  // The sample at `position`, which lies below the sound's sample count.
  std::int16_t at(const StreamedSound& sound, std::size_t position) {
    if (position - start_ >= filled_) fill(sound, position);
    return samples_[position - start_];
  }

 private:
  void fill(const StreamedSound& sound, std::size_t from);

  std::vector<std::int16_t> samples_;
  std::size_t start_ = 0;
  std::size_t filled_ = 0;
};

}  // namespace engine
