/*
 * Turns command-line options, the environment and the defaults into the settings and folders the
 * engine starts with. addTo registers callbacks that write into the AppOptions, and engineOptions
 * reads the result, so it belongs after parsing. The documents folder is chosen, created and
 * checked only in engineOptions, while a --resources folder is checked as its option is handled. A
 * refused folder ends in a UsageError that names where it came from.
 */
#include "engine/app_setup.h"

#include "engine/command_line.h"
#include "engine/engine.h"
#include "engine/quoted_text.h"

#include <SDL.h>
#include <unistd.h>

#include <cerrno>
#include <csignal>
#include <cstdlib>
#include <cstring>
#include <utility>

namespace engine {

namespace {

// A folder the game can use, or why not. Every check takes an error code: a
// name that cannot be looked at (a symlink loop, a name too long, a folder
// on the way that may not be entered) is refused like one that is no folder.
// `notMade` is why it could not be made, when the game tried.
void requireFolder(const std::filesystem::path& folder, const std::string& from, int access,
                   const std::error_code& notMade = {}) {
  std::error_code error;
  const std::filesystem::file_status status = std::filesystem::status(folder, error);
  const std::string named = from + " " + quotedText(folder.string());
  // A missing folder can set the error too; it is let through here so that the next check can add
  // why it could not be made.
  if (error && status.type() != std::filesystem::file_type::not_found)
    throw UsageError(named + " cannot be checked: " + error.message());
  if (!std::filesystem::is_directory(status)) throw UsageError(named + " is not a folder" + (notMade ? ": " + notMade.message() : ""));
  if (::access(folder.c_str(), access) != 0) throw UsageError(named + " cannot be used: " + std::strerror(errno));
}

std::filesystem::path usableFolder(const std::filesystem::path& folder, const std::string& from) {
  if (folder.empty()) throw UsageError(from + " needs a folder, not \"\"");
  std::error_code notMade;
  // A failure here is not final: requireFolder decides by the folder's actual state and uses the
  // error only to explain a refusal.
  std::filesystem::create_directories(folder, notMade);
  requireFolder(folder, from, R_OK | W_OK | X_OK, notMade);
  return folder;
}

}  // namespace

// startup and resources read the identity member because the parameter has been moved from;
// identity must therefore be declared before them in the class.
AppOptions::AppOptions(AppIdentity appIdentity)
    : identity(std::move(appIdentity)),
      startup(identity.defaultStartup),
      resources(defaultResourcesDirectory(identity.installedResources)) {}

// The callbacks capture this, so the object must stay in place until they have run.
void AppOptions::addTo(CommandLine& commandLine) {
  commandLine.addOption("--startup", "NAME", "start-up script to run (default \"" + identity.defaultStartup + "\")",
                        [this](const std::string& v) { startup = nonEmpty(v, "--startup"); });
  commandLine.addOption("--documents", "DIR", "folder of the settings files and scores",
                        [this](const std::string& v) { documents = nonEmpty(v, "--documents"); });
  commandLine.addOption("--resources", "DIR", "folder of the images, sounds and " + identity.configFile,
                        [this](const std::string& v) { resources = resourcesDirectory(v); });
  commandLine.addSwitch("--simulator", "run as in the engine's simulator (no ad banner)", [this] { simulator = true; });
  commandLine.addVersion(identity.version);
}

EngineOptions AppOptions::engineOptions() const {
  EngineOptions options;
  options.documentsDir = documentsDirectory(documents, identity);
  options.resourceDir = resources;
  options.environment = simulator ? "simulator" : "device";
  options.platformName = identity.program;
  return options;
}

void requireStartup(const Engine& engine, const std::string& name) {
  if (!engine.hasStartup(name)) throw UsageError("--startup: no start-up script named " + quotedText(name));
}

// The option comes first, then the environment variable, then SDL's per-user folder, and last the
// current folder. A variable set to an empty string counts as unset, but an unusable folder from
// the option or the variable throws instead of falling through to the next choice.
std::filesystem::path documentsDirectory(const std::optional<std::filesystem::path>& option,
                                         const AppIdentity& identity) {
  if (option) return usableFolder(*option, "--documents");
  const std::string& variable = identity.documentsVariable;
  if (const char* fromEnvironment = std::getenv(variable.c_str()); fromEnvironment && *fromEnvironment)
    return usableFolder(fromEnvironment, variable);
  std::filesystem::path folder = ".";
  if (char* preferences = SDL_GetPrefPath(identity.maker.c_str(), identity.title.c_str())) {
    // The path copies the string, so SDL's buffer can be freed right after.
    folder = preferences;
    SDL_free(preferences);
  } else {
    // Without HOME there is no per-user folder; the player is told where the settings go instead.
    std::error_code ignored;
    Log("settings").write("HOME is not set; the settings and scores go into " +
                          quotedText(std::filesystem::current_path(ignored).string()));
  }
  return usableFolder(folder, "the documents folder");
}

// Unlike the documents folder, this one is never created, and it need not be writable.
std::filesystem::path resourcesDirectory(const std::string& option) {
  if (option.empty()) throw UsageError("--resources needs a folder, not \"\"");
  requireFolder(option, "--resources", R_OK | X_OK);
  return option;
}

// By default this signal ends the process when a write passes the file size limit; ignored, the
// write fails with an error instead.
void prepareProcess() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace engine
