/*
 * Paints an alert's panel and buttons into a texture once and copies that texture to the renderer
 * on each draw. draw compares the layout and output scale with those of the last painting and
 * calls repaint when one differs or no texture exists. Both methods add the same shadow margin
 * round the panel, so the copied area matches the painted one.
 */
#include "engine/alert_painting.h"

#include "engine/cairo_shapes.h"
#include "engine/cairo_texture.h"

#include <SDL.h>
#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace engine {

namespace {

// Room round the panel for its drop shadow, in content pixels.
constexpr double shadowRoom = 4;

// Keeps the path after filling, so a following stroke outlines the same shape. Colours are
// 0xRRGGBB: 0x5FC8F8 splits into 95, 200 and 248, each divided by 255 for Cairo.
void fillDown(cairo_t* cr, double top, double bottom, unsigned topRgb, unsigned bottomRgb) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, top, 0, bottom);
  for (auto [at, rgb] : {std::pair{0.0, topRgb}, std::pair{1.0, bottomRgb}})
    cairo_pattern_add_color_stop_rgb(p, at, (rgb >> 16 & 255) / 255.0, (rgb >> 8 & 255) / 255.0, (rgb & 255) / 255.0);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
}

// Uses up the current path, so the next shape starts from an empty one.
void stroke(cairo_t* cr, double width, unsigned rgb) {
  cairo_set_source_rgb(cr, (rgb >> 16 & 255) / 255.0, (rgb >> 8 & 255) / 255.0, (rgb & 255) / 255.0);
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
}

}  // namespace

AlertPainting::~AlertPainting() {
  if (texture_) SDL_DestroyTexture(texture_);
}

void AlertPainting::draw(SDL_Renderer* renderer, const AlertLayout& layout, double outputScale) {
  const bool painted = texture_ && paintedPanel_ == layout.panel && paintedButtons_ == layout.buttons &&
                       paintedScale_ == outputScale;
  if (!painted) repaint(renderer, layout, outputScale);
  // A failed painting leaves no texture; nothing is drawn then, and the next draw tries again.
  if (!texture_) return;
  const Bounds& p = layout.panel;
  const SDL_FRect area{float(p.left - shadowRoom), float(p.top - shadowRoom), float(p.right - p.left + 2 * shadowRoom),
                       float(p.bottom - p.top + 2 * shadowRoom)};
  SDL_RenderCopyF(renderer, texture_, nullptr, &area);
}

void AlertPainting::repaint(SDL_Renderer* renderer, const AlertLayout& layout, double outputScale) {
  if (texture_) SDL_DestroyTexture(texture_);
  texture_ = nullptr;
  paintedPanel_ = layout.panel;
  paintedButtons_ = layout.buttons;
  paintedScale_ = outputScale;
  const Bounds& p = layout.panel;
  const double w = p.right - p.left, h = p.bottom - p.top;
  // A panel 300 wide at scale 2 gives (300 + 8) * 2 = 616 pixels; the minimum of 1 keeps the
  // surface from being empty.
  const int pixelWidth = std::max(1, int(std::lround((w + 2 * shadowRoom) * outputScale)));
  const int pixelHeight = std::max(1, int(std::lround((h + 2 * shadowRoom) * outputScale)));
  cairo_surface_t* surface = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, pixelWidth, pixelHeight);
  cairo_t* cr = cairo_create(surface);
  cairo_scale(cr, outputScale, outputScale);
  // Content pixels from here, the panel's top left corner at (0, 0).
  cairo_translate(cr, shadowRoom, shadowRoom);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);

  // The shadow lies 1 right and 3 down, which must stay within shadowRoom or the texture's edge
  // cuts it off.
  roundedRectPath(cr, 1, 3, w, h, 14);
  cairo_set_source_rgba(cr, 0, 0, 0, 0.3);
  cairo_fill(cr);
  roundedRectPath(cr, 0, 0, w, h, 14);
  fillDown(cr, 0, h, 0x5FC8F8, 0x239BD1);
  stroke(cr, 2, 0x291C33);
  roundedRectPath(cr, 5, 5, w - 10, h - 10, 10);
  fillDown(cr, 5, h - 5, 0xF7FCFF, 0xE1F3FD);
  stroke(cr, 1.2, 0x135D80);

  for (const Bounds& b : layout.buttons) {
    // Layout boxes are in screen coordinates, so the panel's corner is subtracted: a button at 102
    // in a panel at 90 is painted at 12.
    const double bx = b.left - p.left, by = b.top - p.top, bw = b.right - b.left, bh = b.bottom - b.top;
    roundedRectPath(cr, bx, by + 2, bw, bh, bh / 2 - 2);
    cairo_set_source_rgb(cr, 0.06, 0.18, 0.38);
    cairo_fill(cr);
    roundedRectPath(cr, bx, by, bw, bh, bh / 2 - 2);
    fillDown(cr, by, by + bh, 0x2260C4, 0x164AA0);
    stroke(cr, 1.6, 0x291C33);
  }
  // The surface has to live until textureFromCairo has read it, so it is destroyed last.
  cairo_destroy(cr);
  texture_ = textureFromCairo(renderer, surface);
  cairo_surface_destroy(surface);
}

}  // namespace engine
