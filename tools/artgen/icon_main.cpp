// wendrill_icongen: draws the game's icon, the bird on a rounded square of
// sky, as a PNG at each size asked for.
//
//   wendrill_icongen SIZE FILE [SIZE FILE]...
#include <cairo.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "draw.h"

namespace {

// The icon on a 256 x 256 canvas, scaled to the surface.
void paintIcon(cairo_t* cr) {
  using namespace art;
  roundRect(cr, 8, 8, 240, 240, 48);
  fillVertical(cr, 8, 248, kSkyTop, kSkyBottom);
  outline(cr, 8, kInk);
  cairo_new_path(cr);
  bird(cr, 126, 134, 3.2, BirdPose::WingsOut);
}

bool writeIcon(int size, const std::filesystem::path& file) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, size, size);
  cairo_t* cr = cairo_create(s);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
  cairo_scale(cr, size / 256.0, size / 256.0);
  paintIcon(cr);
  cairo_destroy(cr);
  std::filesystem::create_directories(file.parent_path());
  const bool ok = cairo_surface_write_to_png(s, file.c_str()) == CAIRO_STATUS_SUCCESS;
  if (!ok) std::fprintf(stderr, "icongen: cannot write %s\n", file.c_str());
  cairo_surface_destroy(s);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 3 || argc % 2 == 0) {
    std::fprintf(stderr, "usage: %s SIZE FILE [SIZE FILE]...\n", argv[0]);
    return 2;
  }
  for (int i = 1; i + 1 < argc; i += 2) {
    const int size = std::atoi(argv[i]);
    if (size < 16 || size > 1024) {
      std::fprintf(stderr, "icongen: not an icon size: %s\n", argv[i]);
      return 2;
    }
    if (!writeIcon(size, argv[i + 1])) return 1;
  }
  return 0;
}
