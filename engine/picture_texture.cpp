#include "engine/picture_texture.h"

#include "engine/picture_rows.h"
#include "engine/spare_textures.h"

#include <SDL.h>

#include <algorithm>
#include <cstring>
#include <memory>

namespace engine {

namespace {

constexpr int bandBytes = 256 * 1024;

// Whether a palette has entries neither opaque nor all transparent, as SDL
// judges it when it picks a texture format.
bool seeThroughPalette(const SDL_Palette* palette) {
  if (!palette) return false;
  const SDL_Color* begin = palette->colors;
  const SDL_Color* end = begin + palette->ncolors;
  const auto alpha = [&](Uint8 value) {
    return std::all_of(begin, end, [value](const SDL_Color& c) { return c.a == value; });
  };
  return !alpha(SDL_ALPHA_OPAQUE) && !alpha(SDL_ALPHA_TRANSPARENT);
}

// The texture format SDL_CreateTextureFromSurface picks for a picture: its own
// when the renderer takes it (a colour-keyed one gains alpha instead), else
// the renderer's first format with alpha as the picture needs it.
Uint32 textureFormatFor(SDL_Renderer* renderer, const SDL_Surface& picture) {
  SDL_RendererInfo info;
  if (SDL_GetRendererInfo(renderer, &info) != 0 || info.num_texture_formats == 0) return SDL_PIXELFORMAT_UNKNOWN;
  const Uint32* formats = info.texture_formats;
  const Uint32* end = formats + info.num_texture_formats;
  const auto offered = [&](Uint32 format) { return std::find(formats, end, format) != end; };
  const SDL_PixelFormat& own = *picture.format;
  const bool keyed = SDL_HasColorKey(const_cast<SDL_Surface*>(&picture));
  if (keyed && !own.Amask) {
    if (own.format == SDL_PIXELFORMAT_RGB888 && offered(SDL_PIXELFORMAT_ARGB8888)) return SDL_PIXELFORMAT_ARGB8888;
    if (own.format == SDL_PIXELFORMAT_BGR888 && offered(SDL_PIXELFORMAT_ABGR8888)) return SDL_PIXELFORMAT_ABGR8888;
  } else if (offered(own.format)) {
    return own.format;
  }
  const bool alpha = own.Amask || keyed || seeThroughPalette(own.palette);
  const auto fitting = std::find_if(formats, end, [alpha](Uint32 format) {
    return !SDL_ISPIXELFORMAT_FOURCC(format) && bool(SDL_ISPIXELFORMAT_ALPHA(format)) == alpha;
  });
  return fitting != end ? *fitting : formats[0];
}

// Whether every pixel of a band is fully opaque.
bool opaqueBand(const SDL_Surface& band) {
  const SDL_PixelFormat& format = *band.format;
  if (!format.Amask) return true;
  const int bytes = format.BytesPerPixel;
  for (int y = 0; y < band.h; ++y) {
    const auto* row = static_cast<const Uint8*>(band.pixels) + std::ptrdiff_t(y) * band.pitch;
    for (int x = 0; x < band.w; ++x) {
      Uint32 pixel = 0;
      std::memcpy(&pixel, row + x * bytes, std::size_t(bytes));
      if ((pixel & format.Amask) != format.Amask) return false;
    }
  }
  return true;
}

struct FormatDeleter {
  void operator()(SDL_PixelFormat* format) const { SDL_FreeFormat(format); }
};

}  // namespace

PictureTexture pictureTexture(SDL_Renderer* renderer, PictureRows& rows, SpareTextures& spares) {
  const int width = rows.width(), height = rows.height();
  // Bands are sized for the widest texture pixels, four bytes.
  const int bandRows = std::clamp(bandBytes / std::max(4 * width, 1), 1, std::max(height, 1));
  SurfacePtr band = rows.next(std::min(bandRows, height));
  if (!band) return {.brokeOff = true};
  const Uint32 format = textureFormatFor(renderer, *band);
  const std::unique_ptr<SDL_PixelFormat, FormatDeleter> target(
      SDL_ISPIXELFORMAT_FOURCC(format) ? nullptr : SDL_AllocFormat(format));
  if (!target) return {};
  SDL_Texture* texture = spares.reuseOrCreate(renderer, format, SDL_TEXTUREACCESS_STATIC, width, height);
  if (!texture) return {};
  const bool keyed = SDL_HasColorKey(band.get());
  SDL_BlendMode blend = SDL_BLENDMODE_BLEND;
  if (!keyed) SDL_GetSurfaceBlendMode(band.get(), &blend);

  PictureTexture made{texture, true};
  for (int top = 0; top < height;) {
    // The band in the texture's format: as it is, or converted as SDL converts a whole picture.
    const bool convert = band->format->format != format || keyed;
    const SurfacePtr converted(convert ? SDL_ConvertSurface(band.get(), target.get(), 0) : nullptr);
    const SDL_Surface* pixels = convert ? converted.get() : band.get();
    const SDL_Rect area{0, top, width, band->h};
    if (!pixels || SDL_UpdateTexture(texture, &area, pixels->pixels, pixels->pitch) != 0) {
      spares.keep(texture);
      return {};
    }
    made.opaque = made.opaque && opaqueBand(*pixels);
    top += band->h;
    if (top < height && !(band = rows.next(std::min(bandRows, height - top)))) {
      spares.keep(texture);
      return {.brokeOff = true};
    }
  }
  SDL_SetTextureBlendMode(texture, blend);
  return made;
}

}  // namespace engine
