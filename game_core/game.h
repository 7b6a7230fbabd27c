#pragma once

#include "engine/ad_service.h"
#include "engine/config.h"
#include "engine/leaderboard_service.h"
#include "game_core/settings_store.h"
#include "game_core/game_mode.h"

#include <string>

namespace engine {
class Engine;
}

namespace game_core {

// The values every scene shares for the life of the process.
struct GameState {
  GameMode gameMode = GameMode::taps;
  int currLevel = 0;
  bool adIsClicked = false;
  bool adLoaded = false;
  std::string bannerID;
  std::string initID;
};

// The game as its scenes see it: the engine, the shared state, the
// configuration supplied with the build and the services.
struct Game {
  // Reads the configuration file; a missing or malformed one, or one that
  // lacks a value the game reads, throws engine::ConfigError naming the file
  // and the line or key.
  explicit Game(engine::Engine& engine);

  engine::Engine& engine;
  GameState state;
  engine::Config config;
  SettingsStore settings;
  engine::AdService ads;
  engine::LeaderboardService leaderboard;
};

}  // namespace game_core
