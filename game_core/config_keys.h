#pragma once

// Every value the game reads from its configuration file, in the resources folder.
// Start-up checks them all, so a file that lacks one stops the game at once,
// naming the file and the key, rather than when a button first needs it.
namespace game_core {

inline constexpr char configFileName[] = "wendrill.conf";

inline constexpr char bannerAdUnitIdKey[] = "banner_ad_unit_id";
inline constexpr char leaderboardProductKeyKey[] = "leaderboard_product_key";
inline constexpr char leaderboardProductSecretKey[] = "leaderboard_product_secret";
inline constexpr char leaderboardAppIdKey[] = "leaderboard_app_id";
inline constexpr char houseAdDomainKey[] = "house_ad_domain";
inline constexpr char instructionalVideoUrlKey[] = "instructional_video_url";
inline constexpr char storeAppDetailsLinkKey[] = "store_app_details_link";
inline constexpr char storeWebHostKey[] = "store_web_host";

inline constexpr const char* configKeys[] = {
    bannerAdUnitIdKey,        leaderboardProductKeyKey, leaderboardProductSecretKey, leaderboardAppIdKey,
    houseAdDomainKey,         instructionalVideoUrlKey, storeAppDetailsLinkKey,      storeWebHostKey,
};

}  // namespace game_core
