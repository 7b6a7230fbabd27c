#pragma once

#include <optional>
#include <string_view>

namespace engine {

struct PictureSize {
  int width = 0, height = 0;
  bool operator==(const PictureSize&) const = default;
};

// The size a PNG or JPEG file declares in its header, read from its first
// bytes without decoding it; none when the bytes are neither or are cut off
// before the size.
std::optional<PictureSize> pictureSizeFromHeader(std::string_view bytes);

}  // namespace engine
