#include "engine/offscreen_target.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {

OffscreenTarget::OffscreenTarget()
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, 480, 320, 32, SDL_PIXELFORMAT_RGBA32)),
      renderer_(SDL_CreateSoftwareRenderer(surface_)) {}

OffscreenTarget::~OffscreenTarget() {
  SDL_DestroyRenderer(renderer_);
  SDL_FreeSurface(surface_);
}

bool OffscreenTarget::savePng(const std::string& file) const { return IMG_SavePNG(surface_, file.c_str()) == 0; }

}  // namespace engine
