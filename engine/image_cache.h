#pragma once

#include <filesystem>
#include <map>
#include <string>

struct SDL_Surface;

namespace engine {

// Pictures loaded from the resource directory by file name, kept as surfaces
// so that their sizes are known with or without a renderer. Each picture may
// have a twin of exactly twice its size, NAME@2x, for outputs that show the
// content at 1.5 times its size or more.
class ImageCache {
 public:
  explicit ImageCache(std::filesystem::path resourceDir) : resourceDir_(std::move(resourceDir)) {}
  ~ImageCache();
  ImageCache(const ImageCache&) = delete;
  ImageCache& operator=(const ImageCache&) = delete;

  // A missing or unreadable file is named on standard error once and stands
  // as a small magenta placeholder, so the game goes on.
  SDL_Surface* surface(const std::string& file);
  int width(const std::string& file);
  int height(const std::string& file);

  // The picture to draw where the output is `outputScale` times the content
  // size, and how many of its pixels make one content pixel (1 or 2). A
  // picture without a twin of exactly double its size is drawn at 1.
  struct Picture {
    SDL_Surface* surface = nullptr;
    int density = 1;
  };
  Picture picture(const std::string& file, double outputScale);

  static constexpr double doubleSizeFrom = 1.5;

  const std::filesystem::path& resourceDir() const { return resourceDir_; }

 private:
  SDL_Surface* load(const std::string& file);

  std::filesystem::path resourceDir_;
  std::map<std::string, SDL_Surface*> surfaces_;
  std::map<std::string, SDL_Surface*> twins_;  // nullptr: no usable twin
};

}  // namespace engine
