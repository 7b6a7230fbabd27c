#pragma once

#include <filesystem>

namespace engine {

// The resources folder used when none is named: the installed one, as
// `cmake --install` lays it out beside the running executable's folder
// (`../share/wendrill` from `bin/`), when it is there; else the build's own.
std::filesystem::path defaultResourcesDirectory();

}  // namespace engine
