/*
 * Builds display objects and puts the drawable ones on top of the stage, the root group. Sizes
 * come from the image cache or the fonts, so an object knows its size before it is placed. Sprites
 * take three steps, sheet, set and sprite, and only the last joins the stage.
 */
#include "engine/display.h"

namespace engine {

// Keeps references to the cache, the fonts and the clock, so all three must outlive this object.
Display::Display(ImageCache& images, Fonts& fonts, const Clock& clock)
    : images_(images), fonts_(fonts), clock_(clock), stage_(std::make_shared<Group>()) {}

GroupPtr Display::newGroup() { return onStage(std::make_shared<Group>()); }

std::shared_ptr<Image> Display::newImage(const std::string& file, double left, double top) {
  auto image = std::make_shared<Image>(file, images_.width(file), images_.height(file));
  image->placeTopLeft(left, top);
  return onStage(std::move(image));
}

std::shared_ptr<Image> Display::newImageRect(const std::string& file, double w, double h) {
  images_.size(file);  // names a missing file now, as a natural-size image does
  return onStage(std::make_shared<Image>(file, w, h));
}

std::shared_ptr<Rect> Display::newRect(double left, double top, double w, double h) {
  auto rect = std::make_shared<Rect>(w, h);
  rect->placeTopLeft(left, top);
  return onStage(std::move(rect));
}

std::shared_ptr<Circle> Display::newCircle(double centerX, double centerY, double radius) {
  auto circle = std::make_shared<Circle>(radius);
  circle->x = centerX;
  circle->y = centerY;
  return onStage(std::move(circle));
}

std::shared_ptr<Text> Display::newText(const std::string& text, double left, double top, const std::string& font, int size) {
  // The label keeps this function and calls it again when its text changes, so this Display must
  // still exist then.
  auto measure = [this](const std::string& name, int fontSize, const std::string& content) {
    return fonts_.measure(name, fontSize, content);
  };
  auto label = std::make_shared<Text>(text, font, size, measure);
  label->placeTopLeft(left, top);
  return onStage(std::move(label));
}

std::shared_ptr<SpriteSheet> Display::newSpriteSheet(const std::string& file, int frameWidth, int frameHeight) {
  auto sheet = std::make_shared<SpriteSheet>();
  sheet->file = file;
  sheet->frameWidth = frameWidth;
  sheet->frameHeight = frameHeight;
  // Whole frames only: a 100 x 64 image cut into 32 x 32 frames gives 3 columns, 2 rows and 6
  // frames. A frame size of zero or less gives no frames instead of a division by zero.
  const int columns = frameWidth > 0 ? images_.width(file) / frameWidth : 0;
  const int rows = frameHeight > 0 ? images_.height(file) / frameHeight : 0;
  // At least 1 even when there are no frames, so the column count can be used as a divisor.
  sheet->columns = std::max(columns, 1);
  sheet->frameCount = columns * rows;
  return sheet;
}

std::shared_ptr<SpriteSet> Display::newSpriteSet(const std::shared_ptr<const SpriteSheet>& sheet, int firstFrame, int frameCount) {
  auto set = std::make_shared<SpriteSet>();
  set->sheet = sheet;
  set->firstFrame = firstFrame;
  set->frameCount = frameCount;
  return set;
}

std::shared_ptr<Sprite> Display::newSprite(const std::shared_ptr<const SpriteSet>& set) {
  return onStage(std::make_shared<Sprite>(set, clock_));
}

}  // namespace engine
