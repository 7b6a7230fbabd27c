#pragma once

#include <cairo.h>

#include <algorithm>
#include <cmath>

namespace engine {

// A rounded rectangle as a new sub-path of the current Cairo path; the radius
// is at most half the shorter side. Shared by the engine's painted panels and
// the art generator, so that both round their corners alike.
inline void roundedRectPath(cairo_t* cr, double x, double y, double w, double h, double r) {
  r = std::min(r, std::min(w, h) / 2);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -M_PI / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, M_PI / 2);
  cairo_arc(cr, x + r, y + h - r, r, M_PI / 2, M_PI);
  cairo_arc(cr, x + r, y + r, r, M_PI, 3 * M_PI / 2);
  cairo_close_path(cr);
}

}  // namespace engine
