// A picture's texture is the one SDL_CreateTextureFromSurface makes of the
// picture SDL_image decodes, whether it is converted from a decoded surface or
// decoded from a PNG a band of rows at a time; and a PNG whose data breaks
// off stands as the placeholder, reported.
#include "engine/engine.h"
#include "engine/picture_rows.h"
#include "engine/picture_texture.h"
#include "engine/renderer.h"
#include "engine/spare_textures.h"
#include "support/temp_folder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <nlohmann/json.hpp>
#include <png.h>

#include <algorithm>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

namespace {

using engine::SurfacePtr;

// Fills a surface byte by byte instead of pixel by pixel, so one pattern serves formats of any
// pixel size. Where a format has alpha, that varies too.
SurfacePtr picture(Uint32 format, int w, int h) {
  SurfacePtr made(SDL_CreateRGBSurfaceWithFormat(0, w, h, SDL_BITSPERPIXEL(format), format));
  if (SDL_ISPIXELFORMAT_INDEXED(format)) {
    std::vector<SDL_Color> colors(256);
    // Each entry's alpha is its own index, so the palette runs from clear to opaque.
    for (int i = 0; i < 256; ++i) colors[std::size_t(i)] = {Uint8(i), Uint8(255 - i), Uint8(i * 7), Uint8(i)};
    SDL_SetPaletteColors(made->format->palette, colors.data(), 0, 256);
  }
  for (int y = 0; y < h; ++y) {
    auto* row = static_cast<Uint8*>(made->pixels) + y * made->pitch;
    // The loop covers the whole pitch, padding included, and the values wrap at 256.
    for (int x = 0; x < made->pitch; ++x) row[x] = Uint8(x * 31 + y * 17);
  }
  return made;
}

// How pngOf writes the tRNS chunk: not at all, with a palette entry of alpha 0 among opaque ones,
// with partly clear entries, or with one colour that counts as clear in a picture without a
// palette.
enum class PngTransparency { none, oneClearEntry, translucentEntries, clearColour };

struct PngKind {
  const char* what;
  int colour;  // PNG_COLOR_TYPE_*
  int depth;
  PngTransparency transparency = PngTransparency::none;
  int interlace = PNG_INTERLACE_NONE;
  bool opaqueAlpha = false;    // an alpha channel that is 255 throughout
  bool rowByRow = true;        // false: SDL_image decodes it whole, as before
};

// A sample at a pixel, noisy enough that the picture does not compress away.
unsigned noisySample(int x, int y, int channel, int depth) {
  // The result depends on the arguments alone, so a test can work out a pixel's value again
  // without decoding. Unsigned products wrap by definition, and the mask keeps the low `depth`
  // bits: 0 to 3 at depth 2.
  const unsigned mixed = (unsigned(x) * 2654435761u) ^ (unsigned(y) * 40503u) ^ (unsigned(channel) * 977u);
  return (mixed >> 11) & ((1u << depth) - 1);
}

// A PNG of the kind, written by libpng.
std::string pngOf(const PngKind& kind, int w, int h) {
  png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, nullptr, nullptr, nullptr);
  png_infop info = png_create_info_struct(png);
  std::string bytes;
  png_set_write_fn(
      png, &bytes,
      [](png_structp p, png_bytep data, png_size_t size) {
        static_cast<std::string*>(png_get_io_ptr(p))->append(reinterpret_cast<const char*>(data), size);
      },
      nullptr);
  png_set_IHDR(png, info, png_uint_32(w), png_uint_32(h), kind.depth, kind.colour, kind.interlace, PNG_COMPRESSION_TYPE_DEFAULT,
               PNG_FILTER_TYPE_DEFAULT);
  // 200 entries at depth 8 and 16 at depth 4; zero means the picture has no palette.
  const int entries = kind.colour == PNG_COLOR_TYPE_PALETTE ? std::min(200, 1 << kind.depth) : 0;
  std::vector<png_color> palette;
  for (int i = 0; i < entries; ++i) palette.push_back({png_byte(i * 37), png_byte(255 - i * 11), png_byte(i * 5)});
  if (entries) png_set_PLTE(png, info, palette.data(), entries);
  std::vector<png_byte> alphas;
  png_color_16 clear{};
  // The list covers just the first four palette entries; those past its end count as opaque.
  if (kind.transparency == PngTransparency::oneClearEntry) alphas = {255, 255, 0, 255};
  if (kind.transparency == PngTransparency::translucentEntries) alphas = {255, 128, 0, 40};
  if (kind.transparency == PngTransparency::clearColour) {
    // The colour of the top left pixel.
    clear.red = png_uint_16(noisySample(0, 0, 0, kind.depth));
    clear.green = png_uint_16(noisySample(0, 0, 1, kind.depth));
    clear.blue = png_uint_16(noisySample(0, 0, 2, kind.depth));
    clear.gray = png_uint_16(noisySample(0, 0, 0, kind.depth));
  }
  // One call serves both forms: a palette picture takes the alphas, an RGB or grey one takes the
  // clear colour.
  if (kind.transparency != PngTransparency::none)
    png_set_tRNS(png, info, alphas.empty() ? nullptr : alphas.data(), int(alphas.size()), &clear);
  png_write_info(png, info);

  const int channels = png_get_channels(png, info);
  const std::size_t rowBytes = png_get_rowbytes(png, info);
  // The buffer must start as zeros, since samples narrower than a byte are ORed into it.
  std::vector<png_byte> pixels(rowBytes * std::size_t(h));
  std::vector<png_bytep> rows;
  for (int y = 0; y < h; ++y) {
    png_bytep row = pixels.data() + rowBytes * std::size_t(y);
    rows.push_back(row);
    for (int x = 0; x < w; ++x)
      for (int c = 0; c < channels; ++c) {
        const bool alpha = (kind.colour & PNG_COLOR_MASK_ALPHA) && c == channels - 1;
        unsigned value = noisySample(x, y, c, kind.depth);
        // Keeps each index inside the palette: at depth 8 a sample of 230 becomes entry 30 of 200.
        if (entries) value %= unsigned(entries);
        // Alpha takes five even steps, at 8 bits 0, 63, 127, 191 and 255, so clear, translucent
        // and opaque pixels all occur.
        if (alpha) value = kind.opaqueAlpha ? (1u << kind.depth) - 1 : value % 5 * ((1u << kind.depth) - 1) / 4;
        // Samples are packed from the high bit down. At depth 4 with one channel, pixel 2 starts
        // at bit 8 and is shifted by 4 into the high half of byte 1; pixel 3 starts at bit 12 and
        // stays in the low half. 16-bit samples go high byte first.
        const std::size_t bit = std::size_t(x * channels + c) * std::size_t(kind.depth);
        if (kind.depth == 16) {
          row[bit / 8] = png_byte(value >> 8);
          row[bit / 8 + 1] = png_byte(value);
        } else {
          row[bit / 8] |= png_byte(value << (8 - kind.depth - bit % 8));
        }
      }
  }
  png_write_image(png, rows.data());
  png_write_end(png, nullptr);
  png_destroy_write_struct(&png, &info);
  return bytes;
}

// A texture's own pixels, alpha too: copied without blending onto a target of its size.
std::vector<Uint8> pixelsOf(SDL_Renderer* renderer, const SDL_Surface& target, SDL_Texture* texture) {
  // This changes the texture for good, so a caller that wants its blend mode must read it before
  // calling.
  SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_NONE);
  SDL_SetRenderDrawColor(renderer, 90, 120, 150, 255);
  SDL_RenderClear(renderer);
  SDL_RenderCopy(renderer, texture, nullptr, nullptr);
  // Presenting carries out the queued drawing; until then the target's pixels may be stale.
  SDL_RenderPresent(renderer);
  const auto* pixels = static_cast<const Uint8*>(target.pixels);
  return {pixels, pixels + target.pitch * target.h};
}

// Uploads the rows and expects what SDL makes of `decoded`: the texture
// format, blend mode and pixels, and opaque exactly when every pixel is.
void expectSDLsTexture(SDL_Renderer* renderer, const SDL_Surface& target, SDL_Surface* decoded, engine::PictureRows& rows) {
  // A new, empty store for each comparison, so no texture left from an earlier picture can be used
  // again here.
  engine::SpareTextures spares;
  SDL_Texture* bySDL = SDL_CreateTextureFromSurface(renderer, decoded);
  const engine::PictureTexture made = engine::pictureTexture(renderer, rows, spares);
  ASSERT_NE(made.texture, nullptr);
  Uint32 sdlFormat = 0, ourFormat = 0;
  SDL_QueryTexture(bySDL, &sdlFormat, nullptr, nullptr, nullptr);
  SDL_QueryTexture(made.texture, &ourFormat, nullptr, nullptr, nullptr);
  EXPECT_EQ(SDL_GetPixelFormatName(ourFormat), std::string(SDL_GetPixelFormatName(sdlFormat)));
  // Blend modes are compared before the pixels, because pixelsOf sets both textures to no
  // blending.
  SDL_BlendMode sdlBlend, ourBlend;
  SDL_GetTextureBlendMode(bySDL, &sdlBlend);
  SDL_GetTextureBlendMode(made.texture, &ourBlend);
  EXPECT_EQ(ourBlend, sdlBlend);
  const std::vector<Uint8> expected = pixelsOf(renderer, target, bySDL);
  EXPECT_TRUE(pixelsOf(renderer, target, made.texture) == expected);
  bool opaque = true;
  // The target is ARGB8888, whose alpha is the fourth byte of each pixel in little-endian memory.
  // A single value under 255 makes the picture not opaque.
  for (std::size_t i = 3; i < expected.size(); i += 4) opaque = opaque && expected[i] == 255;
  EXPECT_EQ(made.opaque, opaque);
  SDL_DestroyTexture(bySDL);
  SDL_DestroyTexture(made.texture);
}

class PictureTextureTest : public ::testing::Test {
 protected:
  // Tall enough for several bands of rows, and a last band cut short.
  static constexpr int w = 300, h = 480;
  // A failed assertion in SetUp keeps the test body from running with a null renderer.
  void SetUp() override { ASSERT_NE(renderer_, nullptr); }
  void TearDown() override { SDL_DestroyRenderer(renderer_); }
  // Declared before the renderer, which is built on it, and still alive when TearDown destroys
  // that renderer.
  SurfacePtr target_{SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_ARGB8888)};
  SDL_Renderer* renderer_ = SDL_CreateSoftwareRenderer(target_.get());
};

TEST_F(PictureTextureTest, ADecodedSurfaceMakesTheTextureSDLMakesOfIt) {
  for (const Uint32 format : {SDL_PIXELFORMAT_RGB24, SDL_PIXELFORMAT_BGR24, SDL_PIXELFORMAT_RGBA32, SDL_PIXELFORMAT_RGB565,
                              SDL_PIXELFORMAT_INDEX8}) {
    for (const bool keyed : {false, true}) {
      SCOPED_TRACE(std::string(SDL_GetPixelFormatName(format)) + (keyed ? " with a colour key" : ""));
      SurfacePtr source = picture(format, w, h);
      if (keyed) SDL_SetColorKey(source.get(), SDL_TRUE, SDL_MapRGB(source->format, 0, 0, 0));
      SDL_Surface* decoded = source.get();
      // The plain pointer is taken before the move, and the temporary rows last until the call
      // returns. The comparison reads the surface through that pointer, so it relies on the rows
      // keeping the surface alive.
      expectSDLsTexture(renderer_, *target_, decoded, *engine::rowsOf(std::move(source)));
    }
  }
}

TEST_F(PictureTextureTest, EveryKindOfPngMakesTheTextureSDLMakesOfItsWholeDecoding) {
  const PngKind kinds[] = {
      {"RGB", PNG_COLOR_TYPE_RGB, 8},
      {"RGB, 16 bits", PNG_COLOR_TYPE_RGB, 16},
      {"RGB with a transparent colour", PNG_COLOR_TYPE_RGB, 8, PngTransparency::clearColour},
      {"RGBA", PNG_COLOR_TYPE_RGBA, 8},
      {"RGBA, opaque throughout", PNG_COLOR_TYPE_RGBA, 8, PngTransparency::none, PNG_INTERLACE_NONE, true},
      {"RGBA, 16 bits", PNG_COLOR_TYPE_RGBA, 16},
      {"palette", PNG_COLOR_TYPE_PALETTE, 8},
      {"palette, 4 bits", PNG_COLOR_TYPE_PALETTE, 4},
      {"palette with one clear entry", PNG_COLOR_TYPE_PALETTE, 8, PngTransparency::oneClearEntry},
      {"palette with translucent entries", PNG_COLOR_TYPE_PALETTE, 8, PngTransparency::translucentEntries},
      {"grey", PNG_COLOR_TYPE_GRAY, 8},
      {"grey, 2 bits", PNG_COLOR_TYPE_GRAY, 2},
      {"grey with alpha", PNG_COLOR_TYPE_GRAY_ALPHA, 8},
      {"grey with a transparent level", PNG_COLOR_TYPE_GRAY, 8, PngTransparency::clearColour, PNG_INTERLACE_NONE, false, false},
      {"interlaced RGB", PNG_COLOR_TYPE_RGB, 8, PngTransparency::none, PNG_INTERLACE_ADAM7, false, false},
  };
  for (const PngKind& kind : kinds) {
    SCOPED_TRACE(kind.what);
    std::string bytes = pngOf(kind, w, h);
    // The final 1 has SDL_image close the stream; the bytes stay with the string, which must
    // outlive the decoding.
    SurfacePtr decoded(IMG_Load_RW(SDL_RWFromConstMem(bytes.data(), int(bytes.size())), 1));
    ASSERT_TRUE(decoded) << IMG_GetError();
    SDL_Surface* whole = decoded.get();
    auto rows = engine::pngRows(bytes);
    // A null result means the kind is not decoded by rows. Checking it against the table catches a
    // kind that silently changes its path, which the pixel comparison alone would miss.
    EXPECT_EQ(rows != nullptr, kind.rowByRow);
    // Ownership moves only on this path; `whole` was taken earlier, so it is still at hand for the
    // comparison.
    if (!rows) rows = engine::rowsOf(std::move(decoded));
    expectSDLsTexture(renderer_, *target_, whole, *rows);
  }
}

// Draws the engine's display list `scale` times the content size; the
// colour at content pixel (x, y).
SDL_Color drawnAt(engine::Engine& engine, double scale, int x, int y) {
  const engine::SurfacePtr target(
      SDL_CreateRGBSurfaceWithFormat(0, int(480 * scale), int(320 * scale), 32, SDL_PIXELFORMAT_RGBA32));
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(target.get());
  SDL_RenderSetScale(sdl, float(scale), float(scale));
  {
    engine::Renderer renderer(sdl);
    renderer.draw(engine);
    SDL_RenderPresent(sdl);
  }
  SDL_DestroyRenderer(sdl);
  // RGBA32 means the bytes lie in the order R, G, B, A on any machine. At scale 2, content pixel
  // (240, 300) is read at output (480, 600).
  const auto* p = static_cast<const Uint8*>(target->pixels) + int(y * scale) * target->pitch + int(x * scale) * 4;
  return {p[0], p[1], p[2], p[3]};
}

TEST(PngCutShortTest, IsReportedAndStandsAsThePlaceholderOrGivesWayToItsPicture) {
  TempFolder folder("wendrill-cut");
  const auto write = [&](const std::string& name, const std::string& bytes) {
    std::ofstream(folder.path() / name, std::ios::binary) << bytes;
  };
  const PngKind rgb{"RGB", PNG_COLOR_TYPE_RGB, 8};
  // The twin has exactly double the width and height, as a twin must to be used in the picture's
  // place.
  const std::string whole = pngOf(rgb, 480, 320), twin = pngOf(rgb, 960, 640);
  // Half the bytes leave the header whole. The noise compresses poorly, so the data breaks off
  // near the middle row, well above row 300 where the test looks.
  write("cut.png", whole.substr(0, whole.size() / 2));
  write("plain.png", whole);
  write("plain@2x.png", twin.substr(0, twin.size() / 2));
  engine::EngineOptions options;
  options.resourceDir = folder.path();
  options.documentsDir = folder.path();
  engine::Engine engine(options);
  // Must come before the first drawing, so that the reports are kept for `reported` to count.
  engine.trace().keepInMemory(true);
  const auto reported = [&](const std::string& file) {
    // The bracket after the path makes the match end at the full file name. Counting, and not just
    // finding, also shows that a file is reported no more than once.
    const std::string line = "missing image " + (folder.path() / file).string() + " (";
    return std::count_if(engine.trace().events().begin(), engine.trace().events().end(), [&](const auto& event) {
      return event["ev"] == "log" && event["message"].template get<std::string>().starts_with(line);
    });
  };

  auto cut = engine.display().newImage("cut.png", 0, 0);
  const SDL_Color placeholder = drawnAt(engine, 1, 240, 300);
  EXPECT_EQ(std::vector<int>({placeholder.r, placeholder.g, placeholder.b}), std::vector<int>({255, 0, 255}));
  EXPECT_EQ(reported("cut.png"), 1);
  EXPECT_EQ(cut->width(), 480) << "the size stays the header's";
  cut->removeSelf();

  engine.display().newImage("plain.png", 0, 0);
  // Scale 2 calls for the broken twin first, so this reaches the fallback to the single-size
  // picture.
  const SDL_Color drawn = drawnAt(engine, 2, 240, 300);
  // An 8-bit RGB picture has neither palette nor alpha, so pngOf stored the samples unchanged and
  // they can be expected as they are.
  EXPECT_EQ(std::vector<int>({drawn.r, drawn.g, drawn.b}),
            std::vector<int>({int(noisySample(240, 300, 0, 8)), int(noisySample(240, 300, 1, 8)), int(noisySample(240, 300, 2, 8))}))
      << "the picture itself in its broken twin's place";
  EXPECT_EQ(reported("plain@2x.png"), 1);
}

}  // namespace
