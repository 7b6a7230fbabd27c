#include "engine/audio.h"

#include "engine/file_reading.h"
#include "engine/wav_file.h"

#include <nlohmann/json.hpp>
#include <SDL.h>

#include <limits>
#include <optional>
#include <span>

namespace engine {

namespace {

constexpr std::uint32_t frameBytes = Mixer::samplesPerFrame * sizeof(std::int16_t);
// The device is kept two frames ahead of the game, which rides out the
// unevenness of the frames' pacing; more than eight frames queued means the
// device has fallen behind, and the queue starts afresh.
constexpr int framesAhead = 2;
constexpr std::uint32_t mostQueued = 8 * frameBytes;
// Enough of a WAV file for the chunks before its samples.
constexpr std::size_t wavHeaderBytes = 4096;

// The samples of a sound file for the mix. The game's own sounds are in the
// mix's format: their samples are read from the file straight into place,
// with no copy of the file in memory beside them.
std::optional<SoundSamples> loadSamples(const std::filesystem::path& path, const WavHeader& header, FileContents& start) {
  if (inMixFormat(header)) {
    SoundSamples samples(header.dataBytes / sizeof(std::int16_t));
    const std::span<char> into(reinterpret_cast<char*>(samples.data()), samples.size() * sizeof(std::int16_t));
    const FileContents read = readRegularFilePart(path, soundFileLimit, header.dataStart, into);
    if (read && read.filled == into.size()) return samples;
    SDL_SetError("%s", read ? "the file is shorter than its header says" : read.refusal.c_str());
    return std::nullopt;
  }
  if (start.bytes.size() < start.fileSize) start = readRegularFile(path, soundFileLimit);
  if (!start) {
    SDL_SetError("%s", start.refusal.c_str());
    return std::nullopt;
  }
  return decodeWav(start.bytes);
}

// Makes `sound` ready for the mix: streamed from its file when it is in the
// mix's format and longer than `streamedAbove` samples, else its samples held
// in memory; why not, when it cannot be.
std::optional<std::string> prepareForMix(Sound& sound, const std::filesystem::path& path, const WavHeader& header,
                                         FileContents& start, std::size_t streamedAbove, const Log& log) {
  const std::size_t sampleCount = header.dataBytes / sizeof(std::int16_t);
  if (inMixFormat(header) && sampleCount > streamedAbove) {
    OpenedFile opened = openRegularFile(path, soundFileLimit);
    if (!opened) return opened.status.refusal;
    sound.streamed = std::make_shared<const StreamedSound>(std::move(opened.file), header.dataStart, sampleCount, log,
                                                           path.string());
    return std::nullopt;
  }
  auto samples = loadSamples(path, header, start);
  if (!samples) return SDL_GetError();
  sound.samples = std::make_shared<const SoundSamples>(std::move(*samples));
  return std::nullopt;
}

}  // namespace

Audio::Audio(Trace& trace, Log log, const Clock& clock, std::filesystem::path resourceDir, SoundOutput output,
             std::size_t streamedAbove)
    : trace_(trace),
      log_(std::move(log)),
      clock_(clock),
      resourceDir_(std::move(resourceDir)),
      streamedAbove_(streamedAbove) {
  if (output != SoundOutput::none) mixer_.emplace(channelCount);
  if (output == SoundOutput::device) openDevice();
  // With no device to play it, a mix would be made for nobody.
  if (output == SoundOutput::device && device_ == 0) mixer_.reset();
}

void Audio::openDevice() {
  // SDL converts the mix to whatever the device plays.
  SDL_AudioSpec wanted{};
  wanted.freq = sampleRate;
  wanted.format = AUDIO_S16SYS;
  wanted.channels = 1;
  wanted.samples = 512;
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0 || (device_ = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0)) == 0) {
    log_.write(std::string("no sound device (") + SDL_GetError() + "); playing silently");
    return;
  }
  SDL_PauseAudioDevice(device_, 0);
}

Audio::~Audio() {
  if (device_ == 0) return;
  SDL_CloseAudioDevice(device_);
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

SoundHandle Audio::loadSound(const std::string& file) {
  if (auto found = sounds_.find(file); found != sounds_.end()) return found->second;
  auto sound = std::make_shared<Sound>();
  sound->file = file;
  const std::filesystem::path path = resourceDir_ / file;
  // The length comes from the header at the file's start (the whole file is
  // read when the header is longer); without a mixer nothing more is read.
  FileContents contents = readRegularFileStart(path, soundFileLimit, wavHeaderBytes);
  std::optional<WavHeader> header = contents ? readWavHeader(contents.bytes, contents.fileSize) : std::nullopt;
  if (!header && contents && contents.bytes.size() < contents.fileSize) {
    contents = readRegularFile(path, soundFileLimit);
    header = contents ? readWavHeader(contents.bytes) : std::nullopt;
  }
  if (!header) {
    log_.report(LogLevel::warning, "missing sound " + path.string());
  } else {
    sound->lengthMs = header->lengthMs();
    if (mixer_) {
      if (const auto why = prepareForMix(*sound, path, *header, contents, streamedAbove_, log_))
        log_.report(LogLevel::warning, "cannot decode sound " + path.string() + " (" + *why + ")");
    }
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
  channels_[channel].busyUntil = options.loops == -1 ? std::numeric_limits<double>::infinity() : now + sound->lengthMs * (options.loops + 1);
  channels_[channel].file = sound->file;
  if (mixer_ && sound->streamed) mixer_->play(channel, sound->streamed, options.loops);
  else if (mixer_) mixer_->play(channel, sound->samples, options.loops);
  trace_.event("sound", {{"channel", channel}, {"file", sound->file}, {"loops", options.loops}});
  return channel;
}

void Audio::stop(int channel) {
  if (!isPlaying(channel)) return;
  channels_[channel].busyUntil = 0;
  if (mixer_) mixer_->stop(channel);
  trace_.event("stop", {{"channel", channel}});
}

std::span<const std::int16_t> Audio::mixFrame() {
  if (!mixer_) return {};
  const Mixer::Frame& frame = mixer_->mixFrame();
  if (device_ != 0) {
    const std::uint32_t queued = SDL_GetQueuedAudioSize(device_);
    if (queued > mostQueued) SDL_ClearQueuedAudio(device_);
    if (queued == 0 || queued > mostQueued) {
      const Mixer::Frame silence{};
      for (int i = 0; i < framesAhead; ++i) SDL_QueueAudio(device_, silence.data(), frameBytes);
    }
    SDL_QueueAudio(device_, frame.data(), frameBytes);
  }
  return frame;
}

void Audio::pauseAll() {
  if (device_ != 0) SDL_PauseAudioDevice(device_, 1);
}

void Audio::resumeAll() {
  if (device_ != 0) SDL_PauseAudioDevice(device_, 0);
}

}  // namespace engine
