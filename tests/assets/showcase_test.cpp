// Composes the level art as a player sees it and keeps a picture of it in the
// build folder (screenshots/showcase.png): a ring with the bird between its
// halves, fruit, a boost, a cannon with its ball and the top bar with stars.
#include "engine/engine.h"
#include "engine/offscreen_target.h"
#include "engine/renderer.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <filesystem>

namespace {

// The pitch is in bytes, so a quarter of it is the step from row to row in pixels, padding
// included. This holds only for surfaces of 4 bytes a pixel; the point must lie inside, as no
// bounds are checked.
Uint32 pixelAt(SDL_Surface* surface, int x, int y) {
  return static_cast<const Uint32*>(surface->pixels)[y * (surface->pitch / 4) + x];
}

TEST(Showcase, TheBirdFliesBetweenTheHalvesOfARing) {
  engine::EngineOptions options;
  options.resourceDir = WENDRILL_TEST_RESOURCE_DIR;
  options.documentsDir = std::filesystem::temp_directory_path();
  engine::Engine engine(options);
  engine::Display& display = engine.display();

  display.newImage("sky2.png", 0, 0);
  auto topBar = display.newRect(0, 0, 480, 22);
  topBar->fill = {0, 0, 0, 50};
  display.newText("Crowd Rating:", 2, 2, "Arial", 15);
  auto stars = display.newImage("3stars.png", 0, 0);
  stars->x = 158;
  stars->y = 11;
  auto bonus = display.newText("Bonus:150", 230, 2, "Arial", 15);
  bonus->color = {255, 255, 255, 255};

  // What is made later is drawn over what was made earlier, so left half, bird and right half must
  // be made in this order for the bird to pass through the ring.
  display.newImage("ring25L.png", 135, 50);
  auto sheet = display.newSpriteSheet("tweetsheet4.png", 72, 44);
  auto set = display.newSpriteSet(sheet, 1, 5);
  auto bird = display.newSprite(set);
  bird->x = 160;
  bird->y = 160;
  display.newImage("ring25R.png", 160, 50);
  display.newImage("strawberry2.png", 250, 150);
  display.newImage("banana1.png", 300, 120);
  display.newImage("speedUp2.png", 60, 140);
  display.newImage("cannon.png", 380, 274);
  display.newImage("cannonBall.png", 386, 200);
  display.newImage("cherries.png", 330, 190);

  engine::OffscreenTarget target;
  engine::Renderer renderer(target.renderer());
  const auto pixelAfterDrawing = [&](int x, int y) {
    renderer.draw(engine);
    return pixelAt(target.surface(), x, y);
  };
  // Where each half's band crosses the bird's height: its most opaque column there.
  const auto bandColumn = [&](const std::string& file) {
    // Converted to 4 bytes a pixel, as pixelAt needs; the copy belongs to this lambda, which frees
    // it below.
    SDL_Surface* half = SDL_ConvertSurfaceFormat(engine.images().surface(file), SDL_PIXELFORMAT_RGBA32, 0);
    int best = 0;
    Uint8 bestAlpha = 0;
    for (int column = 0; column < half->w; ++column) {
      Uint8 r, g, b, a;
      SDL_GetRGBA(pixelAt(half, column, half->h / 2), half->format, &r, &g, &b, &a);
      // Strictly greater, so the leftmost of equally opaque columns wins, and a fully transparent
      // row gives 0.
      if (a > bestAlpha) best = column, bestAlpha = a;
    }
    SDL_FreeSurface(half);
    return best;
  };
  // A column counts from its image's left edge, so column 10 of the right half would be 170 on the
  // screen.
  const int frontX = 160 + bandColumn("ring25R.png"), backX = 135 + bandColumn("ring25L.png"), y = 160;

  // The first initializer draws and the second only reads, so both colours come from the same
  // frame.
  const Uint32 frontWithBird = pixelAfterDrawing(frontX, y), backWithBird = pixelAt(target.surface(), backX, y);
  const std::filesystem::path folder = std::filesystem::path(WENDRILL_TEST_RESOURCE_DIR).parent_path() / "screenshots";
  std::filesystem::create_directories(folder);
  ASSERT_TRUE(target.savePng((folder / "showcase.png").string()));

  // Hidden only now, so that the saved picture still shows the bird. The next check redraws, and
  // the one after it reads that new frame.
  bird->isVisible = false;
  EXPECT_EQ(pixelAfterDrawing(frontX, y), frontWithBird) << "the front half lies over the bird";
  EXPECT_NE(pixelAt(target.surface(), backX, y), backWithBird) << "the bird lies over the back half";
}

}  // namespace
