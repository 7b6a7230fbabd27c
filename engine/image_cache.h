#pragma once

#include "engine/log.h"
#include "engine/picture_header.h"
#include "engine/picture_rows.h"

#include <filesystem>
#include <map>
#include <memory>
#include <optional>
#include <string>

struct SDL_Surface;

namespace engine {

// Pictures from the resource directory by file name. Their sizes come from
// their headers, so a picture is decoded only when it is drawn; its rows go
// to whoever draws them (the renderer keeps them as a texture) and are not
// kept here. Each picture may have a twin of exactly twice its size,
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
  // size, its rows read afresh (a PNG's as they are decoded), and how many of
  // its pixels make one content pixel (1 or 2). A picture without a twin of
  // exactly double its size is drawn at 1.
  struct Picture {
    std::unique_ptr<PictureRows> rows;
    int density = 1;
    std::string file;  // the picture asked for
  };
  Picture picture(const std::string& file, double outputScale);
  // The picture's rows broke off before its last (SDL's error says why): it
  // is reported, and from now on the picture stands in for its twin and the
  // placeholder for the picture.
  void brokeOff(const Picture& picture);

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
  // The picture's rows, or none when it cannot be read.
  std::unique_ptr<PictureRows> rowsOrNull(const std::string& file);
  void reportUnreadable(const std::string& file);
  bool hasTwin(const std::string& file);

  std::filesystem::path resourceDir_;
  Log log_;
  std::map<std::string, Known> known_;
  std::map<std::string, bool> twins_;  // whether a twin of exactly double the size exists
  std::map<std::string, SDL_Surface*> kept_;
};

}  // namespace engine
