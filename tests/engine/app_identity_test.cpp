/*
 * Checks that the names an app shows and the folder it uses come from the AppIdentity it is given.
 * A made-up identity goes to documentsDirectory directly and to the desktop and headless runners
 * through GameHooks, and the tests compare folders, captured output, the window title and the
 * platform name. The runners are called inside the test process, so Environment puts changed
 * variables back before they can reach another test.
 */
#include "engine/app_setup.h"
#include "engine/desktop_app.h"
#include "engine/engine.h"
#include "engine/headless_runner.h"
#include "support/temp_folder.h"

#include <SDL.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <optional>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;
using ::testing::HasSubstr;

// An app that is not this game, so that every name seen comes from the identity.
engine::AppIdentity otherApp() {
  // The two program names differ, so a runner that took the other one's name would show in its
  // help and version.
  return {.program = "kestrel",
          .headlessProgram = "kestrel-run",
          .title = "Kestrel Skies",
          .maker = "Fenwick Works",
          .version = "9.8.7",
          .documentsVariable = "KESTREL_DOCUMENTS",
          .iconFile = "kestrel-icon.png",
          .configFile = "kestrel.cfg",
          .defaultStartup = "begin"};
}

// Sets environment variables for one test and puts back what was there.
class Environment {
 public:
  void set(const std::string& name, const std::optional<std::string>& value) {
    // Only the first call for a name saves its value. A second one would otherwise save what the
    // test itself had set.
    if (!saved_.count(name)) {
      const char* old = std::getenv(name.c_str());
      // Copied into a string, because later changes to the environment may invalidate the pointer
      // from getenv. An unset variable is kept as nullopt, which differs from an empty one.
      saved_[name] = old ? std::optional<std::string>(old) : std::nullopt;
    }
    apply(name, value);
  }
  ~Environment() {
    // A saved nullopt unsets the variable again.
    for (const auto& [name, value] : saved_) apply(name, value);
  }

 private:
  static void apply(const std::string& name, const std::optional<std::string>& value) {
    if (value) ::setenv(name.c_str(), value->c_str(), 1);
    else ::unsetenv(name.c_str());
  }
  std::map<std::string, std::optional<std::string>> saved_;
};

// Takes the arguments by value because the runners want writable char pointers; the strings live
// until the call returns. The closing null is not counted: "x" and "--help" give a count of 2 and
// three pointers. "x" fills the place of the program name, so a "kestrel" in the output cannot
// come from there.
int run(int (*runner)(int, char**, const engine::GameHooks&), const engine::GameHooks& hooks,
        std::vector<std::string> arguments) {
  std::vector<char*> argv;
  for (std::string& argument : arguments) argv.push_back(argument.data());
  argv.push_back(nullptr);
  return runner(int(argv.size() - 1), argv.data(), hooks);
}

TEST(AppIdentity, TheDocumentsFolderIsTheOneTheIdentityNames) {
  TempFolder folder;
  const fs::path named = folder.path() / "named", data = folder.path() / "data";
  struct Case {
    const char* what;
    std::optional<std::string> appVariable, gameVariable;
    fs::path expected;
  };
  const Case cases[] = {
      {"the app's variable", named.string(), std::nullopt, named},
      {"the maker's and title's preference folder", std::nullopt, std::nullopt, data / "Fenwick Works" / "Kestrel Skies"},
      {"another app's variable is not read", std::nullopt, named.string(), data / "Fenwick Works" / "Kestrel Skies"},
  };
  for (const Case& c : cases) {
    // Made anew for each case, so every case starts from the variables as they were before the
    // test.
    Environment environment;
    // Keeps the preference folder inside the temporary folder instead of the user's own data.
    environment.set("XDG_DATA_HOME", data.string());
    environment.set("KESTREL_DOCUMENTS", c.appVariable);
    environment.set("WENDRILL_DOCUMENTS_DIR", c.gameVariable);
    const fs::path documents = engine::documentsDirectory(std::nullopt, otherApp());
    // The test creates none of these folders itself, so the call has to. The next check compares
    // the folders and not their spelling.
    EXPECT_TRUE(fs::is_directory(c.expected)) << c.what;
    EXPECT_TRUE(fs::equivalent(documents, c.expected)) << c.what << ": " << documents;
  }
}

TEST(AppIdentity, BothRunnersTellTheIdentitysNamesAndVersion) {
  // Registers nothing, since help and version must work without a game.
  engine::GameHooks hooks{.identity = otherApp(), .registerGame = [](engine::Engine&) {}};
  struct Case {
    int (*runner)(int, char**, const engine::GameHooks&);
    std::vector<std::string> help;
    std::string version;
  };
  const Case cases[] = {
      {engine::runDesktop,
       {"usage: kestrel [OPTION]...\nPlays Kestrel Skies in a window.\n", "(default \"begin\")", "kestrel.cfg"},
       "kestrel 9.8.7\n"},
      {engine::runHeadless, {"usage: kestrel-run [OPTION]...\n", "(default \"begin\")", "kestrel.cfg"}, "kestrel-run 9.8.7\n"},
  };
  for (const Case& c : cases) {
    // Each capture must be fetched before the next one starts, as the test library allows only one
    // at a time.
    testing::internal::CaptureStdout();
    EXPECT_EQ(run(c.runner, hooks, {"x", "--help"}), 0);
    const std::string help = testing::internal::GetCapturedStdout();
    for (const std::string& text : c.help) EXPECT_THAT(help, HasSubstr(text));

    testing::internal::CaptureStdout();
    EXPECT_EQ(run(c.runner, hooks, {"x", "--version"}), 0);
    EXPECT_EQ(testing::internal::GetCapturedStdout(), c.version);
  }
}

// The desktop app opens its window under the identity's title, runs the
// identity's start-up script when none is named and names the platform, and
// the engine's lines, after the app.
TEST(AppIdentity, TheDesktopWindowAndPlatformHaveTheIdentitysNames) {
  TempFolder folder;
  Environment environment;
  environment.set("SDL_VIDEODRIVER", "offscreen");
  // No EGL: the window draws in software, and no GL driver's caches outlive the run.
  environment.set("SDL_VIDEO_EGL_DRIVER", "/nonexistent");
  environment.set("SDL_AUDIODRIVER", "dummy");
  // Filled from inside the start-up script, because the window and the engine exist only while the
  // app runs.
  std::string title, platform;
  engine::GameHooks hooks{.identity = otherApp(), .registerGame = [&](engine::Engine& engine) {
                            engine.registerStartup("begin", [&](engine::Engine& started) {
                              // The app's one window; SDL numbers windows from 1.
                              for (Uint32 id = 1; id < 16 && title.empty(); ++id)
                                if (SDL_Window* window = SDL_GetWindowFromID(id)) title = SDL_GetWindowTitle(window);
                              platform = started.device().platformName();
                              // No such scene is registered, which makes the engine write a line
                              // that must begin with the app's name.
                              started.scenes().gotoScene("nowhere");
                              // Ends the app, so that run returns and the checks below are
                              // reached.
                              started.device().quit();
                            });
                          }};
  testing::internal::CaptureStderr();
  // Names no start-up script, so "begin" can only come from the identity's default.
  EXPECT_EQ(run(engine::runDesktop, hooks, {"x", "--documents", (folder.path() / "docs").string()}), 0);
  EXPECT_THAT(testing::internal::GetCapturedStderr(), HasSubstr("kestrel: no scene named \"nowhere\""));
  EXPECT_EQ(title, "Kestrel Skies");
  EXPECT_EQ(platform, "kestrel");
}

}  // namespace
