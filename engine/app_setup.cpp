#include "engine/app_setup.h"

#include "engine/command_line.h"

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
