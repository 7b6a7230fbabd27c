#pragma once

#include "engine/clock.h"
#include "engine/display_object.h"

#include <map>
#include <memory>
#include <string>

namespace engine {

// A sheet of equal frames, numbered from 1, left to right and top to bottom.
struct SpriteSheet {
  std::string file;
  int frameWidth = 0, frameHeight = 0;
  int columns = 1, frameCount = 0;
};

struct SpriteSequence {
  int firstFrame = 1;  // within the set
  int frameCount = 1;
  double durationMs = 100;
  int loops = 0;  // 0 loops endlessly
};

// A run of a sheet's frames with named sequences.
struct SpriteSet {
  std::shared_ptr<const SpriteSheet> sheet;
  int firstFrame = 1;  // sheet frame that is frame 1 of the set
  int frameCount = 1;
  std::map<std::string, SpriteSequence> sequences;

  void addSequence(const std::string& name, int firstFrame, int frameCount, double durationMs, int loops) {
    sequences[name] = {firstFrame, frameCount, durationMs, loops};
  }
};

// An animated picture; its frame advances on the frame clock.
class Sprite : public DisplayObject {
 public:
  Sprite(std::shared_ptr<const SpriteSet> set, const Clock& clock) : set_(std::move(set)), clock_(clock) {}

  void prepare(const std::string& sequence);
  void play();
  void pause();
  bool isPlaying() const;
  const std::string& sequence() const { return sequence_; }
  // The sheet frame shown now, from 1.
  int sheetFrame() const;
  const SpriteSheet& sheet() const { return *set_->sheet; }

  double width() const override { return set_->sheet->frameWidth; }
  double height() const override { return set_->sheet->frameHeight; }

 private:
  // Frames into the sequence since it was prepared, and whether it has run out.
  long framesElapsed() const;

  std::shared_ptr<const SpriteSet> set_;
  const Clock& clock_;
  std::string sequence_;
  SpriteSequence current_{};
  bool playing_ = false;
  double playStart_ = 0;   // clock time at which frame 0 would have started
  double pausedAt_ = 0;    // elapsed time kept while paused
};

}  // namespace engine
