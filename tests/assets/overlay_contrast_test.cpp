// The overlays as a player reads them, from the pixels of headless
// screenshots: every text on the results screens' score and Best Score boxes,
// on each alert and on the leaderboard dashboard reaches a contrast of at
// least 4.5 : 1 against the panel around it, the panels are opaque (what
// moves beneath them does not show), and the boo message keeps clear of the
// banner. The floating score texts reach 3 : 1 against the sky.
#include "courses/course.h"
#include "engine/alert_painting.h"
#include "engine/offscreen_target.h"
#include "engine/picture_rows.h"
#include "engine/renderer.h"
#include "flight/score_effects.h"
#include "front_end/leaderboard_dashboard.h"
#include "classic/classic_fixture.h"
#include "level_scene/level_fixture.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

using Shot = engine::SurfacePtr;

// What the headless runner would save as a screenshot now, as RGBA bytes.
Shot screenshot(engine::Engine& engine) {
  engine::OffscreenTarget target;
  {
    engine::Renderer renderer(target.renderer());
    renderer.draw(engine);
  }
  return Shot(SDL_ConvertSurfaceFormat(target.surface(), SDL_PIXELFORMAT_RGBA32, 0));
}

engine::Color pixel(const Shot& shot, int x, int y) {
  const auto* p = static_cast<const Uint8*>(shot->pixels) + y * shot->pitch + x * 4;
  return {p[0], p[1], p[2], 255};
}

double luminance(engine::Color c) {
  const auto linear = [](Uint8 v) {
    const double s = v / 255.0;
    return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
  };
  return 0.2126 * linear(c.r) + 0.7152 * linear(c.g) + 0.0722 * linear(c.b);
}

double contrast(engine::Color a, engine::Color b) {
  const double la = luminance(a), lb = luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

struct TextOnPanel {
  std::string text;
  engine::Bounds box;  // content pixels
  engine::Color ink;   // the colour it is drawn in
};

// The panel around a text: the pixels of a ring 2 px outside its box.
std::vector<engine::Color> ringAround(const Shot& shot, const engine::Bounds& box) {
  std::vector<engine::Color> ring;
  const int left = int(std::floor(box.left)) - 2, top = int(std::floor(box.top)) - 2;
  const int right = int(std::ceil(box.right)) + 2, bottom = int(std::ceil(box.bottom)) + 2;
  for (int x = left; x <= right; ++x) ring.push_back(pixel(shot, x, top)), ring.push_back(pixel(shot, x, bottom));
  for (int y = top; y <= bottom; ++y) ring.push_back(pixel(shot, left, y)), ring.push_back(pixel(shot, right, y));
  return ring;
}

// A screenshot with the screen painted magenta beneath the panels: a
// full-screen magenta rectangle at `index` in `group` while it is taken.
Shot withMagentaBeneath(engine::Engine& engine, engine::Group& group, std::size_t index) {
  auto magenta = engine.display().newRect(0, 0, 480, 320);
  magenta->fill = {255, 0, 255, 255};
  group.insert(index, magenta);
  Shot shot = screenshot(engine);
  magenta->removeSelf();
  return shot;
}

// The contrast of a text's drawn ink against the darker and the lighter
// pixels of a ring 2 px outside its box, leaving out the odd pixel of a
// neighbouring line's letters that reaches into the ring.
double worstContrast(const Shot& shot, const TextOnPanel& t) {
  // The drawn pixel nearest to the text's ink: the ink as it is on screen.
  engine::Color drawn{};
  int nearest = 1 << 30;
  for (int y = int(t.box.top); y < int(std::ceil(t.box.bottom)); ++y)
    for (int x = int(t.box.left); x < int(std::ceil(t.box.right)); ++x) {
      const engine::Color c = pixel(shot, x, y);
      const int d = std::abs(c.r - t.ink.r) + std::abs(c.g - t.ink.g) + std::abs(c.b - t.ink.b);
      if (d < nearest) nearest = d, drawn = c;
    }
  EXPECT_LE(nearest, 12) << "the text is not drawn in its ink";
  std::vector<engine::Color> around = ringAround(shot, t.box);
  std::sort(around.begin(), around.end(), [](engine::Color a, engine::Color b) { return luminance(a) < luminance(b); });
  return std::min(contrast(drawn, around[around.size() / 10]), contrast(drawn, around[around.size() * 9 / 10]));
}

// Checks every text of `texts`: its contrast against the panel around it,
// and that the panel around it is the same with the screen beneath painted
// magenta.
void expectReadableOnOpaquePanels(const Shot& first, const Shot& later, const std::vector<TextOnPanel>& texts,
                                  const std::string& screen) {
  ASSERT_FALSE(texts.empty()) << screen;
  for (const TextOnPanel& t : texts) {
    SCOPED_TRACE(screen + ": \"" + t.text + "\"");
    const double worst = worstContrast(first, t);
    EXPECT_GE(worst, 4.5);
    const std::vector<engine::Color> ring = ringAround(first, t.box), ringLater = ringAround(later, t.box);
    int changed = 0;
    for (std::size_t i = 0; i < ring.size(); ++i)
      changed += std::abs(ring[i].r - ringLater[i].r) + std::abs(ring[i].g - ringLater[i].g) > 4;
    EXPECT_EQ(changed, 0) << "the scene shows through the panel";
    std::printf("  %-12s %-50s %5.1f : 1\n", screen.c_str(), ("\"" + t.text + "\"").c_str(), worst);
  }
}

// The visible, non-empty texts of a group and the groups inside it.
void collectTexts(const engine::Group& group, std::vector<TextOnPanel>& texts) {
  for (const engine::ObjectPtr& child : group.children()) {
    if (!child->isVisible) continue;
    if (auto* inner = dynamic_cast<const engine::Group*>(child.get())) collectTexts(*inner, texts);
    else if (auto* text = dynamic_cast<const engine::Text*>(child.get()); text && !text->text().empty())
      texts.push_back({text->text(), text->stageBounds(), text->color});
  }
}

std::vector<TextOnPanel> textsIn(const engine::Group& group) {
  std::vector<TextOnPanel> texts;
  collectTexts(group, texts);
  return texts;
}

// The open alert's texts where the renderer draws them, in their inks.
std::vector<TextOnPanel> alertTexts(engine::Engine& e) {
  const engine::AlertLayout layout = e.alerts().layout(e.fonts());
  const auto centred = [&](const std::string& text, int size, engine::Point at, engine::Color ink) {
    const engine::Point extent = e.fonts().measure("Arial", size, text);
    return TextOnPanel{text, {at.x - extent.x / 2, at.y, at.x + extent.x / 2, at.y + extent.y}, ink};
  };
  std::vector<TextOnPanel> texts{
      centred(e.alerts().title(), engine::Alerts::titleSize, layout.titleAt, engine::AlertPainting::titleInk)};
  for (std::size_t i = 0; i < layout.messageLines.size(); ++i)
    texts.push_back(
        centred(layout.messageLines[i], engine::Alerts::messageSize, layout.lineAt[i], engine::AlertPainting::messageInk));
  for (std::size_t i = 0; i < layout.buttons.size(); ++i) {
    const engine::Bounds& b = layout.buttons[i];
    const engine::Point at{(b.left + b.right) / 2, (b.top + b.bottom) / 2 - engine::Alerts::buttonSize * 0.6};
    texts.push_back(centred(e.alerts().buttons()[i], engine::Alerts::buttonSize, at, engine::AlertPainting::buttonInk));
  }
  return texts;
}

// The open alert, drawn over everything.
void expectAlertReadable(GameHarness& h, const std::string& screen) {
  ASSERT_TRUE(h.engine().alerts().isOpen()) << screen;
  engine::Group& stage = *h.engine().display().stage();
  expectReadableOnOpaquePanels(screenshot(h.engine()), withMagentaBeneath(h.engine(), stage, stage.numChildren()),
                               alertTexts(h.engine()), screen);
}

bool inside(const engine::Bounds& inner, const engine::Bounds& outer) {
  return inner.left >= outer.left && inner.top >= outer.top && inner.right <= outer.right && inner.bottom <= outer.bottom;
}

// The results banners' boxes, as the art generator draws them (insides).
const engine::Bounds scoreBox{212, 104, 442, 223}, bestScoreBox{100, 226, 250, 250};

// Two segments: fruit at the bird's height, then the finish; or, for a lost
// run, a ring high above the bird, which it misses.
const courses::Course& shortCourse(bool missARing) {
  static const courses::Course finish{{1, 2, "878967", "879077", 30},
                                      {{}, {{"banana1.png", courses::banana, 560, 146}, {"finishLine.png", courses::finishLine, 700, -100}}}};
  static const courses::Course miss{{1, 2, "878967", "879077", 30},
                                    {{}, {{"ring25L.png", courses::ringBack, 540, -170}, {"ring25R.png", courses::ringFront, 565, -170}}}};
  return missARing ? miss : finish;
}

constexpr char booMessageText[] = "The crowd gave you too many boo's! Try Again...";

// The texts of a results screen on its boxes (all but the boo message, which
// lies over the sky), each inside one of them.
std::vector<TextOnPanel> resultTexts(const engine::Group& overlay) {
  std::vector<TextOnPanel> onBoxes;
  for (const TextOnPanel& t : textsIn(overlay)) {
    if (t.text == booMessageText) continue;
    EXPECT_TRUE(inside(t.box, scoreBox) || inside(t.box, bestScoreBox)) << "\"" << t.text << "\" leaves its box";
    onBoxes.push_back(t);
  }
  return onBoxes;
}

// The boxes are part of the banner, the second object of the results after the backdrop.
void expectResultsReadable(engine::Engine& engine, engine::Group& overlay, const std::string& screen) {
  expectReadableOnOpaquePanels(screenshot(engine), withMagentaBeneath(engine, overlay, 1), resultTexts(overlay), screen);
}

// No pixel of the banner's own lies next to a pixel that the boo message
// draws (its letters and their rim).
void expectBooMessageClearOfTheBanner(engine::Engine& engine, engine::Text& message) {
  const Shot with = screenshot(engine);
  message.isVisible = false;
  const Shot without = screenshot(engine);
  message.isVisible = true;
  Shot banner(SDL_ConvertSurfaceFormat(engine.images().surface("gameOver.png"), SDL_PIXELFORMAT_RGBA32, 0));
  const auto bannerAlpha = [&](int x, int y) { return static_cast<const Uint8*>(banner->pixels)[y * banner->pitch + x * 4 + 3]; };
  int letters = 0, touching = 0;
  for (int y = 0; y < 320; ++y)
    for (int x = 0; x < 480; ++x) {
      const engine::Color a = pixel(with, x, y), b = pixel(without, x, y);
      if (std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b) < 30) continue;
      ++letters;
      for (int dy = -1; dy <= 1; ++dy)
        for (int dx = -1; dx <= 1; ++dx)
          touching += bannerAlpha(std::clamp(x + dx, 0, 479), std::clamp(y + dy, 0, 319)) > 0;
    }
  EXPECT_GT(letters, 500);
  EXPECT_EQ(touching, 0) << "the boo message touches the banner";
}

class OverlayContrastTest : public LevelTest {
 protected:
  // Plays the short course to its results and lets the count-up and the
  // banner's fade-in end.
  void playToResults(game_core::GameMode mode, bool missARing) {
    enterLevel(mode, shortCourse(missARing));
    startPlay();
    ASSERT_TRUE(hoverUntil(160, [&] { return !h.events("results").empty(); }, 600));
    h.runFrames(75);
  }

  void expectResultsReadable(const std::string& screen) {
    ::expectResultsReadable(h.engine(), *state().layers.overlayGroup, screen);
  }
};

TEST_F(OverlayContrastTest, PointsResultsTheirHelpAlertAndTheDashboard) {
  playToResults(pointsMode, false);
  ASSERT_EQ(h.events("results").at(0)["won"], true);
  ASSERT_NE(h.findText("Rings : "), nullptr);
  expectResultsReadable("points, won");
  const engine::ObjectPtr help = h.findImage("questionMark.png");
  ASSERT_NE(help, nullptr);
  EXPECT_TRUE(inside(help->stageBounds(), scoreBox)) << "the help button leaves the score box";

  h.tap(410, 200);  // the help button
  expectAlertReadable(h, "help alert");
  h.chooseAlert(1);

  // The level's own game, with the dashboard that start-up installs for the real one.
  front_end::LeaderboardDashboard dashboardOfTheLevel(game());
  dashboardOfTheLevel.install();
  for (long long taps : {41, 38, 52}) game().leaderboard.submit("879077", taps, "");
  game().leaderboard.submit("878967", 1234, "");
  h.tap(320, 44);  // the leaderboard button
  engine::Group& stage = *h.engine().display().stage();
  auto* dashboard = dynamic_cast<const engine::Group*>(stage.child(stage.numChildren() - 1).get());
  ASSERT_NE(dashboard, nullptr);
  ASSERT_NE(h.findText("Leaderboards"), nullptr);
  expectReadableOnOpaquePanels(screenshot(h.engine()), withMagentaBeneath(h.engine(), stage, stage.numChildren() - 1),
                               textsIn(*dashboard), "dashboard");
}

TEST_F(OverlayContrastTest, TapsResultsWon) {
  playToResults(tapsMode, false);
  ASSERT_NE(h.findText("(lower is better)"), nullptr);
  expectResultsReadable("taps, won");
}

TEST_F(OverlayContrastTest, TheBooMessageKeepsClearOfTheBanner) {
  playToResults(tapsMode, true);
  const auto results = h.events("results").at(0);
  ASSERT_EQ(results["won"], false);
  ASSERT_EQ(results["booCount"], 8);
  expectResultsReadable("taps, lost");
  const auto message = h.findText(booMessageText);
  ASSERT_NE(message, nullptr);
  expectBooMessageClearOfTheBanner(h.engine(), *message);
}

class ClassicOverlayContrastTest : public ClassicTest {};

TEST_F(ClassicOverlayContrastTest, ClassicResultsLostByBoos) {
  enterClassic();
  startPlay();
  // Below every ring's lower edge and above the ground: eight missed rings.
  ASSERT_TRUE(hoverUntil(440, [&] { return !h.events("results").empty(); }, 1200));
  ASSERT_EQ(h.events("results").at(0)["booCount"], 8);
  h.runFrames(75);
  ::expectResultsReadable(h.engine(), *state().layers.overlayGroup, "classic");
  const auto message = h.findText(booMessageText);
  ASSERT_NE(message, nullptr);
  expectBooMessageClearOfTheBanner(h.engine(), *message);
}

TEST(OverlayContrast, TheRatingPromptAndTheCredits) {
  GameHarness menu;
  menu.writeSetting("timesPlayed.txt", "6");
  menu.start("main", "mainmenu");
  menu.runFrames(5);
  expectAlertReadable(menu, "rating");

  GameHarness instructions;
  instructions.start("main", "instructions");
  instructions.runFrames(3);
  instructions.tap(410, 160);  // Credits
  expectAlertReadable(instructions, "credits");
}

// Over the level's sky, high and low: the open sky, the clouds and the hills.
TEST(ScoreTextContrast, FloatingScoreTextsStandOutFromTheSky) {
  GameHarness h;
  engine::Engine& e = h.engine();
  e.display().newImage("sky2.png", 0, 0);
  std::vector<TextOnPanel> texts;
  for (const double top : {30.0, 110.0, 190.0, 270.0})
    for (const double left : {20.0, 130.0, 240.0, 350.0}) {
      const auto text = std::dynamic_pointer_cast<engine::Text>(flight::floatScoreText(e, 100, left, top, 18, {0, 0}));
      texts.push_back({text->text(), text->stageBounds(), text->color});
    }
  const Shot shot = screenshot(e);
  for (const TextOnPanel& t : texts)
    EXPECT_GE(worstContrast(shot, t), 3.0) << "\"" << t.text << "\" at (" << t.box.left << ", " << t.box.top << ")";
}

}  // namespace
