#pragma once

#include <memory>
#include <string>

struct SDL_Surface;

namespace engine {

// Frees an SDL surface.
struct SurfaceDeleter {
  void operator()(SDL_Surface* surface) const;
};
using SurfacePtr = std::unique_ptr<SDL_Surface, SurfaceDeleter>;

// A picture's pixels as SDL_image decodes them, handed over a band of rows at
// a time from the top.
class PictureRows {
 public:
  virtual ~PictureRows() = default;
  virtual int width() const = 0;
  virtual int height() const = 0;
  // The next `count` rows as a surface of the picture's own pixel format,
  // palette, colour key and blend mode, valid until the next call; null, with
  // SDL's error saying why, when they cannot be read.
  virtual SurfacePtr next(int count) = 0;
};

// The rows of a decoded picture (one that needs no locking, as SDL_image's do).
std::unique_ptr<PictureRows> rowsOf(SurfacePtr picture);

// The rows of a PNG as libpng decodes them, one band at a time, from its bytes,
// which the rows take. None, and the bytes left as they are, when libpng
// refuses them or when the rows could not be those SDL_image decodes.
std::unique_ptr<PictureRows> pngRows(std::string& bytes);

}  // namespace engine
