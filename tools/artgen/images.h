// The painters of the game's images, looked up by file name.
#pragma once

#include <cairo.h>

#include <string>

namespace art {

// Paints the image called `name` into `cr`, a transparent w x h surface.
// Returns false when no painter knows the name.
bool paintImage(const std::string& name, cairo_t* cr, int w, int h);

}  // namespace art
