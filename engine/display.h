#pragma once

#include "engine/clock.h"
#include "engine/display_object.h"
#include "engine/fonts.h"
#include "engine/image_cache.h"
#include "engine/sprite.h"

#include <memory>
#include <string>

namespace engine {

// Makes display objects. Each new object goes on top of the stage (the top
// level of the display) until it is inserted into a group.
class Display {
 public:
  static constexpr double contentWidth = 480;
  static constexpr double contentHeight = 320;

  Display(ImageCache& images, Fonts& fonts, const Clock& clock);

  const GroupPtr& stage() const { return stage_; }

  GroupPtr newGroup();
  // At its natural size with its top-left corner at (left, top).
  std::shared_ptr<Image> newImage(const std::string& file, double left, double top);
  // At a given size, centred on (0, 0).
  std::shared_ptr<Image> newImageRect(const std::string& file, double w, double h);
  std::shared_ptr<Rect> newRect(double left, double top, double w, double h);
  std::shared_ptr<Circle> newCircle(double centerX, double centerY, double radius);
  // Placed by its top-left corner.
  std::shared_ptr<Text> newText(const std::string& text, double left, double top, const std::string& font, int size);

  // A sheet of equal frames cut from an image.
  std::shared_ptr<SpriteSheet> newSpriteSheet(const std::string& file, int frameWidth, int frameHeight);
  std::shared_ptr<SpriteSet> newSpriteSet(const std::shared_ptr<const SpriteSheet>& sheet, int firstFrame, int frameCount);
  std::shared_ptr<Sprite> newSprite(const std::shared_ptr<const SpriteSet>& set);

  ImageCache& images() { return images_; }
  Fonts& fonts() { return fonts_; }

 private:
  template <typename T>
  std::shared_ptr<T> onStage(std::shared_ptr<T> object) {
    stage_->insert(object);
    return object;
  }

  ImageCache& images_;
  Fonts& fonts_;
  const Clock& clock_;
  GroupPtr stage_;
};

}  // namespace engine
