/*
 * Gives a software renderer a surface in memory and saves that surface as a PNG in two stages:
 * SDL_image encodes into a byte vector through a hand-made stream, then the bytes go to disk. An
 * encoding failure therefore leaves an existing file untouched.
 */
#include "engine/offscreen_target.h"

#include <SDL.h>
#include <SDL_image.h>

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <vector>

namespace engine {

namespace {

// An SDL stream that collects what is written into memory, so the file
// itself is written, and each write checked, here.
size_t collect(SDL_RWops* stream, const void* data, size_t size, size_t count) {
  auto* bytes = static_cast<std::vector<unsigned char>*>(stream->hidden.unknown.data1);
  const auto* from = static_cast<const unsigned char*>(data);
  bytes->insert(bytes->end(), from, from + size * count);
  // SDL expects the number of items here, not of bytes; a lower number would mean a failed write.
  return count;
}

Sint64 cannotSeek(SDL_RWops*, Sint64, int) { return SDL_SetError("a screenshot stream cannot seek"); }
Sint64 unknownSize(SDL_RWops*) { return -1; }

int closeStream(SDL_RWops* stream) {
  SDL_FreeRW(stream);
  return 0;
}

bool writeFile(const std::string& file, const std::vector<unsigned char>& bytes) {
  std::FILE* out = std::fopen(file.c_str(), "wb");
  if (!out) {
    SDL_SetError("%s", std::strerror(errno));
    return false;
  }
  const bool written = std::fwrite(bytes.data(), 1, bytes.size(), out) == bytes.size() && std::fflush(out) == 0;
  // fclose may change errno, so the error of the write is saved first.
  const int error = errno;
  const bool closed = std::fclose(out) == 0;
  if (!written || !closed) SDL_SetError("%s", std::strerror(written ? errno : error));
  return written && closed;
}

}  // namespace

// The renderer draws into the surface, so surface_ must stay declared, and thus initialized,
// before renderer_.
OffscreenTarget::OffscreenTarget()
    : surface_(SDL_CreateRGBSurfaceWithFormat(0, 480, 320, 32, SDL_PIXELFORMAT_ARGB8888)),
      renderer_(SDL_CreateSoftwareRenderer(surface_)) {}

OffscreenTarget::~OffscreenTarget() {
  SDL_DestroyRenderer(renderer_);
  SDL_FreeSurface(surface_);
}

bool OffscreenTarget::savePng(const std::string& file) const {
  std::vector<unsigned char> png;
  SDL_RWops* stream = SDL_AllocRW();
  if (!stream) return false;
  stream->size = unknownSize;
  stream->seek = cannotSeek;
  stream->write = collect;
  stream->close = closeStream;
  stream->hidden.unknown.data1 = &png;
  // The 1 has SDL_image close the stream, which frees it through closeStream, so it is not freed
  // here.
  if (IMG_SavePNG_RW(surface_, stream, 1) != 0) return false;
  return writeFile(file, png);
}

}  // namespace engine
