#pragma once

#include "engine/resource_folder.h"

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace engine {

class CommandLine;
class Engine;
struct EngineOptions;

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

// The options both executables take.
struct AppOptions {
  std::string startup = "main";
  std::optional<std::filesystem::path> documents;
  std::filesystem::path resources = defaultResourcesDirectory();
  bool simulator = false;

  // Adds --startup, --documents, --resources and --simulator, which set these,
  // and --version.
  void addTo(CommandLine& commandLine);
  // The engine's folders and environment that these name; the documents
  // folder as documentsDirectory gives it, which may throw UsageError.
  EngineOptions engineOptions() const;
};

// Throws UsageError naming `name` when the game has no start-up script of that name.
void requireStartup(const Engine& engine, const std::string& name);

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
