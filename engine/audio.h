#pragma once

#include "engine/clock.h"
#include "engine/trace.h"

#include <array>
#include <filesystem>
#include <map>
#include <memory>
#include <string>

struct Mix_Chunk;

namespace engine {

struct Sound {
  std::string file;
  double lengthMs = 0;
  Mix_Chunk* chunk = nullptr;  // null when there is no sound device
};
using SoundHandle = std::shared_ptr<Sound>;

struct PlayOptions {
  int channel = anyFreeChannel;
  int loops = 0;  // 0 plays once, -1 loops endlessly
  static constexpr int anyFreeChannel = -1;
};

// Sound channels over SDL2_mixer at 22,050 Hz. Which channel is busy is kept
// on the frame clock from each sound's length, so that headless and desktop
// runs choose the same channels. "Any free channel" never takes the channels
// the game uses by number.
class Audio {
 public:
  static constexpr int channelCount = 32;
  static constexpr int numberedChannels = 19;  // 0 to 18
  static constexpr int sampleRate = 22050;

  // With `openDevice` false, or when no device opens, the game runs silently.
  Audio(Trace& trace, const Clock& clock, std::filesystem::path resourceDir, bool openDevice);
  ~Audio();
  Audio(const Audio&) = delete;
  Audio& operator=(const Audio&) = delete;

  // Loaded once per file; a missing file is named on standard error and plays nothing.
  SoundHandle loadSound(const std::string& file);
  // Returns the channel used, or -1 when none was free.
  int play(const SoundHandle& sound, PlayOptions options = {});
  void stop(int channel);
  bool isPlaying(int channel) const;
  std::string playingFile(int channel) const;
  bool hasDevice() const { return deviceOpen_; }

  void pauseAll();
  void resumeAll();

 private:
  struct Channel {
    double busyUntil = 0;  // ms on the frame clock; infinity while looping
    std::string file;
  };

  Trace& trace_;
  const Clock& clock_;
  std::filesystem::path resourceDir_;
  bool deviceOpen_ = false;
  std::map<std::string, SoundHandle> sounds_;
  std::array<Channel, channelCount> channels_{};
};

}  // namespace engine
