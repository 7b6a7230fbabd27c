/*
 * Looks up picture files on demand and remembers the answers: size and readability in one map,
 * usable twins in a second, decoded surfaces in a third. A failed lookup falls back from the twin
 * to the picture and from the picture to the placeholder. `brokeOff` changes the same maps, so a
 * failure met while drawing steers later calls too. The reason for a failure travels as SDL's
 * error text and must be logged before another SDL call replaces it.
 */
#include "engine/image_cache.h"

#include "engine/double_size_name.h"
#include "engine/file_reading.h"

#include <SDL.h>
#include <SDL_image.h>

namespace engine {

namespace {

// Used for the surface and for the size answered for an unreadable file, so layout and drawing
// agree.
constexpr PictureSize placeholderSize{16, 16};

SurfacePtr placeholder() {
  SurfacePtr made(SDL_CreateRGBSurfaceWithFormat(0, placeholderSize.width, placeholderSize.height, 32, SDL_PIXELFORMAT_RGBA32));
  SDL_FillRect(made.get(), nullptr, SDL_MapRGBA(made->format, 255, 0, 255, 255));
  return made;
}

// The bytes of a picture file, or none with the reason as SDL's error.
std::optional<std::string> readPicture(const std::filesystem::path& path) {
  FileContents contents = readRegularFile(path, pictureFileLimit);
  if (!contents) {
    // The refusal is passed as an argument, not as the format, so a percent sign in it does no
    // harm.
    SDL_SetError("%s", contents.refusal.c_str());
    return std::nullopt;
  }
  return std::move(contents.bytes);
}

SurfacePtr decodeBytes(const std::string& bytes) {
  // SDL only borrows the bytes, so they must last until decoding is over. The 1 has SDL_image
  // close the stream, on failure too.
  return SurfacePtr(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1));
}

}  // namespace

ImageCache::~ImageCache() {
  // The map owns these surfaces, so pointers handed out by `surface` end with the cache.
  for (auto& [file, surface] : kept_) SDL_FreeSurface(surface);
}

std::optional<PictureSize> ImageCache::sizeOf(const std::string& file) {
  const auto bytes = readPicture(resourceDir_ / file);
  if (!bytes) return std::nullopt;
  if (const auto fromHeader = pictureSizeFromHeader(*bytes)) return fromHeader;
  // Another format, or a header cut short: decoding tells.
  const SurfacePtr decoded = decodeBytes(*bytes);
  if (!decoded) return std::nullopt;
  return PictureSize{decoded->w, decoded->h};
}

const ImageCache::Known& ImageCache::known(const std::string& file) {
  if (auto found = known_.find(file); found != known_.end()) return found->second;
  Known entry;
  if (const auto size = sizeOf(file)) {
    entry.size = *size;
  } else {
    reportUnreadable(file);
    entry = {placeholderSize, false};
  }
  // Failures are stored as well, which keeps the report to one. Map entries do not move, so the
  // reference stays good as others are added.
  return known_.emplace(file, entry).first->second;
}

void ImageCache::reportUnreadable(const std::string& file) {
  log_.report(LogLevel::warning, "missing image " + (resourceDir_ / file).string() + " (" + SDL_GetError() + ")");
}

PictureSize ImageCache::size(const std::string& file) { return known(file).size; }

SurfacePtr ImageCache::decode(const std::string& file) {
  if (known(file).readable)
    if (const auto bytes = readPicture(resourceDir_ / file))
      if (SurfacePtr decoded = decodeBytes(*bytes)) return decoded;
  return placeholder();
}

std::unique_ptr<PictureRows> ImageCache::rowsOrNull(const std::string& file) {
  auto bytes = readPicture(resourceDir_ / file);
  if (!bytes) return nullptr;
  if (auto rows = pngRows(*bytes)) return rows;
  // Another format, or a PNG that libpng takes only whole.
  SurfacePtr decoded = decodeBytes(*bytes);
  return decoded ? rowsOf(std::move(decoded)) : nullptr;
}

SDL_Surface* ImageCache::surface(const std::string& file) {
  if (auto found = kept_.find(file); found != kept_.end()) return found->second;
  return kept_[file] = decode(file).release();
}

bool ImageCache::hasTwin(const std::string& file) {
  if (auto found = twins_.find(file); found != twins_.end()) return found->second;
  const PictureSize single = size(file);
  bool usable = false;
  if (const auto twin = sizeOf(doubleSizeName(file))) {
    // For a 100 x 50 picture only a 200 x 100 twin counts. A missing twin is passed over silently.
    usable = isDoubleSize(single.width, single.height, twin->width, twin->height);
    if (!usable)
      log_.write(doubleSizeName(file) + " is not twice the size of " + file + "; drawing the picture itself");
  }
  return twins_[file] = usable;
}

ImageCache::Picture ImageCache::picture(const std::string& file, double outputScale) {
  // The name returned is that of the picture asked for, even with the twin's rows, because
  // `brokeOff` derives the twin's name from it.
  if (outputScale >= doubleSizeFrom && hasTwin(file))
    if (auto twin = rowsOrNull(doubleSizeName(file))) return {std::move(twin), 2, file};
  if (known(file).readable)
    if (auto rows = rowsOrNull(file)) return {std::move(rows), 1, file};
  return {rowsOf(placeholder()), 1, file};
}

void ImageCache::brokeOff(const Picture& picture) {
  if (picture.density == 2) {
    reportUnreadable(doubleSizeName(picture.file));
    twins_[picture.file] = false;
  } else {
    reportUnreadable(picture.file);
    // The size stays as it was given out, so the layout holds while the placeholder is drawn.
    known_[picture.file].readable = false;
  }
}

}  // namespace engine
