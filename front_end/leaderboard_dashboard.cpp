#include "front_end/leaderboard_dashboard.h"

#include "courses/courses.h"
#include "engine/button.h"
#include "engine/engine.h"
#include "engine/touch_event.h"

#include <algorithm>

namespace front_end {

namespace {

constexpr char classicLeaderboardId[] = "814436";
constexpr int scoresShown = 5;

// Two columns of rows inside the panel.
constexpr int rowsPerColumn = 13;
constexpr double panelLeft = 16, panelTop = 8, panelWidth = 448, panelHeight = 304;
constexpr double firstRowTop = 46, rowHeight = 19, columnWidth = 220, scoresOffset = 82, scoreSpacing = 27;
constexpr int rowTextSize = 10, titleSize = 18;

std::vector<LeaderboardEntry> makeKnownLeaderboards() {
  std::vector<LeaderboardEntry> boards;
  for (int level = 1; level <= 12; ++level) {
    const courses::LevelConstants& constants = courses::levelConstants(level);
    const std::string name = "Level " + std::to_string(level);
    boards.push_back({std::string(constants.pointsLeaderboardId), name + " Points", false});
    boards.push_back({std::string(constants.tapsLeaderboardId), name + " Taps", true});
  }
  boards.push_back({classicLeaderboardId, "Classic", false});
  return boards;
}

}  // namespace

const std::vector<LeaderboardEntry>& knownLeaderboards() {
  static const std::vector<LeaderboardEntry> boards = makeKnownLeaderboards();
  return boards;
}

void LeaderboardDashboard::install() {
  click_ = game_.engine.audio().loadSound("click2.wav");
  game_.leaderboard.setDashboardOpener([this](const std::string&) { open(); });
  game_.engine.runtime().addFrameListener([this](const engine::FrameEvent&) { followScene(); });
}

void LeaderboardDashboard::open() {
  if (isOpen()) return;
  engine::Engine& engine = game_.engine;
  engine::Display& display = engine.display();
  const engine::GroupPtr& view = engine.scenes().view();
  sceneRoot_ = view->numChildren() ? view->child(view->numChildren() - 1) : engine::ObjectPtr();
  overlay_ = display.newGroup();

  auto dim = display.newRect(0, 0, engine::Display::contentWidth, engine::Display::contentHeight);
  dim->fill = {0, 0, 0, 200};
  // Swallows every touch, so nothing under the dashboard responds.
  dim->addTouchListener([](engine::TouchEvent&) { return true; });
  auto panel = display.newRect(panelLeft, panelTop, panelWidth, panelHeight);
  panel->fill = {250, 246, 232, 255};
  overlay_->insert(dim);
  overlay_->insert(panel);
  overlay_->insert(display.newText("Leaderboards", panelLeft + 14, panelTop + 8, "Arial", titleSize));

  const std::vector<std::string> withScores = game_.leaderboard.boards();
  int row = 0;
  for (const LeaderboardEntry& board : knownLeaderboards()) {
    if (std::find(withScores.begin(), withScores.end(), board.id) == withScores.end()) continue;
    addBoardRow(board, game_.leaderboard.bestScores(board.id, scoresShown, board.lowerIsBetter), row++);
  }
  if (row == 0) overlay_->insert(display.newText("No scores yet", panelLeft + 14, firstRowTop, "Arial", rowTextSize));

  engine::ButtonPtr close = engine::Button::make(engine, {.defaultImage = "closebtn.png",
                                                          .overImage = "closebtn-over.png",
                                                          .id = "CloseButton",
                                                          .onRelease = [this] {
                                                            game_.engine.audio().play(click_);
                                                            this->close();
                                                          }});
  close->x = panelLeft + panelWidth - 22;
  close->y = panelTop + 22;
  overlay_->insert(close);
}

void LeaderboardDashboard::addBoardRow(const LeaderboardEntry& board, const std::vector<long long>& scores, int row) {
  engine::Display& display = game_.engine.display();
  const double left = panelLeft + 10 + columnWidth * (row / rowsPerColumn);
  const double top = firstRowTop + rowHeight * (row % rowsPerColumn);
  // Every other row is shaded, so a board's scores read along their row.
  if (row % 2 == 0) {
    auto stripe = display.newRect(left - 4, top - 3, columnWidth - 2, rowHeight);
    stripe->fill = {236, 228, 204, 255};
    overlay_->insert(stripe);
  }
  overlay_->insert(display.newText(board.name, left, top, "Arial", rowTextSize));
  for (std::size_t rank = 0; rank < scores.size(); ++rank) {
    const double scoreLeft = left + scoresOffset + scoreSpacing * static_cast<double>(rank);
    overlay_->insert(display.newText(std::to_string(scores[rank]), scoreLeft, top, "Arial", rowTextSize));
  }
}

void LeaderboardDashboard::close() {
  if (!overlay_) return;
  overlay_->removeSelf();
  overlay_.reset();
  sceneRoot_.reset();
}

void LeaderboardDashboard::followScene() {
  if (!overlay_) return;
  const engine::ObjectPtr root = sceneRoot_.lock();
  if (!root || root->isRemoved()) {
    close();
    return;
  }
  game_.engine.display().stage()->toFront(*overlay_);
}

}  // namespace front_end
