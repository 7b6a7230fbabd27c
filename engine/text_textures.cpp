/*
 * Draws text through a cache of textures, one for each key. draw asks entry for the key's texture,
 * and entry renders it again through renderTextPicture only when the text, style or pixel size has
 * changed. Each use marks the entry, and dropUnused removes those left unmarked since its previous
 * call, so it belongs after a round of draws, not in the middle of one.
 */
#include "engine/text_textures.h"

#include "engine/fonts.h"

#include <SDL.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Every style field that affects the picture has to be compared here, or a change to it would keep
// showing the old texture.
bool sameStyle(const TextTextures::Style& a, const TextTextures::Style& b) {
  return a.font == b.font && a.size == b.size && a.color.r == b.color.r && a.color.g == b.color.g &&
         a.color.b == b.color.b && a.outlined == b.outlined;
}

// Relative luminance of a colour (sRGB, 0 to 1).
double luminance(Color c) {
  const auto linear = [](Uint8 v) {
    const double s = v / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

// Takes the surface over and frees it even when no texture could be made.
SDL_Texture* textureOf(SDL_Renderer* renderer, SDL_Surface* surface) {
  if (!surface) return nullptr;
  SDL_Texture* texture = SDL_CreateTextureFromSurface(renderer, surface);
  SDL_FreeSurface(surface);
  return texture;
}

}  // namespace

// The surface in the result belongs to the caller. It is null for empty text, a missing font or a
// failed rendering.
TextPicture renderTextPicture(Fonts& fonts, const std::string& text, const std::string& font, int drawnSize,
                              Color color, bool outlined, double outputScale) {
  TTF_Font* ttf = fonts.font(font, drawnSize);
  if (!ttf || text.empty()) return {};
  const SDL_Color fill{color.r, color.g, color.b, 255};
  SDL_Surface* surface = TTF_RenderUTF8_Blended(ttf, text.c_str(), fill);
  if (!surface) return {};
  TextPicture picture{surface, 0, surface->w, surface->h};
  if (!outlined) return picture;
  // One pixel of rim on a 1x output, two on a 2x one, laid under the
  // letters in one picture, so that a fading text fades as one.
  const int rimPixels = std::max(1, int(std::lround(outputScale)));
  // Light letters get a dark rim and dark ones a white rim: pure green, at 0.7152, counts as
  // light, pure red, at 0.2126, as dark.
  const bool light = luminance(color) > 0.3;
  const SDL_Color rimColor = light ? SDL_Color{24, 32, 56, 255} : SDL_Color{255, 255, 255, 255};
  TTF_Font* outlinedFont = fonts.outlinedFont(font, drawnSize, rimPixels);
  SDL_Surface* rim = outlinedFont ? TTF_RenderUTF8_Blended(outlinedFont, text.c_str(), rimColor) : nullptr;
  // Without a rim the plain letters are still returned, with rimPixels left at 0.
  if (!rim) return picture;
  // The outlined glyphs start rimPixels further left and higher than the plain ones, so this
  // offset centres the letters in their rim.
  SDL_Rect at{rimPixels, rimPixels, surface->w, surface->h};
  SDL_SetSurfaceBlendMode(surface, SDL_BLENDMODE_BLEND);
  SDL_BlitSurface(surface, nullptr, rim, &at);
  SDL_FreeSurface(surface);
  picture.surface = rim;
  picture.rimPixels = rimPixels;
  return picture;
}

TextTextures::~TextTextures() {
  for (auto& [key, entry] : entries_) release(entry);
}

void TextTextures::release(Entry& entry) {
  if (entry.texture) SDL_DestroyTexture(entry.texture);
  entry.texture = nullptr;
}

TextTextures::Entry& TextTextures::entry(Fonts& fonts, std::uint64_t key, const std::string& text, const Style& style,
                                         double outputScale) {
  const int drawnSize = std::max(1, int(std::lround(style.size * outputScale)));
  Entry& e = entries_[key];
  e.used = true;
  // An entry whose rendering failed has no texture, so it is tried again on every draw.
  if (e.texture && e.text == text && e.drawnSize == drawnSize && sameStyle(e.style, style)) return e;
  release(e);
  e.text = text;
  e.style = style;
  e.drawnSize = drawnSize;
  const TextPicture picture = renderTextPicture(fonts, text, style.font, drawnSize, style.color, style.outlined, outputScale);
  if (!picture.surface) return e;
  // The size of the letters alone, without the rim, which draw fits to the area it is given.
  e.fillWidth = picture.fillWidth;
  e.fillHeight = picture.fillHeight;
  e.rimPixels = picture.rimPixels;
  e.texture = textureOf(renderer_, picture.surface);
  return e;
}

void TextTextures::draw(Fonts& fonts, std::uint64_t key, const std::string& text, const Style& style, double outputScale,
                        const SDL_FRect& area, double alpha) {
  const Entry& e = entry(fonts, key, text, style, outputScale);
  if (!e.texture) return;
  // The rim reaches rimPixels past the letters on every side.
  const float perPixelX = area.w / float(e.fillWidth), perPixelY = area.h / float(e.fillHeight);
  // With letters 200 pixels wide, an area 100 wide and a rim of 2, a pixel covers 0.5, so the
  // picture starts 1 further left and is 102 wide.
  const SDL_FRect drawn{area.x - e.rimPixels * perPixelX, area.y - e.rimPixels * perPixelY,
                        area.w + 2 * e.rimPixels * perPixelX, area.h + 2 * e.rimPixels * perPixelY};
  SDL_SetTextureAlphaMod(e.texture, Uint8(std::lround(255 * std::clamp(alpha, 0.0, 1.0))));
  SDL_RenderCopyF(renderer_, e.texture, nullptr, &drawn);
}

void TextTextures::dropUnused() {
  for (auto it = entries_.begin(); it != entries_.end();) {
    if (it->second.used) {
      // Clearing the mark means the entry must be drawn again before the next call to survive it.
      it->second.used = false;
      ++it;
      continue;
    }
    release(it->second);
    it = entries_.erase(it);
  }
}

}  // namespace engine
