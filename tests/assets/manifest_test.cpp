// The asset manifest and its contracts: every file of assets/manifest.txt is
// built, opens and meets its contract; the layouts of the screens fit the
// 480 x 320 screen with these images; every file name in the game code is in
// the manifest.
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <map>
#include <regex>
#include <set>
#include <sstream>
#include <string>
#include <vector>

#include "engine/double_size_name.h"
#include "tools/common/manifest.h"

namespace fs = std::filesystem;
using wendrill_tools::ManifestEntry;

namespace {

const fs::path kSource = WENDRILL_SOURCE_DIR;
const fs::path kResources = WENDRILL_TEST_RESOURCE_DIR;

// Takes the first line of the config that starts with the key, after optional blanks, and returns
// the unbroken run of characters behind the equals sign. A commented-out line does not match,
// because only blanks may precede the key. A missing file or key gives an empty string.
std::string houseAdDomain() {
  std::ifstream in(kSource / "config" / "wendrill.conf");
  std::string line;
  std::regex re(R"(^\s*house_ad_domain\s*=\s*(\S+))");
  std::smatch m;
  while (std::getline(in, line))
    if (std::regex_search(line, m, re)) return m[1];
  return {};
}

// Reads the manifest and puts the configured domain into the names that carry the placeholder, so
// the names equal the paths below the resource folder. The placeholder is 17 characters long, the
// count that replace() removes; changing its spelling means changing that number too.
std::vector<ManifestEntry> manifest() {
  auto entries = wendrill_tools::readManifest((kSource / "assets" / "manifest.txt").string());
  const std::string domain = houseAdDomain();
  for (auto& e : entries) {
    auto pos = e.name.find("@HOUSE_AD_DOMAIN@");
    if (pos != std::string::npos) e.name.replace(pos, 17, domain);
  }
  return entries;
}

// Parsed on first use and then shared read-only by the tests, so the manifest is read once per
// process.
const std::vector<ManifestEntry>& entries() {
  static const std::vector<ManifestEntry> e = manifest();
  return e;
}

// For lookups by name only: the set merges repeated names, so the check for duplicates walks
// entries() instead.
std::set<std::string> manifestNames() {
  std::set<std::string> s;
  for (auto& e : entries()) s.insert(e.name);
  return s;
}

// Starts SDL with no subsystem: decoding images and reading WAV files need neither a window nor an
// audio device. Its users hold it in a function-local static, so each place runs it once.
struct SdlInit {
  SdlInit() { SDL_Init(0); }
};

// Owns one decoded image and frees it in the destructor, so pass it by reference or pointer rather
// than by copy. After a failed load s is null and the size reads 0 x 0; the pixel methods need a
// loaded image, so check s before calling them.
struct Surface {
  SDL_Surface* s = nullptr;
  explicit Surface(const std::string& name) {
    static SdlInit init;
    s = IMG_Load((kResources / name).string().c_str());
  }
  ~Surface() {
    if (s) SDL_FreeSurface(s);
  }
  int w() const { return s ? s->w : 0; }
  int h() const { return s ? s->h : 0; }
  // Number of pixels with alpha above 32 inside a rectangle.
  int opaquePixels(int x0, int y0, int w, int h) const {
    // RGBA32 fixes the byte order as R, G, B, A on every platform, so byte 3 is alpha whatever
    // format the file has. The rectangle is not clipped and must lie inside the image.
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    int n = 0;
    for (int y = y0; y < y0 + h; ++y)
      for (int x = x0; x < x0 + w; ++x) {
        // Rows are pitch bytes apart, which can be more than width times 4.
        const Uint8* p = static_cast<const Uint8*>(c->pixels) + y * c->pitch + x * 4;
        if (p[3] > 32) ++n;
      }
    SDL_FreeSurface(c);
    return n;
  }
  // How much the colour changes from column a to column b, summed over every row.
  long columnStep(int a, int b) const {
    SDL_Surface* c = SDL_ConvertSurfaceFormat(s, SDL_PIXELFORMAT_RGBA32, 0);
    long sum = 0;
    for (int y = 0; y < c->h; ++y) {
      const Uint8* row = static_cast<const Uint8*>(c->pixels) + y * c->pitch;
      // Only the three colour channels count, not alpha. The bytes are promoted to int before the
      // subtraction, so a fall in value gives a negative number for abs rather than wrapping.
      for (int channel = 0; channel < 3; ++channel) sum += std::abs(row[a * 4 + channel] - row[b * 4 + channel]);
    }
    SDL_FreeSurface(c);
    return sum;
  }
};

struct Size {
  int w = 0, h = 0;
};
// An image that fails to load gives 0 x 0, which then fails the comparisons with a fixed size.
Size sizeOf(const std::string& name) {
  Surface s(name);
  return {s.w(), s.h()};
}

// Edges in screen pixels, with y growing downwards; x1 and y1 are the left and top edge plus the
// size. The text in what names the box in failure messages.
struct Box {
  std::string what;
  double x0, y0, x1, y1;
};
// The box of an image placed by its centre, at a scale.
Box centred(const std::string& name, double cx, double cy, double scale = 1.0) {
  // An image 100 px wide centred at x 158 spans 108 to 208; at scale 0.7 it would span 123 to 193.
  Size s = sizeOf(name);
  return {name, cx - s.w * scale / 2, cy - s.h * scale / 2, cx + s.w * scale / 2,
          cy + s.h * scale / 2};
}
// The comparisons are strict, so boxes that merely share an edge do not overlap: 0 to 10 and 10 to
// 20 pass.
bool overlaps(const Box& a, const Box& b) {
  return a.x0 < b.x1 && b.x0 < a.x1 && a.y0 < b.y1 && b.y0 < a.y1;
}
// Shared edges count as inside, so a picture that fills the whole screen fits it.
bool inside(const Box& inner, const Box& outer) {
  return inner.x0 >= outer.x0 && inner.y0 >= outer.y0 && inner.x1 <= outer.x1 &&
         inner.y1 <= outer.y1;
}
const Box kScreen{"screen", 0, 0, 480, 320};

// Checks each box against the screen and, if given, the panel, and each pair of boxes once. Pass
// the panel separately and not among the boxes, where it would overlap everything that lies on it.
void expectLayout(const std::vector<Box>& boxes, const Box* panel = nullptr) {
  for (size_t i = 0; i < boxes.size(); ++i) {
    EXPECT_TRUE(inside(boxes[i], kScreen)) << boxes[i].what << " leaves the screen";
    if (panel) {
      EXPECT_TRUE(inside(boxes[i], *panel)) << boxes[i].what << " leaves " << panel->what;
    }
    for (size_t j = i + 1; j < boxes.size(); ++j)
      EXPECT_FALSE(overlaps(boxes[i], boxes[j])) << boxes[i].what << " overlaps " << boxes[j].what;
  }
}

}  // namespace

TEST(AssetManifest, ParsesWithUniqueNames) {
  ASSERT_FALSE(entries().empty());
  std::set<std::string> seen;
  for (auto& e : entries()) {
    // insert() reports false in second when the name is already in the set.
    EXPECT_TRUE(seen.insert(e.name).second) << "listed twice: " << e.name;
    if (e.kind == "image") {
      EXPECT_GT(e.width, 0) << e.name;
      EXPECT_GT(e.height, 0) << e.name;
    }
    if (e.kind == "sound") {
      EXPECT_EQ(e.rate, 22050) << e.name;
    }
  }
  // The domain completes entry names and page links, so the configuration has to supply one.
  EXPECT_FALSE(houseAdDomain().empty());
}

TEST(AssetManifest, EveryImageOpensAtItsSize) {
  for (auto& e : entries()) {
    if (e.kind != "image") continue;
    SCOPED_TRACE(e.name);
    // The ASSERT checks end the whole test at the first file that is missing or unreadable, since
    // the checks after them use its pixels. The EXPECT checks go on to the next property.
    ASSERT_TRUE(fs::exists(kResources / e.name)) << "missing";
    Surface s(e.name);
    ASSERT_NE(s.s, nullptr) << "IMG_Load fails: " << IMG_GetError();
    EXPECT_EQ(s.w(), e.width);
    EXPECT_EQ(s.h(), e.height);
    // At least a twentieth of the picture must be visible: more than 7680 pixels for one of 480 x
    // 320.
    EXPECT_GT(s.opaquePixels(0, 0, s.w(), s.h()), s.w() * s.h() / 20) << "nearly empty";
    // The twin's name comes from the engine's own helper, so the test looks for the file under the
    // name the engine derives.
    Surface twin(engine::doubleSizeName(e.name));
    ASSERT_NE(twin.s, nullptr) << "no twice-size twin";
    EXPECT_EQ(twin.w(), 2 * e.width) << "twin";
    EXPECT_EQ(twin.h(), 2 * e.height) << "twin";
    if (e.hasTag("fullscreen")) {
      EXPECT_EQ(s.w(), 480);
      EXPECT_EQ(s.h(), 320);
    }
    if (e.hasTag("finish")) {
      EXPECT_GE(s.h(), 440);
    }
    if (e.hasTag("tiles")) {
      // Into, across and out of the join the picture changes no more than
      // between two of its own middle columns.
      for (const Surface* picture : {&s, &twin}) {
        // The join is judged by three column pairs: the last two columns, the last against the
        // first, and the first two. The step between the two middle columns is the yardstick. The
        // extra 3 per row allows one level of difference per colour channel, so a picture that is
        // flat in the middle, with a yardstick of 0, still has some tolerance.
        const int w = picture->w();
        const long inner = picture->columnStep(w / 2 - 1, w / 2);
        for (const auto& [a, b] : {std::pair{w - 2, w - 1}, {w - 1, 0}, {0, 1}})
          EXPECT_LE(picture->columnStep(a, b), 2 * inner + 3 * picture->h())
              << "the " << w << " px wide copy shows a seam between columns " << a << " and " << b;
      }
    }
    for (auto& t : e.tags) {
      int fw, fh, n;
      // Frames lie side by side in one row: a tag frames=60x44x6 asks for a sheet of 360 x 44.
      // Tags of another form do not yield three numbers and are skipped.
      if (std::sscanf(t.c_str(), "frames=%dx%dx%d", &fw, &fh, &n) == 3) {
        EXPECT_EQ(s.w(), fw * n);
        EXPECT_EQ(s.h(), fh);
        for (int f = 0; f < n; ++f) {
          // Each frame needs more than a fifth of its area visible, 528 pixels for one of 60 x 44.
          // Messages count frames from 1.
          EXPECT_GT(s.opaquePixels(f * fw, 0, fw, fh), fw * fh / 5) << "frame " << f + 1 << " empty";
          // Row 0 and row fh - 1 of each frame must hold no pixel with alpha above 32.
          EXPECT_EQ(s.opaquePixels(f * fw, 0, fw, 1) + s.opaquePixels(f * fw, fh - 1, fw, 1), 0)
              << "frame " << f + 1 << " touches its top or bottom row";
        }
      }
      int ringSize;
      if (std::sscanf(t.c_str(), "ring=%d", &ringSize) == 1) {
        EXPECT_EQ(s.w(), ringSize);
        // Each height is 8.8 times the width, as in 25 x 8.8 = 220. The ASSERT below stops at an
        // unlisted width before at() could throw.
        const std::map<int, int> heights = {{25, 220}, {20, 176}, {15, 132}};
        ASSERT_TRUE(heights.count(ringSize));
        EXPECT_EQ(s.h(), heights.at(ringSize));
      }
    }
  }
}

// The sizes that the game's code relies on, stated here independently of the manifest's numbers.
TEST(AssetManifest, SizesTheGameReliesOn) {
  struct RingRow {
    const char* name;
    int w, h;
  };
  const RingRow rings[] = {
      {"ring25L.png", 25, 220},      {"ring25R.png", 25, 220},      {"ring25Lgreen.png", 25, 220},
      {"ring25Rgreen.png", 25, 220}, {"ring20L.png", 20, 176},      {"ring20R.png", 20, 176},
      {"ring20Lblue.png", 20, 176},  {"ring20Rblue.png", 20, 176},  {"ring15L.png", 15, 132},
      {"ring15R.png", 15, 132},
  };
  for (auto& r : rings) {
    Size s = sizeOf(r.name);
    EXPECT_EQ(s.w, r.w) << r.name;
    EXPECT_EQ(s.h, r.h) << r.name;
    // The gate is the ring's height less 30, which gives 190, 146 and 102 for the three ring
    // sizes.
    EXPECT_EQ(s.h - 30, r.h == 220 ? 190 : r.h == 176 ? 146 : 102) << r.name << ": gate height";
  }
  Size bird = sizeOf("tweetsheet4.png");
  EXPECT_EQ(bird.w, 360);
  EXPECT_EQ(bird.h, 44);
  EXPECT_GE(sizeOf("finishLine.png").h, 440);
  for (const char* n : {"loading.png", "mainmenu_jpg.png", "instructions_jpg.png", "sky2.png",
                        "sky.jpg", "gameWon.png", "gameOver.png"}) {
    Size s = sizeOf(n);
    EXPECT_EQ(s.w, 480) << n;
    EXPECT_EQ(s.h, 320) << n;
  }
  // Stars: inside the 22 px top bar, centred at (158, 11), between the label
  // "Crowd Rating:" (ends before x 105 at size 15) and the bonus text at x 230.
  for (int i = 0; i <= 5; ++i) {
    std::string n = std::to_string(i) + "stars.png";
    Box b = centred(n, 158, 11);
    EXPECT_GE(b.y0, 0) << n;
    EXPECT_LE(b.y1, 22) << n;
    EXPECT_GE(b.x0, 105) << n;
    EXPECT_LE(b.x1, 228) << n;
    // Here the stars stand 2 px further right at the same height, so only the right edge can come
    // too close; the other three limits hold from the check above.
    b = centred(n, 160, 11);  // classic scene
    EXPECT_LE(b.x1, 228) << n;
  }
  // Cannon ball: a circle body of radius 11.
  Size ball = sizeOf("cannonBall.png");
  // Radius 11 means a diameter of 22, with 2 px of tolerance either way.
  EXPECT_NEAR(ball.w, 22, 2);
  EXPECT_NEAR(ball.h, 22, 2);
  // Standing cannon: top y 274, its ball (top y 256, left x + 6) sits in the
  // muzzle; hanging cannon: top y -30, ball top y 38, left x + 7.
  Size up = sizeOf("cannon.png"), down = sizeOf("cannonDown.png");
  // Both sides are measured from the cannon's left edge. A ball 22 px wide has its centre at 6 +
  // 11 = 17, so the standing cannon must be 31 to 37 px wide; for the hanging one the centre is 18
  // and the width 33 to 39.
  EXPECT_NEAR(6 + ball.w / 2.0, up.w / 2.0, 1.5) << "ball centred on the standing cannon";
  EXPECT_NEAR(7 + ball.w / 2.0, down.w / 2.0, 1.5) << "ball centred on the hanging cannon";
  EXPECT_GE(274 + up.h, 320) << "standing cannon reaches the bottom of the screen";
  // Together with the next check this keeps the hanging cannon's lower edge between y 38 and 44,
  // so its image is 68 to 74 px high.
  EXPECT_GE(-30 + down.h, 38) << "hanging cannon reaches its ball";
  EXPECT_LE(-30 + down.h, 38 + 6) << "hanging cannon's ball shows below its muzzle";
  // The ball starts 18 px above the cannon's top, so it must be at least 18 px high to reach it.
  EXPECT_LE(274 - 256, ball.h) << "standing cannon's ball touches its muzzle";
  // The bird's ring: a medium gate (146) passes a bird body of radius 15
  // (classic: 19) with room; fruit fits inside the small gate.
  for (const char* f : {"banana1.png", "strawberry2.png", "apple.png", "cherries.png"}) {
    Size s = sizeOf(f);
    // The small gate is 102 high, so 40 leaves 62 px for the bird to pass with the fruit in it.
    EXPECT_LE(s.w, 40) << f;
    EXPECT_LE(s.h, 40) << f;
    EXPECT_GE(s.w, 16) << f;
  }
}

TEST(AssetLayout, MainMenu) {
  expectLayout({centred("menuFreeGamesB.png", 50, 22, 0.7), centred("menuPlay.png", 155, 172),
                centred("menuExit.png", 325, 232), centred("menuOptions.png", 325, 172),
                centred("menuInstructions.png", 155, 232)});
  // Each button has a partner image that must be equally wide, so the layout above holds for
  // either. Dropping the five characters of "B.png" turns menuPlayB.png into menuPlay.png; the
  // free-games button is the other way round, because the layout above uses its B image.
  for (const char* n : {"menuFreeGames.png", "menuPlayB.png", "menuExitB.png", "menuOptionsB.png",
                        "menuInstructionsB.png"}) {
    std::string rest = n;
    EXPECT_EQ(sizeOf(n).w, sizeOf(rest == "menuFreeGames.png" ? "menuFreeGamesB.png"
                                                                : rest.substr(0, rest.size() - 5) + ".png")
                               .w)
        << n;
  }
}

TEST(AssetLayout, OptionsOverlay) {
  Box panel = centred("optionMenu.png", 240, 160);
  panel.what = "optionMenu.png";
  EXPECT_TRUE(inside(panel, kScreen));
  // The two music images share one place and the three mode images another, so each of the six
  // combinations is laid out on its own; in one list the alternatives would overlap.
  for (const char* music : {"optionOn.png", "optionOff.png"})
    for (const char* mode : {"fruitCollector.png", "tapCounter.png", "classicMode.png"})
      expectLayout({centred(music, 300, 128), centred(mode, 305, 180),
                    centred("closebtn.png", 367, 85)},
                   &panel);
}

TEST(AssetLayout, LevelSelect) {
  Box panel = centred("levelmenubg2.png", 240, 162);
  panel.what = "levelmenubg2.png";
  EXPECT_TRUE(inside(panel, kScreen));
  std::vector<Box> boxes;
  for (int n = 1; n <= 12; ++n) {
    // Four columns 75 px apart and rows 72 px apart. The integer division must come before the
    // multiplication to give whole rows: button 6 has column 1 and row 1, at (203, 172), and
    // button 12 lies at (353, 244).
    double cx = 128 + 75 * ((n - 1) % 4), cy = 100 + 72 * ((n - 1) / 4);
    boxes.push_back(centred("level" + std::to_string(n) + "btn.png", cx, cy));
    // The highlighted image has to be as wide as the plain one whose box stands for both.
    EXPECT_EQ(sizeOf("level" + std::to_string(n) + "btn-over.png").w, boxes.back().x1 - boxes.back().x0);
  }
  Size locked = sizeOf("locked.png");
  // The lock is compared with the first level button, the box at index 0.
  EXPECT_EQ(locked.w, boxes[0].x1 - boxes[0].x0);
  EXPECT_EQ(locked.h, boxes[0].y1 - boxes[0].y0);
  boxes.push_back(centred("closebtn.png", 406, 45));
  expectLayout(boxes, &panel);
}

TEST(AssetLayout, InstructionsAndStartOverlay) {
  expectLayout({centred("btnBack.png", 70, 160), centred("btnCredits.png", 410, 160)});
  EXPECT_TRUE(inside(centred("seeVideo.png", 400, 245), kScreen));
  EXPECT_TRUE(inside(centred("seeVideo.png", 400, 280), kScreen));
  // The start overlay's tip lines run from (5, 205) and (40, 226) at size 18;
  // the video button must lie right of the second line and below the first.
  Box video = centred("seeVideo.png", 400, 245);
  // With its centre at (400, 245) the button can be at most 40 px high to start at y 225 or lower,
  // and at most 160 px wide to start at x 320 or further right.
  EXPECT_GE(video.y0, 205 + 20);
  EXPECT_GE(video.x0, 320);
}

TEST(AssetLayout, ResultsScreens) {
  // Course levels.
  std::vector<Box> course = {centred("leaderboardBtn.png", 320, 44),
                             centred("questionMark.png", 410, 200),
                             centred("btnNext2.png", 129, 93), centred("btnReplay.png", 129, 144),
                             centred("btnMenu.png", 129, 198), centred("gameModeTab.png", 320, 243)};
  // The score texts: from x 225 (size 16 and 32 lines) and the best score line at (106, 230).
  course.push_back({"score texts", 225, 110, 388, 216});
  // Texts have no image to measure, so their areas join the list as fixed boxes and the overlap
  // check keeps the buttons off them.
  course.push_back({"best score", 106, 230, 246, 248});
  expectLayout(course);
  // Equal width lets the laid-out btnNext2.png stand for this image as well.
  EXPECT_EQ(sizeOf("btnNextC.png").w, sizeOf("btnNext2.png").w);
  // Classic.
  expectLayout({centred("leaderboardBtn.png", 320, 44), centred("btnReplay.png", 129, 110),
                centred("btnMenu.png", 129, 185)});
}

TEST(AssetManifest, EverySoundOpensWithItsContract) {
  static SdlInit init;
  for (auto& e : entries()) {
    if (e.kind != "sound") continue;
    SCOPED_TRACE(e.name);
    ASSERT_TRUE(fs::exists(kResources / e.name)) << "missing";
    SDL_AudioSpec spec;
    Uint8* buf = nullptr;
    Uint32 len = 0;
    ASSERT_NE(SDL_LoadWAV((kResources / e.name).string().c_str(), &spec, &buf, &len), nullptr)
        << SDL_GetError();
    EXPECT_EQ(spec.freq, e.rate);
    EXPECT_EQ(spec.format, AUDIO_S16LSB);
    EXPECT_EQ(spec.channels, 1);
    const Sint16* s = reinterpret_cast<const Sint16*>(buf);
    size_t n = len / 2;
    double seconds = double(n) / spec.freq;
    EXPECT_GE(seconds, e.minSeconds);
    EXPECT_LE(seconds, e.maxSeconds);
    int peak = 0;
    for (size_t i = 0; i < n; ++i) peak = std::max(peak, std::abs(int(s[i])));
    EXPECT_LT(peak, 32767) << "clipped";
    if (e.hasTag("loop")) {
      // Seamless: the jump from the last sample to the first is no larger than
      // the ordinary steps around it.
      int seam = std::abs(int(s[n - 1]) - int(s[0]));
      int typical = 0;
      for (size_t i = 1; i < 64; ++i)
        typical = std::max({typical, std::abs(int(s[i]) - int(s[i - 1])),
                            std::abs(int(s[n - i]) - int(s[n - i - 1]))});
      EXPECT_LE(seam, std::max(typical * 2, 200)) << "loop clicks at the seam";
    }
    // Starting or stopping it makes no click: it starts and ends at zero, a
    // loop at its seam too.
    EXPECT_LE(std::abs(int(s[0])), 64) << "starts with a click";
    EXPECT_LE(std::abs(int(s[n - 1])), 64) << "ends with a click";
    SDL_FreeWAV(buf);
  }
  // The music loop: at least 60 seconds and a loop.
  for (auto& e : entries())
    if (e.name == "sand_and_sun_loop3.wav") {
      EXPECT_GE(e.minSeconds, 60);
      EXPECT_TRUE(e.hasTag("loop"));
      EXPECT_TRUE(e.hasTag("music"));
    }
}

TEST(AssetManifest, PagesAreLocal) {
  bool houseAd = false;
  for (auto& e : entries()) {
    if (e.kind != "page") continue;
    SCOPED_TRACE(e.name);
    std::ifstream in(kResources / e.name);
    ASSERT_TRUE(in) << "missing";
    std::stringstream ss;
    ss << in.rdbuf();
    std::string page = ss.str();
    EXPECT_NE(page.find("<html"), std::string::npos);
    // The placeholder must be filled in inside the page's text too, not only in its file name.
    EXPECT_EQ(page.find("@HOUSE_AD_DOMAIN@"), std::string::npos);
    // No remote resources: nothing loaded by src=, url(), @import or <link>.
    std::regex remote(R"((src\s*=\s*["']?\s*(https?:)?//)|(url\(\s*["']?\s*(https?:)?//)|(@import)|(<link[^>]*href\s*=\s*["']?\s*(https?:)?//))",
                      std::regex::icase);
    // The pattern also catches addresses that start with // and no scheme. A relative src passes,
    // and so does the href of an ordinary link, which loads nothing until it is followed; the
    // house ad below needs such a link.
    EXPECT_FALSE(std::regex_search(page, remote)) << "loads a remote resource";
    // The entry's name is a path: a folder called after the domain, holding a file admob without
    // an extension.
    if (e.name == houseAdDomain() + "/admob") {
      houseAd = true;
      EXPECT_NE(page.find("href=\"http://" + houseAdDomain()), std::string::npos)
          << "the house ad links to the house-ad site";
    }
  }
  EXPECT_TRUE(houseAd) << "the house-ad page " << houseAdDomain() << "/admob is in the manifest";
  EXPECT_TRUE(fs::exists(kResources / houseAdDomain() / "admob"));
  EXPECT_TRUE(fs::exists(kResources / "ad.html"));
}

// Every file name that the game code loads is in the manifest. A literal may
// also be a piece of a name that the code completes with a number ("btn.png"
// after "level" and the level number, "stars.png" after the rating digit), a
// printf or std::format pattern ("level%dbtn.png", "{}stars.png"), or a bare
// extension.
namespace {
// File-name literals of the game folders below `root` that the manifest lacks,
// as "path:line: literal".
std::vector<std::string> unknownFileNames(const fs::path& root, const std::set<std::string>& names) {
  // Matches a quoted string within one line. A backslash takes the next character with it, so an
  // escaped quote does not end the literal.
  std::regex literal(R"re("((?:[^"\\\n]|\\.)*)")re");
  std::regex fileName(R"(\.(png|jpg|wav|html)$)");
  std::vector<std::string> unknown;
  // The order of the folders is the order of the results, which the scratch-tree test relies on
  // for its first entry. A folder that does not exist is skipped, so a partial tree can be
  // scanned.
  for (const char* folder : {"front_end", "level_scene", "courses", "classic", "prototypes"}) {
    fs::path dir = root / folder;
    if (!fs::exists(dir)) continue;
    for (auto& f : fs::recursive_directory_iterator(dir)) {
      auto ext = f.path().extension().string();
      if (!f.is_regular_file() || (ext != ".h" && ext != ".cpp" && ext != ".hpp")) continue;
      std::ifstream in(f.path());
      std::string line;
      int lineNo = 0;
      while (std::getline(in, line)) {
        ++lineNo;
        // The scan works on plain lines, so quoted file names inside comments are checked as well.
        for (std::sregex_iterator it(line.begin(), line.end(), literal), end; it != end; ++it) {
          std::string lit = (*it)[1];
          if (!std::regex_search(lit, fileName)) continue;
          std::string base = lit;
          // The full literal is tried first because manifest names can contain a slash; only then
          // is the folder part dropped, turning resources/sky2.png into sky2.png.
          if (!names.count(base) && base.find('/') != std::string::npos)
            base = base.substr(base.rfind('/') + 1);
          if (names.count(base)) continue;
          if (base.front() == '.') continue;  // a bare extension
          bool ok = false;
          if (base.find('%') != std::string::npos || base.find('{') != std::string::npos) {
            // Turns the pattern into a regular expression. Escaping comes first, so that the .+
            // put in afterwards stays active; braces and percent signs are left alone for the next
            // two steps to find. "level%dbtn.png" becomes level.+btn\.png and then matches
            // level3btn.png.
            std::string re = std::regex_replace(base, std::regex(R"([.^$|()\[\]*+?\\])"), "\\$&");
            re = std::regex_replace(re, std::regex(R"(%[-0-9.]*(zu|lu|ld|d|i|u|s))"), ".+");
            re = std::regex_replace(re, std::regex(R"(\{[^}]*\})"), ".+");
            std::regex pat("^" + re + "$");
            for (auto& n : names) ok = ok || std::regex_match(n, pat);
          } else {
            // Without a placeholder, the literal must be the tail of a longer name with a digit
            // right before it. "btn.png" fits level3btn.png because of the 3, while "Play.png"
            // does not fit menuPlay.png, where a u precedes it.
            for (auto& n : names)
              if (n.size() > base.size() && n.compare(n.size() - base.size(), base.size(), base) == 0 &&
                  std::isdigit(static_cast<unsigned char>(n[n.size() - base.size() - 1])))
                ok = true;
          }
          if (!ok)
            unknown.push_back(fs::relative(f.path(), root).string() + ":" +
                              std::to_string(lineNo) + ": \"" + lit + "\"");
        }
      }
    }
  }
  return unknown;
}
}  // namespace

TEST(AssetManifest, GameCodeNamesAreInTheManifest) {
  std::vector<std::string> unknown = unknownFileNames(kSource, manifestNames());
  std::string list;
  // Lists every unknown name in the one failure message, so a single run shows them all.
  for (auto& u : unknown) list += "\n  " + u;
  EXPECT_TRUE(unknown.empty()) << "file names not in assets/manifest.txt:" << list;
}

// The scan itself, on a scratch tree.
TEST(AssetManifest, NameScanFindsUnknownNames) {
  fs::path root = fs::temp_directory_path() / "wendrill_asset_scan_test";
  // Clears what an interrupted earlier run may have left, which the scan would otherwise pick up.
  fs::remove_all(root);
  fs::create_directories(root / "front_end");
  fs::create_directories(root / "level_scene" / "sub");
  // The temporary stream closes at the end of the statement, so the file is complete before the
  // scan reads it. Of these names only "Play.png" is unknown; the others are whole names, a
  // numbered tail or patterns.
  std::ofstream(root / "front_end" / "menu.cpp")
      << "auto a = \"menuPlay.png\"; auto b = \"level\" + std::to_string(n) + \"btn.png\";\n"
      << "auto c = \"Play.png\";  // not a name\n"
      << "auto d = fmt(\"level%dbtn-over.png\", n); auto e = \"{}stars.png\";\n";
  // Covers a subfolder and a header. "boo3.wav" and "stars%d.png" are the unknown ones here: the
  // star images have their digit in front, so a pattern with the number at the end finds none.
  std::ofstream(root / "level_scene" / "sub" / "sounds.h")
      << "const char* s = \"click2.wav\"; const char* t = \".png\"; const char* u = \"boo3.wav\";\n"
      << "const char* v = \"ad.html\"; const char* w = \"resources/sky2.png\"; x = \"stars%d.png\";\n";
  // A text file is not scanned, so its unlisted name must not add a fourth result.
  std::ofstream(root / "front_end" / "notes.txt") << "\"ignored.png\"\n";
  std::vector<std::string> unknown = unknownFileNames(root, manifestNames());
  // Removed before the checks, so a failing check leaves no files behind.
  fs::remove_all(root);
  // Has to be an ASSERT, as the lines below index three entries.
  ASSERT_EQ(unknown.size(), 3u);
  EXPECT_NE(unknown[0].find("Play.png"), std::string::npos);
  // Joined into one string so that the last two names may come in either order.
  std::string all = unknown[0] + unknown[1] + unknown[2];
  EXPECT_NE(all.find("boo3.wav"), std::string::npos);
  EXPECT_NE(all.find("stars%d.png"), std::string::npos);
}
