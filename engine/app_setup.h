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

// Who the app is: the names the executables give their commands, window,
// folders and version. The game hands in its own; the engine names no app.
struct AppIdentity {
  std::string program;          // the desktop command, which begins its messages
  std::string headlessProgram;  // the headless runner's command
  std::string title;            // the window's title
  std::string maker;            // with the title, names the per-user preference folder
  std::string version;          // told by --version
  std::string documentsVariable;  // the environment variable that may name the documents folder
  std::string iconFile;         // the window's icon, in the resources folder
  std::string configFile;       // the configuration file in the resources folder, as the help names it
  std::string defaultStartup;   // the start-up script run without --startup
  // The installed resources folder as seen from the installed executables' folder.
  std::filesystem::path installedResources;
};

// What an executable brings of the game: who it is, its registration (scenes
// and start-up scripts) and, for test runs, extra switches.
struct GameHooks {
  AppIdentity identity;
  std::function<void(Engine&)> registerGame;
  std::map<std::string, HeadlessSwitch> headlessSwitches;
};

// The options both executables take.
struct AppOptions {
  explicit AppOptions(AppIdentity appIdentity);

  AppIdentity identity;
  std::string startup;
  std::optional<std::filesystem::path> documents;
  std::filesystem::path resources;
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

// The documents directory: the option if given, else the folder named by the
// app's documents variable, else SDL's per-user preference folder of the
// app's maker and title. Created when missing; an empty name, or one that is
// not a folder and cannot be made one, throws UsageError naming it.
std::filesystem::path documentsDirectory(const std::optional<std::filesystem::path>& option,
                                         const AppIdentity& identity);

// The resources folder named by --resources; one that is not a folder throws
// UsageError naming it.
std::filesystem::path resourcesDirectory(const std::string& option);

// Process settings both executables share: a write past the file size limit
// fails and is reported like a full disk, instead of killing the game.
void prepareProcess();

}  // namespace engine
