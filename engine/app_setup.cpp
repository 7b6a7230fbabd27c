#include "engine/app_setup.h"

#include "engine/command_line.h"
#include "engine/engine.h"

#include <SDL.h>

#include <csignal>
#include <cstdlib>

namespace engine {

namespace {

std::filesystem::path usableFolder(const std::filesystem::path& folder, const std::string& from) {
  if (folder.empty()) throw UsageError(from + " needs a folder, not \"\"");
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (!std::filesystem::is_directory(folder))
    throw UsageError(from + " \"" + folder.string() + "\" is not a folder" + (error ? ": " + error.message() : ""));
  return folder;
}

}  // namespace

void AppOptions::addTo(CommandLine& commandLine) {
  commandLine.addOption("--startup", "NAME", "start-up script to run (default \"main\")",
                        [this](const std::string& v) { startup = nonEmpty(v, "--startup"); });
  commandLine.addOption("--documents", "DIR", "folder of the settings files and scores",
                        [this](const std::string& v) { documents = nonEmpty(v, "--documents"); });
  commandLine.addOption("--resources", "DIR", "folder of the images, sounds and wendrill.conf",
                        [this](const std::string& v) { resources = resourcesDirectory(v); });
  commandLine.addSwitch("--simulator", "run as in the engine's simulator (no ad banner)", [this] { simulator = true; });
  commandLine.addVersion(WENDRILL_VERSION);
}

EngineOptions AppOptions::engineOptions() const {
  EngineOptions options;
  options.documentsDir = documentsDirectory(documents);
  options.resourceDir = resources;
  options.environment = simulator ? "simulator" : "device";
  return options;
}

void requireStartup(const Engine& engine, const std::string& name) {
  if (!engine.hasStartup(name)) throw UsageError("--startup: no start-up script named \"" + name + "\"");
}

std::filesystem::path documentsDirectory(const std::optional<std::filesystem::path>& option) {
  if (option) return usableFolder(*option, "--documents");
  if (const char* fromEnvironment = std::getenv("WENDRILL_DOCUMENTS_DIR"); fromEnvironment && *fromEnvironment)
    return usableFolder(fromEnvironment, "WENDRILL_DOCUMENTS_DIR");
  std::filesystem::path folder = ".";
  if (char* preferences = SDL_GetPrefPath("Pellivar Studios", "Wendrill")) {
    folder = preferences;
    SDL_free(preferences);
  }
  return usableFolder(folder, "the documents folder");
}

std::filesystem::path resourcesDirectory(const std::string& option) {
  if (option.empty()) throw UsageError("--resources needs a folder, not \"\"");
  if (!std::filesystem::is_directory(option)) throw UsageError("--resources \"" + option + "\" is not a folder");
  return option;
}

void prepareProcess() { std::signal(SIGXFSZ, SIG_IGN); }

}  // namespace engine
