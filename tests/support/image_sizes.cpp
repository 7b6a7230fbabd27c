/*
 * Looks up image sizes in the asset manifest, which is read once, on the first call, and then
 * kept.
 */
#include "support/image_sizes.h"

#include <map>
#include <string>

#include "tools/common/manifest.h"

level_scene::ImageSize manifestImageSize(std::string_view image) {
  // The transparent comparison lets find take the string_view without building a string.
  static const std::map<std::string, level_scene::ImageSize, std::less<>> sizes = [] {
    std::map<std::string, level_scene::ImageSize, std::less<>> read;
    for (const auto& entry : wendrill_tools::readManifest(std::string(WENDRILL_SOURCE_DIR) + "/assets/manifest.txt"))
      if (entry.kind == "image") read[entry.name] = {entry.width, entry.height};
    return read;
  }();
  auto found = sizes.find(image);
  return found == sizes.end() ? level_scene::ImageSize{} : found->second;
}
