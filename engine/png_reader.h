#pragma once

#include <cstddef>

namespace engine {

// The layout SDL_image decodes a PNG to: 8 bits a channel; grey and palette
// pictures one byte a pixel (grey as an index into a 256-level grey palette),
// RGB three bytes and anything with alpha four (R, G, B, A); a palette whose
// only see-through entry is fully transparent, or an RGB picture with a
// transparent colour, as a colour key.
struct PngLayout {
  int width = 0, height = 0;
  int channels = 0;   // bytes a pixel: 1, 3 or 4
  bool grey = false;  // one channel of grey levels rather than palette indices
  int paletteSize = 0;
  unsigned char palette[256][3] = {};
  bool keyed = false;
  int keyIndex = 0;               // the key with one channel
  unsigned char keyRgb[3] = {};  // the key with three
};

// A PNG that libpng reads a few rows at a time, from bytes that outlive it.
struct PngReader;

// Reads a PNG's header and describes its rows; null when libpng refuses the
// bytes or when SDL_image would decode them in a way that rows read one by
// one cannot follow (an interlaced picture, a grey one with a transparent level).
PngReader* openPng(const unsigned char* bytes, std::size_t size, PngLayout* layout);
// Reads the next `count` rows, `pitch` bytes apart. False, for good, once the
// data proves broken or cut short; pngReadError says why.
bool readPngRows(PngReader* reader, unsigned char* rows, int pitch, int count);
const char* pngReadError(const PngReader* reader);
void closePng(PngReader* reader);

}  // namespace engine
