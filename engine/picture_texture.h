#pragma once

struct SDL_Renderer;
struct SDL_Surface;
struct SDL_Texture;

namespace engine {

// The texture of a decoded picture, as SDL_CreateTextureFromSurface makes it
// (the same texture format, pixels and blend mode). A picture whose format
// the renderer does not take (an RGB PNG decodes to 24-bit pixels) is
// converted a band of rows at a time, so no second whole copy of a screen-size
// picture stands beside the decoded one and its texture. Null when the
// renderer cannot make it.
SDL_Texture* pictureTexture(SDL_Renderer* renderer, SDL_Surface* picture);

}  // namespace engine
