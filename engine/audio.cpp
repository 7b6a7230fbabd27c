/*
 * Keeps a table of 32 sound channels, each with a busy-until time on the frame clock, and uses
 * SDL2_mixer as an optional output behind it. loadSound makes one shared Sound per file, with its
 * length; play turns that length into the channel's busyUntil. isPlaying, playingFile, stop and
 * the search for a free channel go by that table and never ask the mixer, so the same calls pick
 * the same channels with or without a device.
 */
#include "engine/audio.h"

#include <SDL.h>
#include <SDL_mixer.h>

#include <cstdio>
#include <limits>

namespace engine {

namespace {

// The length comes from the decoded size: 44,100 bytes of 16-bit stereo at 22,050 Hz (88,200 bytes
// a second) last 500 ms. -1 means the file could not be loaded.
double wavLengthMs(const std::filesystem::path& path) {
  SDL_AudioSpec spec;
  Uint8* buffer = nullptr;
  Uint32 length = 0;
  if (!SDL_LoadWAV(path.c_str(), &spec, &buffer, &length)) return -1;
  SDL_FreeWAV(buffer);
  const double bytesPerSecond = double(spec.freq) * spec.channels * (SDL_AUDIO_BITSIZE(spec.format) / 8);
  return bytesPerSecond > 0 ? length * 1000.0 / bytesPerSecond : 0;
}

}  // namespace

Audio::Audio(Trace& trace, const Clock& clock, std::filesystem::path resourceDir, bool openDevice)
    : trace_(trace), clock_(clock), resourceDir_(std::move(resourceDir)) {
  if (!openDevice) return;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 ||
      Mix_OpenAudioDevice(sampleRate, AUDIO_S16SYS, 2, 1024, nullptr, 0) != 0) {
    std::fprintf(stderr, "wendrill: no sound device (%s); playing silently\n", SDL_GetError());
    return;
  }
  deviceOpen_ = true;
  Mix_AllocateChannels(channelCount);
  Mix_ReserveChannels(numberedChannels);
}

Audio::~Audio() {
  if (!deviceOpen_) return;
  // All channels stop first, so that no chunk is freed while it plays.
  Mix_HaltChannel(-1);
  for (auto& [file, sound] : sounds_)
    if (sound->chunk) Mix_FreeChunk(sound->chunk);
  Mix_CloseAudio();
}

SoundHandle Audio::loadSound(const std::string& file) {
  if (auto found = sounds_.find(file); found != sounds_.end()) return found->second;
  auto sound = std::make_shared<Sound>();
  sound->file = file;
  const std::filesystem::path path = resourceDir_ / file;
  sound->lengthMs = wavLengthMs(path);
  // A missing file is cached too, with length 0, so it is reported once and, unless looped
  // endlessly, leaves its channel free at once.
  if (sound->lengthMs < 0) {
    std::fprintf(stderr, "wendrill: missing sound %s\n", path.c_str());
    sound->lengthMs = 0;
  } else if (deviceOpen_) {
    sound->chunk = Mix_LoadWAV(path.c_str());
  }
  sounds_[file] = sound;
  return sound;
}

bool Audio::isPlaying(int channel) const {
  if (channel < 0 || channel >= channelCount) return false;
  return clock_.timeMs() < channels_[channel].busyUntil;
}

std::string Audio::playingFile(int channel) const { return isPlaying(channel) ? channels_[channel].file : std::string(); }

int Audio::play(const SoundHandle& sound, PlayOptions options) {
  if (!sound) return -1;
  int channel = options.channel;
  if (channel == PlayOptions::anyFreeChannel) {
    for (int candidate = numberedChannels; candidate < channelCount; ++candidate)
      if (!isPlaying(candidate)) {
        channel = candidate;
        break;
      }
    if (channel == PlayOptions::anyFreeChannel) return -1;
  }
  if (channel < 0 || channel >= channelCount) return -1;

  const double now = clock_.timeMs();
  // A 500 ms sound with loops 2 plays three times and keeps the channel busy for 1500 ms. A
  // channel asked for by number is taken over even while busy.
  channels_[channel].busyUntil = options.loops == -1 ? std::numeric_limits<double>::infinity() : now + sound->lengthMs * (options.loops + 1);
  channels_[channel].file = sound->file;
  if (deviceOpen_ && sound->chunk) Mix_PlayChannel(channel, sound->chunk, options.loops);
  trace_.event("sound", {{"channel", channel}, {"file", sound->file}, {"loops", options.loops}});
  return channel;
}

void Audio::stop(int channel) {
  if (!isPlaying(channel)) return;
  channels_[channel].busyUntil = 0;
  if (deviceOpen_) Mix_HaltChannel(channel);
  trace_.event("stop", {{"channel", channel}});
}

void Audio::pauseAll() {
  // busyUntil is left alone: it goes by the frame clock, so it stays in step only while that clock
  // stands still too.
  if (deviceOpen_) Mix_Pause(-1);
}

void Audio::resumeAll() {
  if (deviceOpen_) Mix_Resume(-1);
}

}  // namespace engine
