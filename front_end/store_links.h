#pragma once

#include "engine/config.h"

#include <string>

namespace front_end {

// This app's page in the app store, where the player can rate it.
std::string appDetailsLink(const engine::Config& config);

// The maker's developer page on the app store's web site.
std::string developerPageLink(const engine::Config& config);

}  // namespace front_end
