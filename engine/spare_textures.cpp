/*
 * Keeps a pool of SDL textures that it owns until reuseOrCreate passes one to the caller; those
 * still here are destroyed by destroyAll or with the pool.
 */
#include "engine/spare_textures.h"

#include <SDL.h>

#include <algorithm>

namespace engine {

SpareTextures::~SpareTextures() { destroyAll(); }

void SpareTextures::keep(SDL_Texture* texture) {
  if (texture) spares_.push_back(texture);
}

SDL_Texture* SpareTextures::reuseOrCreate(SDL_Renderer* renderer, std::uint32_t format, int access, int width, int height) {
  const auto matching = std::find_if(spares_.begin(), spares_.end(), [&](SDL_Texture* spare) {
    Uint32 f = 0;
    int a = 0, w = 0, h = 0;
    return SDL_QueryTexture(spare, &f, &a, &w, &h) == 0 && f == format && a == access && w == width && h == height;
  });
  if (matching == spares_.end()) return SDL_CreateTexture(renderer, format, access, width, height);
  SDL_Texture* texture = *matching;
  // Out of the pool before it is returned, or destroyAll would destroy a texture the caller now
  // owns.
  spares_.erase(matching);
  // The previous use may have left a tint or fade on it.
  SDL_SetTextureColorMod(texture, 255, 255, 255);
  SDL_SetTextureAlphaMod(texture, 255);
  return texture;
}

void SpareTextures::destroyAll() {
  for (SDL_Texture* spare : spares_) SDL_DestroyTexture(spare);
  spares_.clear();
}

}  // namespace engine
