/*
 * Works out the frame shown from clock time instead of counting ticks; play() and pause() convert
 * between a start time and a kept elapsed time.
 */
#include "engine/sprite.h"

#include <cmath>

namespace engine {

void Sprite::prepare(const std::string& sequence) {
  auto found = set_->sequences.find(sequence);
  if (found == set_->sequences.end()) return;
  sequence_ = sequence;
  current_ = found->second;
  playing_ = false;
  pausedAt_ = 0;
}

void Sprite::play() {
  if (playing_) return;
  playing_ = true;
  // Paused at 250 ms and resumed at 1000, the start becomes 750.
  playStart_ = clock_.timeMs() - pausedAt_;
}

void Sprite::pause() {
  if (!playing_) return;
  pausedAt_ = clock_.timeMs() - playStart_;
  playing_ = false;
}

long Sprite::framesElapsed() const {
  const double elapsed = playing_ ? clock_.timeMs() - playStart_ : pausedAt_;
  const double perFrame = current_.durationMs / std::max(current_.frameCount, 1);
  // The tiny addend keeps a quotient just under a whole number from losing a frame.
  return perFrame > 0 ? long(std::floor(elapsed / perFrame + 1e-9)) : 0;
}

bool Sprite::isPlaying() const {
  if (!playing_) return false;
  return current_.loops == 0 || framesElapsed() < long(current_.frameCount) * current_.loops;
}

int Sprite::sheetFrame() const {
  const int count = std::max(current_.frameCount, 1);
  long index = framesElapsed();
  if (current_.loops == 0) index %= count;
  else if (index >= long(count) * current_.loops) index = count - 1;
  else index %= count;
  // Set start 5, sequence start 3 and index 1 give 5 - 1 + 3 + 1 = 8.
  return set_->firstFrame - 1 + current_.firstFrame + int(index);
}

}  // namespace engine
