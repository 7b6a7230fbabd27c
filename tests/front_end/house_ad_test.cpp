/*
 * Starts the game through different start-up scripts and reads the engine's trace to check the
 * house ad, a web page in a popup over the scenes. The tests follow it from its timed opening
 * under main_iphone, through a touch on its link, which sets adIsClicked, to the instructions
 * visit or game over that reloads it. Others call the link handler directly, or check that main
 * and mainLOOP open no popup. Kept trace events add up, so they are cleared before a step whose
 * events are counted.
 */
#include "game_core/house_ad.h"
#include "front_end_fixture.h"
#include "level_scene/level_scene.h"

namespace front_end_test {
namespace {

// Read from the test resources' wendrill.conf, so the expected addresses follow the configured
// domain instead of repeating it.
std::string houseAdDomain() {
  return engine::Config(std::filesystem::path(WENDRILL_TEST_RESOURCE_DIR) / "wendrill.conf").get("house_ad_domain");
}

// Anywhere on the house ad: its link covers the whole page.
constexpr Spot houseAd{150, 295};

// Names come in trace order, so comparing the whole list also fails on an extra, missing or
// swapped popup event. It sees only events since the last clearKept().
std::vector<std::string> popupEvents(GameHarness& h) {
  std::vector<std::string> names;
  for (const auto& event : h.engine().trace().events())
    if (std::string(event["ev"]).starts_with("popup")) names.push_back(event["ev"]);
  return names;
}

// Press and release fall in the same frame; the frame run afterwards gives the game its chance to
// react before the quit flag is read.
void releaseBackKey(GameHarness& h) {
  h.key("back", true);
  h.key("back", false);
  h.runFrames(1);
}

TEST(MainIphone, StartsWithoutAdsOrKeysAndOpensTheHouseAdAfterFourSeconds) {
  GameHarness h;
  h.start("main_iphone");
  EXPECT_EQ(sceneNames(h), std::vector<std::string>{"loadlogo"});
  EXPECT_TRUE(h.events("adInit").empty());
  EXPECT_TRUE(h.events("adShow").empty());
  // at(0) throws when no such event was kept, so a missing one fails the test instead of reading
  // past the end.
  EXPECT_EQ(h.events("leaderboardInit").at(0)["displayName"], "Hoverlin");

  // 4000 ms, then 1 ms more: the first frame at or after 4001 ms.
  ASSERT_TRUE(h.runUntilEvent("popupOpen", 200));
  const auto open = h.events("popupOpen").at(0);
  // At 30 frames a second, 120 frames make 4000 ms, so the 1 ms more lands on frame 121.
  EXPECT_EQ(open["f"], 121);
  EXPECT_EQ(open["x"], 0);
  EXPECT_EQ(open["y"], 270);
  EXPECT_EQ(open["w"], 294);
  EXPECT_EQ(open["h"], 50);
  EXPECT_EQ(open["page"], houseAdDomain() + "/admob");
  EXPECT_EQ(h.currentScene(), "mainmenu") << "the logo is gone by then";
  const auto request = h.events("popupRequest").at(0);
  // Only the end is compared: the popup is opened with a page name, while the request carries a
  // full address ending in it.
  EXPECT_TRUE(std::string(request["url"]).ends_with("/" + houseAdDomain() + "/admob"));
  EXPECT_EQ(request["answer"], true);
  EXPECT_EQ(popupEvents(h), (std::vector<std::string>{"popupOpen", "popupRequest"}));
  EXPECT_NE(h.engine().popups().content(), nullptr);

  releaseBackKey(h);
  EXPECT_FALSE(h.engine().device().quitRequested()) << "the back key is left to the platform";
}

// Under main_iphone: the main menu with the house ad open over it.
void startWithHouseAd(GameHarness& h, const std::optional<std::string>& scene = std::nullopt) {
  // With a scene given, the game starts there and the ad opens over that scene instead of the
  // menu.
  h.start("main_iphone", scene);
  ASSERT_TRUE(h.runUntilEvent("popupOpen", 200));
}

// A touch on the house ad: its site opens outside, and the ad is back on its page.
void followHouseAd(GameHarness& h) {
  // Drops the events of the ad's first opening, so the single link and the popup list below belong
  // to this touch alone.
  h.engine().trace().clearKept();
  tap(h, houseAd);
  const std::string site = "http://" + houseAdDomain() + "/games/wendrill";
  ASSERT_EQ(h.events("link").size(), 1u);
  EXPECT_EQ(h.events("link")[0]["url"], site);
  EXPECT_EQ(h.events("popupRequest", {{"url", site}}).at(0)["answer"], false);
  // The first popupRequest is the refused link, traced with its answer after the popup has closed;
  // the second is the ad's own page loading again.
  EXPECT_EQ(popupEvents(h), (std::vector<std::string>{"popupClose", "popupRequest", "popupOpen", "popupRequest"}));
  EXPECT_EQ(h.engine().popups().page(), houseAdDomain() + "/admob");
  EXPECT_NE(h.engine().popups().content(), nullptr);
  h.engine().trace().clearKept();
}

TEST(MainIphone, AFollowedLinkIsReloadedByTheNextInstructionsVisitOnly) {
  GameHarness h;
  startWithHouseAd(h);
  followHouseAd(h);
  h.runFrames(30);
  EXPECT_TRUE(popupEvents(h).empty()) << "the ad stays until a refresh";

  tap(h, instructionsButton);
  ASSERT_EQ(h.currentScene(), "instructions");
  h.runFrames(1);
  const auto close = h.events("popupClose");
  const auto open = h.events("popupOpen");
  ASSERT_EQ(close.size(), 1u);
  ASSERT_EQ(open.size(), 1u);
  // The close falls in the very frame that enters the instructions; the 1 ms wait pushes the
  // reopening to the next frame.
  EXPECT_EQ(close[0]["f"], h.events("scene", {{"name", "instructions"}}).at(0)["f"]);
  EXPECT_EQ(open[0]["f"], long(close[0]["f"]) + 1) << "reopened 1 ms later";

  // The flag is cleared: the next visit leaves the ad alone.
  h.engine().trace().clearKept();
  tap(h, backButton);
  tap(h, instructionsButton);
  ASSERT_EQ(h.currentScene(), "instructions");
  h.runFrames(1);
  EXPECT_TRUE(popupEvents(h).empty());
}

TEST(MainIphone, AFollowedLinkIsReloadedByTheNextGameOver) {
  GameHarness h;
  startWithHouseAd(h, "level1");
  h.tap(240, 160);  // starts play
  followHouseAd(h);
  auto& level = dynamic_cast<level_scene::LevelScene&>(*h.engine().scenes().current());
  // Ends the run directly, without flying the bird into anything. The two frames after it leave
  // room for the close and the delayed reopening.
  level.state().gameOver(false);
  h.runFrames(2);
  EXPECT_EQ(popupEvents(h), (std::vector<std::string>{"popupClose", "popupOpen", "popupRequest"}));
}

TEST(HouseAd, OnlyWebLinksToTheHouseAdSiteOpenAndOnlyOtherSchemesLoad) {
  GameHarness h;
  h.start("main_iphone");
  game_core::Game& game = h.game();
  const std::string domain = houseAdDomain();
  // answer is what the handler returns, true letting the popup load the address itself.
  // opensOutside stands for three effects that go together: the link event, adIsClicked and the
  // reopened popup.
  struct Case {
    std::string url;
    bool answer, opensOutside;
  };
  const std::vector<Case> cases = {
      {"http://" + domain + "/games/wendrill", false, true},
      {"http://www.example.org/?from=" + domain, false, true},  // the domain anywhere in it
      {"http://www.example.org/", false, false},
      {"https://" + domain + "/games", true, false},
      {"HTTP://" + domain + "/games", true, false},
      {"file:///resources/" + domain + "/admob", true, false},
      {"mailto:hello@" + domain, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    // Both the trace and the flag are reset, or one case's link would count for the next. The
    // cases take a frame each and end long before frame 121, so a popupOpen here comes from the
    // handler and not from the ad's timer.
    h.engine().trace().clearKept();
    game.state.adIsClicked = false;
    EXPECT_EQ(game_core::onHouseAdRequest(game, {c.url}), c.answer);
    h.runFrames(1);
    EXPECT_EQ(h.events("link").size(), c.opensOutside ? 1u : 0u);
    EXPECT_EQ(game.state.adIsClicked, c.opensOutside);
    EXPECT_EQ(h.events("popupOpen").size(), c.opensOutside ? 1u : 0u) << "back on its page at once";
  }
}

TEST(HouseAd, UnderMainNoSceneOpensOrClosesAPopup) {
  for (const std::string scene : {"instructions", "level1"}) {
    SCOPED_TRACE(scene);
    GameHarness h;
    h.start("main", scene);
    if (scene == "level1") {
      h.tap(240, 160);
      dynamic_cast<level_scene::LevelScene&>(*h.engine().scenes().current()).state().gameOver(true);
    }
    // Runs past frame 121, where main_iphone would have opened the ad, and past any reload after
    // the game over.
    h.runFrames(150);
    // Proves that the level's run did end, so the empty popup list isn't just a game over that
    // never came.
    EXPECT_EQ(h.events("gameOver").size(), scene == "level1" ? 1u : 0u);
    EXPECT_TRUE(popupEvents(h).empty());
  }
}

TEST(MainLoop, GoesStraightToTheMenuLoaderWithNothingElseSetUp) {
  GameHarness h;
  h.start("mainLOOP");
  EXPECT_EQ(sceneNames(h), std::vector<std::string>{"loadmainmenu"});
  h.runFrames(31);
  EXPECT_EQ(sceneNames(h), (std::vector<std::string>{"loadmainmenu", "mainmenu"}));
  for (const char* ev : {"adInit", "adShow", "leaderboardInit", "popupOpen"}) EXPECT_TRUE(h.events(ev).empty()) << ev;
  releaseBackKey(h);
  EXPECT_FALSE(h.engine().device().quitRequested()) << "the back key is left to the platform";
}

}  // namespace
}  // namespace front_end_test
