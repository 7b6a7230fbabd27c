#pragma once

#include <optional>
#include <string>

namespace game_core {

// How a run is played and scored. The numbers are the ones stored in
// "gameType.txt"; there is no mode 2.
enum class GameMode { taps = 0, points = 1, classic = 3 };

// The mode's name on the HUD's "Mode: " line.
inline std::string modeLabel(GameMode mode) {
  switch (mode) {
    case GameMode::points: return "Points";
    case GameMode::classic: return "Classic";
    case GameMode::taps: break;
  }
  return "Taps";
}

// The mode a stored number stands for, or nothing when it names none.
inline std::optional<GameMode> gameModeNumbered(long long number) {
  for (GameMode mode : {GameMode::taps, GameMode::points, GameMode::classic})
    if (number == static_cast<long long>(mode)) return mode;
  return std::nullopt;
}

// The number that stands for the mode in the settings store.
inline long long storedNumber(GameMode mode) { return static_cast<long long>(mode); }

}  // namespace game_core
