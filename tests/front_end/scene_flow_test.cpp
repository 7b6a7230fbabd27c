/*
 * Follows the game from its first frame through the timed loader scenes to their targets, and
 * checks how the back key quits. Each test starts its own harness, advances it by exact frame
 * counts and reads the outcome from the current scene, the visible pictures and the traced events.
 * The loader and back key checks are parameterised: one test body runs over a table of cases. A
 * new loader or screen is covered by adding a row.
 */
#include "front_end_fixture.h"

namespace front_end_test {
namespace {

TEST(StartUp, FirstRunShowsTheLogoThenTheMenuWithTheBanner) {
  GameHarness h;
  h.start("main");
  EXPECT_EQ(h.events("adInit").at(0)["provider"], "admob");
  const auto banner = h.events("adShow").at(0);
  EXPECT_EQ(banner["type"], "banner");
  EXPECT_EQ(banner["x"], 0.0);
  EXPECT_EQ(banner["y"], 288.0);
  EXPECT_FALSE(banner.contains("appId"));
  EXPECT_EQ(h.events("leaderboardInit").at(0)["displayName"], "Hoverlin");

  ASSERT_NE(h.findImage("pellivarstudioslogo.png"), nullptr);
  // The logo scene is still current after 81 frames and is left on the 82nd. Frames are numbered
  // from 0, so the change is traced with f equal to 81.
  h.runFrames(81);
  EXPECT_EQ(h.currentScene(), "loadlogo");
  h.runFrames(1);
  EXPECT_EQ(h.currentScene(), "mainmenu");
  EXPECT_EQ(h.events("scene", {{"name", "mainmenu"}}).at(0)["f"], 81);
  EXPECT_EQ(h.findImage("pellivarstudioslogo.png"), nullptr);
  EXPECT_NE(h.findImage("menuPlay.png"), nullptr);
  // A missing key starts out as 1, so 2 shows that one start-up adds one to the count. The keys
  // below keep their first value.
  EXPECT_EQ(h.readSetting("timesPlayed.txt"), "2");
  for (const char* key : {"unlockedlevel.txt", "musicOn.txt", "gameType.txt"}) EXPECT_EQ(h.readSetting(key), "1") << key;
  EXPECT_TRUE(h.engine().audio().isPlaying(2));
}

TEST(StartUp, SimulatorInitialisesAdsButRequestsNoBanner) {
  GameHarness h(1, "simulator");
  h.start("main");
  EXPECT_EQ(h.events("adInit").size(), 1u);
  EXPECT_TRUE(h.events("adShow").empty());
}

struct LoaderCase {
  std::string loader;
  std::string picture;
  // The longest run of frames after which the loader is still current; one more frame enters the
  // target.
  long frames;
  std::string target;
};
// GoogleTest finds this overload by argument type and uses it to print the parameter; without it a
// failure would show raw bytes.
void PrintTo(const LoaderCase& c, std::ostream* os) { *os << c.loader << " to " << c.target; }

class Loader : public testing::TestWithParam<LoaderCase> {};

TEST_P(Loader, ShowsItsPictureForItsDelayThenEntersItsTargetOnce) {
  const LoaderCase& c = GetParam();
  GameHarness h;
  h.start("main", c.loader);
  if (c.target != "mainmenu") addStandIn(h, c.target);
  const auto picture = h.findImage(c.picture);
  ASSERT_NE(picture, nullptr);
  EXPECT_DOUBLE_EQ(picture->x, 240);
  EXPECT_DOUBLE_EQ(picture->y, 160);
  EXPECT_DOUBLE_EQ(picture->width(), 480);
  EXPECT_DOUBLE_EQ(picture->height(), 320);

  h.runFrames(c.frames);
  EXPECT_EQ(h.currentScene(), c.loader);
  h.runFrames(1);
  EXPECT_EQ(h.currentScene(), c.target);
  // Far longer than any delay in the table, so a timer that fired twice would show up as a second
  // scene event.
  h.runFrames(120);
  EXPECT_EQ(h.events("scene", {{"name", c.target}}).size(), 1u);
  EXPECT_EQ(h.findImage(c.picture), nullptr);
}

INSTANTIATE_TEST_SUITE_P(FrontEnd, Loader,
                         testing::Values(LoaderCase{"loadlogo", "pellivarstudioslogo.png", 81, "mainmenu"},
                                         LoaderCase{"loadmainmenu", "loading.png", 30, "mainmenu"},
                                         LoaderCase{"loadlevel1", "loading.png", 30, "level1"},
                                         LoaderCase{"loadlevel12", "loading.png", 30, "level12"},
                                         LoaderCase{"loadlevelclassic", "loading.png", 30, "levelclassic"}),
                         [](const testing::TestParamInfo<LoaderCase>& info) { return info.param.loader; });

struct BackKeyCase {
  std::string name;
  // Brings a freshly made harness to the screen under test, including the call to start.
  std::function<void(GameHarness&)> reach;
};
void PrintTo(const BackKeyCase& c, std::ostream* os) { *os << c.name; }

class BackKey : public testing::TestWithParam<BackKeyCase> {};

TEST_P(BackKey, ReleaseQuitsAtOnceWhilePressAndOtherKeysDoNothing) {
  GameHarness h;
  GetParam().reach(h);
  const std::string scene = h.currentScene();
  // The flag is true for a press and false for a release. Neither a press of back nor the release
  // of another key may quit.
  h.key("back", true);
  h.key("space", false);
  h.runFrames(1);
  EXPECT_FALSE(h.engine().device().quitRequested());

  h.key("back", false);
  h.runFrames(1);
  EXPECT_TRUE(h.engine().device().quitRequested());
  // Being the last event, quit was followed by nothing else, such as a scene change.
  EXPECT_EQ(h.engine().trace().events().back()["ev"], "quit");
  EXPECT_EQ(h.currentScene(), scene);
}

// The test runs two frames after reaching the screen, well inside the delays of the logo and the
// level loader, so those cases check the key while a scene change is still pending.
INSTANTIATE_TEST_SUITE_P(
    FrontEnd, BackKey,
    testing::Values(BackKeyCase{"logo", [](GameHarness& h) { h.start("main"); }},
                    BackKeyCase{"menu", [](GameHarness& h) { startAtMenu(h); }},
                    BackKeyCase{"options", [](GameHarness& h) {
                                  startAtMenu(h);
                                  tap(h, optionsButton);
                                }},
                    BackKeyCase{"levelSelect", [](GameHarness& h) {
                                  startAtMenu(h);
                                  tap(h, playButton);
                                }},
                    BackKeyCase{"instructions", [](GameHarness& h) { h.start("main", "instructions"); }},
                    BackKeyCase{"levelLoader", [](GameHarness& h) { h.start("main", "loadlevel3"); }}),
    [](const testing::TestParamInfo<BackKeyCase>& info) { return info.param.name; });

}  // namespace
}  // namespace front_end_test
