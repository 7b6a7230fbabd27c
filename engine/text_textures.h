#pragma once

#include "engine/display_object.h"

#include <cstdint>
#include <map>
#include <string>

struct SDL_FRect;
struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

class Fonts;

// The picture of a text as the display list shows it: the letters rendered
// at `drawnSize` pixels and, when outlined, laid over a rim of `rimPixels`
// in a colour that contrasts with theirs. Null when there is no font or no text.
struct TextPicture {
  SDL_Surface* surface = nullptr;  // owned by the caller
  int rimPixels = 0;               // how far the rim reaches past the letters
  int fillWidth = 0, fillHeight = 0;  // the letters' own size
};
TextPicture renderTextPicture(Fonts& fonts, const std::string& text, const std::string& font, int drawnSize,
                              Color color, bool outlined, double outputScale);

// The textures of the texts on screen, each rasterised at the size it covers
// on the output, so a stretched or HiDPI window shows it sharp, and kept
// while its text stays the same. An outlined text gets a thin rim in a
// colour that contrasts with its own (dark round light text, light round
// dark text), so that it reads over whatever passes beneath it.
class TextTextures {
 public:
  explicit TextTextures(SDL_Renderer* renderer) : renderer_(renderer) {}
  ~TextTextures();
  TextTextures(const TextTextures&) = delete;
  TextTextures& operator=(const TextTextures&) = delete;

  struct Style {
    std::string font;
    int size = 0;
    Color color;
    bool outlined = false;
  };

  // Draws the text `key` names over `area` (content pixels, without the rim).
  void draw(Fonts& fonts, std::uint64_t key, const std::string& text, const Style& style, double outputScale,
            const SDL_FRect& area, double alpha);
  // Texts not drawn since the last call are freed.
  void dropUnused();

 private:
  struct Entry {
    std::string text;
    Style style;
    int drawnSize = 0;
    SDL_Texture* texture = nullptr;  // the letters, on their rim when outlined
    int rimPixels = 0;               // how far the rim reaches past the letters, in texture pixels
    int fillWidth = 0, fillHeight = 0;  // the letters' own size, in texture pixels
    bool used = false;
  };

  Entry& entry(Fonts& fonts, std::uint64_t key, const std::string& text, const Style& style, double outputScale);
  void release(Entry& entry);

  SDL_Renderer* renderer_;
  std::map<std::uint64_t, Entry> entries_;
};

}  // namespace engine
