#include "engine/picture_header.h"

#include <cstdint>

namespace engine {

namespace {

std::uint32_t bigEndian(std::string_view bytes, std::size_t at, int count) {
  std::uint32_t value = 0;
  for (int i = 0; i < count; ++i) value = value << 8 | std::uint8_t(bytes[at + std::size_t(i)]);
  return value;
}

std::optional<PictureSize> positive(std::uint32_t width, std::uint32_t height) {
  if (width == 0 || height == 0 || width > 1u << 24 || height > 1u << 24) return std::nullopt;
  return PictureSize{int(width), int(height)};
}

// The signature, then the IHDR chunk first: its length, its name, then
// width and height as 4-byte big-endian numbers.
std::optional<PictureSize> pngSize(std::string_view bytes) {
  constexpr std::string_view signature{"\x89PNG\r\n\x1a\n", 8};
  if (bytes.size() < 24 || bytes.substr(0, 8) != signature || bytes.substr(12, 4) != "IHDR") return std::nullopt;
  return positive(bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4));
}

// Segments after the start marker, each a marker and a 2-byte length, up to
// the first start-of-frame segment, which holds height and then width.
std::optional<PictureSize> jpegSize(std::string_view bytes) {
  if (bytes.size() < 4 || std::uint8_t(bytes[0]) != 0xFF || std::uint8_t(bytes[1]) != 0xD8) return std::nullopt;
  std::size_t at = 2;
  while (at + 4 <= bytes.size()) {
    if (std::uint8_t(bytes[at]) != 0xFF) return std::nullopt;
    const std::uint8_t marker = std::uint8_t(bytes[at + 1]);
    if (marker == 0xFF) {  // fill byte
      ++at;
      continue;
    }
    if (marker == 0x01 || (marker >= 0xD0 && marker <= 0xD7)) {  // no length
      at += 2;
      continue;
    }
    const std::size_t length = bigEndian(bytes, at + 2, 2);
    const bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (startOfFrame) {
      if (at + 9 > bytes.size()) return std::nullopt;
      return positive(bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2));
    }
    if (marker == 0xD9 || marker == 0xDA || length < 2) return std::nullopt;  // end or scan before any frame
    at += 2 + length;
  }
  return std::nullopt;
}

}  // namespace

std::optional<PictureSize> pictureSizeFromHeader(std::string_view bytes) {
  if (auto size = pngSize(bytes)) return size;
  return jpegSize(bytes);
}

}  // namespace engine
