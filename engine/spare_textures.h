#pragma once

#include <cstdint>
#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// Textures of pictures that a new scene no longer shows, kept through the draw
// that makes the new scene's: a picture of the same size, format and access
// is uploaded into one of them instead of into a new texture. (Software GL
// drivers give a deleted texture's memory back only at the next draw, so
// destroying one texture and making its like at once holds both.)
class SpareTextures {
 public:
  SpareTextures() = default;
  ~SpareTextures();
  SpareTextures(const SpareTextures&) = delete;
  SpareTextures& operator=(const SpareTextures&) = delete;

  // Takes the texture over; null is ignored.
  void keep(SDL_Texture* texture);
  // A spare of this format, access and size, its colour and alpha modulation
  // reset, or else a new texture; null when the renderer cannot make one.
  SDL_Texture* reuseOrCreate(SDL_Renderer* renderer, std::uint32_t format, int access, int width, int height);
  void destroyAll();
  bool empty() const { return spares_.empty(); }

 private:
  std::vector<SDL_Texture*> spares_;
};

}  // namespace engine
