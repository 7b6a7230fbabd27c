/*
 * Copies a Cairo image surface into a static SDL texture, first undoing the alpha
 * premultiplication in place.
 */
#include "engine/cairo_texture.h"

#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <cstdint>

namespace engine {

SDL_Texture* textureFromCairo(SDL_Renderer* renderer, cairo_surface_t* surface) {
  cairo_surface_flush(surface);
  unsigned char* data = cairo_image_surface_get_data(surface);
  const int stride = cairo_image_surface_get_stride(surface);
  const int width = cairo_image_surface_get_width(surface), height = cairo_image_surface_get_height(surface);
  for (int y = 0; y < height; ++y) {
    auto* row = reinterpret_cast<std::uint32_t*>(data + y * stride);
    for (int x = 0; x < width; ++x) {
      const std::uint32_t p = row[x];
      const std::uint32_t a = p >> 24;
      // Alpha 0 has no colour to recover and would divide by zero; at 255 both forms are equal.
      if (a == 0 || a == 255) continue;
      // Division with rounding: colour 64 at alpha 128 gives (64 * 255 + 64) / 128 = 128. The cap
      // keeps a colour larger than its alpha from spilling into the next channel.
      auto straight = [a](std::uint32_t c) { return std::min<std::uint32_t>(255, (c * 255 + a / 2) / a); };
      row[x] = a << 24 | straight((p >> 16) & 0xFF) << 16 | straight((p >> 8) & 0xFF) << 8 | straight(p & 0xFF);
    }
  }
  SDL_Texture* texture = SDL_CreateTexture(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, width, height);
  if (texture) {
    SDL_UpdateTexture(texture, nullptr, data, stride);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
  }
  return texture;
}

}  // namespace engine
