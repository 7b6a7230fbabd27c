// Every image of the game, by file name. Sizes come from the manifest; the
// painters draw into a transparent surface of that size.
#include "images.h"

#include <cmath>
#include <cstdio>
#include <string>

#include "courses/courses.h"
#include "draw.h"

namespace art {
namespace {

constexpr double kPi = 3.14159265358979323846;

// The screen's rows that a cannon's picture covers, where the courses place
// cannons: a standing one from top y 274 down past the screen's bottom
// (y 320), a hanging one from top y -30 above the screen's top (y 0).
constexpr double kScreenH = 320;
constexpr double kStandingCannonTop = 274;
constexpr double kHangingCannonTop = -30;
// The part of the picture between its top row and the screen's last row: 320 - 274 = 46 pixels,
// whatever the picture's own height.
double shownOfStandingCannon() { return kScreenH - kStandingCannonTop; }
// The top 30 rows lie above the screen, so the rest is what shows: a picture 66 high has 66 - 30 =
// 36 visible rows. The height is a parameter because, unlike the standing cannon, the far end is
// cut by the picture and not by the screen.
double shownOfHangingCannon(double h) { return h + kHangingCannonTop; }
const Col kWhite = {1, 1, 1, 1};
const Col kCream = hex(0xFFF8E7);

// ------------------------------------------------------------ panels

void panel(cairo_t* cr, double x, double y, double w, double h, Col frame, Col inner,
           double r = 18) {
  // The shadow goes first so that the frame covers all but its lower edge. With y = 0 and h = 100
  // the frame spans rows 2 to 96 and the shadow rows 5 to 99, which leaves 3 rows of shadow
  // showing and keeps both inside the panel's box.
  roundRect(cr, x + 2, y + 5, w - 4, h - 6, r);
  set(cr, Col{0, 0, 0, 0.28});
  cairo_fill(cr);
  roundRect(cr, x + 2, y + 2, w - 4, h - 6, r);
  fillVertical(cr, y, y + h, lighter(frame, 0.2), darker(frame, 0.15));
  outline(cr, 2.5);
  // The inner field is inset so that an even 8 px of frame stays on each side: the frame runs from
  // y + 2 to y + h - 4, the field from y + 10 to y + h - 12. The radius shrinks with it, 18 to 11
  // by default, so r has to stay above 7.
  roundRect(cr, x + 10, y + 10, w - 20, h - 22, r - 7);
  fillVertical(cr, y + 10, y + h - 12, lighter(inner, 0.3), inner);
  outline(cr, 1.6, withAlpha(darker(frame, 0.4), 1));
}

// Draws the two tails first and the banner over them, so the body hides the tails' inner ends. The
// tails stick out 20 px past w on each side and hang 6 px lower, which a caller must allow for:
// centre 130 and width 190 give a body from x 35 to 225 but tails from x 15 to 245.
void ribbon(cairo_t* cr, double cx, double cy, double w, double h, Col c, const std::string& s,
            double size) {
  // A banner with folded ends.
  for (int side = -1; side <= 1; side += 2) {
    cairo_new_path(cr);
    // side mirrors one set of offsets: -1 builds the left tail, +1 the right. The tail starts 6 px
    // inside the body's edge, so no gap can open between them.
    double ex = cx + side * (w / 2 - 6);
    cairo_move_to(cr, ex, cy - h / 2 + 6);
    cairo_line_to(cr, ex + side * 26, cy - h / 2 + 6);
    // The outer edge is drawn in to 16 px halfway down while its corners stand at 26 px, which
    // cuts the swallowtail notch.
    cairo_line_to(cr, ex + side * 16, cy + 4);
    cairo_line_to(cr, ex + side * 26, cy + h / 2 + 6);
    cairo_line_to(cr, ex, cy + h / 2 + 6);
    cairo_close_path(cr);
    set(cr, darker(c, 0.3));
    cairo_fill_preserve(cr);
    outline(cr, 2);
  }
  roundRect(cr, cx - w / 2, cy - h / 2, w, h, 6);
  fillVertical(cr, cy - h / 2, cy + h / 2, lighter(c, 0.25), darker(c, 0.1));
  outline(cr, 2.2);
  // The words get the body's width less 8 px at each side as their limit; text shrinks a longer
  // string to that instead of letting it run over the edge.
  text(cr, s, cx, cy, size, kWhite, darker(c, 0.6), 2.2, Font::Title, w - 16);
}

// Works in two rounds: the first measures each letter's advance to find the word's full width, the
// second draws letter by letter from the left end of that width. Both need the same font and size,
// so useFont is called once before them, inside the save and restore pair that keeps the font from
// leaking to the caller.
void logoTitle(cairo_t* cr, double cx, double cy, double size) {
  // "Wendrill" with each letter in its own bright colour, bouncing slightly.
  const std::string word = "Wendrill";
  // Indexed by letter position, so it needs at least as many entries as the word has letters:
  // eight for eight.
  const Col cols[] = {hex(0xFF5252), hex(0xFF9800), hex(0xFFD600), hex(0x66DD33),
                      hex(0x29B6F6), hex(0x7C4DFF), hex(0xFF4081), hex(0xFF9800)};
  cairo_save(cr);
  useFont(cr, Font::Title, size);
  double total = 0;
  std::vector<double> adv;
  for (char ch : word) {
    char s[2] = {ch, 0};
    cairo_text_extents_t te;
    cairo_text_extents(cr, s, &te);
    // The extra 2 % of the size, 1 px a letter at size 50, is stored with the advance, so the
    // total used for centring and the steps taken while drawing agree.
    adv.push_back(te.x_advance + size * 0.02);
    total += adv.back();
  }
  double x = cx - total / 2;
  for (size_t i = 0; i < word.size(); ++i) {
    char s[2] = {word[i], 0};
    // Even letters go up and odd ones down by 5 % of the size: 2.5 px each way at size 50.
    double dy = (i % 2 == 0 ? -1 : 1) * size * 0.05;
    // Three passes lay a letter down from back to front: a translucent shadow moved by (2, 4), a
    // thick ink edge, then the coloured face. The edge's line is 0.16 of the size wide and centred
    // on the glyph's contour, so at size 50 about 4 px show outside the face, which covers the
    // inner half.
    for (int pass = 0; pass < 3; ++pass) {
      cairo_new_path(cr);
      // Cairo places text by its baseline, so the baseline goes 0.36 of the size below cy to bring
      // the letter's body roughly level with it.
      cairo_move_to(cr, x + (pass == 0 ? 2 : 0), cy + size * 0.36 + dy + (pass == 0 ? 4 : 0));
      cairo_text_path(cr, s);
      if (pass == 0) {
        set(cr, Col{0.1, 0.1, 0.3, 0.35});
        cairo_set_line_width(cr, size * 0.16);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke_preserve(cr);
        cairo_fill(cr);
      } else if (pass == 1) {
        set(cr, kInk);
        cairo_set_line_width(cr, size * 0.16);
        cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
        cairo_stroke(cr);
      } else {
        fillVertical(cr, cy - size * 0.4, cy + size * 0.4, lighter(cols[i], 0.35), cols[i]);
        // fillVertical keeps the path, so the glyph is dropped here before anything else adds to
        // it.
        cairo_new_path(cr);
      }
    }
    x += adv[i];
  }
  cairo_restore(cr);
}

// Fills everything below a wavy line and scatters flowers on it. The two sines add up to at most 6
// px, so the edge stays between top - 6 and top + 6; the gradient therefore starts at top - 6, and
// flower centres start at top + 8, below the deepest dip.
void grassStrip(cairo_t* cr, double w, double h, double top, uint64_t seed) {
  cairo_new_path(cr);
  cairo_move_to(cr, 0, h);
  // The outline is sampled at every fourth pixel. The last sample falls on the right edge only
  // when w is a multiple of 4, as with 480; otherwise the closing lines bridge the last few
  // pixels.
  for (int x = 0; x <= w; x += 4) {
    double yy = top + 4 * std::sin(x * 0.05) + 2 * std::sin(x * 0.13);
    cairo_line_to(cr, x, yy);
  }
  cairo_line_to(cr, w, h);
  cairo_close_path(cr);
  fillVertical(cr, top - 6, h, hex(0x7ED957), hex(0x3E9B2F));
  outline(cr, 1.6, darker(hex(0x3E9B2F), 0.3));
  // The seed decides where the flowers stand, and each flower takes its x and then its y from the
  // generator. Adding or reordering draws moves the flowers that follow.
  Rng rng(seed);
  for (int i = 0; i < 22; ++i) {
    double fx = rng.range(6, w - 6), fy = rng.range(top + 8, h - 4);
    // White, yellow and pink take turns, so 22 flowers come out as 8 white, 7 yellow and 7 pink.
    Col c = (i % 3 == 0) ? kWhite : (i % 3 == 1 ? hex(0xFFEB3B) : hex(0xFF80AB));
    cairo_new_path(cr);
    for (int p = 0; p < 5; ++p) {
      double a = p * 2 * kPi / 5;
      // Without a new sub-path cairo_arc would join each petal to the last one by a straight line.
      // The five circles then go down in a single fill.
      cairo_new_sub_path(cr);
      cairo_arc(cr, fx + 2.2 * std::cos(a), fy + 2.2 * std::sin(a), 1.7, 0, 2 * kPi);
    }
    set(cr, c);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_arc(cr, fx, fy, 1.2, 0, 2 * kPi);
    set(cr, hex(0xFF9800));
    cairo_fill(cr);
  }
}

// ------------------------------------------------------------ full-screen pictures

void paintLogo(cairo_t* cr, int w, int h) {
  cairo_rectangle(cr, 0, 0, w, h);
  // The inner circle sits 20 px above the outer one, so the white glow is brightest behind the
  // badge and not at the picture's middle. The blue tint is reached at 0.7 of the width from the
  // centre.
  cairo_pattern_t* p = cairo_pattern_create_radial(w / 2, h / 2 - 20, 20, w / 2, h / 2, w * 0.7);
  cairo_pattern_add_color_stop_rgb(p, 0, 1, 1, 1);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.86, 0.93, 1);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  // Emblem: a round badge with a stylised paper bird.
  double cx = w / 2.0, cy = 120;
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, 62, 0, 2 * kPi);
  fillVertical(cr, cy - 62, cy + 62, hex(0x7C4DFF), hex(0x3D1EA8));
  outline(cr, 4);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, 52, 0, 2 * kPi);
  set(cr, withAlpha(kWhite, 0.25));
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
  // Paper bird (folded triangles).
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 36, cy + 4);
  cairo_line_to(cr, cx + 38, cy - 26);
  cairo_line_to(cr, cx + 4, cy + 26);
  cairo_close_path(cr);
  fillVertical(cr, cy - 26, cy + 26, hex(0xFFF59D), hex(0xFFB300));
  outline(cr, 2.5);
  cairo_new_path(cr);
  // The second triangle shares its long upper edge with the first, and its third corner lies
  // inside it. Painted on top, it leaves only a yellow strip below and to the right, which reads
  // as the fold.
  cairo_move_to(cr, cx - 36, cy + 4);
  cairo_line_to(cr, cx + 38, cy - 26);
  cairo_line_to(cr, cx - 6, cy + 10);
  cairo_close_path(cr);
  set(cr, hex(0xFF7043));
  cairo_fill_preserve(cr);
  outline(cr, 2.5);
  cairo_new_path(cr);
  starPath(cr, cx - 30, cy - 30, 9, 4);
  set(cr, hex(0xFFEB3B));
  cairo_fill_preserve(cr);
  outline(cr, 1.5);
  text(cr, "PELLIVAR", cx, 222, 40, hex(0x4527A0), kWhite, 3, Font::Title);
  text(cr, "STUDIOS", cx, 260, 22, hex(0xFF7043), kWhite, 2.5, Font::Title);
}

void paintLoading(cairo_t* cr, int w, int h) {
  skyBackdrop(cr, w, h, 11, true, false);
  sun(cr, 70, 62, 28);
  logoTitle(cr, w / 2.0, 78, 50);
  // The bird flies through a ring.
  ring(cr, 236, 176, 22, 96, hex(0xFFB300), -1);
  bird(cr, 238, 176, 1.5, BirdPose::WingsUp);
  // The front half has to come after the bird, and the back half before it: that order is what
  // puts the bird inside the ring. The menu's ring at the left edge is built the same way.
  ring(cr, 236, 176, 22, 96, hex(0xFFB300), 1);
  roundRect(cr, 150, 242, 180, 40, 20);
  set(cr, Col{0.1, 0.2, 0.45, 0.55});
  cairo_fill(cr);
  text(cr, "Loading...", 240, 261, 24, kWhite, kInk, 2.5, Font::Title);
  for (int i = 0; i < 3; ++i) {
    cairo_new_path(cr);
    cairo_arc(cr, 222 + i * 18, 296, 5, 0, 2 * kPi);
    set(cr, i == 0 ? kSun : (i == 1 ? kOrange : kRed));
    cairo_fill_preserve(cr);
    outline(cr, 1.5);
  }
}

// Only the backdrop and the grass follow w and h. The rest stands at fixed positions laid out
// around x 240, so a picture of another size would need these numbers moved by hand.
void paintMainMenu(cairo_t* cr, int w, int h) {
  skyBackdrop(cr, w, h, 7, true, false);
  sun(cr, 430, 52, 26);
  grassStrip(cr, w, h, 270, 5);
  // Title plaque. The title's letters start below y 68, where the options
  // panel (y 65 to 255) begins to cover them.
  roundRect(cr, 124, 69, 232, 74, 26);
  set(cr, Col{1, 1, 1, 0.45});
  cairo_fill(cr);
  logoTitle(cr, 240, 98, 50);
  text(cr, "fly  \xC2\xB7  glide  \xC2\xB7  score", 240, 135, 13, hex(0x1E3A6E), kWhite, 2.0,
       Font::Title);
  // Scenery at the edges, clear of the buttons (x 80 to 400, y 148 to 256).
  ring(cr, 42, 200, 22, 110, hex(0x43C6F2), -1);
  bird(cr, 44, 200, 1.2, BirdPose::WingsDown, true);
  ring(cr, 42, 200, 22, 110, hex(0x43C6F2), 1);
  bird(cr, 440, 170, 1.05, BirdPose::WingsUp);
  cherries(cr, 412, 212, 26, 28);
  strawberry(cr, 446, 222, 22, 26);
  banana(cr, 24, 112, 32, 26);
  apple(cr, 408, 104, 24, 26);
  // Dotted flight trail of the right bird.
  for (int i = 0; i < 6; ++i) {
    cairo_new_path(cr);
    // The dots run leftwards from x 470 to 425 on a slight wave while their alpha falls from 0.9
    // to 0.3. The fade stays above zero for at most eight dots.
    cairo_arc(cr, 470 - i * 9.0, 196 - std::sin(i * 0.7) * 6 + i * 2, 1.8, 0, 2 * kPi);
    set(cr, withAlpha(kWhite, 0.9 - i * 0.12));
    cairo_fill(cr);
  }
  text(cr, "Pellivar Studios", 240, 304, 11, kWhite, darker(kGreen, 0.5), 1.6, Font::Title);
}

// Box, colour and heading of one card on the instructions screen. The title is a plain pointer
// that the card does not own, so it has to outlive the drawing; string literals do.
struct Card {
  double x, y, w, h;
  Col c;
  const char* title;
};

// Paints the empty card: shadow, cream body, coloured 16 px title bar and the heading in it.
// Contents are drawn afterwards by the caller and belong below y + 16, or they land on the bar.
void card(cairo_t* cr, const Card& k) {
  roundRect(cr, k.x + 1.5, k.y + 3, k.w, k.h, 10);
  set(cr, Col{0.05, 0.15, 0.35, 0.25});
  cairo_fill(cr);
  roundRect(cr, k.x, k.y, k.w, k.h, 10);
  set(cr, withAlpha(kCream, 0.96));
  cairo_fill_preserve(cr);
  outline(cr, 1.8, darker(k.c, 0.35));
  cairo_save(cr);
  // The clip joins a rounded rectangle with a plain one over its lower half, so the bar follows
  // the card's round corners at the top but meets the body in a straight line. cairo_clip uses up
  // the path, hence the new rectangle for the fill, and the restore lifts the clip again.
  roundRect(cr, k.x, k.y, k.w, 16, 10);
  cairo_rectangle(cr, k.x, k.y + 8, k.w, 8);
  cairo_clip(cr);
  cairo_rectangle(cr, k.x, k.y, k.w, 16);
  fillVertical(cr, k.y, k.y + 16, lighter(k.c, 0.2), k.c);
  cairo_restore(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, k.x, k.y + 16);
  cairo_line_to(cr, k.x + k.w, k.y + 16);
  outline(cr, 1.2, darker(k.c, 0.35));
  text(cr, k.title, k.x + k.w / 2, k.y + 8.5, 10.5, kWhite, darker(k.c, 0.55), 1.6, Font::Title,
       k.w - 8);
}

// Draws a shaft and a triangular head pointing at (x1, y1). The line width and the round cap set
// here stay set on cr after the return, as there is no save and restore.
void arrow(cairo_t* cr, double x0, double y0, double x1, double y1, Col c) {
  double a = std::atan2(y1 - y0, x1 - x0);
  cairo_new_path(cr);
  cairo_move_to(cr, x0, y0);
  // The shaft stops 4 px short of the tip; with its full width and round cap it would otherwise
  // poke out past the point of the head.
  cairo_line_to(cr, x1 - 4 * std::cos(a), y1 - 4 * std::sin(a));
  set(cr, c);
  cairo_set_line_width(cr, 3);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, x1, y1);
  // The head's back corners lie 8 px from the tip, each turned 0.5 radians, about 29 degrees, off
  // the shaft's direction.
  cairo_line_to(cr, x1 - 8 * std::cos(a - 0.5), y1 - 8 * std::sin(a - 0.5));
  cairo_line_to(cr, x1 - 8 * std::cos(a + 0.5), y1 - 8 * std::sin(a + 0.5));
  cairo_close_path(cr);
  cairo_fill(cr);
}

// Lays out seven cards in three rows, at y 32, 134 and 196, and fills each one after its card is
// drawn. The positions are fixed; text boxes take their x and width from the card, 6 px in from
// either side, but their y is written out, so moving a card downwards means moving its contents
// too.
void paintInstructions(cairo_t* cr, int w, int h) {
  skyBackdrop(cr, w, h, 23, false, false);
  const Col ink = hex(0x263238);
  text(cr, "How to Play", 240, 16, 21, hex(0xFFD600), kInk, 2.6, Font::Title);

  // Row 1: flying and rings.
  Card c1{6, 32, 152, 98, kGreen, "HOLD to fly up"};
  Card c2{164, 32, 152, 98, kBlue, "LET GO to glide"};
  Card c3{322, 32, 152, 98, kOrange, "Fly through RINGS"};
  for (auto* c : {&c1, &c2, &c3}) card(cr, *c);
  finger(cr, 30, 58, 20, true);
  bird(cr, 100, 70, 0.8, BirdPose::WingsDown);
  arrow(cr, 126, 76, 136, 52, kGreen);
  textBox(cr, "Hold a finger on the screen: the bird flaps and climbs.", c1.x + 6, 86, c1.w - 12,
          42, 10, 7.5, ink);
  cairo_new_path(cr);
  for (int i = 0; i < 7; ++i) {
    // The dots follow a parabola to suggest a glide that steepens: the drop grows with the square
    // of i, from y 48 at x 180 to y 64.2 at x 234, just before the bird at x 262.
    double x = 180 + i * 9.0, y = 48 + i * i * 0.45;
    cairo_new_sub_path(cr);
    cairo_arc(cr, x, y, 1.6, 0, 2 * kPi);
  }
  set(cr, withAlpha(kBlue, 0.8));
  cairo_fill(cr);
  bird(cr, 262, 68, 0.8, BirdPose::WingsOut);
  arrow(cr, 288, 64, 304, 76, withAlpha(kBlue, 0.8));
  textBox(cr, "Lift your finger: the bird glides down. Each release counts as one tap.", c2.x + 6,
          86, c2.w - 12, 42, 10, 7.5, ink);
  // The three ring sizes in the proportions of the rings in play.
  ring(cr, 352, 68, 25 * 0.2, 220 * 0.2, hex(0xFFB300), 0);
  // The centres move down as the rings shrink so that their lower ends stay nearly level above the
  // labels at y 95: 68 + 22 = 90, 71 + 17.6 = 88.6 and 74 + 13.2 = 87.2.
  ring(cr, 398, 71, 20 * 0.2, 176 * 0.2, hex(0xFFB300), 0);
  ring(cr, 440, 74, 15 * 0.2, 132 * 0.2, hex(0xFFB300), 0);
  text(cr, "+25", 352, 95, 9, hex(0xE65100), kWhite, 1.5);
  text(cr, "+50", 398, 95, 9, hex(0xE65100), kWhite, 1.5);
  text(cr, "+100", 440, 95, 9, hex(0xE65100), kWhite, 1.5);
  textBox(cr, "Smaller rings pay more. Never touch a ring's edge: that's a crash!", c3.x + 6, 99,
          c3.w - 12, 29, 9.5, 7.5, ink);

  // Row 2: fruit and boosts, between the Back (x 22 to 118) and Credits
  // (x 362 to 458) buttons that the scene puts at y 140 to 180.
  Card c4{126, 134, 228, 56, kPink, "FRUIT and SPEED BOOSTS"};
  card(cr, c4);
  banana(cr, 131, 152, 20, 17);
  strawberry(cr, 151, 152, 15, 18);
  apple(cr, 167, 152, 16, 18);
  cherries(cr, 183, 151, 17, 19);
  text(cr, "+10 to +25", 166, 179, 9, hex(0xC2185B), kWhite, 1.4, Font::Body);
  speedBoost(cr, 299, 151, 26, 19, 1);
  speedBoost(cr, 325, 167, 26, 19, 3);
  textBox(cr, "Eat fruit for points (Points mode). Boosts make you zoom ahead!", 206, 151, 92, 38,
          9, 7, ink);

  // Row 3: cannons, crowd, scoring.
  Card c5{6, 196, 136, 118, hex(0x607D8B), "Dodge CANNONS"};
  Card c6{148, 196, 160, 118, kPurple, "The CROWD rates you"};
  Card c7{314, 196, 160, 118, kTeal, "Two ways to SCORE"};
  for (auto* c : {&c5, &c6, &c7}) card(cr, *c);
  // The game's standing cannon and its ball at 0.8 times their size, as much
  // of them as the screen shows.
  cairo_save(cr);
  // After this shift and scale the numbers below are in the game's own pixels, with the cannon's
  // top left corner at the origin. The shift comes first so that it is counted in screen pixels
  // and not scaled.
  cairo_translate(cr, 18, 238);
  cairo_scale(cr, 0.8, 0.8);
  // The clip starts 30 above the cannon to leave room for the ball, which spans -18 to 4, and ends
  // at the 46 rows the game shows. On the card that end falls at 238 + 46 x 0.8 = 274.8, just
  // above the text that begins at y 276.
  cairo_rectangle(cr, 0, -30, 34, 30 + shownOfStandingCannon());
  cairo_clip(cr);
  cannon(cr, 0, 0, 34, 66, false, shownOfStandingCannon());
  cannonBall(cr, 17, -7, 11);
  cairo_restore(cr);
  arrow(cr, 46, 230, 58, 216, kRed);
  bird(cr, 92, 234, 0.75, BirdPose::WingsUp);
  textBox(cr, "From level 9 cannons fire balls. A hit ends the run.", c5.x + 6, 276, c5.w - 12,
          36, 9.5, 7.5, ink);
  starRow(cr, 170, 216, 76, 16, 3);
  text(cr, "BOO!", 280, 225, 13, hex(0xD32F2F), kWhite, 2.0);
  textBox(cr,
          "5 rings in a row: +1 star. Miss a ring: the crowd boos and you lose a star. Too many "
          "boos and the run is lost!",
          c6.x + 6, 236, c6.w - 12, 76, 9.5, 7.5, ink);
  textBox(cr,
          "POINTS: (rings + fruit x stars), fewer taps score higher.\nTAPS: finish with the "
          "fewest taps.\nCLASSIC: endless, stars x time.\nPick the mode in Options.",
          c7.x + 6, 214, c7.w - 12, 98, 9.5, 7, ink);
}

// A dark, opaque panel in the style of the menu's panels, for light texts.
void darkPanel(cairo_t* cr, double x, double y, double w, double h, double r) {
  // The shadow reaches 3 px below the given box, so whatever stands underneath needs that much
  // distance. The inner field is inset by 4 px, and its radius is 3 smaller to follow the frame's
  // curve.
  roundRect(cr, x + 1, y + 3, w, h, r);
  set(cr, Col{0, 0, 0, 0.3});
  cairo_fill(cr);
  roundRect(cr, x, y, w, h, r);
  fillVertical(cr, y, y + h, lighter(hex(0x29B6F6), 0.2), darker(hex(0x29B6F6), 0.15));
  outline(cr, 2);
  roundRect(cr, x + 4, y + 4, w - 8, h - 8, r - 3);
  fillVertical(cr, y + 4, y + h - 4, hex(0x1A2D6B), hex(0x101D4A));
  outline(cr, 1.2, darker(hex(0x29B6F6), 0.5));
}

// A dark, opaque pill for one line of light text; its shadow falls to the
// right only, so nothing of it reaches below the pill.
void darkPill(cairo_t* cr, double x, double y, double w, double h) {
  roundRect(cr, x + 2, y, w, h, h / 2);
  set(cr, Col{0, 0, 0, 0.3});
  cairo_fill(cr);
  // A radius of half the height turns both ends into half circles, which takes a w of at least h.
  roundRect(cr, x, y, w, h, h / 2);
  fillVertical(cr, y, y + h, hex(0x1A2D6B), hex(0x101D4A));
  outline(cr, 1.6);
}

// The picture is laid out in screen coordinates, which is why w and h go unused. won picks the
// ribbon's colour and words, adds stars and confetti, and swaps the sad bird for a cheering one;
// the score box and the pill are the same in both forms.
void paintBanner(cairo_t* cr, int w, int h, bool won) {
  (void)w;
  (void)h;
  // Title ribbon at the top left, above the Next button (y 71), clear of the
  // leaderboard button (x 260 to 380) and below the boo message (y 2 to 25).
  ribbon(cr, 130, 48, 190, 30, won ? kGreen : kRed, won ? "You Did It!" : "Game Over", 21);
  if (won) {
    for (int i = 0; i < 3; ++i) {
      cairo_new_path(cr);
      // The middle star is larger and 5 px higher than its neighbours. They stand only 8 px apart,
      // so each one overlaps the star painted before it.
      starPath(cr, 44 + i * 8.0, 28 - (i == 1 ? 5 : 0), i == 1 ? 8 : 6, 3);
      set(cr, kSun);
      cairo_fill_preserve(cr);
      outline(cr, 1.4);
    }
  }
  // The score box behind the score texts (x 225 to 390, y 110 to 216) and
  // the help button (x 390 to 430, y 180 to 220) inside its border, and the
  // Best Score pill behind the line at (106, 230), or (110, 230) in classic
  // mode, which ends above the classic boo message at y 250: opaque, so the
  // texts read whatever lies beneath.
  darkPanel(cr, 208, 100, 238, 127, 14);
  // Painted after the score box because the two overlap: the pill's right end, x 208 to 252,
  // covers the box's lower left edge from y 224.
  darkPill(cr, 96, 224, 156, 27);
  if (!won) {
    // A sad little bird at the bottom.
    bird(cr, 440, 300, 0.85, BirdPose::Folded, false, true);  // below the classic boo message
  } else {
    bird(cr, 430, 286, 0.9, BirdPose::WingsUp, true);
    Rng rng(99);
    for (int i = 0; i < 26; ++i) {
      double x = rng.range(200, 470), y = rng.range(264, 316);
      // Leaves the area round the bird at x 430 free. A skipped piece still uses up its turn of i
      // and two random numbers, while a drawn one takes a third for its angle, so fewer than 26
      // pieces may appear and moving this test would change the whole scatter.
      if (x > 400) continue;
      cairo_new_path(cr);
      cairo_save(cr);
      cairo_translate(cr, x, y);
      cairo_rotate(cr, rng.range(0, kPi));
      cairo_rectangle(cr, -3, -1.5, 6, 3);
      cairo_restore(cr);
      const Col cs[] = {kRed, kSun, kBlue, kGreen, kPink, kPurple};
      set(cr, cs[i % 6]);
      cairo_fill(cr);
    }
  }
}

// ------------------------------------------------------------ panels of the menu

void paintOptionMenu(cairo_t* cr, int w, int h) {
  panel(cr, 0, 0, w, h, hex(0x29B6F6), hex(0xE1F5FE));
  ribbon(cr, w / 2.0 - 12, 20, 116, 26, kOrange, "Options", 15);
  // Labels at the left of the buttons (music at y 63, mode at y 115 in panel coordinates).
  text(cr, "Music", 72, 63, 17, hex(0x01579B), kWhite, 2.0);
  text(cr, "Mode", 72, 115, 17, hex(0x01579B), kWhite, 2.0);
  // An outline width of 0 means no outline, so the white stroke colour passed here has no effect.
  text(cr, "tap to switch", 72, 131, 8.5, hex(0x0277BD), kWhite, 0, Font::Body);
  textBox(cr, "Points: rings + fruit x stars.  Taps: fewest taps wins.  Classic: endless.", 22,
          144, w - 44, 28, 9, 7, hex(0x01579B), Font::Body, true);
}

void paintLevelMenu(cairo_t* cr, int w, int h) {
  panel(cr, 0, 0, w, h, hex(0xFFB300), hex(0xFFF8E1));
  ribbon(cr, w / 2.0, 20, 150, 26, kPurple, "Select Level", 15);
  // Faint sockets behind the level slots (centres relative to the panel).
  for (int n = 0; n < courses::levelCount; ++n) {
    // The slots are given in screen coordinates, four to a row and 75 by 72 apart, then moved into
    // the panel, whose centre is taken to be at screen (240, 162). For n = 5, column 1 and row 1,
    // the slot is at screen (203, 172); in a panel of 400 x 260 that becomes (163, 140).
    double cx = 128 + 75 * (n % 4) - (240 - w / 2.0), cy = 100 + 72 * (n / 4) - (162 - h / 2.0);
    roundRect(cr, cx - 33, cy - 32, 66, 66, 14);
    set(cr, Col{0.6, 0.4, 0.0, 0.16});
    cairo_fill(cr);
  }
}

void paintDashboardPanel(cairo_t* cr, int w, int h) {
  // The options panel's frame round a light inside; a rule under the column
  // headers (screen y 67.5) and one under the rows (screen y 264).
  panel(cr, 0, 0, w, h, hex(0x29B6F6), hex(0xE1F5FE));
  // Panel coordinates are 8 less than the screen's here: 67.5 becomes 59.5 and 264 becomes 256. If
  // the panel is placed elsewhere, both have to change.
  for (double y : {59.5, 256.0}) {
    cairo_new_path(cr);
    cairo_move_to(cr, 16, y);
    cairo_line_to(cr, w - 16, y);
    outline(cr, 1.2, withAlpha(hex(0x0277BD), 0.6));
  }
}

// ------------------------------------------------------------ small images

// A round, glossy button's body (sunk when pressed); returns the centre's y.
double roundButton(cairo_t* cr, int w, int h, Col base, bool pressed, double outlineWidth) {
  // At rest the face sits half a pixel above the middle, and pressed one pixel below it. A 40 x 40
  // button has its face at y 19.5 or 21, a sink of 1.5 px, and callers place their symbol by the
  // returned value so that it moves along.
  double r = w / 2.0 - 1.5, cy = h / 2.0 + (pressed ? 1 : -0.5);
  if (!pressed) {
    // The darker disc under the face is the button's visible thickness and is left out when
    // pressed. This arc opens without cairo_new_path, so cr must come in with an empty path, or a
    // line from the old point would join it.
    cairo_arc(cr, w / 2.0, h / 2.0 + 1.5, r, 0, 2 * kPi);
    set(cr, darker(base, 0.5));
    cairo_fill(cr);
  }
  cairo_new_path(cr);
  cairo_arc(cr, w / 2.0, cy, r - 0.5, 0, 2 * kPi);
  fillVertical(cr, 0, h, pressed ? darker(base, 0.3) : lighter(base, 0.3), darker(base, pressed ? 0.35 : 0.1));
  outline(cr, outlineWidth);
  return cy;
}

// Strokes the current path as a button's symbol: white (pale yellow when
// pressed) on a dark edge.
void symbolStroke(cairo_t* cr, bool pressed) {
  // The same path is stroked twice: 5.5 px of ink, then 3 px of the light colour, which leaves a
  // dark edge of 1.25 px on either side. The first stroke must preserve the path; the second uses
  // it up.
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  set(cr, kInk);
  cairo_set_line_width(cr, 5.5);
  cairo_stroke_preserve(cr);
  set(cr, pressed ? hex(0xFFF3B0) : kWhite);
  cairo_set_line_width(cr, 3);
  cairo_stroke(cr);
}

void paintArrowButton(cairo_t* cr, int w, int h, bool forward, bool pressed) {
  // One chevron serves both directions: s flips its x offsets, +1 for forward and -1 for back. d
  // scales with the button, so a width of 40 gives arms about 7 px high each way from cy.
  const double cy = roundButton(cr, w, h, kBlue, pressed, 2), d = (w / 2.0 - 1.5) * 0.38, s = forward ? 1 : -1;
  cairo_new_path(cr);
  cairo_move_to(cr, w / 2.0 - s * d * 0.6, cy - d);
  cairo_line_to(cr, w / 2.0 + s * d * 0.8, cy);
  cairo_line_to(cr, w / 2.0 - s * d * 0.6, cy + d);
  symbolStroke(cr, pressed);
}

void paintLevelButton(cairo_t* cr, int w, int h, int n, bool pressed) {
  const Col rows[3] = {hex(0x4CAF50), hex(0x2196F3), hex(0xE040FB)};
  // One colour for each row of four levels: 1 to 4 give index 0, 5 to 8 index 1, 9 to 12 index 2.
  // n counts from 1 and must not exceed 12, the end of the table.
  Col base = rows[(n - 1) / 4];
  // The face is h - 5 high and moves from y 1.5 to y 3 when pressed. At h = 60 it covers 1.5 to
  // 56.5 at rest, over a dark base from 4.5 to 59.5, so 3 px of the base show as thickness;
  // pressed, the base is not drawn.
  double sink = 3, top = pressed ? sink : 1.5, bh = h - sink - 2;
  Col c = pressed ? darker(base, 0.25) : base;
  if (!pressed) {
    roundRect(cr, 1.5, 1.5 + sink, w - 3, bh, 12);
    set(cr, darker(base, 0.45));
    cairo_fill(cr);
  }
  roundRect(cr, 1.5, top, w - 3, bh, 12);
  fillVertical(cr, top, top + bh, lighter(c, pressed ? 0.05 : 0.3), darker(c, 0.05));
  outline(cr, 2.2);
  if (!pressed) {
    // The gloss covers the upper 40 % of the face and fades downwards. It has to come before the
    // number, which would otherwise be washed out by it.
    roundRect(cr, 5, top + 3, w - 10, bh * 0.4, 8);
    fillVertical(cr, top + 3, top + 3 + bh * 0.4, Col{1, 1, 1, 0.55}, Col{1, 1, 1, 0.1});
    cairo_new_path(cr);
  }
  // The number alone: the game keeps no earned stars for a level to show.
  text(cr, std::to_string(n), w / 2.0, top + bh / 2, 28, pressed ? hex(0xFFF3B0) : kWhite, darker(base, 0.6),
       2.4);
}

void paintLocked(cairo_t* cr, int w, int h, bool pressed) {
  // Same face, sink and base as paintLevelButton, so a locked slot lines up with the open ones
  // beside it; a change to one needs the same change to the other.
  double sink = 3, top = pressed ? sink : 1.5, bh = h - sink - 2;
  Col base = kGrey;
  if (!pressed) {
    roundRect(cr, 1.5, 1.5 + sink, w - 3, bh, 12);
    set(cr, darker(base, 0.45));
    cairo_fill(cr);
  }
  roundRect(cr, 1.5, top, w - 3, bh, 12);
  fillVertical(cr, top, top + bh, pressed ? darker(base, 0.2) : lighter(base, 0.2),
               darker(base, pressed ? 0.3 : 0.1));
  outline(cr, 2.2);
  // Padlock.
  double cx = w / 2.0, cy = top + bh / 2 + 4;
  cairo_new_path(cr);
  // With y growing downwards, the angles from pi to 2 pi run over the top, which gives the
  // shackle's bow. The right leg continues from the arc's end; the left one is a separate piece of
  // the same path.
  cairo_arc(cr, cx, cy - 8, 8, kPi, 2 * kPi);
  cairo_line_to(cr, cx + 8, cy - 4);
  cairo_move_to(cr, cx - 8, cy - 4);
  cairo_line_to(cr, cx - 8, cy - 8);
  cairo_set_line_width(cr, 7);
  set(cr, kInk);
  cairo_stroke_preserve(cr);
  cairo_set_line_width(cr, 3.5);
  set(cr, hex(0xCFD8DC));
  cairo_stroke(cr);
  // The lock's body comes after the shackle and starts at cy - 6, so it hides the leg ends, which
  // reach down to cy - 4.
  roundRect(cr, cx - 13, cy - 6, 26, 20, 4);
  fillVertical(cr, cy - 6, cy + 14, hex(0xFFD54F), hex(0xF57F17));
  outline(cr, 2);
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy + 2, 3, 0, 2 * kPi);
  set(cr, kInk);
  cairo_fill(cr);
  cairo_rectangle(cr, cx - 1.2, cy + 2, 2.4, 7);
  cairo_fill(cr);
}

void paintClose(cairo_t* cr, int w, int h, bool pressed) {
  const double cy = roundButton(cr, w, h, kRed, pressed, 2), d = (w / 2.0 - 1.5) * 0.42;
  cairo_new_path(cr);
  // Both bars of the cross go into one path, so symbolStroke lays all the ink before any of the
  // light colour and no dark seam crosses the middle.
  cairo_move_to(cr, w / 2.0 - d, cy - d);
  cairo_line_to(cr, w / 2.0 + d, cy + d);
  cairo_move_to(cr, w / 2.0 + d, cy - d);
  cairo_line_to(cr, w / 2.0 - d, cy + d);
  symbolStroke(cr, pressed);
}

void paintRoundIcon(cairo_t* cr, int w, int h, Col base, const std::string& s, bool pressed) {
  const double r = w / 2.0 - 1.5, cy = roundButton(cr, w, h, base, pressed, 2.2);
  if (!pressed) {
    cairo_new_path(cr);
    cairo_save(cr);
    // The highlight is a unit circle stretched by the scale into a flat ellipse in the upper part
    // of the face. The restore comes before the text, which would otherwise be stretched as well.
    cairo_translate(cr, w / 2.0, cy - r * 0.45);
    cairo_scale(cr, r * 0.7, r * 0.38);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    set(cr, Col{1, 1, 1, 0.4});
    cairo_fill(cr);
  }
  text(cr, s, w / 2.0, cy + 1, h * 0.6, pressed ? hex(0xFFF3B0) : kWhite, darker(base, 0.6), 2.2);
}

void paintBubble(cairo_t* cr, int w, int h) {
  double r = w / 2.0 - 1;
  cairo_arc(cr, w / 2.0, h / 2.0, r, 0, 2 * kPi);
  // The gradient begins at 0.3 of the radius and grows more opaque towards the rim, with alpha
  // 0.12, 0.3 and 0.75, so the middle stays nearly clear and what lies behind the bubble shows
  // through.
  cairo_pattern_t* p = cairo_pattern_create_radial(w / 2.0, h / 2.0, r * 0.3, w / 2.0, h / 2.0, r);
  cairo_pattern_add_color_stop_rgba(p, 0, 0.8, 0.95, 1, 0.12);
  cairo_pattern_add_color_stop_rgba(p, 0.8, 0.6, 0.85, 1, 0.3);
  cairo_pattern_add_color_stop_rgba(p, 1, 0.95, 0.7, 1, 0.75);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  set(cr, Col{1, 1, 1, 0.85});
  // Line widths follow the picture's size but have a floor, so the small bubble keeps a visible
  // rim: at w = 20 the quotient would be 0.71 and 1.0 is used.
  cairo_set_line_width(cr, std::max(1.0, w / 28.0));
  cairo_stroke(cr);
  cairo_new_path(cr);
  // These angles, 198 to 261 degrees, lie in the upper left because y grows downwards; the spot
  // drawn last sits opposite, at the lower right.
  cairo_arc(cr, w / 2.0, h / 2.0, r * 0.7, 1.1 * kPi, 1.45 * kPi);
  set(cr, Col{1, 1, 1, 0.9});
  cairo_set_line_width(cr, std::max(1.5, w / 14.0));
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_stroke(cr);
  cairo_new_path(cr);
  cairo_arc(cr, w * 0.68, h * 0.7, w / 18.0, 0, 2 * kPi);
  set(cr, Col{1, 1, 1, 0.7});
  cairo_fill(cr);
}

// The frame width is fixed at 72 whatever w is, so the sheet has to be 5 x 72 = 360 wide for every
// frame to fit. The order of the poses is part of the contract with whoever picks frames from the
// sheet.
void paintBirdSheet(cairo_t* cr, int w, int h) {
  (void)w;
  // Five 72 x 44 frames: 1 wings out (glide, flap start), 2 wings down with the
  // beak open (also the eating pose), 3 wings level on the way up, 4 wings up
  // (the top of the beat, also the dive), 5 wings folded, blinking (spare).
  const BirdPose poses[5] = {BirdPose::WingsOut, BirdPose::WingsDown, BirdPose::WingsMid,
                             BirdPose::WingsUp, BirdPose::Folded};
  // f counts from 0 while the frame numbers in the comments count from 1: the f == 3 below is
  // frame 4, f == 1 is frame 2 with its open beak, and f == 4 is the blinking frame 5.
  for (int f = 0; f < 5; ++f) {
    cairo_save(cr);
    // Each frame is clipped to its own cell, so no wing tip can spill into the neighbour and show
    // up as a stray mark there.
    cairo_rectangle(cr, f * 72, 0, 72, h);
    cairo_clip(cr);
    // Frame 4 (wings up) sits a little lower. At 0.92 the body matches the
    // bird's round body of radius 15, and every frame keeps its top and
    // bottom rows clear.
    double bob = f == 3 ? 3.0 : 0.0;
    bird(cr, f * 72 + 36, 22.5 + bob, 0.92, poses[f], f == 1, f == 4);
    cairo_restore(cr);
  }
}

void paintRingHalf(cairo_t* cr, int w, int h, Col c, bool front) {
  // The ring's axis lies on the picture's inner edge, at x = w for the back half and x = 0 for the
  // front one. Set side by side, the two pictures form a whole ring, and being separate they let
  // something be drawn between them.
  ring(cr, front ? 0 : w, h / 2.0, w, h, c, front ? 1 : -1);
}

void paintFinish(cairo_t* cr, int w, int h) {
  // Chequered column with a glowing rim; "FINISH" runs down a yellow panel
  // that comes on screen at screen y 110 to 250 (image y 210 to 350).
  const double sq = 12;
  cairo_rectangle(cr, 0, 0, w, h);
  set(cr, Col{1, 1, 1, 0.25});
  cairo_fill(cr);
  // Squares are laid until they pass the right and lower edges; the last ones may stick out and
  // the surface cuts them off. The sum of row and column decides the colour, so neighbours always
  // differ.
  for (int row = 0; row * sq < h; ++row)
    for (int col = 0; col * sq < w; ++col) {
      cairo_rectangle(cr, col * sq, row * sq, sq, sq);
      set(cr, (row + col) % 2 ? Col{0.1, 0.1, 0.12, 0.92} : Col{1, 1, 1, 0.95});
      cairo_fill(cr);
    }
  roundRect(cr, 3, 210, w - 6, 140, 8);
  fillVertical(cr, 210, 350, hex(0xFFEE58), hex(0xFFA000));
  outline(cr, 2);
  const char* letters[] = {"F", "I", "N", "I", "S", "H"};
  // The letters' centres run from y 224 to 224 + 5 x 22.5 = 336.5, which leaves about 14 px to
  // either end of the yellow panel.
  for (int i = 0; i < 6; ++i)
    text(cr, letters[i], w / 2.0, 224 + i * 22.5, 19, kRed, kWhite, 2.0);
  // Inset by half the line's width, so the full 1.5 px of the border stays inside the picture.
  cairo_rectangle(cr, 0.75, 0, w - 1.5, h);
  set(cr, kInk);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

// A jagged burst of `points` spikes round the centre, its spikes' length
// varied by `rng`.
void burstPath(cairo_t* cr, double cx, double cy, double rx, double ry, double inner, int points, double turn,
               Rng& rng) {
  // The path has two corners for each spike: even ones are tips at a random 0.82 to 1.0 of the
  // radius, odd ones the notches at the fixed share inner, which must be below 0.82 for spikes to
  // form. Eleven points give 22 corners, about 16.4 degrees apart. rx and ry are separate, so a
  // burst can be wider than it is high.
  cairo_new_path(cr);
  for (int i = 0; i < 2 * points; ++i) {
    const double a = turn + i * kPi / points;
    const double f = i % 2 ? inner : rng.range(0.82, 1.0);
    const double px = cx + std::cos(a) * rx * f, py = cy + std::sin(a) * ry * f;
    if (i == 0) cairo_move_to(cr, px, py);
    else cairo_line_to(cr, px, py);
  }
  cairo_close_path(cr);
}

void paintPoof(cairo_t* cr, int w, int h) {
  // A comic crash: a red burst round a yellow one round a white heart, each
  // outlined in ink so it reads on the bright sky, with the bird's feathers
  // flying off.
  Rng rng(42);
  // The three bursts draw from one generator in turn, one number for each spike, so changing the
  // number of spikes in an outer burst also reshapes those inside it.
  const double cx = w / 2.0, cy = h / 2.0;
  burstPath(cr, cx, cy, w / 2.0 - 2, h / 2.0 - 2, 0.66, 11, 0.1, rng);
  fillVertical(cr, 0, h, hex(0xFF7043), hex(0xD84315));
  outline(cr, 2.4, kInk);
  burstPath(cr, cx, cy, w / 2.0 - 12, h / 2.0 - 11, 0.62, 9, 0.4, rng);
  fillVertical(cr, 10, h - 10, hex(0xFFF59D), hex(0xFFC107));
  outline(cr, 1.8, kInk);
  burstPath(cr, cx, cy, w / 2.0 - 24, h / 2.0 - 22, 0.58, 7, 0.2, rng);
  set(cr, kWhite);
  cairo_fill_preserve(cr);
  outline(cr, 1.2, kInk);
  // Each entry holds a feather's x, y and angle in radians; the positions at the right and bottom
  // are measured from w and h, so the feathers stay near the corners.
  const double feathers[][3] = {{10, 12, -0.7}, {w - 11.0, 14, 0.6}, {12, h - 12.0, 0.5}, {w - 9.0, h - 14.0, -0.4}};
  for (const auto& f : feathers) {
    cairo_save(cr);
    cairo_translate(cr, f[0], f[1]);
    cairo_rotate(cr, f[2]);
    cairo_scale(cr, 5, 2.4);
    cairo_new_path(cr);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    // Cairo shapes the pen by the transform in force when it strokes. Restoring first keeps the
    // ellipse that was built but gives its outline an even width instead of one stretched 5 to
    // 2.4.
    cairo_restore(cr);
    set(cr, kSun);
    cairo_fill_preserve(cr);
    outline(cr, 1.2, kInk);
  }
}

void paintBalloon(cairo_t* cr, int w, int h) {
  // Painted from back to front: string, balloon, knot. The string begins at 2r + 1, just inside
  // the balloon's lower end at 2.05r + 1.5, so the balloon covers its start. For w = 40, r is
  // 18.5, the string starts at y 38 and the balloon ends at about 39.4.
  double cx = w / 2.0, r = w / 2.0 - 1.5;
  cairo_new_path(cr);
  cairo_move_to(cr, cx, 2 * r + 1);
  cairo_curve_to(cr, cx + 4, h - 10, cx - 4, h - 6, cx + 1, h - 1);
  outline(cr, 1.2);
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, cx, r + 1.5);
  cairo_scale(cr, 1.0, 1.05);
  cairo_arc(cr, 0, 0, r, 0, 2 * kPi);
  cairo_restore(cr);
  // The gradient's small inner circle is moved up and to the left of the balloon's middle, which
  // places the light spot there.
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - 7, r - 8, 2, cx, r, r + 4);
  cairo_pattern_add_color_stop_rgb(p, 0, 1, 0.7, 0.7);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.8, 0.05, 0.1);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  outline(cr, 1.8);
  cairo_new_path(cr);
  cairo_move_to(cr, cx - 3.5, 2 * r + 5);
  cairo_line_to(cr, cx + 3.5, 2 * r + 5);
  cairo_line_to(cr, cx, 2 * r + 1);
  cairo_close_path(cr);
  set(cr, hex(0xB71C1C));
  cairo_fill_preserve(cr);
  outline(cr, 1.2);
}

// The options' pills: the mode pill is as wide as the music pill (its
// picture's full width) and stands on the same axis, screen x 300, 5 px left
// of its own picture's centre (x 305); both keep clear of the panel's border.
constexpr double kOptionPillW = 90;
constexpr double kModePillShift = -5;

// Draws the pill, an icon and the label. icon selects cherries (0), a pressing finger (1) or a
// clock (2); another value leaves the icon out.
void paintModeButton(cairo_t* cr, int w, int h, const std::string& label, Col c, int icon) {
  cairo_save(cr);
  // Moves the origin to the pill's left edge, so the positions below count from the pill and not
  // from the picture: in a picture 120 wide the shift is 60 - 5 - 45 = 10.
  cairo_translate(cr, w / 2.0 + kModePillShift - kOptionPillW / 2, 0);
  button(cr, kOptionPillW, h, c, "", false);
  double cy = 1.5 + (h - 5) / 2.0;
  if (icon == 0) cherries(cr, 8, cy - 11, 18, 20);
  if (icon == 1) finger(cr, 16, cy - 6, 14, true);  // its waves stay inside the button
  if (icon == 2) {
    cairo_new_path(cr);
    cairo_arc(cr, 18, cy, 9, 0, 2 * kPi);
    set(cr, kWhite);
    cairo_fill_preserve(cr);
    outline(cr, 1.8);
    cairo_new_path(cr);
    cairo_move_to(cr, 18, cy);
    cairo_line_to(cr, 18, cy - 6);
    cairo_move_to(cr, 18, cy);
    cairo_line_to(cr, 23, cy + 2);
    outline(cr, 1.8);
  }
  // The label is centred 13 px right of the pill's middle and limited to 50 px, so it keeps to x
  // 33 to 83, clear of the cherries and the clock, which end by x 27.
  text(cr, label, kOptionPillW / 2 + 13, cy, h * 0.42, kWhite, darker(c, 0.6), 2.0, Font::Title, kOptionPillW - 40);
  cairo_restore(cr);
}

// The state shows in three ways that have to agree: the pill's colour, the word, and the stroke
// through the note when off.
void paintToggle(cairo_t* cr, int w, int h, bool on) {
  Col c = on ? kGreen : kRed;
  button(cr, w, h, c, "", false);
  double cy = 1.5 + (h - 5) / 2.0;
  // Note icon.
  cairo_new_path(cr);
  cairo_arc(cr, 17, cy + 6, 4.5, 0, 2 * kPi);
  cairo_move_to(cr, 21, cy + 6);
  set(cr, kWhite);
  cairo_fill(cr);
  cairo_rectangle(cr, 19.8, cy - 9, 2.4, 15);
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, 22, cy - 9);
  cairo_curve_to(cr, 27, cy - 7, 28, cy - 3, 26, cy);
  set(cr, kWhite);
  cairo_set_line_width(cr, 2.2);
  cairo_stroke(cr);
  if (!on) {
    cairo_new_path(cr);
    // The slash is drawn after the note so that it lies across it, from corner to corner of a 20
    // px square round the icon.
    cairo_move_to(cr, 10, cy - 10);
    cairo_line_to(cr, 30, cy + 10);
    set(cr, kInk);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
  }
  text(cr, on ? "ON" : "OFF", w / 2.0 + 12, cy, h * 0.46, kWhite, darker(c, 0.6), 2.0);
}

void paintVideo(cairo_t* cr, int w, int h, bool pressed) {
  button(cr, w, h, kRed, "", pressed);
  // The same offset as the pill's face, 1.5 at rest and 3 pressed, so the icon and the words sink
  // with it: at h = 30 the middle moves from y 14 to 15.5.
  double cy = (pressed ? 3 : 1.5) + (h - 5) / 2.0;
  cairo_new_path(cr);
  cairo_arc(cr, 17, cy, 9, 0, 2 * kPi);
  set(cr, kWhite);
  cairo_fill_preserve(cr);
  outline(cr, 1.6);
  cairo_new_path(cr);
  cairo_move_to(cr, 14, cy - 5);
  cairo_line_to(cr, 22, cy);
  cairo_line_to(cr, 14, cy + 5);
  cairo_close_path(cr);
  set(cr, kRed);
  cairo_fill(cr);
  // Moving the centre by 11 and limiting the width to w - 36 keeps the words between x 29 and w -
  // 7, whatever the width; the play disc ends at x 26.
  text(cr, "Watch Video", w / 2.0 + 11, cy, 13, pressed ? hex(0xFFF3B0) : kWhite,
       darker(kRed, 0.6), 1.8, Font::Title, w - 36);
}

void paintLeaderboard(cairo_t* cr, int w, int h, bool pressed) {
  button(cr, w, h, kPurple, "", pressed);
  double cy = (pressed ? 3 : 1.5) + (h - 5) / 2.0;
  // Trophy.
  cairo_new_path(cr);
  // The cup is a flat rim with two curves that meet at its lowest point, (17, cy + 3). The foot
  // and then the stem, which bridges the 3 px between cup and foot, are added below.
  cairo_move_to(cr, 10, cy - 9);
  cairo_line_to(cr, 24, cy - 9);
  cairo_curve_to(cr, 24, cy, 20, cy + 3, 17, cy + 3);
  cairo_curve_to(cr, 14, cy + 3, 10, cy, 10, cy - 9);
  cairo_close_path(cr);
  set(cr, kSun);
  cairo_fill_preserve(cr);
  outline(cr, 1.4);
  cairo_new_path(cr);
  cairo_rectangle(cr, 12, cy + 6, 10, 3.5);
  set(cr, kSun);
  cairo_fill_preserve(cr);
  outline(cr, 1.2);
  cairo_new_path(cr);
  cairo_move_to(cr, 17, cy + 3);
  cairo_line_to(cr, 17, cy + 6);
  outline(cr, 2, hex(0xFFA000));
  text(cr, "Leaderboard", w / 2.0 + 11, cy, 13, pressed ? hex(0xFFF3B0) : kWhite,
       darker(kPurple, 0.6), 1.8, Font::Title, w - 36);
}

}  // namespace

// Picks the painter for a file name and draws into cr, which should have a fresh, transparent
// surface of w x h, since several painters begin without clearing the path. Returns true once
// something was painted. An unknown name leaves the surface untouched and returns false, so a new
// image needs an entry here as well as a painter.
bool paintImage(const std::string& name, cairo_t* cr, int w, int h) {
  auto is = [&](const char* n) { return name == n; };
  // Buttons with words: rest and pressed forms.
  struct Btn {
    const char* rest;
    const char* pressed;
    Col c;
    const char* label;
  };
  // Each entry maps two file names to one look; the second name is the one drawn pressed. An
  // entry's order therefore decides its states, whatever the names suggest.
  const Btn buttons[] = {
      {"menuPlay.png", "menuPlayB.png", kGreen, "Play"},
      {"menuOptions.png", "menuOptionsB.png", kBlue, "Options"},
      {"menuInstructions.png", "menuInstructionsB.png", kOrange, "Instructions"},
      {"menuExit.png", "menuExitB.png", kRed, "Exit"},
      // The free-games button rests on its "B" image and shows the plain one while pressed.
      {"menuFreeGamesB.png", "menuFreeGames.png", kPurple, "More Games"},
      {"btnBack.png", "btnBackB.png", kPurple, "Back"},
      {"btnCredits.png", "btnCreditsB.png", kTeal, "Credits"},
      {"btnNext2.png", "btnNext2B.png", kGreen, "Next"},
      {"btnReplay.png", "btnReplayB.png", kOrange, "Replay"},
      {"btnMenu.png", "btnMenuB.png", kBlue, "Menu"},
      {"gameModeTab.png", "gameModeTabB.png", kTeal, "Game Mode"},
  };
  for (const auto& b : buttons) {
    if (is(b.rest) || is(b.pressed)) {
      button(cr, w, h, b.c, b.label, is(b.pressed));
      return true;
    }
  }
  // A Next button that looks unavailable: the ordinary grey button, then a half-transparent grey
  // layer over its face that also dulls the words and the gloss.
  if (is("btnNextC.png")) {
    button(cr, w, h, hex(0x9E9E9E), "Next", false);
    roundRect(cr, 1.5, 1.5, w - 3, h - 5, h / 2 - 2);
    set(cr, Col{0.5, 0.5, 0.5, 0.45});
    cairo_fill(cr);
    return true;
  }
  // Here and below, the comma runs the painter, which returns nothing, and then yields true for
  // the return.
  if (is("pellivarstudioslogo.png")) return paintLogo(cr, w, h), true;
  if (is("loading.png")) return paintLoading(cr, w, h), true;
  if (is("mainmenu_jpg.png")) return paintMainMenu(cr, w, h), true;
  if (is("instructions_jpg.png")) return paintInstructions(cr, w, h), true;
  // The only call that asks the backdrop to wrap. The number before the two flags is the seed;
  // each full-screen sky has its own, so their backdrops are not copies of one another.
  if (is("sky2.png")) return skyBackdrop(cr, w, h, 3, true, true), true;
  // The name serves purely as a key: despite its ending, this picture is painted in the same way
  // as the others.
  if (is("sky.jpg")) {
    skyBackdrop(cr, w, h, 17, false, false);
    sun(cr, 400, 60, 24);
    return true;
  }
  if (is("gameWon.png")) return paintBanner(cr, w, h, true), true;
  if (is("gameOver.png")) return paintBanner(cr, w, h, false), true;
  if (is("optionMenu.png")) return paintOptionMenu(cr, w, h), true;
  if (is("levelmenubg2.png")) return paintLevelMenu(cr, w, h), true;
  if (is("dashboardPanel.png")) return paintDashboardPanel(cr, w, h), true;
  if (is("dashPrev.png")) return paintArrowButton(cr, w, h, false, false), true;
  if (is("dashPrevB.png")) return paintArrowButton(cr, w, h, false, true), true;
  if (is("dashNext.png")) return paintArrowButton(cr, w, h, true, false), true;
  if (is("dashNextB.png")) return paintArrowButton(cr, w, h, true, true), true;
  // Levels count from 1 in the file names, as in level1btn.png, while the sockets in
  // paintLevelMenu count from 0. The "-over" name is the pressed form.
  for (int n = 1; n <= courses::levelCount; ++n) {
    if (name == "level" + std::to_string(n) + "btn.png") return paintLevelButton(cr, w, h, n, false), true;
    if (name == "level" + std::to_string(n) + "btn-over.png") return paintLevelButton(cr, w, h, n, true), true;
  }
  if (is("locked.png")) return paintLocked(cr, w, h, false), true;
  if (is("locked-over.png")) return paintLocked(cr, w, h, true), true;
  if (is("closebtn.png")) return paintClose(cr, w, h, false), true;
  if (is("closebtn-over.png")) return paintClose(cr, w, h, true), true;
  if (is("questionMark.png")) return paintRoundIcon(cr, w, h, kOrange, "?", false), true;
  if (is("questionMarkB.png")) return paintRoundIcon(cr, w, h, kOrange, "?", true), true;
  if (is("optionOn.png")) return paintToggle(cr, w, h, true), true;
  if (is("optionOff.png")) return paintToggle(cr, w, h, false), true;
  if (is("fruitCollector.png")) return paintModeButton(cr, w, h, "Points", kPink, 0), true;
  if (is("tapCounter.png")) return paintModeButton(cr, w, h, "Taps", kBlue, 1), true;
  if (is("classicMode.png")) return paintModeButton(cr, w, h, "Classic", kOrange, 2), true;
  if (is("seeVideo.png")) return paintVideo(cr, w, h, false), true;
  if (is("seeVideoB.png")) return paintVideo(cr, w, h, true), true;
  if (is("leaderboardBtn.png")) return paintLeaderboard(cr, w, h, false), true;
  if (is("leaderboardBtnB.png")) return paintLeaderboard(cr, w, h, true), true;
  if (is("bubble.png") || is("bubblesmall.png")) return paintBubble(cr, w, h), true;
  // The digit in the name is the number of filled stars, from 0stars.png to 5stars.png.
  for (int i = 0; i <= 5; ++i)
    if (name == std::to_string(i) + "stars.png") return starRow(cr, 0, 0, w, h, i), true;
  if (is("tweetsheet4.png")) return paintBirdSheet(cr, w, h), true;
  // File name, colour as 0xRRGGBB, and whether it is the front half. The ring's size is not
  // listed: it comes from w and h, so the gold rings of all three sizes share one entry form and
  // one painter.
  const struct {
    const char* n;
    uint32_t c;
    bool front;
  } rings[] = {
      {"ring25L.png", 0xFFB300, false},      {"ring25R.png", 0xFFB300, true},
      {"ring20L.png", 0xFFB300, false},      {"ring20R.png", 0xFFB300, true},
      {"ring15L.png", 0xFFB300, false},      {"ring15R.png", 0xFFB300, true},
      {"ring25Lgreen.png", 0x5BD132, false}, {"ring25Rgreen.png", 0x5BD132, true},
      {"ring20Lblue.png", 0x2E9BFF, false},  {"ring20Rblue.png", 0x2E9BFF, true},
  };
  for (const auto& r : rings)
    if (is(r.n)) return paintRingHalf(cr, w, h, hex(r.c), r.front), true;
  if (is("banana1.png")) return banana(cr, 0, 0, w, h), true;
  if (is("strawberry2.png")) return strawberry(cr, 0, 0, w, h), true;
  if (is("apple.png")) return apple(cr, 0, 0, w, h), true;
  if (is("cherries.png")) return cherries(cr, 0, 0, w, h), true;
  for (int i = 1; i <= 3; ++i)
    if (name == "speedUp" + std::to_string(i) + ".png") return speedBoost(cr, 0, 0, w, h, i), true;
  if (is("finishLine.png")) return paintFinish(cr, w, h), true;
  if (is("poofblue.png")) return paintPoof(cr, w, h), true;
  // The standing cannon passes a fixed 46 visible rows, the hanging one a number that depends on
  // its picture's height. The cannon places its mount within those rows, so a wrong value could
  // put it off screen.
  if (is("cannon.png")) return cannon(cr, 0, 0, w, h, false, shownOfStandingCannon()), true;
  if (is("cannonDown.png")) return cannon(cr, 0, 0, w, h, true, shownOfHangingCannon(h)), true;
  if (is("cannonBall.png")) return cannonBall(cr, w / 2.0, h / 2.0, w / 2.0), true;
  if (is("balloon.png")) return paintBalloon(cr, w, h), true;
  return false;
}

}  // namespace art
