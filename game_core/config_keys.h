#pragma once

// Every value the game reads from the configuration file "wendrill.conf".
// Start-up checks them all, so a file that lacks one stops the game at once,
// naming the file and the key, rather than when a button first needs it.
namespace game_core {

inline constexpr const char* configKeys[] = {
    "banner_ad_unit_id",
    "leaderboard_product_key",
    "leaderboard_product_secret",
    "leaderboard_app_id",
    "house_ad_domain",
    "instructional_video_url",
    "store_app_details_link",
    "store_web_host",
};

}  // namespace game_core
