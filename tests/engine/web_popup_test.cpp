/*
 * Drives the engine's web popups through real files in a temporary folder, queued touches,
 * software-rendered frames and the events kept by the engine's trace. The base fixture writes the
 * pages and builds the engine. Its helpers then open a popup, tap at content coordinates and read
 * back which URLs were asked about, which events were traced and what colour a pixel has. Derived
 * fixtures add scenes, to check how long a popup lives, and hostile pages whose files point out of
 * the resource folder. The last tests call the URL and file rules directly, without an engine.
 */
#include "engine/engine.h"
#include "engine/offscreen_target.h"
#include "engine/renderer.h"
#include "support/temp_folder.h"

#include <nlohmann/json.hpp>
#include <SDL.h>
#include <SDL_image.h>
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

// Three links in a row along the top of the page, 50 x 20 each, and a red
// square further right.
constexpr const char* startPage = R"(<html><head><style>
  body { margin: 0; }
  a, div { position: absolute; top: 0; width: 50px; height: 20px; }
</style></head><body>
<a href="sub/next.html" style="left: 0">next</a>
<a href="http://elsewhere.example/x?y=1" style="left: 60px">out</a>
<a href="../outside.html" style="left: 120px">up</a>
<div style="left: 200px; width: 20px; background-color: #ff0000"></div>
</body></html>)";

// The link covers the same 50 x 20 area as the first link of the start page, so a second tap at
// the same point follows it back. Its href climbs one folder because this page lies in sub/.
constexpr const char* nextPage = R"(<html><body style="margin: 0">
<a href="../start.html" style="display: block; width: 50px; height: 20px">back</a></body></html>)";

// A disc, whose edge shows at what resolution the page was painted.
constexpr const char* discPage = R"(<html><body style="margin: 0">
<div style="width: 40px; height: 40px; border-radius: 20px; background-color: #000000"></div></body></html>)";

class WebPopupTest : public ::testing::Test {
 protected:
  // The pages are on disk before any test shows a popup. The trace has to keep its events in
  // memory, since events() and popupEventNames() read them from there.
  WebPopupTest() {
    write("start.html", startPage);
    write("sub/next.html", nextPage);
    write("disc.html", discPage);
    engine::EngineOptions options;
    options.resourceDir = resources_.path();
    options.documentsDir = resources_.path();
    engine_ = std::make_unique<engine::Engine>(options);
    engine_->trace().keepInMemory(true);
  }

  void write(const std::string& name, const std::string& text) {
    fs::create_directories((resources_.path() / name).parent_path());
    // The stream is a temporary, closed at the end of the statement, so the text is on disk before
    // a page is loaded. An existing file of that name is replaced.
    std::ofstream(resources_.path() / name) << text;
  }
  std::string urlOf(const std::string& name) const {
    // The temporary folder may be reached through a symbolic link, so the path is resolved before
    // it is compared with the URLs the engine reports. The weak form also accepts a file that does
    // not exist.
    return "file://" + fs::weakly_canonical(resources_.path() / name).string();
  }

  engine::Engine& engine() { return *engine_; }
  engine::WebPopups& popups() { return engine_->popups(); }

  // Shows start.html at (10, 100), 240 x 40; the listener answers `allow`
  // for that page and `allowLinks` for every other URL, and keeps what it was asked.
  void showStart(bool allow = true, bool background = false) {
    // `allow` is captured by value because the listener outlives this call. `allowLinks` is read
    // through `this` at each request, so a test can change the answer while the popup is open.
    popups().show({.left = 10,
                   .top = 100,
                   .width = 240,
                   .height = 40,
                   .page = "start.html",
                   .hasBackground = background,
                   .urlRequest = [this, allow](const engine::UrlRequestEvent& event) {
                     asked.push_back(event.url);
                     return event.url == urlOf("start.html") ? allow : allowLinks;
                   }});
  }
  // Press and release get a frame each. Coordinates are those of the content, not of the page:
  // with the popup at (10, 100), a tap at (25, 110) lands on page point (15, 10), inside the first
  // link.
  void tap(double x, double y) {
    engine_->input().queue(engine::TouchEvent{engine::TouchPhase::began, x, y, 1});
    engine_->runFrame();
    engine_->input().queue(engine::TouchEvent{engine::TouchPhase::ended, x, y, 1});
    engine_->runFrame();
  }
  // Returns copies in the order they were traced, so a result can still be read after clearKept().
  std::vector<nlohmann::ordered_json> events(const std::string& ev) const {
    std::vector<nlohmann::ordered_json> found;
    for (const auto& event : engine_->trace().events())
      if (event["ev"] == ev) found.push_back(event);
    return found;
  }
  std::vector<std::string> popupEventNames() const {
    std::vector<std::string> names;
    for (const auto& event : engine_->trace().events())
      if (std::string(event["ev"]).starts_with("popup")) names.push_back(event["ev"]);
    return names;
  }

  // Opens the popup and draws one frame into a 960 x 640 output shown at
  // `scale` times the content size; the caller frees the surface.
  SDL_Surface* drawnAt(float scale, engine::WebPopupOptions options) {
    SDL_Surface* surface = SDL_CreateRGBSurfaceWithFormat(0, 960, 640, 32, SDL_PIXELFORMAT_RGBA32);
    SDL_Renderer* output = SDL_CreateSoftwareRenderer(surface);
    // At scale 2 the 960 x 640 output shows 480 x 320 content units, and content point (20, 20)
    // lands on pixel (40, 40).
    SDL_RenderSetScale(output, scale, scale);
    {
      // The inner scope ends the engine's renderer before the SDL renderer it draws with is
      // destroyed. The engine is given a null renderer first, so it keeps no pointer to the local
      // object. The popup itself stays open after the call.
      engine::Renderer renderer(output);
      engine_->setRenderer(&renderer);
      popups().show(std::move(options));
      engine_->runFrame();
      engine_->setRenderer(nullptr);
    }
    SDL_DestroyRenderer(output);
    return surface;
  }

  std::vector<std::string> asked;
  bool allowLinks = true;
  TempFolder resources_{"wendrill-pages"};

 private:
  // Declared last and so destroyed first: the temporary folder and `asked`, which popup listeners
  // write to, still exist while the engine is torn down.
  std::unique_ptr<engine::Engine> engine_;
};

TEST_F(WebPopupTest, AsksForItsFirstPageBeforeLoadingIt) {
  showStart();
  const auto open = events("popupOpen");
  ASSERT_EQ(open.size(), 1u);
  EXPECT_EQ(open[0]["x"], 10);
  EXPECT_EQ(open[0]["y"], 100);
  EXPECT_EQ(open[0]["w"], 240);
  EXPECT_EQ(open[0]["h"], 40);
  EXPECT_EQ(open[0]["page"], "start.html");
  EXPECT_EQ(asked, std::vector<std::string>{urlOf("start.html")});
  // at() throws when no such event was traced, which fails the test instead of reading past the
  // end.
  const auto request = events("popupRequest").at(0);
  EXPECT_EQ(request["url"], urlOf("start.html"));
  EXPECT_EQ(request["answer"], true);
  // No frame has run yet, so the page is loaded within show() itself.
  EXPECT_NE(popups().content(), nullptr);

  // Refused, the popup stays open and empty.
  showStart(false);
  EXPECT_TRUE(popups().isOpen());
  EXPECT_EQ(popups().content(), nullptr);
  EXPECT_EQ(events("popupRequest").at(1)["answer"], false);
}

TEST_F(WebPopupTest, KeepsAtMostOneOpenAndClosesWithoutAHandle) {
  popups().close();
  EXPECT_TRUE(popupEventNames().empty()) << "closing with none open does nothing";
  showStart();
  showStart();
  popups().close();
  popups().close();
  // The second show closes the first popup before it opens its own, which gives the popupClose in
  // the middle. The first close() afterwards gives the last one, and the second close() adds
  // nothing.
  EXPECT_EQ(popupEventNames(), (std::vector<std::string>{"popupOpen", "popupRequest", "popupClose", "popupOpen",
                                                         "popupRequest", "popupClose"}));
  EXPECT_FALSE(popups().isOpen());
}

TEST_F(WebPopupTest, TouchedLinksAskWithTheirAbsoluteUrlAndGoWhereAllowed) {
  struct Case {
    double x;
    std::string url;
    bool loadsHere, opensOutside;
  };
  // The taps fall at page x 15, 75 and 135 once the popup's left edge of 10 is taken off. The
  // links span 0 to 50, 60 to 110 and 120 to 170.
  const std::vector<Case> cases = {
      {25, urlOf("sub/next.html"), true, false},
      {85, "http://elsewhere.example/x?y=1", false, true},
      // Resolved, asked about, but never read: it lies outside the resource directory.
      {145, "file://" + fs::weakly_canonical(resources_.path()).parent_path().string() + "/outside.html", false, false},
  };
  for (const bool allow : {true, false}) {
    for (const Case& c : cases) {
      SCOPED_TRACE(c.url + (allow ? " allowed" : " refused"));
      allowLinks = allow;
      showStart();
      // Showing the popup has already asked about start.html and traced it. Both records are
      // emptied so that what follows comes from the tap alone.
      asked.clear();
      engine().trace().clearKept();
      // The version tells whether the popup's content was replaced. It must change only for the
      // link that is both allowed and readable as a local page.
      const auto before = popups().version();
      tap(c.x, 110);
      EXPECT_EQ(asked, std::vector<std::string>{c.url});
      EXPECT_EQ(events("popupRequest").at(0)["answer"], allow);
      EXPECT_EQ(popups().version() != before, allow && c.loadsHere) << "the page loads in the popup";
      EXPECT_EQ(events("link").size(), allow && c.opensOutside ? 1u : 0u) << "the link opener gets it";
    }
  }

  // The loaded page's own links resolve against it.
  allowLinks = true;
  // The second tap hits the link of sub/next.html, whose "../start.html" gives start.html only
  // when resolved against that page. Resolved against the first page, it would name a file above
  // the resource folder.
  showStart();
  tap(25, 110);
  asked.clear();
  tap(25, 110);
  EXPECT_EQ(asked, std::vector<std::string>{urlOf("start.html")});
}

TEST_F(WebPopupTest, TakesOnlyTheTouchesThatBeginOnIt) {
  std::vector<engine::TouchPhase> screen;
  // Records the touches that get past the popup, so an empty list means the popup took them.
  engine().runtime().addTouchListener([&](engine::TouchEvent& event) {
    screen.push_back(event.phase);
    return true;
  });
  showStart();
  asked.clear();
  tap(25, 110);
  EXPECT_TRUE(screen.empty());

  // Off the popup: the game's.
  tap(25, 200);
  EXPECT_EQ(screen.size(), 2u);

  // Pressed on a link, released off the popup: no link, and the release stays the popup's.
  asked.clear();
  // All three phases are queued for one frame. y = 200 is below the popup, which ends at 140, so
  // the finger has left it by the time it lifts.
  engine().input().queue(engine::TouchEvent{engine::TouchPhase::began, 25, 110, 1});
  engine().input().queue(engine::TouchEvent{engine::TouchPhase::moved, 25, 200, 1});
  engine().input().queue(engine::TouchEvent{engine::TouchPhase::ended, 25, 200, 1});
  engine().runFrame();
  EXPECT_TRUE(asked.empty());
  EXPECT_EQ(screen.size(), 2u);

  // The popup closes under a finger: the rest of that touch is still not the game's.
  engine().input().queue(engine::TouchEvent{engine::TouchPhase::began, 25, 110, 1});
  // This frame lets the popup take the press before it is closed. The release then arrives with no
  // popup open and must still be kept from the game.
  engine().runFrame();
  popups().close();
  engine().input().queue(engine::TouchEvent{engine::TouchPhase::ended, 25, 110, 1});
  engine().runFrame();
  EXPECT_EQ(screen.size(), 2u);
  EXPECT_TRUE(asked.empty());
}

// The popup is replaced while its own listener is running. The `true` returned afterwards answers
// for a popup that is gone, so the touched link must neither load into the new popup nor go to the
// link opener.
TEST_F(WebPopupTest, ListenerMayCloseTheOpenPopupOrOpenAnother) {
  bool reopened = false;
  popups().show({.left = 10, .top = 100, .width = 240, .height = 40, .page = "start.html",
                 .urlRequest = [&](const engine::UrlRequestEvent& event) {
                   // The same listener is asked about the first page, which has to be let through
                   // without closing anything, or there would be no link to tap.
                   if (event.url.ends_with("start.html")) return true;
                   popups().close();
                   // This popup has no listener, and its page still loads: without one, a request
                   // is allowed.
                   popups().show({.left = 0, .top = 0, .width = 40, .height = 40, .page = "disc.html"});
                   reopened = true;
                   return true;
                 }});
  tap(25, 110);
  ASSERT_TRUE(reopened);
  EXPECT_EQ(popups().page(), "disc.html");
  EXPECT_NE(popups().content(), nullptr);
  EXPECT_TRUE(events("link").empty());
}

// A scene whose every visit runs `onEntry` and shows nothing.
class EntryScene : public engine::Scene {
 public:
  explicit EntryScene(std::function<void()> onEntry) : onEntry_(std::move(onEntry)) {}
  engine::GroupPtr newScene() override {
    // addScene() without an entry function stores an empty std::function, and calling that would
    // throw.
    if (onEntry_) onEntry_();
    return nullptr;
  }

 private:
  std::function<void()> onEntry_;
};

class WebPopupVisits : public WebPopupTest {
 protected:
  void addScene(const std::string& name, std::function<void()> onEntry = {}) {
    // The factory holds its own copy of `onEntry`, since the parameter is gone by the time a visit
    // builds the scene.
    engine().scenes().registerScene(name, [onEntry](engine::Engine&) { return std::make_unique<EntryScene>(onEntry); });
  }
  std::size_t closings() const { return events("popupClose").size(); }
};

// show() called while a scene is being entered ties the popup to that visit. Going to another
// scene closes it with a single popupClose, and a tap where its link stood reaches no listener.
TEST_F(WebPopupVisits, APopupShownInASceneVisitClosesWhenTheVisitEnds) {
  addScene("shows", [this] { showStart(); });
  addScene("plain");
  engine().scenes().gotoScene("shows");
  ASSERT_TRUE(popups().isOpen());
  engine().scenes().gotoScene("plain");
  EXPECT_FALSE(popups().isOpen());
  EXPECT_EQ(closings(), 1u);
  asked.clear();
  tap(25, 110);
  EXPECT_TRUE(asked.empty()) << "the left visit's listener is asked nothing more";
}

TEST_F(WebPopupVisits, APopupOfTheStartUpOrOfTheAppOutlivesEverySceneChange) {
  addScene("plain");
  // showForApp() is called during a visit here, just as show() is in the previous test, so the
  // call used and not the moment decides that this popup stays.
  addScene("showsForApp", [this] { popups().showForApp({.width = 40, .height = 40, .page = "disc.html"}); });
  engine().registerStartup("start", [this](engine::Engine& e) {
    // Shown before the first gotoScene(), so the popup belongs to no visit and stays through both
    // entries of "plain".
    showStart();
    e.scenes().gotoScene("plain");
  });
  engine().runStartup("start");
  engine().scenes().gotoScene("plain");
  EXPECT_EQ(popups().page(), "start.html");
  EXPECT_EQ(closings(), 0u);

  engine().scenes().gotoScene("showsForApp");
  engine().scenes().gotoScene("plain");
  EXPECT_EQ(popups().page(), "disc.html");
  EXPECT_EQ(closings(), 1u) << "only by the app's popup taking its place";
}

// The colour at a point of a surface, as 0xRRGGBB.
std::uint32_t pixelAt(SDL_Surface* surface, int x, int y) {
  Uint8 r = 0, g = 0, b = 0;
  const auto* row = static_cast<const Uint8*>(surface->pixels) + y * surface->pitch;
  SDL_GetRGB(*reinterpret_cast<const Uint32*>(row + x * surface->format->BytesPerPixel), surface->format, &r, &g, &b);
  return std::uint32_t(r) << 16 | std::uint32_t(g) << 8 | b;
}

TEST_F(WebPopupTest, DrawsItsPageAboveTheGameWithOrWithoutABackground) {
  // A blue rectangle stands for the game, so blue at a point means that the popup painted nothing
  // there.
  auto underneath = engine().display().newRect(0, 0, 480, 320);
  underneath->fill = {0, 0, 255, 255};
  engine::OffscreenTarget target;
  engine::Renderer renderer(target.renderer());
  engine().setRenderer(&renderer);
  for (const bool background : {false, true}) {
    SCOPED_TRACE(background ? "with a background" : "without one");
    showStart(true, background);
    engine().runFrame();
    // The red square starts at page x 200, which is 210 on screen, and is 20 wide, so (220, 110)
    // is its middle. (245, 130) is still inside the popup, which ends at (250, 140), but on no
    // element.
    EXPECT_EQ(pixelAt(target.surface(), 220, 110), 0xFF0000u) << "the page's red square";
    EXPECT_EQ(pixelAt(target.surface(), 245, 130), background ? 0xFFFFFFu : 0x0000FFu) << "the page's empty part";
    EXPECT_EQ(pixelAt(target.surface(), 300, 130), 0x0000FFu) << "beside the popup";
  }
  popups().close();
  engine().runFrame();
  EXPECT_EQ(pixelAt(target.surface(), 220, 110), 0x0000FFu);
}

TEST_F(WebPopupTest, PaintsAtTheOutputsResolution) {
  // A window twice the content size: the disc's edge is painted pixel by
  // pixel, not blown up from a picture of half the size.
  SDL_Surface* surface = drawnAt(2, {.left = 0, .top = 0, .width = 40, .height = 40, .page = "disc.html"});
  // Counts the 2 x 2 blocks whose pixels differ. A picture painted at 40 x 40 and doubled by
  // repeating pixels would have one colour in each block and count zero.
  int blocksWithDetail = 0;
  for (int y = 0; y < 80; y += 2)
    for (int x = 0; x < 80; x += 2) {
      const std::uint32_t corner = pixelAt(surface, x, y);
      if (pixelAt(surface, x + 1, y) != corner || pixelAt(surface, x, y + 1) != corner ||
          pixelAt(surface, x + 1, y + 1) != corner)
        ++blocksWithDetail;
    }
  EXPECT_GT(blocksWithDetail, 20);
  EXPECT_EQ(pixelAt(surface, 40, 40), 0x000000u);
  // About 54 pixels from the disc's centre at (40, 40), beyond its radius of 40, so this shows the
  // white behind the disc.
  EXPECT_EQ(pixelAt(surface, 2, 2), 0xFFFFFFu);
  SDL_FreeSurface(surface);
}

// A picture of one colour.
void writePicture(const fs::path& file, int w, int h, Uint8 r, Uint8 g, Uint8 b) {
  SDL_Surface* picture = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, SDL_PIXELFORMAT_RGBA32);
  SDL_FillRect(picture, nullptr, SDL_MapRGBA(picture->format, r, g, b, 255));
  IMG_SavePNG(picture, file.c_str());
  SDL_FreeSurface(picture);
}

// The plain pictures are red and the twins green, so the colour tells which file was drawn. The
// samples are the middles of the two stacked 10 x 10 boxes: (5, 5) and (5, 15) at scale 1, (10,
// 10) and (10, 30) at scale 2.
TEST_F(WebPopupTest, PicturesUseTheirTwiceSizeTwinWhereTheOutputIsLarge) {
  writePicture(resources_.path() / "dot.png", 10, 10, 255, 0, 0);
  writePicture(resources_.path() / "dot@2x.png", 20, 20, 0, 255, 0);
  writePicture(resources_.path() / "odd.png", 10, 10, 255, 0, 0);
  writePicture(resources_.path() / "odd@2x.png", 15, 15, 0, 255, 0);  // not twice the size: never used
  write("pictures.html", R"(<html><body style="margin: 0">
    <div style="width: 10px; height: 10px; background: url(dot.png) no-repeat"></div>
    <div style="width: 10px; height: 10px; background: url(odd.png) no-repeat"></div></body></html>)");
  for (const float scale : {1.0f, 2.0f}) {
    SCOPED_TRACE(scale);
    SDL_Surface* surface = drawnAt(scale, {.left = 0, .top = 0, .width = 40, .height = 40, .page = "pictures.html"});
    EXPECT_EQ(pixelAt(surface, int(5 * scale), int(5 * scale)), scale > 1 ? 0x00FF00u : 0xFF0000u);
    EXPECT_EQ(pixelAt(surface, int(5 * scale), int(15 * scale)), 0xFF0000u);
    SDL_FreeSurface(surface);
  }
}

// ---- hostile pages

// A picture file that declares a size in its header and holds no pixel data:
// enough for a picture over every budget, which must never be decoded.
void writePictureHeader(const fs::path& file, std::uint32_t w, std::uint32_t h) {
  std::string png = "\x89PNG\r\n\x1a\n";
  // The length is given because the text holds zero bytes, at the first of which a plain C string
  // would end.
  png += std::string("\0\0\0\x0dIHDR", 8);
  for (const std::uint32_t side : {w, h})
    for (int shift = 24; shift >= 0; shift -= 8) png += char((side >> shift) & 0xFF);
  png += std::string("\x08\x06\0\0\0\0\0\0\0", 9);
  std::ofstream(file, std::ios::binary) << png;
}

// Callers pass opening tags without closing ones, so each repetition nests one level deeper.
std::string repeated(const std::string& text, int times) {
  std::string all;
  for (int i = 0; i < times; ++i) all += text;
  return all;
}

class HostilePageTest : public WebPopupTest {
 protected:
  HostilePageTest() {
    // Outside the resource folder: red everywhere, so a read of it would show.
    std::ofstream(outside_.path() / "secret.html") << "<html><body style=\"background: #ff0000\">secret</body></html>";
    std::ofstream(outside_.path() / "secret.css") << "body { background: #ff0000; }";
    writePicture(outside_.path() / "secret.png", 100, 40, 255, 0, 0);
    // Puts notes.html, notes.css and notes.png into the resource folder as symbolic links to the
    // outside files. Their names look local, and only following the link shows where they lead.
    for (const char* name : {"secret.html", "secret.css", "secret.png"})
      fs::create_symlink(outside_.path() / name, resources_.path() / (std::string("notes") + fs::path(name).extension().string()));
  }
  void showPage() { popups().show({.left = 0, .top = 0, .width = 100, .height = 40, .page = "page.html"}); }
  TempFolder outside_{"wendrill-outside"};
};

TEST_F(HostilePageTest, EachPageIsRefusedOrDrawnAndNothingOutsideTheFolderShows) {
  struct Case {
    std::string name;
    std::function<void()> setUp;  // writes page.html and what it needs
    std::string refusal;          // part of the reason; empty: the page is drawn
  };
  const auto page = [this](const std::string& head, const std::string& body) {
    write("page.html", "<html><head>" + head + "</head><body style=\"margin: 0\">" + body + "</body></html>");
  };
  const std::vector<Case> cases = {
      {"a style sheet and a picture through escaped dot segments and a link out",
       [&] { page(R"(<link rel="stylesheet" href="x/%2e%2e/notes.css">)", R"(<img src="x/%2E%2E/notes.png">)"); }, ""},
      {"a style sheet that imports itself",
       [&] {
         // The second import adds a query, which makes a different URL for the same file. Loading
         // has to come to an end and the page is still drawn.
         write("loop.css", "@import url(loop.css); @import url(loop.css?again);");
         page(R"(<link rel="stylesheet" href="loop.css">)", "x");
       },
       ""},
      {"a chain of style sheets over the limit",
       [&] {
         // Each sheet imports the next, 20 files in a row. The last one names s20.css, which is
         // not written.
         for (int i = 0; i < 20; ++i) write("s" + std::to_string(i) + ".css", "@import url(s" + std::to_string(i + 1) + ".css);");
         page(R"(<link rel="stylesheet" href="s0.css">)", "x");
       },
       "style sheets"},
      {"a root element shown as a table row", [&] { page("<style>html { display: table-row; }</style>", "x"); }, ""},
      {"a root element shown as a table cell",
       [&] { write("page.html", R"(<html style="display: table-cell"><body>x</body></html>)"); }, ""},
      {"a picture wider than Cairo draws",
       [&] {
         // Only 40,000 pixels in all, so the refusal has to come from the length of a side and not
         // from the pixel count.
         writePicture(resources_.path() / "wide.png", 40000, 1, 0, 0, 0);
         page("", R"(<img src="wide.png">)");
       },
       "a side"},
      {"one large picture under four names",
       [&] {
         // 64 million pixels by its header alone. The query strings give one file four URLs.
         writePictureHeader(resources_.path() / "big.png", 8000, 8000);
         page("", R"(<img src="big.png?1"><img src="big.png?2"><img src="big.png?3"><img src="big.png?4">)");
       },
       "pixels"},
      {"one picture within the budget under four names, decoded once",
       [&] {
         // 1.44 million pixels, or 5.76 million if each of the four names were counted as a
         // picture of its own.
         writePicture(resources_.path() / "big.png", 1200, 1200, 0, 255, 0);
         page("", R"(<img src="big.png?1"><img src="big.png?2"><img src="big.png?3"><img src="big.png?4">)");
       },
       ""},
      {"a picture that is a pipe",
       [&] {
         // Opening a pipe for reading normally waits for a writer, and there is none, so a loader
         // that simply opened it would hang the test. The page is drawn without the picture.
         ASSERT_EQ(::mkfifo((resources_.path() / "pipe.png").c_str(), 0600), 0);
         page("", R"(<img src="pipe.png">)");
       },
       ""},
      {"16 tables inside one another", [&] { page("", repeated("<table><tr><td>", 16) + "x"); }, "elements"},
      {"8000 divisions inside one another", [&] { page("", repeated("<div>", 8000)); }, "elements"},
      {"40 divisions inside one another", [&] { page("", repeated("<div>", 40)); }, "deep"},
      {"a page of 1 MiB of tables", [&] { page("", repeated("<table><tr><td>", 1 << 16)); }, "larger than"},
      {"a page that is a link out of the folder", [&] { fs::rename(resources_.path() / "notes.html", resources_.path() / "page.html"); },
       "inside the resource directory"},
      {"a page that is a pipe", [&] { ASSERT_EQ(::mkfifo((resources_.path() / "page.html").c_str(), 0600), 0); },
       "not a regular file"},
      {"a missing page", [] {}, "not a regular file"},
  };
  auto underneath = engine().display().newRect(0, 0, 480, 320);
  underneath->fill = {0, 0, 255, 255};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cases share these names. A leftover page.html would make mkfifo fail and would give the
    // "missing page" case a page, and writing to a leftover pipe would wait for a reader. Removing
    // a symbolic link leaves its target alone.
    for (const char* left : {"page.html", "wide.png", "big.png", "pipe.png"}) fs::remove(resources_.path() / left);
    c.setUp();
    engine().trace().clearKept();
    SDL_Surface* surface = drawnAt(1, {.left = 0, .top = 0, .width = 100, .height = 40, .page = "page.html"});
    const auto refused = events("popupRefused");
    if (c.refusal.empty()) {
      EXPECT_TRUE(refused.empty()) << (refused.empty() ? "" : refused[0].dump());
      EXPECT_NE(popups().content(), nullptr);
    } else {
      ASSERT_EQ(refused.size(), 1u);
      EXPECT_TRUE(std::string(refused[0]["url"]).ends_with("/page.html"));
      EXPECT_THAT(std::string(refused[0]["reason"]), ::testing::HasSubstr(c.refusal));
      EXPECT_EQ(popups().content(), nullptr);
      EXPECT_EQ(pixelAt(surface, 50, 20), 0x0000FFu) << "a refused page draws nothing";
    }
    // Two opposite corners and the middle of the popup. No case uses red in its own files, so red
    // could only come from the outside page, sheet or picture.
    for (const auto& [x, y] : {std::pair{2, 2}, std::pair{50, 20}, std::pair{98, 38}})
      EXPECT_NE(pixelAt(surface, x, y), 0xFF0000u) << "drawn from outside the folder at " << x << "," << y;
    SDL_FreeSurface(surface);
  }
}

TEST_F(HostilePageTest, ALinkOutOfTheFolderIsRefusedAndThePageStays) {
  // The link fills the whole popup. This popup has no listener to refuse the request, so the
  // refusal comes from the check on the file, and the version shows that the old page was kept.
  write("page.html", R"(<html><body style="margin: 0">
    <a href="../x/%2e%2e/notes.html" style="display: block; width: 100px; height: 40px">notes</a></body></html>)");
  showPage();
  const auto shown = popups().version();
  tap(50, 20);
  const auto refused = events("popupRefused");
  ASSERT_EQ(refused.size(), 1u);
  // The reported URL keeps %2e%2e as written: resolving the link neither decodes it nor treats it
  // as a step up.
  EXPECT_TRUE(std::string(refused[0]["url"]).ends_with("/x/%2e%2e/notes.html"));
  EXPECT_EQ(popups().version(), shown);
}

TEST_F(WebPopupTest, APopupWithoutAPageTakesNoTouchesAndDrawsNothing) {
  std::vector<engine::TouchPhase> game;
  engine().runtime().addTouchListener([&](engine::TouchEvent& event) {
    game.push_back(event.phase);
    return true;
  });
  popups().show({.left = 0, .top = 270, .width = 294, .height = 50, .page = "missing.html", .hasBackground = true});
  // The request is traced although the file is missing, because asking comes before reading.
  EXPECT_EQ(popupEventNames(), (std::vector<std::string>{"popupOpen", "popupRequest", "popupRefused"}));
  EXPECT_TRUE(popups().isOpen()) << "it closes as any other, with a popupClose";
  // The press is inside the popup's rectangle, which spans y 270 to 320, yet both phases must
  // reach the game's listener.
  engine().input().queue(engine::TouchEvent{engine::TouchPhase::began, 100, 300, 1});
  engine().runFrame();
  engine().input().queue(engine::TouchEvent{engine::TouchPhase::ended, 100, 300, 1});
  engine().runFrame();
  EXPECT_EQ(game, (std::vector<engine::TouchPhase>{engine::TouchPhase::began, engine::TouchPhase::ended}));
  // No page is named at all here. A new SDL surface is filled with zeros and this test adds
  // nothing to the display, so black means that the background was not painted.
  SDL_Surface* surface = drawnAt(1, {.left = 0, .top = 0, .width = 100, .height = 40, .hasBackground = true});
  EXPECT_EQ(pixelAt(surface, 50, 20), 0x000000u) << "no white background of an empty popup";
  SDL_FreeSurface(surface);
}

TEST(PageUrls, ResolveLinksAgainstTheirPage) {
  // A relative reference replaces the last segment, "admob", and "../" also drops "ads". A bare
  // fragment keeps the whole path. References with a scheme of their own ignore the base; their
  // dot segments are still folded, but the case of scheme and host is kept.
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"next.html", "file:///res/ads/next.html"},
      {"../ad.html", "file:///res/ad.html"},
      {"#top", "file:///res/ads/admob#top"},
      {"http://site.example/a/../b", "http://site.example/b"},
      {"HTTP://Site.example/", "HTTP://Site.example/"},
      {"https://site.example/", "https://site.example/"},
      {"wendrill:http://site.example/", "wendrill:http://site.example/"},
  };
  for (const auto& [reference, expected] : cases)
    EXPECT_EQ(engine::resolveUrl("file:///res/ads/admob", reference), expected) << reference;
  EXPECT_FALSE(engine::resolveUrl("file:///res/ads/admob", "http://bad host/"));
}

TEST(PageUrls, OnlyFilesInsideTheResourceDirectoryAreLocalPages) {
  TempFolder folder("wendrill-pages");
  // The root is one level below the temporary folder, which leaves room for secret.txt beside it:
  // outside the root, but one "../" away.
  const fs::path root = fs::weakly_canonical(folder.path()) / "resources";
  fs::create_directories(root / "ads");
  std::ofstream(root / "ads" / "admob") << "<html></html>";
  std::ofstream(folder.path() / "secret.txt") << "not a page";
  fs::create_symlink(folder.path() / "secret.txt", root / "link.html");
  const engine::PageFiles files(root, engine::Log("wendrill"));
  const std::string base = "file://" + root.string();

  EXPECT_EQ(files.urlOf("ads/admob"), base + "/ads/admob");
  EXPECT_EQ(files.read(base + "/ads/admob", engine::pageFileLimit).bytes, "<html></html>");
  // The fragment is dropped and plain dot segments are folded before the path is checked, so a
  // path that steps up and ends inside the root is accepted.
  EXPECT_EQ(files.localFile(base + "/ads/../ads/admob#top"), root / "ads" / "admob");
  EXPECT_EQ(files.localFile("file://localhost" + root.string() + "/ads/admob"), root / "ads" / "admob");
  // Some of these fail for other reasons than leaving the root. "/ads" is a directory, and
  // "/ads/%2E%2E/ads/admob" would name a page inside the root if its escaped dots were decoded and
  // followed. The last one has the right path but is not a file URL.
  for (const std::string& outside : {base + "/../secret.txt", base + "/ads%2F..%2F..%2Fsecret.txt",
                                     base + "/x/%2e%2e/link.html", base + "/ads/%2E%2E/ads/admob", base + "/ads",
                                     "file://otherhost" + root.string() + "/ads/admob", base + "/link.html",
                                     std::string("http://example.com") + root.string() + "/ads/admob"})
    EXPECT_FALSE(files.read(outside, engine::pageFileLimit)) << outside;
  EXPECT_TRUE(engine::PageFiles::isFileUrl("FILE:///x"));
  EXPECT_FALSE(engine::PageFiles::isFileUrl("https://x/"));
}

}  // namespace
