/*
 * Finds a page's pictures among its local files and decodes them into Cairo surfaces, each with a
 * double-size twin where one fits. A URL is resolved to a file, the file's header is checked
 * against the page's limits, and only then do SDL_image and the conversion to Cairo's format run.
 * Results are kept by URL and by file, failures included. The pixel total and the over-budget
 * reason are shared by all the page's pictures: once a reason is set, no further file is decoded.
 */
#include "engine/web_popup_pictures.h"

#include "engine/double_size_name.h"
#include "engine/file_reading.h"
#include "engine/web_popup_budget.h"

#include <SDL.h>
#include <SDL_image.h>
#include <cairo.h>

#include <optional>
#include <string_view>

namespace engine {

namespace {

struct PictureHeader {
  const char* type;  // SDL_image's name of the format
  std::int64_t width, height;
};

// The caller must have checked that the bytes are there. The bytes 02 80 give 2 * 256 + 128 = 640;
// without the cast, a byte above 7F could be read as negative and spoil the value.
std::int64_t bigEndian(std::string_view bytes, std::size_t at, int length) {
  std::int64_t value = 0;
  for (int i = 0; i < length; ++i) value = value << 8 | static_cast<unsigned char>(bytes[at + std::size_t(i)]);
  return value;
}

// The format and size that a PNG or JPEG file declares, read from its header
// without decoding it.
std::optional<PictureHeader> readHeader(std::string_view bytes) {
  // 24 bytes cover the 8-byte signature, the first chunk's length and type at 4 bytes each, and
  // the width and height at 4 each.
  if (bytes.size() >= 24 && bytes.substr(0, 8) == "\x89PNG\r\n\x1a\n" && bytes.substr(12, 4) == "IHDR")
    return PictureHeader{"PNG", bigEndian(bytes, 16, 4), bigEndian(bytes, 20, 4)};
  if (bytes.size() < 4 || bytes.substr(0, 2) != "\xFF\xD8") return std::nullopt;
  // JPEG: the segments up to the first start-of-frame, which holds the size.
  std::size_t at = 2;
  // Nine bytes reach the end of a frame's width: marker 2, length 2, precision 1, height 2, width
  // 2. A segment's length counts itself but not its marker, so one at 2 with length 16 is followed
  // by one at 20. Even a length of 0 moves on by 2, so the loop ends.
  while (at + 9 <= bytes.size() && static_cast<unsigned char>(bytes[at]) == 0xFF) {
    const auto marker = static_cast<unsigned char>(bytes[at + 1]);
    // C4, C8 and CC lie within the range but do not start a frame, so they are stepped over like
    // other segments.
    const bool startOfFrame = marker >= 0xC0 && marker <= 0xCF && marker != 0xC4 && marker != 0xC8 && marker != 0xCC;
    if (startOfFrame) return PictureHeader{"JPG", bigEndian(bytes, at + 7, 2), bigEndian(bytes, at + 5, 2)};
    at += 2 + std::size_t(bigEndian(bytes, at + 2, 2));
  }
  return std::nullopt;
}

// Premultiplied ARGB, as Cairo keeps it; null when Cairo cannot make it.
cairo_surface_t* toCairo(SDL_Surface* argb) {
  cairo_surface_t* picture = cairo_image_surface_create(CAIRO_FORMAT_ARGB32, argb->w, argb->h);
  // Cairo reports failure through a surface in an error state, not a null pointer, and that
  // surface is released like any other.
  if (cairo_surface_status(picture) != CAIRO_STATUS_SUCCESS) {
    cairo_surface_destroy(picture);
    return nullptr;
  }
  unsigned char* target = cairo_image_surface_get_data(picture);
  const int stride = cairo_image_surface_get_stride(picture);
  for (int y = 0; y < argb->h; ++y) {
    // Rows are found through each side's own row length, since either may be padded beyond width *
    // 4 bytes.
    const auto* from = reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(argb->pixels) + y * argb->pitch);
    auto* to = reinterpret_cast<std::uint32_t*>(target + y * stride);
    for (int x = 0; x < argb->w; ++x) {
      const Uint32 p = from[x];
      const std::uint32_t a = p >> 24;
      // Adding 127 rounds to the nearest value: colour 200 at alpha 128 gives (25600 + 127) / 255
      // = 100. Alpha 255 leaves the colour unchanged and alpha 0 makes it 0.
      auto premultiplied = [a](std::uint32_t c) { return (c * a + 127) / 255; };
      to[x] = a << 24 | premultiplied((p >> 16) & 0xFF) << 16 | premultiplied((p >> 8) & 0xFF) << 8 | premultiplied(p & 0xFF);
    }
  }
  cairo_surface_mark_dirty(picture);
  return picture;
}

}  // namespace

// byFile_ owns the surfaces; the entries in byUrl_ only borrow them, so each is destroyed once
// here even when several URLs lead to one file.
PagePictures::~PagePictures() {
  for (auto& [file, surface] : byFile_)
    if (surface) cairo_surface_destroy(surface);
}

// A failed URL is stored as well, so its warning is logged once and not at each request.
const PagePicture& PagePictures::get(const std::string& url) {
  if (auto found = byUrl_.find(url); found != byUrl_.end()) return found->second;
  PagePicture picture;
  if (const auto file = files_.localFile(url)) {
    picture.single = decoded(*file);
    const auto twinFile = files_.inside(file->parent_path() / doubleSizeName(file->filename().string()));
    picture.twin = picture.single && twinFile ? decoded(*twinFile) : nullptr;
    // A twin of the wrong size is only dropped from this entry. byFile_ still owns its surface,
    // and its pixels stay counted.
    if (picture.twin && !isDoubleSize(cairo_image_surface_get_width(picture.single),
                                      cairo_image_surface_get_height(picture.single),
                                      cairo_image_surface_get_width(picture.twin),
                                      cairo_image_surface_get_height(picture.twin)))
      picture.twin = nullptr;
  }
  if (!picture.single && overBudget_.empty())
    files_.log().report(LogLevel::warning, "a page's picture " + url + " is not a readable PNG or JPEG file here");
  return byUrl_[url] = picture;
}

cairo_surface_t* PagePictures::decoded(const std::filesystem::path& file) {
  if (auto found = byFile_.find(file); found != byFile_.end()) return found->second;
  return byFile_[file] = overBudget_.empty() ? decode(file) : nullptr;
}

cairo_surface_t* PagePictures::decode(const std::filesystem::path& file) {
  const FileContents contents = readRegularFile(file, pictureFileLimit);
  if (!contents) return nullptr;
  const auto header = readHeader(contents.bytes);
  if (!header || header->width <= 0 || header->height <= 0) return nullptr;
  // The sides are checked before they are multiplied, because two 4-byte PNG sides could overflow
  // the product.
  if (header->width > pictureSideLimit || header->height > pictureSideLimit) {
    overBudget_ = "has a picture over " + std::to_string(pictureSideLimit) + " pixels a side";
    return nullptr;
  }
  if (pixels_ + header->width * header->height > pagePicturePixelLimit) {
    overBudget_ = "has pictures of more than " + std::to_string(pagePicturePixelLimit) + " pixels";
    return nullptr;
  }
  // SDL reads straight from contents, which must therefore outlive the load. The 1 passed to the
  // loader makes it close the stream, on failure too.
  SDL_RWops* memory = SDL_RWFromConstMem(contents.bytes.data(), int(contents.bytes.size()));
  SDL_Surface* loaded = memory ? IMG_LoadTyped_RW(memory, 1, header->type) : nullptr;
  if (!loaded) return nullptr;
  // The decoder follows the header it was given; a picture of another size is not the file's.
  const bool asDeclared = loaded->w == header->width && loaded->h == header->height;
  // This format puts alpha in the top 8 bits of each 32-bit pixel, where toCairo looks for it.
  SDL_Surface* argb = asDeclared ? SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_ARGB8888, 0) : nullptr;
  SDL_FreeSurface(loaded);
  if (!argb) return nullptr;
  cairo_surface_t* picture = toCairo(argb);
  SDL_FreeSurface(argb);
  // Only a finished picture is counted, so 1000 x 500 adds 500000 once per file, as later requests
  // are answered from byFile_.
  if (picture) pixels_ += header->width * header->height;
  return picture;
}

}  // namespace engine
