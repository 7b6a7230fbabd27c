/*
 * Checks the readers that turn stored text into values the game can use, one step above the plain
 * store. Each case writes a file, reads it through the matching reader and compares the result;
 * the range test also checks that the file keeps its text. Out-of-range text is brought into range
 * in the returned value only.
 */
#include "game_core/settings_keys.h"
#include "game_core/stored_values.h"
#include "support/temp_folder.h"

#include <gtest/gtest.h>

#include <fstream>
#include <functional>

namespace game_core {
namespace {

struct RangeCase {
  std::string key;
  std::string text;
  int value;
};

// Every value that a player's file can hold reads into its range, and the
// file stays as it was.
TEST(StoredValues, EveryKeyReadsIntoItsRange) {
  TempFolder temp{"stored-values"};
  engine::Trace trace;
  SettingsStore settings(temp.path(), trace, engine::Log("settings", &trace));
  // Gives readers with different results, a mode and a switch among them, one int signature, so a
  // single table can hold all cases.
  const std::map<std::string, std::function<int()>> readers = {
      {unlockedLevelKey, [&] { return readUnlockedLevel(settings); }},
      {gameTypeKey, [&] { return int(readGameMode(settings)); }},
      {musicOnKey, [&] { return readMusicOn(settings); }},
      {timesPlayedKey, [&] { return readTimesPlayed(settings); }},
  };
  // The unlocked level is held within 1 to 13 and the play count within 0 to 7. A mode other than
  // 0, 1 or 3 becomes 1, and music is on for 1 alone. The ten-digit values above 4294967296 catch
  // a cut to 32 bits: 4294967301 would turn into 5, but must give 13.
  const RangeCase cases[] = {
      {unlockedLevelKey, "5", 5},           {unlockedLevelKey, "5\n", 5},       {unlockedLevelKey, "0", 1},
      {unlockedLevelKey, "-5", 1},          {unlockedLevelKey, "13", 13},        {unlockedLevelKey, "14", 13},
      {unlockedLevelKey, "2147483647", 13}, {unlockedLevelKey, "4294967301", 13}, {unlockedLevelKey, "abc", 1},
      {gameTypeKey, "0", 0},                {gameTypeKey, "1", 1},               {gameTypeKey, "3\n", 3},
      {gameTypeKey, "2", 1},                {gameTypeKey, "5", 1},               {gameTypeKey, "-1", 1},
      {gameTypeKey, "4294967299", 1},       {musicOnKey, "1", 1},                {musicOnKey, " 1 ", 1},
      {musicOnKey, "0", 0},                 {musicOnKey, "4294967297", 0},       {musicOnKey, "7", 0},
      {timesPlayedKey, "3", 3},             {timesPlayedKey, "-5", 0},           {timesPlayedKey, "99", 7},
      {timesPlayedKey, "4294967302", 7},
  };
  for (const RangeCase& c : cases) {
    // One store serves all cases, so a value remembered from an earlier case would fail here.
    std::ofstream(temp.path() / c.key) << c.text;
    EXPECT_EQ(readers.at(c.key)(), c.value) << c.key << " \"" << c.text << "\"";
    std::ifstream in(temp.path() / c.key);
    EXPECT_EQ(std::string(std::istreambuf_iterator<char>(in), {}), c.text) << "the file is left as it is";
  }
}

// A key never written reads as 1, so 1 stands for no best and shows as dashes, as do 0, -5 and
// abc. A real best keeps its digits: 0250 has the value 250 but shows as 0250, with only the space
// around it dropped.
TEST(StoredValues, ABestThatIsNotPositiveIsNoBestAndOtherwiseShowsAsWritten) {
  TempFolder temp{"stored-values"};
  engine::Trace trace;
  SettingsStore settings(temp.path(), trace, engine::Log("settings", &trace));
  const struct {
    std::string text;
    long long value;
    std::string shown;
  } cases[] = {
      {"1", 1, "---"},        {"250", 250, "250"}, {"0250", 250, "0250"}, {" 250\n", 250, "250"}, {"0", 1, "---"},
      {"-5", 1, "---"},       {"abc", 1, "---"},   {"", 1, "---"},        {"01", 1, "---"},     {"12x", 1, "---"},
      {"4294967301", 4294967301LL, "4294967301"},
  };
  for (const auto& c : cases) {
    std::ofstream(temp.path() / pointsBestKey(3)) << c.text;
    const StoredBest best = readBest(settings, pointsBestKey(3));
    EXPECT_EQ(best.value, c.value) << '"' << c.text << '"';
    EXPECT_EQ(best.shown, c.shown) << '"' << c.text << '"';
  }
}

}  // namespace
}  // namespace game_core
