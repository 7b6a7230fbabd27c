/*
 * Tests the ad page that the "levelx" scene shows in a popup, and which links load there or open
 * outside. The fixture starts "main" with the first scene change redirected, so each test begins
 * with the page already requested. Results are read from the trace, which is cleared first where
 * only later events should count.
 */
#include "prototypes/levelx_scene.h"
#include "support/game_harness.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

class Levelx : public ::testing::Test {
 protected:
  void SetUp() override { h.start("main", "levelx"); }
  // The cast to a reference throws std::bad_cast when another kind of scene is current, so call
  // this before leaving levelx.
  prototypes::LevelxScene& scene() { return dynamic_cast<prototypes::LevelxScene&>(*h.engine().scenes().current()); }
  GameHarness h;
};

TEST_F(Levelx, ShowsTheAdPageAlongTheBottomAndLoadsIt) {
  const auto open = h.events("popupOpen").at(0);
  EXPECT_EQ(open["x"], 0);
  EXPECT_EQ(open["y"], 280);
  EXPECT_EQ(open["w"], 320);
  EXPECT_EQ(open["h"], 48);
  EXPECT_EQ(open["page"], "ad.html");
  const std::string page = h.events("popupRequest").at(0)["url"];
  EXPECT_TRUE(page.starts_with("file:///") && page.ends_with("/ad.html")) << page;
  EXPECT_EQ(h.consoleLines(), (std::vector<std::string>{"url" + page, "loading an ad"}));
  EXPECT_EQ(h.events("popupRequest").at(0)["answer"], true);
  EXPECT_NE(h.engine().popups().content(), nullptr);
  EXPECT_FALSE(h.engine().physics().isRunning()) << "started and paused at once";
}

TEST_F(Levelx, TheAdsLinkOpensOutsideAndIsNotLoaded) {
  // The version is compared again after the tap: an unchanged number shows that the popup did not
  // take up a new page.
  const auto version = h.engine().popups().version();
  h.engine().trace().clearKept();
  h.tap(160, 300);
  const std::string site = "http://www.pellivar.example/games";
  EXPECT_EQ(h.consoleLines(), std::vector<std::string>{"url" + site});
  ASSERT_EQ(h.events("link").size(), 1u);
  EXPECT_EQ(h.events("link")[0]["url"], site);
  EXPECT_EQ(h.engine().popups().version(), version);
}

TEST_F(Levelx, RoutesLinksByTheirNameAndDropsThePlatformPrefix) {
  struct Case {
    std::string url;
    bool loads;
    std::string opened;  // empty: nothing opens outside
  };
  // The second address matches through the "ad_html" inside it, while "ad.htm" lacks the final
  // letter and opens outside. In the fourth, "wendrill:" goes from the query as well as from the
  // front.
  const std::vector<Case> cases = {
      {"file:///resources/ad.html", true, ""},
      {"file:///resources/bad_html_page", true, ""},  // "ad", any one character, "html"
      {"http://www.example.org/ad.htm", false, "http://www.example.org/ad.htm"},
      {"wendrill:http://www.example.org/?next=wendrill:x", false, "http://www.example.org/?next=x"},
      {"Wendrill:http://www.example.org/", false, ""},  // the prefix is matched with its capitals; that scheme is refused
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.url);
    h.engine().trace().clearKept();
    EXPECT_EQ(scene().showAd({c.url}), c.loads);
    const auto lines = h.consoleLines();
    ASSERT_FALSE(lines.empty());
    EXPECT_EQ(lines[0], "url" + c.url);
    // A page that loads prints a second line after its "url" line; one sent outside or refused
    // prints the "url" line alone.
    EXPECT_EQ(lines.size(), c.loads ? 2u : 1u);
    const auto links = h.events("link");
    EXPECT_EQ(links.size(), c.opened.empty() ? 0u : 1u);
    if (!c.opened.empty() && !links.empty()) {
      EXPECT_EQ(links[0]["url"], c.opened);
    }
  }
}

TEST_F(Levelx, LeavingStopsPhysicsAndClosesThePopup) {
  h.engine().scenes().gotoScene("instructions");
  EXPECT_FALSE(h.engine().popups().isOpen());
  EXPECT_EQ(h.events("popupClose").size(), 1u);
  EXPECT_FALSE(h.engine().physics().isRunning());
}

}  // namespace
