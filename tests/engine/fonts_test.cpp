// Fonts are found and opened once per process and shared by its engines.
#include "engine/fonts.h"
#include "engine_fixture.h"

#include <SDL_ttf.h>

#include <memory>

namespace {

TEST(FontsTest, EnginesShareTheFontsOfTheProcessAndOutliveNone) {
  engine::EngineOptions options;
  options.resourceDir = WENDRILL_TEST_RESOURCE_DIR;
  options.documentsDir = std::filesystem::temp_directory_path();
  auto first = std::make_unique<engine::Engine>(options);
  TTF_Font* arial = first->fonts().font("Arial", 15);
  ASSERT_NE(arial, nullptr);
  const engine::Point measured = first->fonts().measure("Arial", 15, "Bonus: 25");
  first.reset();

  engine::Engine second(options);
  EXPECT_EQ(second.fonts().font("Arial", 15), arial);
  EXPECT_NE(second.fonts().font("Arial", 16), arial);
  EXPECT_NE(second.fonts().outlinedFont("Arial", 15, 1), arial);
  const engine::Point again = second.fonts().measure("Arial", 15, "Bonus: 25");
  EXPECT_EQ(again.x, measured.x);
  EXPECT_EQ(again.y, measured.y);
}

}  // namespace
