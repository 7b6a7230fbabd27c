#pragma once

#include <string>

// Names of the settings files kept in the documents directory.
namespace game_core {

// Highest course level open for play.
inline constexpr char unlockedLevelKey[] = "unlockedlevel.txt";
// Main-menu visits counted toward the rating prompt.
inline constexpr char timesPlayedKey[] = "timesPlayed.txt";
// 1 when music plays, 0 when it does not.
inline constexpr char musicOnKey[] = "musicOn.txt";
// The last chosen game mode.
inline constexpr char gameTypeKey[] = "gameType.txt";
// Best score of classic mode.
inline constexpr char classicBestKey[] = "highScore.txt";

// Best points-mode score of a course level.
inline std::string pointsBestKey(int level) { return "highScorePts" + std::to_string(level) + ".txt"; }
// Best taps-mode score of a course level.
inline std::string tapsBestKey(int level) { return "highScoreTap" + std::to_string(level) + ".txt"; }

}  // namespace game_core
