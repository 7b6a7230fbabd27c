#include "support/image_sizes.h"

#include <map>
#include <string>

#include "tools/common/manifest.h"

courses::ImageSize manifestImageSize(std::string_view image) {
  static const std::map<std::string, courses::ImageSize, std::less<>> sizes = [] {
    std::map<std::string, courses::ImageSize, std::less<>> read;
    for (const auto& entry : wendrill_tools::readManifest(std::string(WENDRILL_SOURCE_DIR) + "/assets/manifest.txt"))
      if (entry.kind == "image") read[entry.name] = {entry.width, entry.height};
    return read;
  }();
  auto found = sizes.find(image);
  return found == sizes.end() ? courses::ImageSize{} : found->second;
}
