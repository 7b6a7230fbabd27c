#pragma once

#include <cstdint>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class WebPopups;

// Draws the open web popup through an SDL renderer. Its page is painted by
// Cairo at the output's resolution and kept as a texture until the page or
// the output's scale changes.
class WebPopupTexture {
 public:
  WebPopupTexture() = default;
  ~WebPopupTexture();
  WebPopupTexture(const WebPopupTexture&) = delete;
  WebPopupTexture& operator=(const WebPopupTexture&) = delete;

  void draw(SDL_Renderer* renderer, const WebPopups& popups);

 private:
  void repaint(SDL_Renderer* renderer, const WebPopups& popups, int pixelWidth, int pixelHeight);

  SDL_Texture* texture_ = nullptr;
  std::uint64_t version_ = 0;
  int pixelWidth_ = 0, pixelHeight_ = 0;
};

}  // namespace engine
