#include "composition_root/game_identity.h"
#include "engine/engine.h"
#include "game_core/game.h"
#include "game_core/settings_keys.h"
#include "support/temp_folder.h"

#include <nlohmann/json.hpp>
#include <fontconfig/fontconfig.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <fstream>
#include <functional>
#include <string>
#include <thread>
#include <vector>

namespace {

namespace fs = std::filesystem;

// An engine over a resource folder of the test's own, which holds only the
// configuration file and what each test writes into it.
class LogTest : public ::testing::Test {
 protected:
  LogTest() {
    fs::copy_file(fs::path(WENDRILL_TEST_RESOURCE_DIR) / "wendrill.conf", resources_.path() / "wendrill.conf");
    engine::EngineOptions options;
    options.resourceDir = resources_.path();
    options.documentsDir = documents_.path();
    options.platformName = gameIdentity().program;
    engine_ = std::make_unique<engine::Engine>(options);
    engine_->trace().keepInMemory(true);
  }

  engine::Engine& engine() { return *engine_; }
  const fs::path& resources() const { return resources_.path(); }
  const fs::path& documents() const { return documents_.path(); }

  void write(const std::string& name, const std::string& text) { std::ofstream(resources() / name) << text; }
  std::string urlOf(const std::string& name) const {
    return "file://" + fs::weakly_canonical(resources() / name).string();
  }

  // What `act` writes on standard error, and the messages of the log events
  // it adds to the trace.
  struct Told {
    std::string lines;
    std::vector<std::string> messages;
  };
  Told whatIsTold(const std::function<void()>& act) {
    engine_->trace().clearKept();
    ::testing::internal::CaptureStderr();
    act();
    Told told{::testing::internal::GetCapturedStderr(), {}};
    for (const auto& event : engine_->trace().events()) {
      if (event["ev"] != "log") continue;
      EXPECT_EQ(event["level"], "warning") << event.dump();
      told.messages.push_back(event["message"]);
    }
    return told;
  }

 private:
  TempFolder resources_{"log-resources"}, documents_{"log-documents"};
  std::unique_ptr<engine::Engine> engine_;
};

// While it lives, fontconfig knows no font at all.
class NoFontsInstalled {
 public:
  NoFontsInstalled() : installed_(FcConfigReference(nullptr)) {
    FcConfig* none = FcConfigCreate();
    FcConfigSetCurrent(none);
    FcConfigDestroy(none);
  }
  ~NoFontsInstalled() {
    FcConfigSetCurrent(installed_);
    FcConfigDestroy(installed_);
  }
  NoFontsInstalled(const NoFontsInstalled&) = delete;
  NoFontsInstalled& operator=(const NoFontsInstalled&) = delete;

 private:
  FcConfig* installed_;
};

// Asked for twice, a missing file is told once: the same line on standard
// error as ever, and one log event whose message is that line's text.
TEST_F(LogTest, AMissingPictureSoundOrFontIsToldOnceOnStandardErrorAndInTheTrace) {
  const struct {
    const char* what;
    std::function<void()> ask;
    std::string text;
  } cases[] = {
      {"picture", [&] { engine().display().newImage("nowhere.png", 0, 0); },
       "missing image " + (resources() / "nowhere.png").string() + " (No such file or directory)"},
      {"sound", [&] { engine().audio().loadSound("nowhere.wav"); },
       "missing sound " + (resources() / "nowhere.wav").string()},
      {"font",
       [&] {
         const NoFontsInstalled noFonts;
         EXPECT_EQ(engine().fonts().font("NoSuchFontAnywhere", 12), nullptr);
       },
       "no font found for \"NoSuchFontAnywhere\""},
  };
  for (const auto& c : cases) {
    const Told told = whatIsTold([&] {
      c.ask();
      c.ask();
    });
    EXPECT_EQ(told.lines, "wendrill: " + c.text + "\n") << c.what;
    EXPECT_EQ(told.messages, std::vector<std::string>{c.text}) << c.what;
  }
}

TEST_F(LogTest, ASettingsFileThatIsNotAPlainValueIsToldUnderTheSettingsName) {
  game_core::Game game(engine());
  fs::create_directory(documents() / game_core::unlockedLevelKey);
  const Told told = whatIsTold([&] {
    EXPECT_EQ(game.settings.loadNumber(game_core::unlockedLevelKey), 1);
    game.settings.loadNumber(game_core::unlockedLevelKey);  // told once a run
  });
  const std::string text = "\"unlockedlevel.txt\" is not a plain file; it reads as 1";
  EXPECT_EQ(told.lines, "settings: " + text + "\n");
  EXPECT_EQ(told.messages, std::vector<std::string>{text});
}

// The page itself loads; what it names and cannot have is told.
TEST_F(LogTest, APagesRefusedPictureOrStyleSheetIsTold) {
  fs::create_directory(resources() / "folder.png");
  const struct {
    const char* page;
    std::string text;
  } cases[] = {
      {R"(<html><body><img src="folder.png" width="10" height="10"></body></html>)",
       "a page's picture " + urlOf("folder.png") + " is not a readable PNG or JPEG file here"},
      {R"(<html><head><link rel="stylesheet" href="../outside.css"></head><body>x</body></html>)",
       "a page's style sheet ../outside.css is not a readable local file"},
  };
  for (const auto& c : cases) {
    write("page.html", c.page);
    const Told told = whatIsTold([&] { engine().popups().show({.width = 100, .height = 50, .page = "page.html"}); });
    EXPECT_EQ(told.lines, "wendrill: " + c.text + "\n") << c.page;
    EXPECT_EQ(told.messages, std::vector<std::string>{c.text}) << c.page;
    EXPECT_TRUE(engine().popups().content()) << c.page;
    engine().popups().close();
  }
}

// The leaderboard's own thread writes its lines while the frame's thread
// writes others: each comes out whole.
TEST(LogLines, LinesWrittenFromSeveralThreadsAtOnceStayWhole) {
  const engine::Log log("source");
  const std::string text(200, 'x');
  ::testing::internal::CaptureStderr();
  std::vector<std::thread> writers;
  for (int i = 0; i < 4; ++i)
    writers.emplace_back([&] {
      for (int line = 0; line < 200; ++line) log.write(text);
    });
  for (std::thread& writer : writers) writer.join();
  const std::string lines = ::testing::internal::GetCapturedStderr();
  std::string expected;
  for (int line = 0; line < 800; ++line) expected += "source: " + text + "\n";
  EXPECT_EQ(lines, expected);
}

}  // namespace
