#pragma once

// The numbered audio channels of the game scenes, one per use; a scene stops
// them all when it is released.
namespace flight::channels {

inline constexpr int flapping = 1;
inline constexpr int levelMusic = 5;
inline constexpr int whoosh = 11;
inline constexpr int boos = 12;  // also the speed boosts
inline constexpr int applause = 13;
inline constexpr int jingle = 15;
inline constexpr int levelUp = 16;  // also the crowd's cheer
inline constexpr int coinLoop = 17;

}  // namespace flight::channels
