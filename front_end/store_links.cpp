/*
 * Builds store addresses by joining a configured beginning to a fixed ending.
 */
#include "front_end/store_links.h"

#include "game_core/config_keys.h"

namespace front_end {

namespace {

constexpr char packageIdentifier[] = "com.pellivar.wendrill2";
constexpr char developerPagePath[] = "/store/apps/developer?id=Orvane%20Games&hl=en";

}  // namespace

std::string appDetailsLink(const engine::Config& config) {
  return config.get(game_core::storeAppDetailsLinkKey) + packageIdentifier;
}

std::string developerPageLink(const engine::Config& config) {
  // The path brings its own leading slash, so the configured host needs none.
  return config.get(game_core::storeWebHostKey) + developerPagePath;
}

}  // namespace front_end
