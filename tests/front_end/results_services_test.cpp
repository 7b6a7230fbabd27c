/*
 * Checks two overlays that open on top of a running scene: the options panel handed to a host
 * screen, and the leaderboard dashboard. The tests drive a GameHarness by taps and frames, then
 * look at the visible objects, the stored settings and the audio channel. The dashboard tests
 * share a fixture that starts at the menu. They submit scores before they open the dashboard, and
 * rowOf rebuilds a board's row from the positions of the texts on the screen.
 */
#include "game_core/game.h"
#include "courses/courses.h"
#include "game_core/options_overlay.h"
#include "front_end_fixture.h"

#include "engine/button.h"

#include <algorithm>

namespace front_end_test {
namespace {

// The options overlay as a results screen opens it: its own group and
// buttons, and no music state of its own.
TEST(ResultsOptionsOverlay, ReadsTheMusicSettingAtEachOpeningAndHidesTheHostButtons) {
  GameHarness h;
  h.start("main", "instructions");
  game_core::Game& game = h.game();
  engine::Engine& e = h.engine();
  auto overlayGroup = e.display().newGroup();
  auto next = engine::Button::make(e, {.defaultImage = "btnNext2.png"});
  const game_core::OptionsOverlayHost host{.group = overlayGroup,
                                           .hiddenWhileOpen = {next},
                                           .click = e.audio().loadSound("click2.wav"),
                                           .music = e.audio().loadSound("sand_and_sun_loop3.wav")};

  game_core::showOptionsOverlay(game, host);
  EXPECT_FALSE(next->isVisible);
  EXPECT_NE(h.findImage("optionOn.png"), nullptr);
  // The tap must both store the setting and act on the sound: channel 2 falls silent, and the
  // second tap starts the loop that the host supplied.
  tap(h, musicButton);
  EXPECT_EQ(h.readSetting("musicOn.txt"), "0");
  EXPECT_FALSE(e.audio().isPlaying(2));
  tap(h, musicButton);
  EXPECT_EQ(h.readSetting("musicOn.txt"), "1");
  EXPECT_EQ(e.audio().playingFile(2), "sand_and_sun_loop3.wav");
  tap(h, optionsClose);
  EXPECT_TRUE(next->isVisible);
  EXPECT_EQ(overlayGroup->numChildren(), 0u);

  // The file changes while the overlay is closed, so the same host can show the off picture only
  // if the setting is read again on opening.
  h.writeSetting("musicOn.txt", "0");
  game_core::showOptionsOverlay(game, host);
  EXPECT_NE(h.findImage("optionOff.png"), nullptr);
}

// The dashboard is the one the start-up installs in the game's leaderboard
// service; whether it is open is seen on the screen, by its title.
class Dashboard : public testing::Test {
 protected:
  void SetUp() override { startAtMenu(h); }

  bool dashboardShows() const { return h.findText("Leaderboards") != nullptr; }

  GameHarness h;
  // Bound from h while the fixture is being built, so h has to be declared first.
  game_core::Game& game = h.game();
};

// The texts on the row of a board, left to right, after its name and mode;
// empty when no row shows that board.
std::vector<std::string> rowOf(const GameHarness& h, const std::string& name, const std::string& mode) {
  std::vector<std::shared_ptr<engine::Text>> texts;
  for (const auto& object : h.visibleObjects())
    if (auto text = std::dynamic_pointer_cast<engine::Text>(object)) texts.push_back(text);
  // Sorting by x makes a collected row run left to right. It also tries a board's name before its
  // mode when both are the same text, as with Classic.
  std::sort(texts.begin(), texts.end(), [](const auto& a, const auto& b) { return a->x < b->x; });
  // A level's name can stand on two rows, one for each mode, so a label whose row carries another
  // mode is passed over and the search goes on.
  for (const auto& label : texts) {
    if (label->text() != name) continue;
    std::vector<std::string> row;
    for (const auto& text : texts)
      if (text != label && text->y == label->y && text->x > label->x) row.push_back(text->text());
    if (!row.empty() && row.front() == mode) return {row.begin() + 1, row.end()};
  }
  return {};
}

TEST_F(Dashboard, ListsTheFiveBestScoresOfEachBoardWithScores) {
  // Six tap counts go in and five come out: fewer taps rank higher, so 70 drops off. Points rank
  // the other way, 1200 before 300.
  for (long long taps : {60, 41, 55, 47, 70, 52}) game.leaderboard.submit("879097", taps, "");
  for (long long points : {300, 1200}) game.leaderboard.submit("814436", points, "");
  game.leaderboard.submit("999999", 5, "");
  game.leaderboard.showLeaderboards("leaderboards");

  EXPECT_EQ(rowOf(h, "Level 3", "Taps"), (std::vector<std::string>{"41", "47", "52", "55", "60"}));
  EXPECT_EQ(rowOf(h, "Classic", "Classic"), (std::vector<std::string>{"1200", "300"}));
  EXPECT_TRUE(rowOf(h, "Level 3", "Points").empty());
  // The 5 was submitted under an id that gets no row, so it must not appear.
  EXPECT_EQ(h.findText("5"), nullptr);
  EXPECT_NE(h.findText("1st"), nullptr);
  EXPECT_EQ(h.findText("Page 1 of 1"), nullptr) << "one page needs no page buttons";
}

TEST_F(Dashboard, ShowsEightBoardsAPageAndTurnsThePages) {
  // Levels 1 to 5 in both modes: ten boards, eight on the first page.
  for (int level = 1; level <= 5; ++level) {
    game.leaderboard.submit(std::string(courses::levelConstants(level).pointsLeaderboardId), 100 + level, "");
    game.leaderboard.submit(std::string(courses::levelConstants(level).tapsLeaderboardId), 10 + level, "");
  }
  game.leaderboard.showLeaderboards("leaderboards");
  EXPECT_NE(h.findText("Page 1 of 2"), nullptr);
  EXPECT_EQ(rowOf(h, "Level 4", "Taps"), std::vector<std::string>{"14"});
  // Two rows to a level means levels 1 to 4 fill the eight places, and level 5 has to wait for
  // page two.
  EXPECT_TRUE(rowOf(h, "Level 5", "Points").empty());
  EXPECT_EQ(h.findImage("dashPrev.png"), nullptr) << "no page before the first";

  // This point hits the button for the next page; x 180 at the same height hits the one for the
  // previous page.
  tap(h, {300, 283});
  EXPECT_NE(h.findText("Page 2 of 2"), nullptr);
  EXPECT_EQ(rowOf(h, "Level 5", "Points"), std::vector<std::string>{"105"});
  EXPECT_TRUE(rowOf(h, "Level 4", "Taps").empty());
  EXPECT_EQ(h.findImage("dashNext.png"), nullptr) << "no page after the last";

  tap(h, {180, 283});
  EXPECT_NE(h.findText("Page 1 of 2"), nullptr);
}

TEST_F(Dashboard, TakesEveryTouchUntilClosed) {
  game.leaderboard.showLeaderboards("leaderboards");
  EXPECT_NE(h.findText("No scores yet"), nullptr);
  // Play lies under the open dashboard. The same tap opens the level menu once the dashboard is
  // closed, so the first one was held back and not merely misplaced.
  tap(h, playButton);
  EXPECT_EQ(h.findImage("levelmenubg2.png"), nullptr);
  EXPECT_NE(h.findImage("menuPlay.png"), nullptr);

  tap(h, {442, 30});
  EXPECT_FALSE(dashboardShows());
  tap(h, playButton);
  h.runFrames(1);
  EXPECT_NE(h.findImage("levelmenubg2.png"), nullptr);
}

TEST_F(Dashboard, GoesWithTheSceneItWasOpenedOver) {
  game.leaderboard.showLeaderboards("leaderboards");
  ASSERT_TRUE(dashboardShows());
  h.engine().scenes().gotoScene("instructions");
  h.runFrames(1);
  EXPECT_FALSE(dashboardShows());
}

}  // namespace
}  // namespace front_end_test
