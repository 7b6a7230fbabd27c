/*
 * Looks up a picture's width and height in the asset manifest, which is read on the first call and
 * kept for the rest of the run.
 */
#include "support/image_sizes.h"

#include <map>
#include <string>

#include "tools/common/manifest.h"

wendrill_testing::ImageSize manifestImageSize(std::string_view image) {
  // std::less<> lets find() take the string_view directly, without building a std::string.
  static const std::map<std::string, wendrill_testing::ImageSize, std::less<>> sizes = [] {
    std::map<std::string, wendrill_testing::ImageSize, std::less<>> read;
    for (const auto& entry : wendrill_tools::readManifest(std::string(WENDRILL_SOURCE_DIR) + "/assets/manifest.txt"))
      if (entry.kind == "image") read[entry.name] = {entry.width, entry.height};
    return read;
  }();
  auto found = sizes.find(image);
  return found == sizes.end() ? wendrill_testing::ImageSize{} : found->second;
}
