#pragma once

#include <filesystem>

namespace engine {

// The resources folder used when none is named: the installed one, at
// `installed` from the running executable's folder as `cmake --install` lays
// it out (`../share/NAME` from `bin/`), when it is there; else the build's own.
std::filesystem::path defaultResourcesDirectory(const std::filesystem::path& installed);

}  // namespace engine
