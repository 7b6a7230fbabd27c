#include "game_core/stored_values.h"

#include "game_core/settings_keys.h"

namespace game_core {

namespace {
constexpr long long noBest = 1;
}

int readUnlockedLevel(SettingsStore& settings) { return int(settings.loadNumber(unlockedLevelKey, 1, 13)); }

int readGameMode(SettingsStore& settings) {
  const long long mode = settings.loadNumber(gameTypeKey);
  return mode == 0 || mode == 1 || mode == 3 ? int(mode) : 1;
}

int readMusicOn(SettingsStore& settings) { return settings.loadNumber(musicOnKey) == 1 ? 1 : 0; }

int readTimesPlayed(SettingsStore& settings) { return int(settings.loadNumber(timesPlayedKey, 0, 7)); }

StoredBest readBest(SettingsStore& settings, const std::string& key) {
  // The number and the label come from one read of the file.
  const std::string text = settings.loadValue(key);
  const long long value = SettingsStore::numberIn(text);
  if (value <= noBest) return {};
  return {value, SettingsStore::trimmed(text)};
}

}  // namespace game_core
