// wendrill_artgen: draws every image of assets/manifest.txt as PNG, once at
// its size and once at twice its size as its twin NAME@2x (for windows that
// show the content at 1.5 times its size or more).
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
#include "engine/double_size_name.h"
#include "images.h"

namespace {

// Draws one image at a whole-number scale of its size into `out`.
bool drawImage(const wendrill_tools::ManifestEntry& e, int scale, const std::filesystem::path& out) {
  cairo_surface_t* s = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, e.width * scale, e.height * scale);
  cairo_t* cr = cairo_create(s);
  cairo_set_antialias(cr, CAIRO_ANTIALIAS_GOOD);
  cairo_scale(cr, scale, scale);
  const bool painted = art::paintImage(e.name, cr, e.width, e.height);
  cairo_destroy(cr);
  bool ok = false;
  if (!painted) {
    std::fprintf(stderr, "artgen: no painter for %s\n", e.name.c_str());
  } else {
    std::filesystem::create_directories(out.parent_path());
    ok = cairo_surface_write_to_png(s, out.c_str()) == CAIRO_STATUS_SUCCESS;
    if (!ok) std::fprintf(stderr, "artgen: cannot write %s\n", out.c_str());
  }
  cairo_surface_destroy(s);
  return ok;
}

}  // namespace

int main(int argc, char** argv) {
  const auto args = wendrill_tools::parseGeneratorArgs(argc, argv);
  if (!args) return 2;
  art::initFonts();
  int failures = 0, written = 0;
  try {
    for (const auto& e : wendrill_tools::readManifest(args->manifest)) {
      if (e.kind != "image") continue;
      if (!args->wants(e.name)) continue;
      for (const int scale : {1, 2}) {
        const std::string file = scale == 1 ? e.name : engine::doubleSizeName(e.name);
        if (!drawImage(e, scale, args->outDir / file)) ++failures;
        else ++written;
      }
    }
  } catch (const std::exception& ex) {
    std::fprintf(stderr, "artgen: %s\n", ex.what());
    return 1;
  }
  if (failures) return 1;
  if (!args->stamp.empty()) std::ofstream(args->stamp) << written << " images\n";
  return 0;
}
