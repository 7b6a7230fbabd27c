#pragma once

#include "engine/alerts.h"

#include <vector>

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// The open alert's panel and buttons, in the style of the game's menu panels:
// an opaque rounded panel with a frame and rounded buttons, painted by Cairo
// at the output's resolution and kept as a texture until the alert's layout
// or the output's scale changes. The renderer draws the texts over it in the
// inks below, each at least 4.5 : 1 against what lies beneath it.
class AlertPainting {
 public:
  static constexpr Color titleInk{1, 87, 155, 255};
  static constexpr Color messageInk{24, 32, 56, 255};
  static constexpr Color buttonInk{255, 255, 255, 255};

  AlertPainting() = default;
  ~AlertPainting();
  AlertPainting(const AlertPainting&) = delete;
  AlertPainting& operator=(const AlertPainting&) = delete;

  void draw(SDL_Renderer* renderer, const AlertLayout& layout, double outputScale);

 private:
  void repaint(SDL_Renderer* renderer, const AlertLayout& layout, double outputScale);

  SDL_Texture* texture_ = nullptr;
  // The layout and scale the texture was painted for.
  Bounds paintedPanel_;
  std::vector<Bounds> paintedButtons_;
  double paintedScale_ = 0;
};

}  // namespace engine
