/*
 * Reads stored settings through SettingsStore and brings whatever number it finds into the range
 * the game can use, without writing the corrected number back.
 */
#include "game_core/stored_values.h"

#include "courses/courses.h"
#include "game_core/settings_keys.h"

#include <algorithm>

namespace game_core {

int readUnlockedLevel(SettingsStore& settings) {
  return int(settings.loadNumber(unlockedLevelKey, 1, courses::allLevelsOpen));
}

GameMode readGameMode(SettingsStore& settings) {
  return gameModeNumbered(settings.loadNumber(gameTypeKey)).value_or(GameMode::points);
}

// Any number but 1 counts as off; a key never stored reads as 1, so music starts on.
int readMusicOn(SettingsStore& settings) { return settings.loadNumber(musicOnKey) == 1 ? 1 : 0; }

int readTimesPlayed(SettingsStore& settings) { return int(settings.loadNumber(timesPlayedKey, 0, 7)); }

// Zero and negative numbers are lifted to noBest: "-5" gives 1, while "250" stays 250.
long long bestIn(const std::string& text) { return std::max(SettingsStore::numberIn(text), noBest); }

StoredBest readBest(SettingsStore& settings, const std::string& key) {
  // The number and the label come from one read of the file.
  const std::string text = settings.loadValue(key);
  const long long value = bestIn(text);
  if (value == noBest) return {};
  return {value, SettingsStore::trimmed(text)};
}

}  // namespace game_core
