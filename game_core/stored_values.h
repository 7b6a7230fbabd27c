#pragma once

#include "game_core/settings_store.h"
#include "game_core/game_mode.h"

#include <string>

// Each stored value read into its range as a player would expect, whatever
// the file holds; the file itself is rewritten only when the game saves.
namespace game_core {

// The highest open course level, 1 to courses::allLevelsOpen (all are open).
int readUnlockedLevel(SettingsStore& settings);
// The game mode; a number that names none reads as the first value, points.
GameMode readGameMode(SettingsStore& settings);
// 1 when music plays, else 0.
int readMusicOn(SettingsStore& settings);
// Main-menu visits toward the rating prompt, 0 to 7.
int readTimesPlayed(SettingsStore& settings);

// The best score that stands for none yet: a new key reads as 1.
inline constexpr long long noBest = 1;

// The best score a stored text holds; noBest also for text that holds no
// positive number.
long long bestIn(const std::string& text);

// A best score: the number, as bestIn reads it, and the label's text: "---"
// for no best, else the stored text as read, trimmed of white space.
struct StoredBest {
  long long value = noBest;
  std::string shown = "---";
};
StoredBest readBest(SettingsStore& settings, const std::string& key);

}  // namespace game_core
