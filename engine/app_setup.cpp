#include "engine/app_setup.h"

#include <SDL.h>

#include <cstdlib>

namespace engine {

std::filesystem::path documentsDirectory(const std::optional<std::filesystem::path>& option) {
  std::filesystem::path folder;
  if (option) {
    folder = *option;
  } else if (const char* fromEnvironment = std::getenv("WENDRILL_DOCUMENTS_DIR"); fromEnvironment && *fromEnvironment) {
    folder = fromEnvironment;
  } else if (char* preferences = SDL_GetPrefPath("Pellivar Studios", "Wendrill")) {
    folder = preferences;
    SDL_free(preferences);
  } else {
    folder = ".";
  }
  std::error_code ignored;
  std::filesystem::create_directories(folder, ignored);
  return folder;
}

}  // namespace engine
