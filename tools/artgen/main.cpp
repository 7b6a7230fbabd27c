// wendrill_artgen: draws every image of assets/manifest.txt as PNG.
//
//   wendrill_artgen <manifest> <output dir> [--stamp <file>] [name ...]
//
// With names, only those images are drawn (for quick iteration). The output is
// the same on every run: no clock, fixed seeds, fonts found through fontconfig.
#include <cairo.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>

#include "common/generator_args.h"
#include "common/manifest.h"
#include "draw.h"
#include "images.h"

int main(int argc, char** argv) {
  const auto args = wendrill_tools::parseGeneratorArgs(argc, argv);
  if (!args) return 2;
  art::initFonts();
  int failures = 0, written = 0;
  try {
    for (const auto& e : wendrill_tools::readManifest(args->manifest)) {
      if (e.kind != "image") continue;
      if (!args->wants(e.name)) continue;
      cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, e.width, e.height);
      cairo_t* cr = cairo_create(s);
      cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
      bool ok = art::paintImage(e.name, cr, e.width, e.height);
      cairo_destroy(cr);
      if (!ok) {
        std::fprintf(stderr, "artgen: no painter for %s\n", e.name.c_str());
        ++failures;
      } else {
        std::filesystem::path out = args->outDir / e.name;
        std::filesystem::create_directories(out.parent_path());
        if (cairo_surface_write_to_png(s, out.c_str()) != CAIRO_STATUS_SUCCESS) {
          std::fprintf(stderr, "artgen: cannot write %s\n", out.c_str());
          ++failures;
        } else {
          ++written;
        }
      }
      cairo_surface_destroy(s);
    }
  } catch (const std::exception& ex) {
    std::fprintf(stderr, "artgen: %s\n", ex.what());
    return 1;
  }
  if (failures) return 1;
  if (!args->stamp.empty()) std::ofstream(args->stamp) << written << " images\n";
  return 0;
}
