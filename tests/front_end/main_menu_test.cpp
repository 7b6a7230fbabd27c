/*
 * Plays through the main menu by touches and checks the rating prompt, the music, the options
 * overlay and the menu's links. State passes through small settings files: a test writes them
 * before the start to choose a situation and reads them back to see what the menu saved.
 * timesPlayed.txt, musicOn.txt and gameType.txt hold the visit count, the music switch and the
 * game mode. Leaving for the instructions and coming back makes a new menu visit, which is what
 * moves the prompt's count.
 */
#include "front_end_fixture.h"

namespace front_end_test {
namespace {

constexpr char developerPage[] = "https://play.google.com/store/apps/developer?id=Orvane%20Games&hl=en";
constexpr char appDetailsPage[] = "market://details?id=com.pellivar.wendrill2";

// Leaves the menu for the instructions and comes back: one more menu visit.
void visitAgain(GameHarness& h) {
  // ASSERT_ needs a function that returns void, and on failure it leaves only this helper, not the
  // calling test.
  tap(h, instructionsButton);
  ASSERT_EQ(h.currentScene(), "instructions");
  tap(h, backButton);
  ASSERT_EQ(h.currentScene(), "mainmenu");
}

TEST(RatingPrompt, FirstShowsOnTheSixthVisit) {
  GameHarness h;
  startAtMenu(h);
  // startAtMenu is the first visit and the loop adds four. Each adds one to a count that begins at
  // 1, so after five visits the file holds 6.
  for (int visit = 2; visit <= 5; ++visit) visitAgain(h);
  EXPECT_EQ(h.readSetting("timesPlayed.txt"), "6");
  EXPECT_TRUE(h.events("alert").empty());

  visitAgain(h);
  const auto alerts = h.events("alert");
  ASSERT_EQ(alerts.size(), 1u);
  EXPECT_EQ(alerts[0]["title"], "Pellivar Studios");
  EXPECT_EQ(alerts[0]["message"], "Thanks for playing Wendrill! If you like it, please rate it. Thanks for your support!");
  // The braces make a JSON array, so the number and order of the buttons are compared as well as
  // their words.
  EXPECT_EQ(alerts[0]["buttons"], nlohmann::json({"Rate It", "Remind Me Later", "No Thanks"}));
  // A visit that finds 6 asks and doesn't count, so the number stays until an answer changes it.
  EXPECT_EQ(h.readSetting("timesPlayed.txt"), "6");
}

// button counts from 1 as the alert does, and saved is the visit count that the answer leaves
// behind. 7 lies past the asking value, so the prompt stays away; 0 starts the count over.
struct RatingAnswer {
  int button;
  std::string saved;
  bool opensStorePage;
};
void PrintTo(const RatingAnswer& c, std::ostream* os) { *os << "button " << c.button; }

class RatingPromptAnswer : public testing::TestWithParam<RatingAnswer> {};

TEST_P(RatingPromptAnswer, SavesItsCountAndOnlyRateItOpensTheStore) {
  const RatingAnswer& answer = GetParam();
  GameHarness h;
  h.writeSetting("timesPlayed.txt", "6");
  startAtMenu(h);
  ASSERT_EQ(h.events("alert").size(), 1u);
  h.chooseAlert(answer.button);
  h.runFrames(1);
  EXPECT_EQ(h.readSetting("timesPlayed.txt"), answer.saved);
  EXPECT_EQ(h.events("link", {{"url", appDetailsPage}}).size(), answer.opensStorePage ? 1u : 0u);

  visitAgain(h);
  // The kept events include the first prompt, so a total of 1 means that the second visit didn't
  // ask.
  EXPECT_EQ(h.events("alert").size(), 1u);
  // After Remind Me Later the visit counts from 0 to 1, and the prompt is due again once a visit
  // finds 6. A stored 7 is left as it is.
  EXPECT_EQ(h.readSetting("timesPlayed.txt"), answer.saved == "0" ? "1" : answer.saved);
}

INSTANTIATE_TEST_SUITE_P(FrontEnd, RatingPromptAnswer,
                         testing::Values(RatingAnswer{1, "7", true}, RatingAnswer{2, "0", false},
                                         RatingAnswer{3, "7", false}),
                         [](const testing::TestParamInfo<RatingAnswer>& info) { return "button" + std::to_string(info.param.button); });

TEST(RatingPrompt, ClosedWithoutAnswerComesBackNextVisit) {
  GameHarness h;
  h.writeSetting("timesPlayed.txt", "6");
  startAtMenu(h);
  // Closes the alert without choosing a button, so no answer is saved and the count is still 6 on
  // the next visit.
  h.engine().alerts().dismiss();
  visitAgain(h);
  EXPECT_EQ(h.events("alert").size(), 2u);
}

TEST(MenuMusic, OffInSettingsStaysSilentUntilTheOptionsTurnItOn) {
  GameHarness h;
  h.writeSetting("musicOn.txt", "0");
  startAtMenu(h);
  // The menu's music plays on channel 2, so silence there is what "off" means in these tests.
  EXPECT_FALSE(h.engine().audio().isPlaying(2));

  tap(h, optionsButton);
  EXPECT_NE(h.findImage("optionOff.png"), nullptr);
  tap(h, musicButton);
  EXPECT_EQ(h.engine().audio().playingFile(2), "sand_and_sun_loop3.wav");
  EXPECT_EQ(h.events("sound", {{"channel", 2}}).back()["loops"], -1);
  EXPECT_EQ(h.readSetting("musicOn.txt"), "1");
  EXPECT_NE(h.findImage("optionOn.png"), nullptr);
  EXPECT_EQ(h.findImage("optionOff.png"), nullptr);

  tap(h, musicButton);
  EXPECT_FALSE(h.engine().audio().isPlaying(2));
  EXPECT_EQ(h.readSetting("musicOn.txt"), "0");
  EXPECT_NE(h.findImage("optionOff.png"), nullptr);
}

// The menu reads the setting once a visit; every opening shares what the
// last one left, whatever the file says by then.
TEST(MenuMusic, EachOpeningOfTheOptionsShowsTheStateTheLastOneLeft) {
  GameHarness h;
  startAtMenu(h);
  tap(h, optionsButton);
  tap(h, musicButton);
  tap(h, optionsClose);
  // The press above turned the music off and saved 0. Writing 1 makes the file disagree with the
  // menu, so the "off" image below can only come from the state that the openings share.
  h.writeSetting("musicOn.txt", "1");

  tap(h, optionsButton);
  EXPECT_NE(h.findImage("optionOff.png"), nullptr);
  EXPECT_EQ(h.findImage("optionOn.png"), nullptr);
  tap(h, musicButton);
  EXPECT_TRUE(h.engine().audio().isPlaying(2)) << "off, so the press turns it on";
}

TEST(MenuMusic, StopsWhenTheMenuIsLeft) {
  GameHarness h;
  startAtMenu(h);
  ASSERT_TRUE(h.engine().audio().isPlaying(2));
  // Tests the stop on leaving the menu; the music was on, as asserted above, so the silence isn't
  // just the setting.
  tap(h, instructionsButton);
  EXPECT_FALSE(h.engine().audio().isPlaying(2));
}

TEST(OptionsOverlay, ModeButtonCyclesPointsTapsClassicAndSavesEachMode) {
  GameHarness h;
  startAtMenu(h);
  tap(h, optionsButton);
  EXPECT_EQ(h.findImage("menuPlay.png"), nullptr);
  EXPECT_NE(h.findImage("menuFreeGamesB.png"), nullptr);
  EXPECT_NE(h.findImage("fruitCollector.png"), nullptr);

  // Each pair is the image shown after a press and the mode number saved by it. From points mode,
  // 1, the presses give 0, 3 and 1 again, so the cycle closes.
  const std::pair<const char*, const char*> steps[] = {{"tapCounter.png", "0"}, {"classicMode.png", "3"}, {"fruitCollector.png", "1"}};
  for (const auto& [shown, saved] : steps) {
    tap(h, modeButton);
    EXPECT_NE(h.findImage(shown), nullptr) << shown;
    // A sum of 1 shows that the previous mode's image is gone and not just covered by the new one.
    EXPECT_EQ(countImages(h, "fruitCollector.png") + countImages(h, "tapCounter.png") + countImages(h, "classicMode.png"), 1);
    EXPECT_EQ(h.readSetting("gameType.txt"), saved);
  }

  tap(h, optionsClose);
  EXPECT_EQ(h.findImage("optionMenu.png"), nullptr);
  EXPECT_EQ(h.findImage("fruitCollector.png"), nullptr);
  EXPECT_NE(h.findImage("menuPlay.png"), nullptr);
}

TEST(OptionsOverlay, ClassicChosenInTheMenuSendsPlayToTheClassicLoader) {
  GameHarness h;
  startAtMenu(h);
  tap(h, optionsButton);
  // Two presses lead from points through taps to classic. Play then has to follow the new mode
  // within the same menu visit.
  tap(h, modeButton);
  tap(h, modeButton);
  tap(h, optionsClose);
  tap(h, playButton);
  EXPECT_EQ(h.currentScene(), "loadlevelclassic");
}

TEST(OptionsOverlay, AStoredModeOutOfRangeReadsAsPointsModeAndCanBeChanged) {
  // 2 lies between the valid modes 0, 1 and 3, so checking only the lowest and highest value
  // wouldn't catch it.
  for (const char* stored : {"2", "5", "-1", "4294967297"}) {
    GameHarness h;
    h.writeSetting("gameType.txt", stored);
    startAtMenu(h);
    tap(h, optionsButton);
    EXPECT_EQ(countImages(h, "fruitCollector.png"), 1) << stored;
    EXPECT_EQ(countImages(h, "tapCounter.png") + countImages(h, "classicMode.png"), 0) << stored;
    EXPECT_EQ(h.readSetting("gameType.txt"), stored) << "read, not rewritten";
    // The press moves on from points mode, not from the stored number, so each of these values is
    // replaced by 0 for taps.
    tap(h, modeButton);
    EXPECT_EQ(countImages(h, "tapCounter.png"), 1) << stored;
    EXPECT_EQ(h.readSetting("gameType.txt"), "0") << stored;
  }
}

// open takes a freshly started menu to the state under test, and name becomes part of the test's
// name, so it must be unique and without blanks.
struct MenuState {
  std::string name;
  std::function<void(GameHarness&)> open;
};
void PrintTo(const MenuState& c, std::ostream* os) { *os << c.name; }

class FreeGames : public testing::TestWithParam<MenuState> {};

TEST_P(FreeGames, OpensTheDeveloperPageInEveryMenuState) {
  GameHarness h;
  startAtMenu(h);
  GetParam().open(h);
  // The level select's panel appears 5 ms after Play, so this frame puts it in place before the
  // touch; the button must work with the panel showing.
  h.runFrames(1);
  tap(h, freeGamesButton);
  EXPECT_EQ(h.events("link", {{"url", developerPage}}).size(), 1u);
  EXPECT_EQ(h.currentScene(), "mainmenu");
}

INSTANTIATE_TEST_SUITE_P(FrontEnd, FreeGames,
                         testing::Values(MenuState{"idle", [](GameHarness&) {}},
                                         MenuState{"options", [](GameHarness& h) { tap(h, optionsButton); }},
                                         MenuState{"levelSelect", [](GameHarness& h) { tap(h, playButton); }}),
                         [](const testing::TestParamInfo<MenuState>& info) { return info.param.name; });

TEST(MainMenu, ExitQuits) {
  GameHarness h;
  startAtMenu(h);
  tap(h, exitButton);
  EXPECT_TRUE(h.engine().device().quitRequested());
}

TEST(MainMenu, PlayInStoredClassicModeSkipsTheLevelSelect) {
  GameHarness h;
  h.writeSetting("gameType.txt", "3");
  startAtMenu(h);
  tap(h, playButton);
  EXPECT_EQ(h.currentScene(), "loadlevelclassic");
  // Play went straight to the loader; the level select's panel must not have been put up on the
  // way.
  EXPECT_EQ(h.findImage("levelmenubg2.png"), nullptr);
}

}  // namespace
}  // namespace front_end_test
