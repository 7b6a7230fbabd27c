// libpng reports errors by longjmp back into the function that called it, so
// the functions here hold nothing with a destructor while libpng runs.
#include "engine/png_reader.h"

#include <png.h>

#include <csetjmp>
#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace engine {

// A plain struct from zeroed memory, with no destructor for a longjmp to skip. `png` and `info`
// stay null until they are made, which closePng relies on, and `at` never passes `size`.
struct PngReader {
  png_structp png;
  png_infop info;
  const unsigned char* bytes;
  std::size_t size;
  std::size_t at;
  bool failed;
  char error[200];
};

namespace {

void readBytes(png_structp png, png_bytep out, png_size_t count) {
  PngReader* reader = static_cast<PngReader*>(png_get_io_ptr(png));
  // Comparing with what is left avoids a sum that could wrap round. png_error does not return, so
  // the copy below runs only when all the bytes are there.
  if (count > reader->size - reader->at) png_error(png, "the file ends before its picture does");
  std::memcpy(out, reader->bytes + reader->at, count);
  reader->at += count;
}

void keepError(png_structp png, png_const_charp message) {
  PngReader* reader = static_cast<PngReader*>(png_get_error_ptr(png));
  // The message is copied because its storage may be gone after the jump; a long one is cut to 199
  // characters.
  std::snprintf(reader->error, sizeof reader->error, "%s", message);
  // libpng requires that an error handler never returns, so this jumps to the setjmp of openPng or
  // readPngRows, whichever ran last.
  png_longjmp(png, 1);
}

// Warnings (an odd colour profile, say) do not stop the picture.
void ignoreWarning(png_structp, png_const_charp) {}

// Asks libpng for the rows SDL_image would make of the picture and describes
// them; false for a picture these rows do not follow.
bool setUpRows(png_structp png, png_infop info, PngLayout* layout) {
  // Reads up to the first image data, so the palette and transparency are known before the
  // conversions are chosen.
  png_read_info(png, info);
  png_uint_32 width = 0, height = 0;
  int depth = 0, colour = 0, interlace = 0;
  png_get_IHDR(png, info, &width, &height, &depth, &colour, &interlace, nullptr, nullptr);
  const bool transparency = png_get_valid(png, info, PNG_INFO_tRNS) != 0;
  if (interlace != PNG_INTERLACE_NONE || (colour == PNG_COLOR_TYPE_GRAY && transparency)) return false;

  png_set_strip_16(png);
  // Packing gives each 1, 2 or 4-bit pixel a byte of its own but leaves its value alone, which
  // suits palette indices. Grey levels must also be stretched, which the expansion does: level 2
  // of a 2-bit picture becomes 170.
  png_set_packing(png);
  if (colour == PNG_COLOR_TYPE_GRAY) png_set_expand(png);
  layout->keyed = false;
  if (transparency) {
    png_bytep alphas = nullptr;
    int count = 0;
    png_color_16p key = nullptr;
    png_get_tRNS(png, info, &alphas, &count, &key);
    if (colour == PNG_COLOR_TYPE_PALETTE) {
      // One fully transparent entry among opaque ones is a colour key;
      // anything else becomes an alpha channel.
      int transparent = -1, i = 0;
      // Alphas 255, 0, 255 run to the end with entry 1 as the key. Alphas 0, 0 stop at the second
      // zero, and 255, 128 stop at the 128; both leave i short of count. Entries past `count` are
      // opaque by the PNG standard.
      for (; i < count; ++i) {
        if (alphas[i] == 0 && transparent < 0) transparent = i;
        else if (alphas[i] != 255) break;
      }
      if (i == count) {
        layout->keyed = transparent >= 0;
        layout->keyIndex = transparent;
      } else {
        // Turns the indices into R, G, B, A, so the picture then has four channels and needs no
        // palette.
        png_set_expand(png);
      }
    } else {
      // SDL_image keeps the low byte of a 16-bit key.
      layout->keyed = true;
      layout->keyRgb[0] = static_cast<unsigned char>(key->red);
      layout->keyRgb[1] = static_cast<unsigned char>(key->green);
      layout->keyRgb[2] = static_cast<unsigned char>(key->blue);
    }
  }
  // Grey with alpha would have two channels, which no layout here describes; as RGB with alpha it
  // has four.
  if (colour == PNG_COLOR_TYPE_GRAY_ALPHA) png_set_gray_to_rgb(png);
  // Must follow every conversion asked for above and come before the channels and depth are read,
  // as from here on `info` describes the converted rows.
  png_read_update_info(png, info);

  layout->width = static_cast<int>(width);
  layout->height = static_cast<int>(height);
  layout->channels = png_get_channels(png, info);
  layout->grey = colour == PNG_COLOR_TYPE_GRAY;
  layout->paletteSize = 0;
  if (png_get_bit_depth(png, info) != 8) return false;
  if (layout->channels == 1 && !layout->grey) {
    png_colorp palette = nullptr;
    int entries = 0;
    if (png_get_PLTE(png, info, &palette, &entries) && entries > 0) {
      // layout->palette has room for 256 entries.
      if (entries > 256) entries = 256;
      layout->paletteSize = entries;
      for (int i = 0; i < entries; ++i) {
        layout->palette[i][0] = palette[i].red;
        layout->palette[i][1] = palette[i].green;
        layout->palette[i][2] = palette[i].blue;
      }
    }
  }
  return layout->channels == 1 || layout->channels == 3 || layout->channels == 4;
}

}  // namespace

PngReader* openPng(const unsigned char* bytes, std::size_t size, PngLayout* layout) {
  // The size is tested first because the signature check reads eight bytes.
  if (size < 8 || png_sig_cmp(bytes, 0, 8) != 0) return nullptr;
  PngReader* reader = static_cast<PngReader*>(std::calloc(1, sizeof(PngReader)));
  if (!reader) return nullptr;
  reader->bytes = bytes;
  reader->size = size;
  reader->png = png_create_read_struct(PNG_LIBPNG_VER_STRING, reader, keepError, ignoreWarning);
  if (reader->png) reader->info = png_create_info_struct(reader->png);
  // This covers both failures: without `png`, `info` was never set and is still null from calloc.
  if (!reader->info) {
    closePng(reader);
    return nullptr;
  }
  // A libpng error in the set-up below comes back here with a nonzero value. The jump target is
  // dead once openPng returns, so readPngRows has to set its own.
  if (setjmp(png_jmpbuf(reader->png))) {
    closePng(reader);
    return nullptr;
  }
  png_set_read_fn(reader->png, reader, readBytes);
  if (!setUpRows(reader->png, reader->info, layout)) {
    closePng(reader);
    return nullptr;
  }
  return reader;
}

bool readPngRows(PngReader* reader, unsigned char* rows, int pitch, int count) {
  if (reader->failed) return false;
  if (setjmp(png_jmpbuf(reader->png))) {
    // Remembered so that no later call goes back into libpng after an error. Rows read before the
    // error are already in the caller's buffer.
    reader->failed = true;
    return false;
  }
  for (int i = 0; i < count; ++i) png_read_row(reader->png, rows + static_cast<std::ptrdiff_t>(i) * pitch, nullptr);
  return true;
}

// The text lives inside the reader, so it must be used or copied before closePng.
const char* pngReadError(const PngReader* reader) { return reader->error; }

// Takes a half-built reader as well, which lets each failure in openPng end here. The PNG bytes
// belong to the caller and are not freed.
void closePng(PngReader* reader) {
  if (!reader) return;
  if (reader->png) png_destroy_read_struct(&reader->png, reader->info ? &reader->info : nullptr, nullptr);
  std::free(reader);
}

}  // namespace engine
