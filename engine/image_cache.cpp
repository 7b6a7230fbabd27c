/*
 * Loads pictures from the resource directory on first request and keeps them, keyed by file name,
 * until the cache is destroyed. Sizes come from the single picture, while drawing goes through a
 * lookup that may swap in the twin. Callers borrow the surfaces and must not free them.
 */
#include "engine/image_cache.h"

#include "engine/double_size_name.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

namespace engine {

ImageCache::~ImageCache() {
  for (auto& [file, surface] : surfaces_) SDL_FreeSurface(surface);
  // Entries may be nullptr, which SDL_FreeSurface ignores.
  for (auto& [file, surface] : twins_) SDL_FreeSurface(surface);
}

SDL_Surface* ImageCache::load(const std::string& file) { return IMG_Load((resourceDir_ / file).c_str()); }

SDL_Surface* ImageCache::surface(const std::string& file) {
  if (auto found = surfaces_.find(file); found != surfaces_.end()) return found->second;
  SDL_Surface* loaded = load(file);
  if (!loaded) {
    std::fprintf(stderr, "wendrill: missing image %s (%s)\n", (resourceDir_ / file).c_str(), IMG_GetError());
    loaded = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(loaded, nullptr, SDL_MapRGBA(loaded->format, 255, 0, 255, 255));
  }
  surfaces_[file] = loaded;
  return loaded;
}

int ImageCache::width(const std::string& file) { return surface(file)->w; }
int ImageCache::height(const std::string& file) { return surface(file)->h; }

ImageCache::Picture ImageCache::picture(const std::string& file, double outputScale) {
  SDL_Surface* single = surface(file);
  // A scale of exactly 1.5 already looks for the twin; 1.49 takes the single picture.
  if (outputScale < doubleSizeFrom) return {single, 1};
  auto found = twins_.find(file);
  if (found == twins_.end()) {
    SDL_Surface* twin = load(doubleSizeName(file));
    if (twin && !isDoubleSize(single->w, single->h, twin->w, twin->h)) {
      std::fprintf(stderr, "wendrill: %s is not twice the size of %s; drawing the picture itself\n",
                   doubleSizeName(file).c_str(), file.c_str());
      SDL_FreeSurface(twin);
      twin = nullptr;
    }
    // Storing nullptr as well means a lacking or wrongly sized twin is looked for, and reported,
    // only once.
    found = twins_.emplace(file, twin).first;
  }
  return found->second ? Picture{found->second, 2} : Picture{single, 1};
}

}  // namespace engine
