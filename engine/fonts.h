#pragma once

#include "engine/display_object.h"
#include "engine/log.h"

#include <string>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// Fonts by the names the game uses, found through fontconfig: "Arial" is drawn
// with a metric-compatible sans, "ArialRoundedMTBold" with a rounded one.
// Finding and opening a font is slow, so each is found and opened once per
// process and shared by every engine in it; opened fonts stay open until the
// process ends.
class Fonts {
 public:
  // A font that cannot be found or opened is reported to `log`, the log of
  // the engine that asked for it first.
  explicit Fonts(Log log) : log_(std::move(log)) {}

  // Null when no font can be found; text then measures by estimate and is not drawn.
  TTF_Font* font(const std::string& name, int size);
  // The same font drawing the outlines of its letters, widened by
  // `outlinePixels`; an instance of its own, so that neither loses its glyph cache.
  TTF_Font* outlinedFont(const std::string& name, int size, int outlinePixels);
  Point measure(const std::string& name, int size, const std::string& text);

 private:
  Log log_;
};

}  // namespace engine
