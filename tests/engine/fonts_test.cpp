// Fonts are found and opened once per process and shared by its engines.
#include "engine/fonts.h"
#include "engine/font_files.h"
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

// The folders alone must find the very file the system's rules pick for the
// game's families, and leave a family that is not installed to those rules.
TEST(FontsTest, FontFilesAreTheOnesTheSystemsRulesPick) {
  for (const std::string pattern : {"Liberation Sans", "Comfortaa:bold"}) {
    const std::string bySystem = engine::fontFileBySystemRules(pattern);
    ASSERT_FALSE(bySystem.empty()) << pattern;
    EXPECT_EQ(engine::fontFileInFolders(pattern), bySystem) << pattern;
    EXPECT_EQ(engine::fontFileFor(pattern), bySystem) << pattern;
  }
  const std::string missing = "No Such Family Wendrill";
  EXPECT_EQ(engine::fontFileInFolders(missing), "");
  EXPECT_EQ(engine::fontFileFor(missing), engine::fontFileBySystemRules(missing));
  EXPECT_NE(engine::fontFileFor(missing), "");
}

}  // namespace
