#pragma once

#include "engine/audio.h"
#include "engine/button.h"
#include "engine/display_object.h"
#include "game_core/game.h"

#include <optional>
#include <string>
#include <vector>

namespace front_end {

// A leaderboard as the dashboard names it: the level and the scoring mode.
struct LeaderboardEntry {
  std::string id;
  std::string name;  // "Level 3", "Classic"
  std::string mode;  // "Points", "Taps" or "Classic"
  bool lowerIsBetter;  // taps boards rank the fewest taps first
};

// Every leaderboard of the game in the order the dashboard lists them: each
// course level's points and taps boards, then the classic board.
const std::vector<LeaderboardEntry>& knownLeaderboards();

// The leaderboard service's dashboard: an overlay over the current scene, a
// panel in the style of the menu's panels that lists every board with scores
// (its level, its mode and its five best scores by rank), eight boards a
// page with buttons to turn the pages, and a close button. It takes every
// touch while open and goes with the scene it was opened over.
class LeaderboardDashboard {
 public:
  explicit LeaderboardDashboard(game_core::Game& game) : game_(game) {}

  // Makes this the service's dashboard. Call at start-up, before any scene:
  // its frame listener must outlive every scene.
  void install();

  void open();
  void close();
  bool isOpen() const { return overlay_ != nullptr; }

 private:
  void showPage(int page);
  void addBoardRow(const LeaderboardEntry& board, int row);
  void addText(const std::string& text, double left, double top, int size, engine::Color color);
  // Closes the dashboard once its scene is left, and keeps it above what the scene adds.
  void followScene();

  game_core::Game& game_;
  engine::GroupPtr overlay_, rows_;
  engine::ButtonPtr previous_, next_;
  std::vector<LeaderboardEntry> listed_;  // the boards with scores
  int page_ = 0;
  engine::WeakObject sceneRoot_;
  engine::SoundHandle click_;
};

}  // namespace front_end
