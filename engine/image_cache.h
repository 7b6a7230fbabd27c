#pragma once

#include <filesystem>
#include <map>
#include <string>

struct SDL_Surface;

namespace engine {

// Pictures loaded from the resource directory by file name, kept as surfaces
// so that their sizes are known with or without a renderer.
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

  const std::filesystem::path& resourceDir() const { return resourceDir_; }

 private:
  std::filesystem::path resourceDir_;
  std::map<std::string, SDL_Surface*> surfaces_;
};

}  // namespace engine
