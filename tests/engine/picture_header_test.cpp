// Picture sizes read from PNG and JPEG headers, and the image cache that
// learns sizes from them and decodes a picture only to draw it.
#include "engine/file_reading.h"
#include "engine/image_cache.h"
#include "engine/picture_header.h"
#include "support/temp_folder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <optional>
#include <string>

namespace {

namespace fs = std::filesystem;
using engine::PictureSize;

std::string bytesOf(const fs::path& file) { return engine::readRegularFile(file, engine::pictureFileLimit).bytes; }

// The stream is a temporary, closed when the statement ends, so the file is complete before the
// next read.
void writeBytes(const fs::path& file, const std::string& bytes) { std::ofstream(file, std::ios::binary) << bytes; }

// A picture saved by SDL_image, read back as bytes.
std::string saved(const fs::path& folder, const std::string& name, int w, int h) {
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(s, nullptr, SDL_MapRGBA(s->format, 40, 90, 200, 255));
  const fs::path file = folder / name;
  const int status = name.ends_with(".png") ? IMG_SavePNG(s, file.c_str()) : IMG_SaveJPG(s, file.c_str(), 90);
  SDL_FreeSurface(s);
  // EXPECT and not ASSERT, because ASSERT returns without a value and so cannot stand in a
  // function that returns a string.
  EXPECT_EQ(status, 0) << IMG_GetError();
  return bytesOf(file);
}

// One JPEG segment: 0xFF, the code, a two-byte length with its high byte first, then the body. The
// length counts its own two bytes, so the 12 bytes of "made by hand" are written with length 14.
std::string marker(unsigned char code, const std::string& body) {
  const std::size_t length = body.size() + 2;
  return std::string{char(0xFF), char(code), char(length >> 8), char(length & 0xFF)} + body;
}

TEST(PictureHeaderTest, SizesComeFromPngAndJpegHeadersAndNothingElse) {
  TempFolder folder("wendrill-headers");
  const std::string png = saved(folder.path(), "wide.png", 300, 7);
  const std::string jpg = saved(folder.path(), "tall.jpg", 9, 260);
  // A JPEG laid out by hand: comments and fill bytes before a progressive frame.
  const std::string soi{char(0xFF), char(0xD8)};
  // Height comes before width, each with its high byte first: 0x012C is 300 and 0x0258 is 600.
  const std::string sof2Body{char(8), char(0x01), char(0x2C), char(0x02), char(0x58), char(3)};  // 300 high, 600 wide
  const std::string handMade = soi + marker(0xFE, "made by hand") + std::string{char(0xFF)} + marker(0xC2, sof2Body);

  struct Case {
    const char* what;
    std::string bytes;
    std::optional<PictureSize> size;
  };
  // A PNG holds its width in bytes 16 to 19 and its height in 20 to 23, so 20 bytes keep the width
  // and lose the height. In the JPEG by hand, the start takes 2 bytes, the comment 16 and the fill
  // byte 1, so 20 bytes stop just short of the frame's code.
  const Case cases[] = {
      {"png", png, PictureSize{300, 7}},
      {"jpeg", jpg, PictureSize{9, 260}},
      {"jpeg by hand", handMade, PictureSize{600, 300}},
      {"png cut before its size", png.substr(0, 20), std::nullopt},
      {"jpeg cut before its frame", handMade.substr(0, 20), std::nullopt},
      {"jpeg scan before any frame", soi + marker(0xDA, "xx"), std::nullopt},
      {"png of no width", png.substr(0, 16) + std::string(4, '\0') + png.substr(20), std::nullopt},
      {"neither", "GIF89a........................", std::nullopt},
      {"nothing", "", std::nullopt},
  };
  for (const Case& c : cases) EXPECT_EQ(engine::pictureSizeFromHeader(c.bytes), c.size) << c.what;
}

TEST(PictureHeaderTest, EveryPictureOfTheGameDeclaresTheSizeItDecodesTo) {
  const fs::path resources = WENDRILL_TEST_RESOURCE_DIR;
  int pictures = 0;
  for (const auto& entry : fs::directory_iterator(resources)) {
    const std::string name = entry.path().filename().string();
    if (!name.ends_with(".png") && !name.ends_with(".jpg")) continue;
    const auto declared = engine::pictureSizeFromHeader(bytesOf(entry.path()));
    SDL_Surface* decoded = IMG_Load(entry.path().c_str());
    ASSERT_NE(decoded, nullptr) << name;
    EXPECT_EQ(declared, (PictureSize{decoded->w, decoded->h})) << name;
    SDL_FreeSurface(decoded);
    ++pictures;
  }
  // Without a count the test would pass on a folder that holds no pictures.
  EXPECT_GT(pictures, 0);
}

// A picture whose pixels are cut off still has its size: the cache reads it
// from the header, and only drawing finds the rest missing.
TEST(ImageCacheTest, SizesComeFromHeadersAndOnlyDrawingDecodes) {
  TempFolder folder("wendrill-lazy");
  const std::string png = saved(folder.path(), "whole.png", 30, 12);
  // The signature and header chunk of a PNG take 33 bytes, so 40 keep the size and break off
  // before any pixel data.
  writeBytes(folder.path() / "cut.png", png.substr(0, 40));
  SDL_Surface* bitmap = SDL_CreateRGBSurfaceWithFormat(0, 11, 5, 32, SDL_PIXELFORMAT_RGBA32);
  ASSERT_EQ(SDL_SaveBMP(bitmap, (folder.path() / "other.bmp").c_str()), 0);
  SDL_FreeSurface(bitmap);
  engine::ImageCache cache(folder.path(), engine::Log("wendrill"));

  EXPECT_EQ(cache.size("cut.png"), (PictureSize{30, 12}));
  EXPECT_EQ(cache.size("other.bmp"), (PictureSize{11, 5}));  // no header it reads: decoded to tell
  EXPECT_EQ(cache.size("missing.png"), (PictureSize{16, 16}));
  // The cut picture reported 30 by 12 above, yet its rows are 16 wide: a size from the header does
  // not promise that the picture decodes.
  for (const char* file : {"cut.png", "missing.png"}) {
    const engine::ImageCache::Picture drawn = cache.picture(file, 1);
    ASSERT_NE(drawn.rows, nullptr) << file;
    EXPECT_EQ(drawn.rows->width(), 16) << file << ": the placeholder";
  }
  const engine::ImageCache::Picture whole = cache.picture("whole.png", 2);
  EXPECT_EQ(whole.rows->width(), 30);
  EXPECT_EQ(whole.density, 1);
}

}  // namespace
