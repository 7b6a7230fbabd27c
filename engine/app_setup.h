#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <optional>
#include <string>

namespace engine {

class Engine;

// What an executable brings of the game: its registration (scenes and
// start-up scripts) and, for test runs, extra switches such as an autopilot.
struct GameHooks {
  std::function<void(Engine&)> registerGame;
  std::map<std::string, std::function<void(Engine&)>> headlessSwitches;
};

// The documents directory: the option if given, else WENDRILL_DOCUMENTS_DIR,
// else SDL's per-user preference folder of the app. Created when missing.
std::filesystem::path documentsDirectory(const std::optional<std::filesystem::path>& option);

}  // namespace engine
