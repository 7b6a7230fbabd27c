/*
 * Hands out a picture's pixels in bands of rows, either from a surface that is already decoded or
 * straight from PNG bytes as libpng decodes them. In both cases the caller gets a view that
 * borrows its pixels: from the whole picture in the first case, from one reused buffer in the
 * second. The PNG source opens its reader while it is constructed, and the factory hands the bytes
 * back if that fails. Neither source can step back, so rows come strictly from top to bottom.
 */
#include "engine/picture_rows.h"

#include "engine/png_reader.h"

#include <SDL.h>

namespace engine {

void SurfaceDeleter::operator()(SDL_Surface* surface) const { SDL_FreeSurface(surface); }

namespace {

// Rows of `whole` seen through a surface of their own, which shares their
// pixels and palette and has the same colour key and blend mode.
SurfacePtr viewOf(SDL_Surface& whole, int top, int count) {
  // The offset is widened before it is multiplied, since a tall, wide picture can pass the range
  // of int: row 30000 at a pitch of 80000 starts at byte 2,400,000,000.
  auto* pixels = static_cast<Uint8*>(whole.pixels) + std::ptrdiff_t(top) * whole.pitch;
  // A surface made from existing pixels does not own them, so freeing the view leaves them alone
  // and `whole` must outlive it.
  SurfacePtr view(SDL_CreateRGBSurfaceWithFormatFrom(pixels, whole.w, count, whole.format->BitsPerPixel, whole.pitch,
                                                     whole.format->format));
  if (!view) return nullptr;
  if (whole.format->palette) SDL_SetSurfacePalette(view.get(), whole.format->palette);
  // SDL_GetColorKey fails when there is no key, which leaves the view without one too.
  if (Uint32 key = 0; SDL_GetColorKey(&whole, &key) == 0) SDL_SetColorKey(view.get(), SDL_TRUE, key);
  SDL_BlendMode blend = SDL_BLENDMODE_NONE;
  SDL_GetSurfaceBlendMode(&whole, &blend);
  SDL_SetSurfaceBlendMode(view.get(), blend);
  return view;
}

class SurfaceRows final : public PictureRows {
 public:
  explicit SurfaceRows(SurfacePtr picture) : picture_(std::move(picture)) {}
  int width() const override { return picture_->w; }
  int height() const override { return picture_->h; }
  SurfacePtr next(int count) override {
    // `count` is not checked against the rows left: the counts of all calls together must stay
    // within height().
    SurfacePtr band = viewOf(*picture_, top_, count);
    top_ += count;
    return band;
  }

 private:
  SurfacePtr picture_;
  int top_ = 0;
};

class PngRows final : public PictureRows {
 public:
  explicit PngRows(std::string bytes) : bytes_(std::move(bytes)) {
    // The reader keeps a pointer into bytes_, so the string must stay put and unchanged while the
    // reader is open. That is why copying is deleted, which rules out moving as well.
    reader_ = openPng(reinterpret_cast<const unsigned char*>(bytes_.data()), bytes_.size(), &layout_);
  }
  ~PngRows() override { closePng(reader_); }
  PngRows(const PngRows&) = delete;
  PngRows& operator=(const PngRows&) = delete;

  bool readable() const { return reader_ != nullptr; }
  // Only for a reader that did not open, as nothing points into the bytes then.
  std::string takeBytes() { return std::move(bytes_); }

  int width() const override { return layout_.width; }
  int height() const override { return layout_.height; }
  SurfacePtr next(int count) override {
    // The buffer is replaced only when it is too short. Bands of 40, 40 and 20 rows all use the
    // first one, each overwriting the rows before it.
    if (!band_ || band_->h < count) band_ = emptyBand(count);
    if (!band_) return nullptr;
    if (!readPngRows(reader_, static_cast<unsigned char*>(band_->pixels), band_->pitch, count)) {
      // SDL keeps its own formatted text, so the reason can still be read after the reader is
      // closed.
      SDL_SetError("%s", pngReadError(reader_));
      return nullptr;
    }
    // The view is cut to `count` rows, so its height tells the rows just read even when the buffer
    // is taller.
    return viewOf(*band_, 0, count);
  }

 private:
  // A band for `rows` rows, made as SDL_image makes its surface: the colour
  // key set first, then the palette filled in.
  SurfacePtr emptyBand(int rows) const {
    const Uint32 format = layout_.channels == 4   ? SDL_PIXELFORMAT_RGBA32
                          : layout_.channels == 3 ? SDL_PIXELFORMAT_RGB24
                                                  : SDL_PIXELFORMAT_INDEX8;
    SurfacePtr band(SDL_CreateRGBSurfaceWithFormat(0, layout_.width, rows, 8 * layout_.channels, format));
    if (!band) return nullptr;
    if (layout_.keyed) {
      const unsigned char* rgb = layout_.keyRgb;
      // With one channel the pixel value is the palette index itself; with more, the key colour
      // has to be packed in the band's format.
      const Uint32 key = layout_.channels == 1 ? Uint32(layout_.keyIndex) : SDL_MapRGB(band->format, rgb[0], rgb[1], rgb[2]);
      SDL_SetColorKey(band.get(), SDL_TRUE, key);
    }
    if (SDL_Palette* palette = band->format->palette) {
      if (layout_.grey) {
        palette->ncolors = 256;
        // Only the colour is replaced; the entry keeps the alpha it had once the key was set.
        for (int i = 0; i < 256; ++i) palette->colors[i] = {Uint8(i), Uint8(i), Uint8(i), palette->colors[i].a};
      } else if (layout_.paletteSize > 0) {
        palette->ncolors = layout_.paletteSize;
        for (int i = 0; i < layout_.paletteSize; ++i) {
          const unsigned char* rgb = layout_.palette[i];
          palette->colors[i] = {rgb[0], rgb[1], rgb[2], palette->colors[i].a};
        }
      }
    }
    return band;
  }

  std::string bytes_;
  PngLayout layout_;
  PngReader* reader_ = nullptr;
  SurfacePtr band_;
};

}  // namespace

std::unique_ptr<PictureRows> rowsOf(SurfacePtr picture) { return std::make_unique<SurfaceRows>(std::move(picture)); }

std::unique_ptr<PictureRows> pngRows(std::string& bytes) {
  auto rows = std::make_unique<PngRows>(std::move(bytes));
  if (rows->readable()) return rows;
  // The constructor took the string, so a refusal has to put it back for the caller to decode in
  // another way.
  bytes = rows->takeBytes();
  return nullptr;
}

}  // namespace engine
