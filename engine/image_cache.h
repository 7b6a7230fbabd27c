#pragma once

#include "engine/log.h"
#include "engine/picture_header.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

struct SDL_Surface;

namespace engine {

// Frees an SDL surface.
struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// Pictures from the resource directory by file name. Their sizes come from
// their headers, so a picture is decoded only when it is drawn; the decoded
// pixels go to whoever draws them (the renderer keeps them as a texture) and
// are not kept here. Each picture may have a twin of exactly twice its size,
// NAME@2x, for outputs that show the content at 1.5 times its size or more.
class ImageCache {
 public:
  ImageCache(std::filesystem::path resourceDir, Log log) : resourceDir_(std::move(resourceDir)), log_(std::move(log)) {}
  ~ImageCache();
  ImageCache(const ImageCache&) = delete;
  ImageCache& operator=(const ImageCache&) = delete;

  // A missing or unreadable file is reported to the log once and stands as
  // a small magenta placeholder, so the game goes on.
  PictureSize size(const std::string& file);
  int width(const std::string& file) { return size(file).width; }
  int height(const std::string& file) { return size(file).height; }

  // The picture decoded and kept until the cache goes, for tools that read
  // its pixels; drawing takes `picture` instead.
  SDL_Surface* surface(const std::string& file);

  // The picture to draw where the output is `outputScale` times the content
  // size, freshly decoded, and how many of its pixels make one content pixel
  // (1 or 2). A picture without a twin of exactly double its size is drawn at 1.
  struct Picture {
    SurfacePtr surface;
    int density = 1;
  };
  Picture picture(const std::string& file, double outputScale);

  static constexpr double doubleSizeFrom = 1.5;

  const std::filesystem::path& resourceDir() const { return resourceDir_; }

 private:
  struct Known {
    PictureSize size;
    bool readable = true;
  };
  // The file's size by its header, or by decoding it when the header cannot
  // be read; none when the file cannot be read or decoded.
  std::optional<PictureSize> sizeOf(const std::string& file);
  const Known& known(const std::string& file);
  // The decoded picture, or the placeholder.
  SurfacePtr decode(const std::string& file);
  SurfacePtr decodeOrNull(const std::string& file);
  bool hasTwin(const std::string& file);

  std::filesystem::path resourceDir_;
  Log log_;
  std::map<std::string, Known> known_;
  std::map<std::string, bool> twins_;  // whether a twin of exactly double the size exists
  std::map<std::string, SDL_Surface*> kept_;
};

}  // namespace engine
