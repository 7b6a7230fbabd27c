/*
 * Draws the score table over the running scene and tears it down again. install hooks it to the
 * leaderboard service and the frame loop; a request then runs open, which builds the fixed parts,
 * lists the boards with scores and calls showPage. Turning a page replaces rows_ while overlay_
 * stays. A set overlay_ is what counts as open, and close clears it together with the other
 * handles.
 */
#include "front_end/leaderboard_dashboard.h"

#include "courses/courses.h"
#include "engine/engine.h"
#include "engine/touch_event.h"

#include <algorithm>

namespace front_end {

namespace {

constexpr int scoresShown = 5;

// The panel picture and what lies on it, in content pixels.
constexpr double panelLeft = 16, panelTop = 8, panelWidth = 448;
// The sizes depend on each other: 8 rows of 24 from 69 end at 261, above the page text at 276. The
// fifth score starts at 200 + 4 * 52 = 408, inside the stripe, which ends at 30 + 420 = 450.
constexpr double titleTop = 22, headerTop = 47, firstRowTop = 69, rowHeight = 24, rowLeft = 30, rowWidth = 420;
constexpr double nameLeft = 38, modeLeft = 122, firstRankLeft = 200, rankSpacing = 52;
constexpr double pageTextTop = 276, pageButtonY = 283, pageButtonOffset = 60;
constexpr int boardsPerPage = 8;
constexpr int titleSize = 20, headerSize = 12, rowTextSize = 14, pageTextSize = 12;

// Inks on the panel's light inside, each at least 4.5 : 1 against it and its stripes.
constexpr engine::Color titleInk{1, 87, 155, 255}, rowInk{24, 32, 56, 255}, stripeFill{214, 238, 252, 255};
constexpr engine::Color pointsInk{173, 20, 87, 255}, tapsInk{13, 71, 161, 255}, classicInk{170, 45, 0, 255};

// A mode other than Points or Taps gets the classic ink, so a new mode needs its own case here.
engine::Color modeInk(const std::string& mode) {
  return mode == "Points" ? pointsInk : mode == "Taps" ? tapsInk : classicInk;
}

// Levels count from 1 and add two boards each, so level 3 has indexes 4 and 5.
std::vector<LeaderboardEntry> makeKnownLeaderboards() {
  std::vector<LeaderboardEntry> boards;
  for (int level = 1; level <= courses::levelCount; ++level) {
    const courses::LevelConstants& constants = courses::levelConstants(level);
    const std::string name = "Level " + std::to_string(level);
    boards.push_back({std::string(constants.pointsLeaderboardId), name, "Points", false});
    boards.push_back({std::string(constants.tapsLeaderboardId), name, "Taps", true});
  }
  boards.push_back({courses::classicLeaderboardId, "Classic", "Classic", false});
  return boards;
}

}  // namespace

const std::vector<LeaderboardEntry>& knownLeaderboards() {
  // Built at the first call and then reused, so the returned reference stays valid for later
  // calls.
  static const std::vector<LeaderboardEntry> boards = makeKnownLeaderboards();
  return boards;
}

void LeaderboardDashboard::install() {
  click_ = game_.engine.audio().loadSound("click2.wav");
  // The requested name is ignored: each request opens the same list. Both lambdas hold this, so
  // the dashboard must live as long as they can be called.
  game_.leaderboard.setDashboardOpener([this](const std::string&) { open(); });
  game_.engine.runtime().addFrameListener([this](const engine::FrameEvent&) { followScene(); });
}

void LeaderboardDashboard::open() {
  // Without this a second request would build another overlay and lose the handle to the first.
  if (isOpen()) return;
  engine::Engine& engine = game_.engine;
  engine::Display& display = engine.display();
  const engine::GroupPtr& view = engine.scenes().view();
  // The view's last child is taken as the scene's root. If the view is empty the handle stays
  // empty too, and followScene closes the dashboard at its next call.
  sceneRoot_ = view->numChildren() ? view->child(view->numChildren() - 1) : engine::ObjectPtr();
  overlay_ = display.newGroup();

  auto dim = display.newRect(0, 0, engine::Display::contentWidth, engine::Display::contentHeight);
  dim->fill = {0, 0, 0, 200};
  // Swallows every touch, so nothing under the dashboard responds.
  dim->addTouchListener([](engine::TouchEvent&) { return true; });
  overlay_->insert(dim);
  overlay_->insert(display.newImage("dashboardPanel.png", panelLeft, panelTop));
  // newText takes a left edge, so half the measured width is subtracted to centre the title.
  const double titleWidth = engine.fonts().measure("Arial", titleSize, "Leaderboards").x;
  // rows_ is null until showPage runs, so addText puts the title and the headings into overlay_,
  // where they outlast page turns.
  addText("Leaderboards", engine::Display::contentWidth / 2 - titleWidth / 2, titleTop, titleSize, titleInk);
  addText("Board", nameLeft, headerTop, headerSize, titleInk);
  addText("Mode", modeLeft, headerTop, headerSize, titleInk);
  const char* ranks[scoresShown] = {"1st", "2nd", "3rd", "4th", "5th"};
  for (int rank = 0; rank < scoresShown; ++rank)
    addText(ranks[rank], firstRankLeft + rankSpacing * rank, headerTop, headerSize, titleInk);

  listed_.clear();
  const std::vector<std::string> withScores = game_.leaderboard.boards();
  // Walking the known boards keeps their order fixed whatever order the service returns, and drops
  // ids that are not in the table.
  for (const LeaderboardEntry& board : knownLeaderboards())
    if (std::find(withScores.begin(), withScores.end(), board.id) != withScores.end()) listed_.push_back(board);

  const auto pageButton = [&](const std::string& image, int step, double x) {
    engine::ButtonPtr button = engine::Button::make(engine, {.defaultImage = image + ".png",
                                                             .overImage = image + "B.png",
                                                             .onRelease = [this, step] {
                                                               game_.engine.audio().play(click_);
                                                               // page_ is read at the release, so the step counts
                                                               // from the page then showing.
                                                               showPage(page_ + step);
                                                             }});
    button->x = x;
    button->y = pageButtonY;
    overlay_->insert(button);
    return button;
  };
  previous_ = pageButton("dashPrev", -1, engine::Display::contentWidth / 2 - pageButtonOffset);
  next_ = pageButton("dashNext", 1, engine::Display::contentWidth / 2 + pageButtonOffset);

  engine::ButtonPtr close = engine::Button::make(engine, {.defaultImage = "closebtn.png",
                                                          .overImage = "closebtn-over.png",
                                                          .id = "CloseButton",
                                                          .onRelease = [this] {
                                                            game_.engine.audio().play(click_);
                                                            // this-> is needed: plain close would name the
                                                            // button being declared here.
                                                            this->close();
                                                          }});
  close->x = panelLeft + panelWidth - 22;
  close->y = panelTop + 22;
  overlay_->insert(close);
  // Comes last because showPage uses listed_ and both page buttons.
  showPage(0);
}

void LeaderboardDashboard::showPage(int page) {
  // Rounds up: 9 boards give (9 + 7) / 8 = 2 pages. No boards give 0, raised to 1 so that the
  // clamp below has a valid range.
  const int pages = std::max(1, (int(listed_.size()) + boardsPerPage - 1) / boardsPerPage);
  page_ = std::clamp(page, 0, pages - 1);
  if (rows_) rows_->removeSelf();
  rows_ = game_.engine.display().newGroup();
  // Counting from 0, dim is child 0 and the panel child 1, so the rows land directly above the
  // panel.
  overlay_->insert(2, rows_);  // on the panel, below the buttons
  if (listed_.empty()) addText("No scores yet", nameLeft, firstRowTop + 4, rowTextSize, rowInk);
  for (int row = 0; row < boardsPerPage; ++row) {
    // On page 1, row 0 is index 8. A last page that is not full simply runs out of indexes.
    const std::size_t index = std::size_t(page_ * boardsPerPage + row);
    if (index < listed_.size()) addBoardRow(listed_[index], row);
  }
  previous_->isVisible = page_ > 0;
  next_->isVisible = page_ + 1 < pages;
  if (pages > 1) {
    const std::string text = "Page " + std::to_string(page_ + 1) + " of " + std::to_string(pages);
    const double width = game_.engine.fonts().measure("Arial", pageTextSize, text).x;
    // Goes into rows_, so it is replaced along with the page it names.
    addText(text, engine::Display::contentWidth / 2 - width / 2, pageTextTop, pageTextSize, titleInk);
  }
}

void LeaderboardDashboard::addBoardRow(const LeaderboardEntry& board, int row) {
  engine::Display& display = game_.engine.display();
  const double top = firstRowTop + rowHeight * row;
  // Every other row is shaded, so a board's scores read along their row.
  if (row % 2 == 1) {
    auto stripe = display.newRect(rowLeft, top, rowWidth, rowHeight);
    stripe->fill = stripeFill;
    // Inserted before the row's texts so that it lies behind them.
    rows_->insert(stripe);
  }
  const double textTop = top + (rowHeight - rowTextSize * 1.15) / 2;
  addText(board.name, nameLeft, textTop, rowTextSize, rowInk);
  addText(board.mode, modeLeft, textTop, rowTextSize, modeInk(board.mode));
  // A board with fewer than five scores leaves its remaining columns blank.
  const std::vector<long long> scores = game_.leaderboard.bestScores(board.id, scoresShown, board.lowerIsBetter);
  for (std::size_t rank = 0; rank < scores.size(); ++rank)
    addText(std::to_string(scores[rank]), firstRankLeft + rankSpacing * double(rank), textTop, rowTextSize, rowInk);
}

// Once rows_ exists text belongs to the page; before that it belongs to the overlay.
void LeaderboardDashboard::addText(const std::string& text, double left, double top, int size, engine::Color color) {
  auto made = game_.engine.display().newText(text, left, top, "Arial", size);
  made->color = color;
  (rows_ ? rows_ : overlay_)->insert(made);
}

// Does nothing when already closed. rows_ must be reset with overlay_, or the next open would put
// its title and headings into the removed group.
void LeaderboardDashboard::close() {
  if (!overlay_) return;
  overlay_->removeSelf();
  overlay_.reset();
  rows_.reset();
  previous_.reset();
  next_.reset();
  sceneRoot_.reset();
}

void LeaderboardDashboard::followScene() {
  if (!overlay_) return;
  const engine::ObjectPtr root = sceneRoot_.lock();
  // The handle expires when the root is destroyed; isRemoved covers a root taken off the display
  // that something still holds.
  if (!root || root->isRemoved()) {
    close();
    return;
  }
  game_.engine.display().stage()->toFront(*overlay_);
}

}  // namespace front_end
