#pragma once

#include <string>

// The names the scene manager knows the game's scenes by.
namespace game_core::scenes {

inline constexpr char loadLogo[] = "loadlogo";
inline constexpr char mainMenu[] = "mainmenu";
inline constexpr char loadMainMenu[] = "loadmainmenu";
inline constexpr char instructions[] = "instructions";
inline constexpr char levelClassic[] = "levelclassic";
inline constexpr char loadLevelClassic[] = "loadlevelclassic";

// Course level `level` and its loader.
inline std::string level(int level) { return "level" + std::to_string(level); }
inline std::string loadLevel(int level) { return "loadlevel" + std::to_string(level); }

}  // namespace game_core::scenes
