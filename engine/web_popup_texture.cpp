/*
 * Shows the open popup by copying a cached texture, and runs Cairo only when that cache is stale.
 * draw works out the popup's size in output pixels and calls repaint when there is no texture, or
 * when that size or the popups' version differs from the one recorded with it.
 */
#include "engine/web_popup_texture.h"

#include "engine/cairo_texture.h"
#include "engine/web_popup.h"
#include "engine/web_popup_page.h"

#include <SDL.h>
#include <cairo.h>

#include <cmath>

namespace engine {

WebPopupTexture::~WebPopupTexture() {
  if (texture_) SDL_DestroyTexture(texture_);
}

void WebPopupTexture::draw(SDL_Renderer* renderer, const WebPopups& popups) {
  // A popup that shows no page draws nothing, not even its background.
  if (!popups.content()) return;
  const Bounds area = popups.bounds();
  float scaleX = 1, scaleY = 1;
  SDL_RenderGetScale(renderer, &scaleX, &scaleY);
  // A popup 200 units wide at a render scale of 1.5 gets 300 pixels; the floor of 1 keeps a tiny
  // one from asking for an empty surface.
  const int pixelWidth = std::max(1, int(std::lround((area.right - area.left) * scaleX)));
  const int pixelHeight = std::max(1, int(std::lround((area.bottom - area.top) * scaleY)));
  if (!texture_ || popups.version() != version_ || pixelWidth != pixelWidth_ || pixelHeight != pixelHeight_)
    repaint(renderer, popups, pixelWidth, pixelHeight);
  if (!texture_) return;
  // Left in unscaled units, since the renderer applies its scale to this rectangle itself.
  const SDL_FRect place{float(area.left), float(area.top), float(area.right - area.left), float(area.bottom - area.top)};
  SDL_RenderCopyF(renderer, texture_, nullptr, &place);
}

void WebPopupTexture::repaint(SDL_Renderer* renderer, const WebPopups& popups, int pixelWidth, int pixelHeight) {
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
  version_ = popups.version();
  pixelWidth_ = pixelWidth;
  pixelHeight_ = pixelHeight;

  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixelWidth, pixelHeight);
  cairo_t* cr = cairo_create(surface);
  const Bounds area = popups.bounds();
  // Taken from the rounded pixel size, so the area fills the surface exactly.
  cairo_scale(cr, pixelWidth / (area.right - area.left), pixelHeight / (area.bottom - area.top));
  if (popups.hasBackground()) {
    cairo_set_source_rgb(cr, 1, 1, 1);
    cairo_paint(cr);
  }
  if (const WebPopupPage* page = popups.content()) page->paint(cr);
  cairo_destroy(cr);
  texture_ = textureFromCairo(renderer, surface);
  cairo_surface_destroy(surface);
}

}  // namespace engine
