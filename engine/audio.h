#pragma once

#include "engine/clock.h"
#include "engine/log.h"
#include "engine/mixer.h"
#include "engine/trace.h"

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <span>
#include <string>

namespace engine {

struct Sound {
  std::string file;
  double lengthMs = 0;
  // What is mixed: a short sound's samples, or a long one read from its file
  // as it plays; both null when nothing is mixed.
  std::shared_ptr<const SoundSamples> samples;
  std::shared_ptr<const StreamedSound> streamed;
};
using SoundHandle = std::shared_ptr<Sound>;

struct PlayOptions {
  int channel = anyFreeChannel;
  int loops = 0;  // 0 plays once, -1 loops endlessly
  static constexpr int anyFreeChannel = -1;
};

// Where the game's sound goes: nowhere (only the sounds' lengths are read),
// into the mix that `mixFrame` hands out, or into the mix and on to the
// sound device.
enum class SoundOutput { none, mix, device };

// Sound channels at 22,050 Hz. Which channel is busy is kept on the frame
// clock from each sound's length, so that runs with and without sound choose
// the same channels. "Any free channel" never takes the channels the game
// uses by number.
class Audio {
 public:
  static constexpr int channelCount = 32;
  static constexpr int numberedChannels = 19;  // 0 to 18
  static constexpr int sampleRate = Mixer::sampleRate;
  // Sounds longer than 5 s (the music) are streamed from their files: held
  // whole, the music alone would be megabytes of the game's memory.
  static constexpr std::size_t streamedAboveSamples = 5 * sampleRate;

  // When the sound device does not open, the game runs silently, mixing and
  // reading no samples. Sounds in
  // the mix's format longer than `streamedAbove` samples are streamed.
  Audio(Trace& trace, Log log, const Clock& clock, std::filesystem::path resourceDir, SoundOutput output,
        std::size_t streamedAbove = streamedAboveSamples);
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // Loaded once per file; a missing or unreadable file is reported to the log and plays nothing.
  SoundHandle loadSound(const std::string& file);
  // Returns the channel used, or -1 when none was free.
  int play(const SoundHandle& sound, PlayOptions options = {});
  void stop(int channel);
  bool isPlaying(int channel) const;
  std::string playingFile(int channel) const;
  bool hasDevice() const { return device_ != 0; }

  // Mixes the frame that has just run, queues it to the sound device when
  // there is one and returns it; empty when nothing is mixed.
  std::span<const std::int16_t> mixFrame();

  void pauseAll();
  void resumeAll();

 private:
  struct Channel {
    double busyUntil = 0;  // ms on the frame clock; infinity while looping
    std::string file;
  };
  void openDevice();

  Trace& trace_;
  Log log_;
  const Clock& clock_;
  std::filesystem::path resourceDir_;
  std::size_t streamedAbove_;
  std::optional<Mixer> mixer_;
  std::uint32_t device_ = 0;  // SDL's audio device, 0 when none is open
  std::map<std::string, SoundHandle> sounds_;
  std::array<Channel, channelCount> channels_{};
};

}  // namespace engine
