#include "engine/mixer.h"

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// The limiter holds the sum 1.1 dB below full scale, so that -1 dBFS holds
// after rounding to 16 bits too; its gain comes back up with a time constant
// of 150 ms, slow enough not to be heard pumping.
const double limiterCeiling = std::pow(10.0, -1.1 / 20);
constexpr double limiterRelease = 0.150 * Mixer::sampleRate;

}  // namespace

Mixer::Mixer(int channelCount) : channels_(std::size_t(channelCount)), limiter_(limiterCeiling, limiterRelease) {}

void Mixer::play(int channel, std::shared_ptr<const SoundSamples> samples, int loops) {
  const std::size_t length = samples ? samples->size() : 0;
  start(channel, Voice{.samples = std::move(samples), .length = length, .loopsLeft = loops});
}

void Mixer::play(int channel, std::shared_ptr<const StreamedSound> sound, int loops) {
  const std::size_t length = sound ? sound->sampleCount() : 0;
  start(channel, Voice{.streamed = std::move(sound), .length = length, .loopsLeft = loops});
}

void Mixer::start(int channel, Voice voice) {
  if (channel < 0 || std::size_t(channel) >= channels_.size()) return;
  Voice& playing = channels_[std::size_t(channel)];
  fadeOut(playing);
  if (voice.length > 0) playing = std::move(voice);
}

void Mixer::stop(int channel) {
  if (channel >= 0 && std::size_t(channel) < channels_.size()) fadeOut(channels_[std::size_t(channel)]);
}

bool Mixer::isSounding(int channel) const {
  return channel >= 0 && std::size_t(channel) < channels_.size() && channels_[std::size_t(channel)].length > 0;
}

void Mixer::fadeOut(Voice& voice) {
  if (voice.length == 0) return;
  voice.fadeLeft = fadeSamples;
  fading_.push_back(std::move(voice));
  voice = Voice{};
}

double Mixer::next(Voice& voice) {
  const std::int16_t sample =
      voice.samples ? (*voice.samples)[voice.position] : voice.window.at(*voice.streamed, voice.position);
  if (++voice.position == voice.length) {
    if (voice.loopsLeft == 0) {
      voice.samples.reset();
      voice.streamed.reset();
      voice.length = 0;
    } else {
      voice.position = 0;
      if (voice.loopsLeft > 0) --voice.loopsLeft;
    }
  }
  return sample / 32768.0;
}

const Mixer::Frame& Mixer::mixFrame() {
  sum_.fill(0);
  for (Voice& voice : channels_)
    for (std::size_t i = 0; i < sum_.size() && voice.length > 0; ++i) sum_[i] += next(voice);
  for (Voice& voice : fading_)
    for (std::size_t i = 0; i < sum_.size() && voice.length > 0 && voice.fadeLeft > 0; ++i)
      sum_[i] += next(voice) * (voice.fadeLeft-- / double(fadeSamples));
  std::erase_if(fading_, [](const Voice& voice) { return voice.length == 0 || voice.fadeLeft == 0; });
  // The limiter's ceiling lies below full scale, so the scale back to 16 bits
  // cannot overflow, and a sound that plays alone comes out sample for sample.
  for (std::size_t i = 0; i < sum_.size(); ++i)
    frame_[i] = std::int16_t(std::lround(limiter_.process(sum_[i]) * 32768));
  return frame_;
}

}  // namespace engine
