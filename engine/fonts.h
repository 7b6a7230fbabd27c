#pragma once

#include "engine/display_object.h"

#include <map>
#include <string>
#include <tuple>

typedef struct _TTF_Font TTF_Font;

namespace engine {

// Fonts by the names the game uses, found through fontconfig: "Arial" is drawn
// with a metric-compatible sans, "ArialRoundedMTBold" with a rounded one.
class Fonts {
 public:
  Fonts();
  ~Fonts();
  Fonts(const Fonts&) = delete;
  Fonts& operator=(const Fonts&) = delete;

  // Null when no font can be found; text then measures by estimate and is not drawn.
  TTF_Font* font(const std::string& name, int size);
  // The same font drawing the outlines of its letters, widened by
  // `outlinePixels`; an instance of its own, so that neither loses its glyph cache.
  TTF_Font* outlinedFont(const std::string& name, int size, int outlinePixels);
  Point measure(const std::string& name, int size, const std::string& text);

 private:
  std::string pathFor(const std::string& name);

  bool ready_ = false;
  std::map<std::string, std::string> paths_;
  std::map<std::tuple<std::string, int, int>, TTF_Font*> fonts_;  // by name, size and outline
};

}  // namespace engine
