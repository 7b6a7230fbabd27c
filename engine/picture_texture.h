#pragma once

struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

class PictureRows;
class SpareTextures;

struct PictureTexture {
  SDL_Texture* texture = nullptr;  // null when the renderer cannot make it
  bool opaque = false;             // every pixel fully opaque
  bool brokeOff = false;           // the rows could not all be read: no texture
};

// The texture of a picture as SDL_CreateTextureFromSurface makes it of the
// decoded picture (the same texture format, pixels and blend mode), filled a
// band of rows at a time, so that no whole second copy of the picture stands
// beside its texture; a matching spare serves as the texture where there is one.
PictureTexture pictureTexture(SDL_Renderer* renderer, PictureRows& rows, SpareTextures& spares);

}  // namespace engine
