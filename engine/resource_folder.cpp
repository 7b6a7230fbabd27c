#include "engine/resource_folder.h"

#include <SDL.h>

#include <system_error>

namespace engine {

std::filesystem::path defaultResourcesDirectory() {
  if (char* executableFolder = SDL_GetBasePath()) {
    const std::filesystem::path installed = std::filesystem::path(executableFolder) / WENDRILL_INSTALLED_RESOURCES;
    SDL_free(executableFolder);
    std::error_code error;
    if (std::filesystem::is_directory(installed, error)) return installed.lexically_normal();
  }
  return WENDRILL_DEFAULT_RESOURCE_DIR;
}

}  // namespace engine
