// Textures a scene leaves behind serve the next scene's pictures of the same
// size, format and access, and only those.
#include "engine/picture_rows.h"
#include "engine/picture_texture.h"
#include "engine/renderer.h"
#include "engine/spare_textures.h"
#include "engine_fixture.h"
#include "support/temp_folder.h"

#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <memory>
#include <string>

namespace {

TEST(SpareTexturesTest, OnlyASpareOfTheSameFormatAccessAndSizeIsReusedAndAsIfNew) {
  // The software renderer draws into this surface, so the test needs no window. The surface has to
  // outlive the renderer.
  engine::SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888));
  SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target.get());
  {
    // The block ends the spares before the renderer, to which the textures belong, is destroyed.
    engine::SpareTextures spares;
    // Each spare is told apart by its user data, which a new texture lacks.
    int tags[4];
    const auto spare = [&](int tag, Uint32 format, int access, int w, int h) {
      SDL_Texture* texture = SDL_CreateTexture(renderer, format, access, w, h);
      SDL_SetTextureUserData(texture, &tags[tag]);
      SDL_SetTextureAlphaMod(texture, 90);
      SDL_SetTextureColorMod(texture, 10, 20, 30);
      spares.keep(texture);
    };
    // Spares 0 to 2 each miss the request below in one point: format, access, or width and height
    // swapped. Only spare 3 fits, and it is kept last, so taking the first one at hand would fail.
    spare(0, SDL_PIXELFORMAT_RGB888, SDL_TEXTUREACCESS_STATIC, 40, 30);
    spare(1, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STREAMING, 40, 30);
    spare(2, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 30, 40);
    spare(3, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 40, 30);
    spares.keep(nullptr);

    SDL_Texture* reused = spares.reuseOrCreate(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 40, 30);
    EXPECT_EQ(SDL_GetTextureUserData(reused), &tags[3]);
    Uint8 alpha = 0, r = 0, g = 0, b = 0;
    SDL_GetTextureAlphaMod(reused, &alpha);
    SDL_GetTextureColorMod(reused, &r, &g, &b);
    // The sum is taken in int and cannot wrap: a reset texture gives 1020, while the values set
    // above would give 90 + 10 + 20 + 30 = 150.
    EXPECT_EQ(alpha + r + g + b, 4 * 255) << "no modulation left from its last use";
    SDL_Texture* made = spares.reuseOrCreate(renderer, SDL_PIXELFORMAT_ARGB8888, SDL_TEXTUREACCESS_STATIC, 40, 30);
    EXPECT_EQ(SDL_GetTextureUserData(made), nullptr) << "each spare serves once";
    // 30 by 40 is the size of spare 2, which both requests for 40 by 30 had to pass over.
    engine::SurfacePtr picture(SDL_CreateRGBSurfaceWithFormat(0, 30, 40, 32, SDL_PIXELFORMAT_ARGB8888));
    SDL_Texture* uploaded = engine::pictureTexture(renderer, *engine::rowsOf(std::move(picture)), spares).texture;
    EXPECT_EQ(SDL_GetTextureUserData(uploaded), &tags[2]) << "a picture goes into the spare of its texture's kind";
    // Textures handed out are the caller's to destroy; destroyAll() is left with spares 0 and 1.
    SDL_DestroyTexture(reused);
    SDL_DestroyTexture(made);
    SDL_DestroyTexture(uploaded);
    spares.destroyAll();
    EXPECT_TRUE(spares.empty());
  }
  SDL_DestroyRenderer(renderer);
}

// A scene that shows one picture over the whole screen.
class PictureScene : public engine::Scene {
 public:
  PictureScene(engine::Engine& engine, std::string file) : engine_(engine), file_(std::move(file)) {}
  engine::GroupPtr newScene() override {
    auto root = std::make_shared<engine::Group>();
    root->insert(engine_.display().newImage(file_, 0, 0));
    return root;
  }

 private:
  engine::Engine& engine_;
  std::string file_;
};

// A picture that takes over the texture of the last scene's picture shows in
// full, and the last scene's picture is made afresh when it shows again.
TEST(SpareTexturesTest, AcrossSceneChangesEachSceneShowsItsOwnPicture) {
  TempFolder folder("wendrill-spares");
  const auto paint = [&](const std::string& name, int w, int h, SDL_Color c) {
    engine::SurfacePtr s(SDL_CreateRGBSurfaceWithFormat(0, w, h, 24, SDL_PIXELFORMAT_RGB24));
    SDL_FillRect(s.get(), nullptr, SDL_MapRGB(s->format, c.r, c.g, c.b));
    ASSERT_EQ(IMG_SavePNG(s.get(), (folder.path() / name).c_str()), 0);
  };
  // Both pictures have the same size, so the second can take over the texture of the first. A
  // texture not filled again would show red where green is due.
  paint("red.png", 480, 320, {200, 30, 30, 255});
  paint("green.png", 480, 320, {20, 180, 60, 255});
  engine::EngineOptions options;
  options.resourceDir = folder.path();
  options.documentsDir = folder.path();
  engine::Engine engine(options);
  // Each factory keeps its own copy of the name, because the loop variable ends with its turn.
  for (const std::string name : {"red", "green"})
    engine.scenes().registerScene(name, [name](engine::Engine& e) { return std::make_unique<PictureScene>(e, name + ".png"); });

  // RGBA32 means the bytes lie in the order red, green, blue, alpha on any machine, so they can be
  // read one by one below.
  engine::SurfacePtr target(SDL_CreateRGBSurfaceWithFormat(0, 480, 320, 32, SDL_PIXELFORMAT_RGBA32));
  SDL_Renderer* sdl = SDL_CreateSoftwareRenderer(target.get());
  {
    engine::Renderer renderer(sdl);
    const auto shown = [&](const std::string& scene) {
      engine.scenes().gotoScene(scene);
      renderer.draw(engine);
      // Drawing may be batched, so the pixels are read only after presenting has carried it out.
      SDL_RenderPresent(sdl);
      // Row 200, column 300, at four bytes a pixel. Rows are stepped by the pitch, which may
      // exceed width times four.
      const auto* p = static_cast<const Uint8*>(target->pixels) + 200 * target->pitch + 300 * 4;
      return std::to_string(p[0]) + "," + std::to_string(p[1]) + "," + std::to_string(p[2]);
    };
    EXPECT_EQ(shown("red"), "200,30,30");
    EXPECT_EQ(shown("green"), "20,180,60");
    EXPECT_EQ(shown("red"), "200,30,30");
    // green.png has been drawn before; it still has to show in its own colour after the textures
    // are declared lost.
    renderer.texturesLost();
    EXPECT_EQ(shown("green"), "20,180,60");
  }
  engine.scenes().releaseCurrent();
  SDL_DestroyRenderer(sdl);
}

}  // namespace
