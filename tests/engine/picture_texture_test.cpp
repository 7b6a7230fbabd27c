// A picture's texture is the one SDL_CreateTextureFromSurface makes, whichever
// way it is converted.
#include "engine/picture_texture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <vector>

namespace {

using SurfacePtr = std::unique_ptr<SDL_Surface, decltype(&SDL_FreeSurface)>;

SurfacePtr picture(Uint32 format, int w, int h) {
  SurfacePtr made(SDL_CreateRGBSurfaceWithFormat(0, w, h, SDL_BITSPERPIXEL(format), format), SDL_FreeSurface);
  if (SDL_ISPIXELFORMAT_INDEXED(format)) {
    std::vector<SDL_Color> colors(256);
    for (int i = 0; i < 256; ++i) colors[std::size_t(i)] = {Uint8(i), Uint8(255 - i), Uint8(i * 7), Uint8(i)};
    SDL_SetPaletteColors(made->format->palette, colors.data(), 0, 256);
  }
  for (int y = 0; y < h; ++y) {
    auto* row = static_cast<Uint8*>(made->pixels) + y * made->pitch;
    for (int x = 0; x < made->pitch; ++x) row[x] = Uint8(x * 31 + y * 17);
  }
  return made;
}

// The texture drawn over a grey ground on the renderer's target, as pixels.
std::vector<Uint8> drawn(SDL_Renderer* renderer, const SDL_Surface& target, SDL_Texture* texture) {
  SDL_SetRenderDrawColor(renderer, 90, 120, 150, 255);
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, texture, nullptr, nullptr);
  SDL_RenderPresent(renderer);
  const auto* pixels = static_cast<const Uint8*>(target.pixels);
  return {pixels, pixels + target.pitch * target.h};
}

TEST(PictureTexture, IsTheTextureSDLMakesFromTheSurface) {
  // Tall enough for several bands of rows, and a last band cut short.
  constexpr int w = 300, h = 900;
  SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888), SDL_FreeSurface);
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target.get());
  ASSERT_NE(renderer, nullptr);
  for (const Uint32 format : {SDL_PIXELFORMAT_RGB24, SDL_PIXELFORMAT_BGR24, SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGB565,
                              SDL_PIXELFORMAT_INDEX8}) {
    for (const bool keyed : {false, true}) {
      SCOPED_TRACE(std::string(SDL_GetPixelFormatName(format)) + (keyed ? " with a colour key" : ""));
      SurfacePtr source = picture(format, w, h);
      if (keyed) SDL_SetColorKey(source.get(), SDL_TRUE, SDL_MapRGB(source->format, 0, 0, 0));
      SDL_Texture* bySDL = SDL_CreateTextureFromSurface(renderer, source.get());
      SDL_Texture* ours = engine::pictureTexture(renderer, source.get());
      ASSERT_NE(ours, nullptr);
      Uint32 sdlFormat = 0, ourFormat = 0;
      SDL_QueryTexture(bySDL, &sdlFormat, nullptr, nullptr, nullptr);
      SDL_QueryTexture(ours, &ourFormat, nullptr, nullptr, nullptr);
      EXPECT_EQ(SDL_GetPixelFormatName(ourFormat), std::string(SDL_GetPixelFormatName(sdlFormat)));
      SDL_BlendMode sdlBlend, ourBlend;
      SDL_GetTextureBlendMode(bySDL, &sdlBlend);
      SDL_GetTextureBlendMode(ours, &ourBlend);
      EXPECT_EQ(ourBlend, sdlBlend);
      EXPECT_TRUE(drawn(renderer, *target, ours) == drawn(renderer, *target, bySDL));
      SDL_DestroyTexture(bySDL);
      SDL_DestroyTexture(ours);
    }
  }
  SDL_DestroyRenderer(renderer);
}

}  // namespace
