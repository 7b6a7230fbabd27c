#pragma once

#include "testing/safe_path.h"

#include <string_view>

// The size of a built image, as the asset manifest gives it (0 by 0 for a
// name it does not list).
wendrill_testing::ImageSize manifestImageSize(std::string_view image);
