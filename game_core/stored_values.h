#pragma once

#include "game_core/settings_store.h"

#include <string>

// Each stored value read into its range as a player would expect, whatever
// the file holds; the file itself is rewritten only when the game saves.
namespace game_core {

// The highest open course level, 1 to 13 (13: all twelve are open).
int readUnlockedLevel(SettingsStore& settings);
// The scoring mode, 0 taps, 1 points or 3 classic; anything else reads as
// the first value, 1.
int readGameMode(SettingsStore& settings);
// 1 when music plays, else 0.
int readMusicOn(SettingsStore& settings);
// Main-menu visits toward the rating prompt, 0 to 7.
int readTimesPlayed(SettingsStore& settings);

// A best score: the number, where 1 stands for no best (also for a stored
// number that is not positive), and the label's text: "---" for no best,
// else the stored text as read, trimmed of white space.
struct StoredBest {
  long long value = 1;
  std::string shown = "---";
};
StoredBest readBest(SettingsStore& settings, const std::string& key);

}  // namespace game_core
