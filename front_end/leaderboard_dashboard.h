#pragma once

#include "engine/audio.h"
#include "engine/display_object.h"
#include "front_end/game.h"

#include <optional>
#include <string>
#include <vector>

namespace front_end {

// A leaderboard as the dashboard names it.
struct LeaderboardEntry {
  std::string id;
  std::string name;
  bool lowerIsBetter;  // taps boards rank the fewest taps first
};

// Every leaderboard of the game in the order the dashboard lists them: each
// course level's points and taps boards, then the classic board.
const std::vector<LeaderboardEntry>& knownLeaderboards();

// The leaderboard service's dashboard: an overlay over the current scene that
// lists the five best scores of every board with scores, and a close button.
// It takes every touch while open and goes with the scene it was opened over.
class LeaderboardDashboard {
 public:
  explicit LeaderboardDashboard(Game& game) : game_(game) {}

  // Makes this the service's dashboard. Call at start-up, before any scene:
  // its frame listener must outlive every scene.
  void install();

  void open();
  void close();
  bool isOpen() const { return overlay_ != nullptr; }

 private:
  void addBoardRow(const LeaderboardEntry& board, const std::vector<long long>& scores, int row);
  // Closes the dashboard once its scene is left, and keeps it above what the scene adds.
  void followScene();

  Game& game_;
  engine::GroupPtr overlay_;
  engine::WeakObject sceneRoot_;
  engine::SoundHandle click_;
};

}  // namespace front_end
