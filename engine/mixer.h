#pragma once

#include "engine/limiter.h"
#include "engine/streamed_sound.h"

#include <array>
#include <cstdint>
#include <memory>
#include <vector>

namespace engine {

// The samples of one sound as the mixer plays them: mono, 16-bit, at the mix's rate.
using SoundSamples = std::vector<std::int16_t>;

// The game's mix, made the same way for the sound device and for a file, one
// frame of the game at a time: channels that play a sound (held in memory, or
// read from its file as it plays) once, several times or endlessly; a channel
// that is stopped or given another sound fades out over a few milliseconds
// instead of being cut; a limiter on the sum keeps its peaks below -1 dBFS.
class Mixer {
 public:
  static constexpr int sampleRate = 22050;
  static constexpr int samplesPerFrame = sampleRate / 30;  // 735
  static constexpr int fadeSamples = 110;                  // 5 ms
  using Frame = std::array<std::int16_t, samplesPerFrame>;

  explicit Mixer(int channelCount);

  // `loops`: 0 plays once, n plays n + 1 times, -1 endlessly.
  void play(int channel, std::shared_ptr<const SoundSamples> samples, int loops);
  void play(int channel, std::shared_ptr<const StreamedSound> sound, int loops);
  void stop(int channel);
  bool isSounding(int channel) const;

  // Mixes the next frame of sound; sounds played or stopped since the last
  // frame start or stop at its first sample.
  const Frame& mixFrame();

 private:
  struct Voice {
    std::shared_ptr<const SoundSamples> samples;   // held in memory, or
    std::shared_ptr<const StreamedSound> streamed;  // read from its file through `window`
    StreamWindow window;
    std::size_t length = 0;  // in samples, 0 when silent
    std::size_t position = 0;
    int loopsLeft = 0;
    int fadeLeft = 0;  // samples left of a fade-out, 0 when not fading
  };
  void start(int channel, Voice voice);
  // The voice's next sample, from -1 to 1; afterwards the voice may have ended.
  static double next(Voice& voice);
  void fadeOut(Voice& voice);

  std::vector<Voice> channels_;
  std::vector<Voice> fading_;
  std::array<double, samplesPerFrame> sum_{};
  Frame frame_{};
  Limiter limiter_;
};

}  // namespace engine
