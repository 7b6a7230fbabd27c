#include "engine/picture_texture.h"

#include <SDL.h>

#include <algorithm>
#include <vector>

namespace engine {

namespace {

constexpr int bandBytes = 256 * 1024;

// The texture format SDL_CreateTextureFromSurface picks for a picture without
// a colour key: its own when the renderer takes it, else the renderer's first
// format with alpha as the picture has it.
Uint32 textureFormatFor(SDL_Renderer* renderer, const SDL_PixelFormat& format) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || info.num_texture_formats == 0) return SDL_PIXELFORMAT_UNKNOWN;
  for (Uint32 i = 0; i < info.num_texture_formats; ++i)
    if (info.texture_formats[i] == format.format) return format.format;
  const bool alpha = format.Amask != 0;
  for (Uint32 i = 0; i < info.num_texture_formats; ++i) {
    const Uint32 candidate = info.texture_formats[i];
    if (!SDL_ISPIXELFORMAT_FOURCC(candidate) && bool(SDL_ISPIXELFORMAT_ALPHA(candidate)) == alpha) return candidate;
  }
  return info.texture_formats[0];
}

}  // namespace

SDL_Texture* pictureTexture(SDL_Renderer* renderer, SDL_Surface* picture) {
  const SDL_PixelFormat& source = *picture->format;
  // Colour keys and palettes take SDL's own conversion.
  if (SDL_HasColorKey(picture) || SDL_ISPIXELFORMAT_INDEXED(source.format) || SDL_MUSTLOCK(picture))
    return SDL_CreateTextureFromSurface(renderer, picture);
  const Uint32 format = textureFormatFor(renderer, source);
  if (format == SDL_PIXELFORMAT_UNKNOWN || format == source.format || SDL_ISPIXELFORMAT_FOURCC(format))
    return SDL_CreateTextureFromSurface(renderer, picture);

  SDL_Texture* texture = SDL_CreateTexture(renderer, format, SDL_TEXTUREACCESS_STATIC, picture->w, picture->h);
  if (!texture) return nullptr;
  const int pitch = picture->w * SDL_BYTESPERPIXEL(format);
  const int bandRows = std::clamp(bandBytes / std::max(pitch, 1), 1, std::max(picture->h, 1));
  std::vector<Uint8> band(std::size_t(pitch) * std::size_t(bandRows));
  for (int top = 0; top < picture->h; top += bandRows) {
    const int rows = std::min(bandRows, picture->h - top);
    const auto* from = static_cast<const Uint8*>(picture->pixels) + std::ptrdiff_t(top) * picture->pitch;
    const SDL_Rect area{0, top, picture->w, rows};
    if (SDL_ConvertPixels(picture->w, rows, source.format, from, picture->pitch, format, band.data(), pitch) != 0 ||
        SDL_UpdateTexture(texture, &area, band.data(), pitch) != 0) {
      SDL_DestroyTexture(texture);
      return SDL_CreateTextureFromSurface(renderer, picture);
    }
  }
  SDL_SetTextureBlendMode(texture, source.Amask ? SDL_BLENDMODE_BLEND : SDL_BLENDMODE_NONE);
  return texture;
}

}  // namespace engine
