/*
 * Drives the menu's level select and the instructions screen by touches and checks the images and
 * scenes that result. The unlocked level is written to the settings before the game starts, and
 * the grid built from it must show that many level buttons and locks for the rest of its twelve
 * slots. Some parts appear a few milliseconds after a touch, so the number of frames run between a
 * touch and a check matters.
 */
#include "front_end_fixture.h"

#include <cctype>

namespace front_end_test {
namespace {

// Looks one past the twelve levels, so a button for a level 13 would be counted and break the
// expected totals.
int openLevels(const GameHarness& h) {
  int open = 0;
  for (int level = 1; level <= 13; ++level) open += countImages(h, "level" + std::to_string(level) + "btn.png");
  return open;
}

// unlocked is the raw text of the settings file, which may hold blanks, signs or huge numbers;
// open is how many levels the grid must then offer.
struct GridCase {
  std::string unlocked;
  int open;
};
// GoogleTest finds this by its name and uses it in failure messages. PrintToString quotes the
// text, so blanks and line breaks in it stay visible.
void PrintTo(const GridCase& c, std::ostream* os) {
  *os << "unlocked " << testing::PrintToString(c.unlocked) << ", " << c.open << " open";
}

class LevelGrid : public testing::TestWithParam<GridCase> {};

TEST_P(LevelGrid, OpensLevelsUpToTheUnlockedOneAndLocksTheRest) {
  const GridCase& c = GetParam();
  GameHarness h;
  h.writeSetting("unlockedlevel.txt", c.unlocked);
  startAtMenu(h);
  tap(h, playButton);
  h.runFrames(1);  // the close button shows 5 ms after opening
  EXPECT_EQ(h.findImage("menuPlay.png"), nullptr);
  EXPECT_EQ(openLevels(h), c.open);
  EXPECT_EQ(countImages(h, "locked.png"), 12 - c.open);
  for (int level = 1; level <= c.open; ++level) {
    const auto button = h.findImage("level" + std::to_string(level) + "btn.png");
    ASSERT_NE(button, nullptr);
    // Slots run in rows of four: level 5 has column 4 % 4 = 0 and row 4 / 4 = 1, so its centre is
    // (128, 172).
    EXPECT_DOUBLE_EQ(button->stageCenter().x, levelSlot(level).x);
    EXPECT_DOUBLE_EQ(button->stageCenter().y, levelSlot(level).y);
  }

  // Closing and opening again builds the same grid, with nothing left over.
  tap(h, levelSelectClose);
  // Counts can't be negative, so a sum of 0 means that neither buttons nor locks remain.
  EXPECT_EQ(openLevels(h) + countImages(h, "locked.png"), 0);
  EXPECT_NE(h.findImage("menuPlay.png"), nullptr);
  tap(h, playButton);
  EXPECT_EQ(openLevels(h), c.open);
  EXPECT_EQ(countImages(h, "locked.png"), 12 - c.open);

  // The last open level is the edge case: one slot further is locked, or past the grid when all 12
  // are open.
  tap(h, levelSlot(c.open));
  EXPECT_EQ(h.currentScene(), "loadlevel" + std::to_string(c.open));
  EXPECT_EQ(openLevels(h) + countImages(h, "locked.png"), 0);
  EXPECT_EQ(h.findImage("levelmenubg2.png"), nullptr);
}

// 13 is what winning level 12 stores, and still opens 12. 4294967301 is 2^32 + 5: cut to 32 bits
// it would read as 5, and the expected 12 catches that.
INSTANTIATE_TEST_SUITE_P(FrontEnd, LevelGrid,
                         testing::Values(GridCase{"1", 1}, GridCase{"5", 5}, GridCase{"12", 12}, GridCase{"13", 12},
                                         // Values out of range open what a player would expect.
                                         GridCase{"0", 1}, GridCase{"-5", 1}, GridCase{" 5\n", 5},
                                         GridCase{"2147483647", 12}, GridCase{"4294967301", 12}),
                         [](const testing::TestParamInfo<GridCase>& info) {
                           std::string name = "unlocked";
                           // Test names may hold only letters, digits and underscores, and must
                           // differ: "5", "-5" and " 5\n" become unlocked5, unlocked_5 and
                           // unlocked_5_. The cast is needed because isalnum is undefined for
                           // negative char values.
                           for (char c : info.param.unlocked) name += std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
                           return name;
                         });

TEST(LevelSelect, PanelAndCloseButtonAppearAfterFiveMilliseconds) {
  GameHarness h;
  startAtMenu(h);
  h.down(playButton.x, playButton.y);
  h.runFrames(1);
  h.up(playButton.x, playButton.y);
  // The release has built the level buttons, but the 5 ms timer can only fire on a later frame, so
  // panel and close button are still absent.
  h.runFrames(1);
  EXPECT_NE(h.findImage("level1btn.png"), nullptr);
  EXPECT_EQ(h.findImage("levelmenubg2.png"), nullptr);
  EXPECT_EQ(h.findImage("closebtn.png"), nullptr);
  h.runFrames(1);
  EXPECT_NE(h.findImage("levelmenubg2.png"), nullptr);
  EXPECT_NE(h.findImage("closebtn.png"), nullptr);
}

TEST(LevelSelect, LockedButtonShowsPressedAndDoesNothing) {
  GameHarness h;
  startAtMenu(h);
  tap(h, playButton);
  // No unlocked level is written here, so the game starts with only level 1 open and slot 2 is the
  // first locked one.
  const Spot locked = levelSlot(2);
  h.down(locked.x, locked.y);
  h.runFrames(1);
  EXPECT_NE(h.findImage("locked-over.png"), nullptr);
  h.up(locked.x, locked.y);
  h.runFrames(1);
  EXPECT_EQ(h.currentScene(), "mainmenu");
  EXPECT_EQ(h.findImage("locked-over.png"), nullptr);
}

TEST(Instructions, BackReturnsToTheMenuDirectlyAndLeavesNothingBehind) {
  GameHarness h;
  startAtMenu(h);
  tap(h, instructionsButton);
  ASSERT_EQ(h.currentScene(), "instructions");
  EXPECT_NE(h.findImage("instructions_jpg.png"), nullptr);
  EXPECT_EQ(h.findImage("menuPlay.png"), nullptr);

  tap(h, backButton);
  // The full list shows that neither way passes through a loader scene, unlike the choice of a
  // level.
  EXPECT_EQ(sceneNames(h), (std::vector<std::string>{"loadlogo", "mainmenu", "instructions", "mainmenu"}));
  for (const char* image : {"instructions_jpg.png", "btnBack.png", "btnCredits.png"}) EXPECT_EQ(h.findImage(image), nullptr) << image;
}

TEST(Instructions, CreditsShowsAnAlertThatCloses) {
  GameHarness h;
  h.start("main", "instructions");
  tap(h, creditsButton);
  const auto alerts = h.events("alert");
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0]["title"], "Credits");
  EXPECT_EQ(alerts[0]["buttons"], nlohmann::json({"Close"}));
  const std::string message = alerts[0]["message"];
  EXPECT_NE(message.find("Pellivar Software"), std::string::npos);
  EXPECT_NE(message.find("Halden Vrey"), std::string::npos);
  EXPECT_NE(message.find("Creative Commons Attribution 3.0"), std::string::npos);

  // Alert buttons count from 1, so this is Close.
  h.chooseAlert(1);
  h.runFrames(1);
  EXPECT_FALSE(h.engine().alerts().isOpen());
  EXPECT_EQ(h.currentScene(), "instructions");
}

}  // namespace
}  // namespace front_end_test
