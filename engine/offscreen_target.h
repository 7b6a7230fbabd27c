#pragma once

#include <string>

struct SDL_Renderer;
struct SDL_Surface;

namespace engine {

// A 480 x 320 surface with a software renderer, for headless runs and tests.
class OffscreenTarget {
 public:
  OffscreenTarget();
  ~OffscreenTarget();
  OffscreenTarget(const OffscreenTarget&) = delete;
  OffscreenTarget& operator=(const OffscreenTarget&) = delete;

  SDL_Renderer* renderer() const { return renderer_; }
  SDL_Surface* surface() const { return surface_; }
  // Writes the picture as a PNG file; false, with SDL_GetError() saying why,
  // when any write of it fails.
  bool savePng(const std::string& file) const;

 private:
  SDL_Surface* surface_;
  SDL_Renderer* renderer_;
};

}  // namespace engine
