#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace engine {

class Engine;

// A test switch of the headless runner, such as the autopilot: its line of
// help and what it sets up once the game is registered.
struct HeadlessSwitch {
  std::string help;
  std::function<void(Engine&)> install;
};

// What an executable brings of the game: its registration (scenes and
// start-up scripts) and, for test runs, extra switches.
struct GameHooks {
  std::function<void(Engine&)> registerGame;
  std::map<std::string, HeadlessSwitch> headlessSwitches;
};

// The documents directory: the option if given, else WENDRILL_DOCUMENTS_DIR,
// else SDL's per-user preference folder of the app. Created when missing;
// an empty name, or one that is not a folder and cannot be made one, throws
// UsageError naming it.
std::filesystem::path documentsDirectory(const std::optional<std::filesystem::path>& option);

// The resources folder named by --resources; one that is not a folder throws
// UsageError naming it.
std::filesystem::path resourcesDirectory(const std::string& option);

// Process settings both executables share: a write past the file size limit
// fails and is reported like a full disk, instead of killing the game.
void prepareProcess();

}  // namespace engine
