#include "engine/image_cache.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>

namespace engine {

ImageCache::~ImageCache() {
  for (auto& [file, surface] : surfaces_) SDL_FreeSurface(surface);
}

SDL_Surface* ImageCache::surface(const std::string& file) {
  if (auto found = surfaces_.find(file); found != surfaces_.end()) return found->second;
  const std::filesystem::path path = resourceDir_ / file;
  SDL_Surface* loaded = IMG_Load(path.c_str());
  if (!loaded) {
    std::fprintf(stderr, "wendrill: missing image %s (%s)\n", path.c_str(), IMG_GetError());
    loaded = SDL_CreateRGBSurfaceWithFormat(0, 16, 16, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_FillRect(loaded, nullptr, SDL_MapRGBA(loaded->format, 255, 0, 255, 255));
  }
  surfaces_[file] = loaded;
  return loaded;
}

int ImageCache::width(const std::string& file) { return surface(file)->w; }
int ImageCache::height(const std::string& file) { return surface(file)->h; }

}  // namespace engine
