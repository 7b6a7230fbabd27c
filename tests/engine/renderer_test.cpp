// The renderer: pictures at the output's scale (a picture's twice-size twin
// where the output is at least 1.5 times the content size, the picture itself
// below that or when the twin is missing or of the wrong size), and the clear
// that it skips only under an opaque backdrop.
#include "engine/double_size_name.h"
#include "engine/picture_rows.h"
#include "engine/renderer.h"
#include "engine_fixture.h"
#include "support/temp_folder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <memory>

namespace {

namespace fs = std::filesystem;

using Surface = engine::SurfacePtr;

Surface rgba(SDL_Surface* s) { return Surface(SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0)); }
Surface load(const fs::path& file) { return Surface(IMG_Load(file.c_str())); }

SDL_Color pixel(SDL_Surface* s, int x, int y) {
  const auto* p = static_cast<const Uint8*>(s->pixels) + y * s->pitch + x * 4;
  return {p[0], p[1], p[2], p[3]};
}

// Largest difference of any channel between `drawn` (at `scale` output pixels
// a content pixel, region at content `left`, `top`) and `picture` laid over black.
int largestDifference(SDL_Surface* drawn, SDL_Surface* picture, int left, int top, int scale) {
  int worst = 0;
  for (int y = 0; y < picture->h; ++y)
    for (int x = 0; x < picture->w; ++x) {
      const SDL_Color want = pixel(picture, x, y), got = pixel(drawn, left * scale + x, top * scale + y);
      const auto over = [&](Uint8 c) { return c * want.a / 255; };
      worst = std::max({worst, std::abs(over(want.r) - got.r), std::abs(over(want.g) - got.g),
                        std::abs(over(want.b) - got.b)});
    }
  return worst;
}

class RendererTest : public EngineTest {
 protected:
  // Draws the display list into an output `scale` times the content size,
  // which holds magenta before.
  Surface draw(double scale) {
    Surface target(SDL_CreateRGBSurfaceWithFormat(0, int(480 * scale), int(320 * scale), 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_FillRect(target.get(), nullptr, SDL_MapRGB(target->format, 255, 0, 255));
    SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(target.get());
    SDL_RenderSetScale(sdl, float(scale), float(scale));
    {
      engine::Renderer renderer(sdl);
      renderer.draw(engine());
    }
    SDL_DestroyRenderer(sdl);
    return rgba(target.get());
  }

  const fs::path resources_ = WENDRILL_TEST_RESOURCE_DIR;
};

TEST_F(RendererTest, TwiceSizeOutputsDrawTheTwinAndSmallerOnesThePictureItself) {
  engine().display().newImage("sky2.png", 0, 0);
  engine().display().newImage("closebtn.png", 100, 60);
  auto sheet = engine().display().newSpriteSheet("tweetsheet4.png", 72, 44);
  auto set = engine().display().newSpriteSet(sheet, 1, 5);
  set->addSequence("third", 3, 1, 100, 1);
  auto bird = engine().display().newSprite(set);
  bird->prepare("third");
  bird->x = 236;
  bird->y = 222;  // frame 3 covers content pixels (200, 200) to (272, 244)
  const Surface sky = rgba(load(resources_ / "sky2.png").get()), skyTwin = rgba(load(resources_ / "sky2@2x.png").get());
  const Surface sheetTwin = rgba(load(resources_ / "tweetsheet4@2x.png").get());

  // Over the sky only the corner away from the button and the bird is compared.
  const auto corner = [](SDL_Surface* picture, int scale) {
    SDL_Rect area{0, 0, 90 * scale, 55 * scale};
    Surface part(SDL_CreateRGBSurfaceWithFormat(0, area.w, area.h, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_BlitSurface(picture, &area, part.get(), nullptr);
    return part;
  };
  const Surface single = draw(1), doubled = draw(2);
  EXPECT_EQ(largestDifference(single.get(), corner(sky.get(), 1).get(), 0, 0, 1), 0) << "at 1x the sky is copied";
  EXPECT_EQ(largestDifference(doubled.get(), corner(skyTwin.get(), 2).get(), 0, 0, 2), 0) << "at 2x its twin is";

  // The bird's frame 3 from the twin sheet, over the sky: where the frame is
  // fully opaque the output holds the twin's pixels.
  int opaque = 0, matching = 0;
  for (int y = 0; y < 88; ++y)
    for (int x = 0; x < 144; ++x) {
      const SDL_Color want = pixel(sheetTwin.get(), 2 * 72 * 2 + x, y);
      if (want.a != 255) continue;
      ++opaque;
      const SDL_Color got = pixel(doubled.get(), 400 + x, 400 + y);
      if (std::abs(got.r - want.r) <= 1 && std::abs(got.g - want.g) <= 1 && std::abs(got.b - want.b) <= 1) ++matching;
    }
  EXPECT_GT(opaque, 1000);
  EXPECT_EQ(matching, opaque) << "the sprite frame comes from the twin sheet";

  const Surface nearlyDouble = draw(1.4);
  // At 1.4 the 1x sky is stretched: its pixel (10, 10) lands at output (14, 14).
  const SDL_Color want = pixel(sky.get(), 10, 10), got = pixel(nearlyDouble.get(), 14, 14);
  EXPECT_LE(std::abs(want.b - got.b), 2);
}

TEST_F(RendererTest, TheScreenIsClearedUnlessAnOpaquePictureCoversItFirst) {
  const auto magentaPixels = [](SDL_Surface* s) {
    int count = 0;
    for (int y = 0; y < s->h; ++y)
      for (int x = 0; x < s->w; ++x) {
        const SDL_Color c = pixel(s, x, y);
        count += c.r == 255 && c.g == 0 && c.b == 255;
      }
    return count;
  };
  auto sky = engine().display().newImage("sky2.png", 0, 0);
  EXPECT_EQ(magentaPixels(draw(1).get()), 0);
  for (double alpha : {0.5, 0.0}) {
    sky->alpha = alpha;
    EXPECT_EQ(magentaPixels(draw(1).get()), 0) << "a sky at alpha " << alpha << " is drawn over a cleared screen";
  }
  sky->alpha = 1;
  sky->x += 1;
  EXPECT_EQ(magentaPixels(draw(1).get()), 0) << "a sky that leaves a column open";
  sky->removeSelf();
  engine().display().newImage("gameWon.png", 0, 0);
  EXPECT_EQ(magentaPixels(draw(1).get()), 0) << "a see-through picture over the whole screen";
}

TEST_F(RendererTest, TextsKeepARimThatContrastsWithThemOverTheirOwnColour) {
  // Over a patch of its own colour a text shows only by its rim: dark round
  // a light text, light round a dark one.
  for (const engine::Color ink : {engine::Text::defaultColor, engine::Color{255, 255, 255, 255}, engine::Color{0, 0, 0, 255}}) {
    auto patch = engine().display().newRect(0, 0, 480, 320);
    patch->fill = ink;
    auto text = engine().display().newText("+25 Bonus:100", 100, 100, "Arial", 18);
    text->color = ink;
    const Surface drawn = draw(1);
    const engine::Bounds box = text->stageBounds();
    int rim = 0;
    for (int y = int(box.top) - 1; y <= int(box.bottom) + 1; ++y)
      for (int x = int(box.left) - 1; x <= int(box.right) + 1; ++x) {
        const SDL_Color c = pixel(drawn.get(), x, y);
        rim += std::abs(c.r - ink.r) + std::abs(c.g - ink.g) + std::abs(c.b - ink.b) > 300;
      }
    EXPECT_GT(rim, 100) << "ink " << int(ink.r) << "," << int(ink.g) << "," << int(ink.b);
    patch->removeSelf();
    text->removeSelf();
  }
}

// Pictures live on only as textures: when the renderer loses them, they are
// made again from the files, and a file changed meanwhile shows as it is now.
TEST(RendererTexturesTest, LostTexturesAreMadeAgainFromTheFiles) {
  TempFolder folder("wendrill-lost");
  const auto paint = [&](Uint8 red) {
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, 480, 320, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, red, 80, 40, 255));
    ASSERT_EQ(IMG_SavePNG(s.get(), (folder.path() / "back.png").c_str()), 0);
  };
  paint(200);
  engine::EngineOptions options;
  options.resourceDir = folder.path();
  options.documentsDir = folder.path();
  engine::Engine engine(options);
  engine.display().newImage("back.png", 0, 0);
  Surface target(SDL_CreateRGBSurfaceWithFormat(0, 480, 320, 32, SDL_PIXELFORMAT_RGBA32));
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(target.get());
  {
    engine::Renderer renderer(sdl);
    const auto redAfterDrawing = [&] {
      SDL_FillRect(target.get(), nullptr, 0);
      renderer.draw(engine);
      SDL_RenderFlush(sdl);
      return int(pixel(target.get(), 100, 100).r);
    };
    EXPECT_EQ(redAfterDrawing(), 200);
    paint(60);
    EXPECT_EQ(redAfterDrawing(), 200) << "kept as a texture while it lasts";
    renderer.texturesLost();
    EXPECT_EQ(redAfterDrawing(), 60);
  }
  SDL_DestroyRenderer(sdl);
}

TEST(ImageCacheTest, ATwinIsUsedOnlyWhenItIsExactlyDoubleTheSize) {
  TempFolder folder("wendrill-twins");
  const auto write = [&](const std::string& name, int w, int h) {
    Surface s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32));
    SDL_FillRect(s.get(), nullptr, SDL_MapRGBA(s->format, 10, 20, 30, 255));
    ASSERT_EQ(IMG_SavePNG(s.get(), (folder.path() / name).c_str()), 0);
  };
  write("paired.png", 5, 3);
  write("paired@2x.png", 10, 6);
  write("lopsided.png", 5, 3);
  write("lopsided@2x.png", 10, 7);
  write("alone.jpg", 4, 4);
  engine::ImageCache cache(folder.path(), engine::Log("wendrill"));

  struct Case {
    const char* file;
    double scale;
    int density, width;
  };
  for (const Case& c : {Case{"paired.png", 2, 2, 10}, Case{"paired.png", 1.5, 2, 10}, Case{"paired.png", 1.49, 1, 5},
                        Case{"paired.png", 1, 1, 5}, Case{"lopsided.png", 2, 1, 5}, Case{"alone.jpg", 3, 1, 4}}) {
    const engine::ImageCache::Picture picture = cache.picture(c.file, c.scale);
    EXPECT_EQ(picture.density, c.density) << c.file << " at " << c.scale;
    EXPECT_EQ(picture.rows->width(), c.width) << c.file << " at " << c.scale;
  }
  EXPECT_EQ(cache.width("paired.png"), 5) << "sizes are those of the picture itself";
  EXPECT_EQ(engine::doubleSizeName("sky.jpg"), "sky@2x.jpg");
  EXPECT_EQ(engine::doubleSizeName("ads.example/admob"), "ads.example/admob@2x");
}

}  // namespace
