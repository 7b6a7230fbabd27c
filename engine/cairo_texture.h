#pragma once

typedef struct _cairo_surface cairo_surface_t;
struct SDL_Renderer;
struct SDL_Texture;

namespace engine {

// A texture, blended, of what Cairo drew into an ARGB32 image surface. Cairo
// keeps premultiplied colours and SDL blends straight ones, so the surface's
// pixels are turned straight on the way (the surface is changed).
SDL_Texture* textureFromCairo(SDL_Renderer* renderer, cairo_surface_t* surface);

}  // namespace engine
