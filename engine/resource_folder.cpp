/*
 * Joins the given relative path to SDL's executable folder, falling back to a path fixed at build
 * time.
 */
#include "engine/resource_folder.h"

#include <SDL.h>

#include <system_error>

namespace engine {

std::filesystem::path defaultResourcesDirectory(const std::filesystem::path& installed) {
  if (char* executableFolder = installed.empty() ? nullptr : SDL_GetBasePath()) {
    const std::filesystem::path folder = std::filesystem::path(executableFolder) / installed;
    SDL_free(executableFolder);
    // With an error code, a failed lookup counts as no directory instead of throwing.
    std::error_code error;
    if (std::filesystem::is_directory(folder, error)) return folder.lexically_normal();
  }
  return WENDRILL_DEFAULT_RESOURCE_DIR;
}

}  // namespace engine
