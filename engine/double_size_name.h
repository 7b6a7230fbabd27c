#pragma once

#include <string>

namespace engine {

// The file of a picture's twin of twice its size: "@2x" before the extension
// ("sky2.png" -> "sky2@2x.png"). The art generator writes twins by this name
// and the image cache looks them up by it.
inline std::string doubleSizeName(const std::string& file) {
  const auto dot = file.rfind('.');
  const auto slash = file.rfind('/');
  if (dot == std::string::npos || (slash != std::string::npos && dot < slash)) return file + "@2x";
  return file.substr(0, dot) + "@2x" + file.substr(dot);
}

// Whether a twin is exactly twice its picture in both dimensions; only such a
// twin is ever drawn in its picture's place.
inline bool isDoubleSize(int width, int height, int twinWidth, int twinHeight) {
  return twinWidth == 2 * width && twinHeight == 2 * height;
}

}  // namespace engine
