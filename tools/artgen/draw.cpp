/*
 * Draws the game's pictures with cairo: bird, rings, fruit, cannons, backdrops, buttons and
 * lettering. Small helpers choose a colour, lay a path, fill it or stroke it, and the larger
 * functions combine them from back to front, so that later shapes cover earlier ones. fillVertical
 * keeps the current path and outline uses it up, so the order is path, fill, outline. Many figures
 * are designed in fixed units and moved and scaled into place between cairo_save and
 * cairo_restore. initFonts has to run before any lettering for the chosen font families to be
 * used.
 */
#include "draw.h"

#include "engine/cairo_shapes.h"

#include <fontconfig/fontconfig.h>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace art {

namespace {
constexpr double kPi = 3.14159265358979323846;
// Both names stay at this generic family until initFonts replaces them.
std::string gTitleFamily = "Sans";
std::string gBodyFamily = "Sans";

// Resolves the first of the wanted families that fontconfig knows; falls back
// to whatever fontconfig matches for the last one.
std::string resolveFamily(const std::vector<std::string>& wanted) {
  std::string fallback;
  for (const auto& w : wanted) {
    // Asks for the bold face because useFont selects bold.
    FcPattern* pat = FcNameParse(reinterpret_cast<const FcChar8*>((w + ":bold").c_str()));
    FcConfigSubstitute(nullptr, pat, FcMatchPattern);
    FcDefaultSubstitute(pat);
    FcResult res;
    FcPattern* match = FcFontMatch(nullptr, pat, &res);
    std::string family;
    if (match) {
      FcChar8* fam = nullptr;
      // The string belongs to the match pattern, so it is copied into family before the pattern is
      // destroyed.
      if (FcPatternGetString(match, FC_FAMILY, 0, &fam) == FcResultMatch && fam)
        family = reinterpret_cast<const char*>(fam);
      FcPatternDestroy(match);
    }
    FcPatternDestroy(pat);
    // fontconfig answers with its closest font even when the wanted one is not installed, so a
    // match counts only if its name is the one asked for.
    if (family == w) return family;
    // Keeps the first non-empty answer; substitutes found for later names do not replace it.
    if (fallback.empty()) fallback = family;
  }
  std::fprintf(stderr, "artgen: none of the wanted fonts found, using %s\n", fallback.c_str());
  return fallback.empty() ? "Sans" : fallback;
}
}  // namespace

// The default line colour: outline() also uses it in place of pure black.
const Col kInk = {0.16, 0.11, 0.20, 1};
const Col kSkyTop = {0.27, 0.68, 0.96, 1};
const Col kSkyBottom = {0.78, 0.94, 1.0, 1};
const Col kSun = {1.0, 0.82, 0.18, 1};
const Col kOrange = {1.0, 0.55, 0.10, 1};
const Col kRed = {0.93, 0.22, 0.22, 1};
const Col kGreen = {0.33, 0.78, 0.22, 1};
const Col kBlue = {0.18, 0.55, 0.95, 1};
const Col kPurple = {0.60, 0.35, 0.90, 1};
const Col kTeal = {0.10, 0.72, 0.70, 1};
const Col kPink = {1.0, 0.45, 0.65, 1};
const Col kGrey = {0.62, 0.64, 0.68, 1};

// Takes 0xRRGGBB and gives each channel as 0 to 1: 0xFF8C1A becomes 1.0, 0.549, 0.102.
Col hex(uint32_t rgb, double a) {
  return {((rgb >> 16) & 255) / 255.0, ((rgb >> 8) & 255) / 255.0, (rgb & 255) / 255.0, a};
}
// t = 0 gives a and t = 1 gives b, with alpha blended too. t is not clamped, so values outside 0
// to 1 overshoot.
Col mix(Col a, Col b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}
// f is the share of brightness taken away, so a channel of 0.5 darkened by 0.2 becomes 0.4. Alpha
// stays as it is.
Col darker(Col c, double f) { return {c.r * (1 - f), c.g * (1 - f), c.b * (1 - f), c.a}; }
// f is the share of the remaining way to white, so a channel of 0.5 lightened by 0.2 becomes 0.6.
// Alpha stays as it is.
Col lighter(Col c, double f) {
  return {c.r + (1 - c.r) * f, c.g + (1 - c.g) * f, c.b + (1 - c.b) * f, c.a};
}
Col withAlpha(Col c, double a) { return {c.r, c.g, c.b, a}; }
void set(cairo_t* cr, Col c) { cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a); }

void roundRect(cairo_t* cr, double x, double y, double w, double h, double r) {
  engine::roundedRectPath(cr, x, y, w, h, r);
}

// Adds a closed star to the current path and draws nothing itself. The corners alternate between
// rOut and rIn, so 5 points give 10 corners 36 degrees apart. The first tip points straight up,
// since y grows downwards and the angle starts at -90 degrees; rotation is in radians.
void starPath(cairo_t* cr, double cx, double cy, double rOut, double rIn, int points,
              double rotation) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < points * 2; ++i) {
    double a = -kPi / 2 + rotation + i * kPi / points;
    double r = (i % 2 == 0) ? rOut : rIn;
    double x = cx + r * std::cos(a), y = cy + r * std::sin(a);
    if (i == 0)
      cairo_move_to(cr, x, y);
    else
      cairo_line_to(cr, x, y);
  }
  cairo_close_path(cr);
}

void cloudPath(cairo_t* cr, double x, double y, double s) {
  // A row of puffs standing on a flat bottom, s = height of the cloud.
  cairo_new_sub_path(cr);
  // Cairo joins successive arcs with straight lines. This one starts at the bottom, at height y,
  // and the last one ends at height y, so closing the path gives the flat underside. The cloud
  // reaches from x + 0.07 * s to x + 2.41 * s.
  cairo_arc(cr, x + 0.45 * s, y - 0.38 * s, 0.38 * s, kPi / 2, 3 * kPi / 2);
  cairo_arc(cr, x + 0.95 * s, y - 0.62 * s, 0.42 * s, kPi * 1.05, kPi * 1.9);
  cairo_arc(cr, x + 1.55 * s, y - 0.55 * s, 0.50 * s, kPi * 1.15, kPi * 1.95);
  cairo_arc(cr, x + 2.05 * s, y - 0.36 * s, 0.36 * s, -kPi / 2, kPi / 2);
  cairo_close_path(cr);
}

void heartPath(cairo_t* cr, double cx, double cy, double s) {
  cairo_new_sub_path(cr);
  // The lower tip is at cy + 0.35 * s and the notch at cy - 0.25 * s; the second curve mirrors the
  // first.
  cairo_move_to(cr, cx, cy + 0.35 * s);
  cairo_curve_to(cr, cx - 0.6 * s, cy - 0.05 * s, cx - 0.35 * s, cy - 0.55 * s, cx, cy - 0.25 * s);
  cairo_curve_to(cr, cx + 0.35 * s, cy - 0.55 * s, cx + 0.6 * s, cy - 0.05 * s, cx, cy + 0.35 * s);
  cairo_close_path(cr);
}

// y0 and y1 are in the current coordinates, so the gradient turns and scales with the drawing;
// beyond them the end colours carry on. The path is kept for a following outline() or a second
// fill.
void fillVertical(cairo_t* cr, double y0, double y1, Col c0, Col c1) {
  cairo_pattern_t* p = cairo_pattern_create_linear(0, y0, 0, y1);
  cairo_pattern_add_color_stop_rgba(p, 0, c0.r, c0.g, c0.b, c0.a);
  cairo_pattern_add_color_stop_rgba(p, 1, c1.r, c1.g, c1.b, c1.a);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  // The context holds its own reference to the source pattern, so this one can be released at
  // once.
  cairo_pattern_destroy(p);
}

void outline(cairo_t* cr, double width, Col c) {
  // Pure black stands for "use the ink colour", whatever its alpha, so a translucent black comes
  // out as opaque ink.
  if (c.r == 0 && c.g == 0 && c.b == 0) c = kInk;
  set(cr, c);
  cairo_set_line_width(cr, width);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // Stroking clears the path, so whatever is drawn next starts from an empty one.
  cairo_stroke(cr);
}

void initFonts() {
  FcInit();
  // The lists run from most to least wanted. Comfortaa comes first for titles and last for body
  // text.
  gTitleFamily = resolveFamily({"Comfortaa", "Liberation Sans", "DejaVu Sans"});
  gBodyFamily = resolveFamily({"Liberation Sans", "DejaVu Sans", "Comfortaa"});
}

void useFont(cairo_t* cr, Font f, double size) {
  cairo_select_font_face(cr, (f == Font::Title ? gTitleFamily : gBodyFamily).c_str(),
                         CAIRO_FONT_SLANT_NORMAL, CAIRO_FONT_WEIGHT_BOLD);
  cairo_set_font_size(cr, size);
}

void text(cairo_t* cr, const std::string& s, double cx, double cy, double size, Col fill,
          Col stroke, double outlineW, Font f, double maxW) {
  cairo_save(cr);
  useFont(cr, f, size);
  cairo_text_extents_t te;
  cairo_text_extents(cr, s.c_str(), &te);
  if (te.x_advance > maxW) {
    size *= maxW / te.x_advance;
    useFont(cr, f, size);
    // Measured again because the centring below needs the width at the new size.
    cairo_text_extents(cr, s.c_str(), &te);
  }
  cairo_font_extents_t fe;
  cairo_font_extents(cr, &fe);
  double x = cx - te.x_advance / 2;
  // Centre the cap height (ascent of capitals is about 0.72 of the size).
  double y = cy + 0.36 * size;
  cairo_new_path(cr);
  cairo_move_to(cr, x, y);
  cairo_text_path(cr, s.c_str());
  if (outlineW > 0) {
    set(cr, stroke);
    // A stroke lies half inside and half outside the letter edge. The fill drawn afterwards covers
    // the inner half, so doubling the width leaves outlineW visible outside.
    cairo_set_line_width(cr, outlineW * 2);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    cairo_stroke_preserve(cr);
  }
  set(cr, fill);
  cairo_fill(cr);
  cairo_restore(cr);
}

// x is the left edge and y the baseline, not the middle as in text(), and long text is not shrunk.
void textLeft(cairo_t* cr, const std::string& s, double x, double y, double size, Col fill,
              Font f) {
  cairo_save(cr);
  useFont(cr, f, size);
  set(cr, fill);
  cairo_move_to(cr, x, y);
  cairo_show_text(cr, s.c_str());
  cairo_restore(cr);
}

namespace {
// Breaks text greedily at the font currently set on cr, so the caller has to choose the font
// first. Line breaks in s are kept and an empty paragraph gives an empty line, but runs of spaces
// shrink to one. An empty s gives no lines.
std::vector<std::string> wrap(cairo_t* cr, const std::string& s, double w) {
  std::vector<std::string> lines;
  std::istringstream paras(s);
  std::string para;
  while (std::getline(paras, para, '\n')) {
    std::istringstream words(para);
    std::string word, line;
    while (words >> word) {
      std::string cand = line.empty() ? word : line + " " + word;
      cairo_text_extents_t te;
      cairo_text_extents(cr, cand.c_str(), &te);
      // The check for a non-empty line gives a word wider than w a line of its own instead of
      // pushing out an empty line before it.
      if (te.x_advance > w && !line.empty()) {
        lines.push_back(line);
        line = word;
      } else {
        line = cand;
      }
    }
    lines.push_back(line);
  }
  return lines;
}
}  // namespace

// Tries sizes from maxSize down in steps of 0.25 until the wrapped text fits the box, and returns
// the size used. Three lines at size 20 need 3 * 20 * 1.18 = 70.8 of height. Once the size is at
// or below minSize the text is drawn even if it does not fit.
double textBox(cairo_t* cr, const std::string& s, double x, double y, double w, double h,
               double maxSize, double minSize, Col fill, Font f, bool centre) {
  cairo_save(cr);
  double size = maxSize;
  std::vector<std::string> lines;
  for (;; size -= 0.25) {
    useFont(cr, f, size);
    // The breaks depend on the size, so the text is wrapped afresh at each try.
    lines = wrap(cr, s, w);
    bool fits = lines.size() * size * 1.18 <= h;
    for (auto& l : lines) {
      cairo_text_extents_t te;
      cairo_text_extents(cr, l.c_str(), &te);
      // wrap() leaves an overlong word whole, so the width needs a check of its own.
      if (te.x_advance > w) fits = false;
    }
    if (fits || size <= minSize) break;
  }
  set(cr, fill);
  double lineH = size * 1.18;
  // Centres the block vertically; text too tall at the smallest size spills over equally above and
  // below.
  double top = y + (h - lines.size() * lineH) / 2;
  for (size_t i = 0; i < lines.size(); ++i) {
    cairo_text_extents_t te;
    cairo_text_extents(cr, lines[i].c_str(), &te);
    double lx = centre ? x + (w - te.x_advance) / 2 : x;
    // cairo_show_text expects a baseline, placed 0.9 of the size below the top of the line.
    cairo_move_to(cr, lx, top + i * lineH + size * 0.9);
    cairo_show_text(cr, lines[i].c_str());
  }
  cairo_restore(cr);
  return size;
}

// ---------------------------------------------------------------- the bird

namespace {
// (sx, sy) is the shoulder, L the length and w the measure for the width. Angles turn clockwise on
// the screen: 0 points right, 90 down and 180 left.
void wing(cairo_t* cr, double sx, double sy, double angleDeg, double L, double w, Col c) {
  cairo_save(cr);
  cairo_translate(cr, sx, sy);
  cairo_rotate(cr, angleDeg * kPi / 180.0);
  // A cartoon wing along +x from the shoulder: round leading edge, three
  // feather tips on the trailing edge.
  cairo_new_path(cr);
  cairo_move_to(cr, 0, -0.5 * w);
  cairo_curve_to(cr, 0.5 * L, -0.85 * w, 0.92 * L, -0.6 * w, L, -0.12 * w);
  cairo_curve_to(cr, 1.02 * L, 0.12 * w, 0.9 * L, 0.28 * w, 0.76 * L, 0.16 * w);
  cairo_curve_to(cr, 0.8 * L, 0.45 * w, 0.64 * L, 0.56 * w, 0.52 * L, 0.36 * w);
  cairo_curve_to(cr, 0.53 * L, 0.66 * w, 0.36 * L, 0.7 * w, 0.28 * L, 0.48 * w);
  cairo_curve_to(cr, 0.18 * L, 0.62 * w, 0.0, 0.58 * w, 0.0, 0.4 * w);
  cairo_close_path(cr);
  // The gradient is laid in the turned coordinates, so the light edge moves with the wing.
  fillVertical(cr, -w, w, lighter(c, 0.3), darker(c, 0.08));
  outline(cr, 1.6);
  cairo_new_path(cr);
  cairo_move_to(cr, 0.3 * L, -0.1 * w);
  cairo_line_to(cr, 0.72 * L, -0.05 * w);
  cairo_move_to(cr, 0.25 * L, 0.18 * w);
  cairo_line_to(cr, 0.5 * L, 0.2 * w);
  outline(cr, 0.9, withAlpha(darker(c, 0.45), 0.8));
  cairo_restore(cr);
}
}  // namespace

void bird(cairo_t* cr, double cx, double cy, double scale, BirdPose pose, bool beakOpen,
          bool blink) {
  const Col body = hex(0xFFD23F), belly = hex(0xFFF1C1), tail = hex(0xFF8C1A),
            wingC = hex(0xFFA62B), beak = hex(0xFF6B1A);
  // The parts are painted from back to front: far wing, tail, body, belly, crest, cheek, eye,
  // beak, near wing. Moving one changes what it covers.
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, scale, scale);
  // Coordinates around the body centre (0, 0); the bird faces right.
  double wingAngle = 180;  // pointing back
  double wingLen = 24;
  double shX = -3, shY = -1;  // shoulder
  // With angles running clockwise, 116 points back and down, 180 straight back and 234 back and
  // up. Each pose may also shorten the wing and shift the shoulder.
  switch (pose) {
    case BirdPose::WingsOut: wingAngle = 186; break;
    case BirdPose::WingsDown: wingAngle = 116; wingLen = 22; shX = -2; shY = -2; break;
    case BirdPose::WingsMid: wingAngle = 158; wingLen = 23; break;
    case BirdPose::WingsUp: wingAngle = 234; wingLen = 22; shX = -1; shY = -5; break;
    case BirdPose::Folded: wingAngle = 176; wingLen = 17; break;
  }
  // Far wing (behind the body), darker, when the wings beat up or down.
  if (pose == BirdPose::WingsUp || pose == BirdPose::WingsDown || pose == BirdPose::WingsMid)
    wing(cr, shX + 3, shY - 3, wingAngle + (pose == BirdPose::WingsUp ? 16 : -16), wingLen * 0.8, 10,
         darker(wingC, 0.2));
  // Tail feathers.
  for (int i = -1; i <= 1; ++i) {
    cairo_save(cr);
    cairo_translate(cr, -14, 2);
    // The three feathers point at 158, 180 and 202 degrees, a fan around straight back.
    cairo_rotate(cr, (180 + i * 22) * kPi / 180.0);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -2.5);
    cairo_curve_to(cr, 6, -4.5, 11, -3, 12, 0);
    cairo_curve_to(cr, 11, 3, 6, 4.5, 0, 2.5);
    cairo_close_path(cr);
    set(cr, i == 0 ? tail : darker(tail, 0.12));
    cairo_fill_preserve(cr);
    outline(cr, 1.4);
    cairo_restore(cr);
  }
  // Body.
  cairo_new_path(cr);
  cairo_save(cr);
  // The squash applies only while the arc is added, which makes a body of 17 by 14.6. Restoring
  // before the stroke keeps the outline equally thick all round; the other ellipses here work the
  // same way.
  cairo_scale(cr, 1.0, 0.86);
  cairo_arc(cr, 0, 0, 17, 0, 2 * kPi);
  cairo_restore(cr);
  fillVertical(cr, -15, 15, lighter(body, 0.25), darker(body, 0.06));
  outline(cr, 1.8);
  // Belly.
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, 3, 6);
  cairo_scale(cr, 1.0, 0.62);
  cairo_arc(cr, 0, 0, 11, 0, 2 * kPi);
  cairo_restore(cr);
  set(cr, belly);
  cairo_fill(cr);
  // Crest.
  cairo_new_path(cr);
  cairo_move_to(cr, 2, -13);
  cairo_curve_to(cr, 0, -20, 5, -22, 7, -19);
  cairo_curve_to(cr, 8, -23, 13, -21, 10, -13);
  set(cr, tail);
  cairo_fill_preserve(cr);
  outline(cr, 1.4);
  // Cheek.
  cairo_new_path(cr);
  cairo_arc(cr, 10, 4, 3.2, 0, 2 * kPi);
  set(cr, withAlpha(kPink, 0.7));
  cairo_fill(cr);
  // Eye.
  if (blink) {
    cairo_new_path(cr);
    // Angles from 0 to 180 degrees lie in the lower half, so a closed eye is a line curving
    // downwards.
    cairo_arc(cr, 9, -4, 4, 0.15 * kPi, 0.85 * kPi);
    outline(cr, 1.8);
  } else {
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, 9, -4);
    cairo_scale(cr, 0.9, 1.1);
    cairo_arc(cr, 0, 0, 5.2, 0, 2 * kPi);
    cairo_restore(cr);
    set(cr, Col{1, 1, 1, 1});
    cairo_fill_preserve(cr);
    outline(cr, 1.4);
    cairo_new_path(cr);
    cairo_arc(cr, 10.6, -3.6, 2.8, 0, 2 * kPi);
    set(cr, kInk);
    cairo_fill(cr);
    cairo_arc(cr, 11.5, -4.8, 1.0, 0, 2 * kPi);
    set(cr, Col{1, 1, 1, 1});
    cairo_fill(cr);
  }
  // Beak.
  if (beakOpen) {
    // Mouth interior, then the upper and the lower beak wide apart.
    cairo_new_path(cr);
    cairo_move_to(cr, 13.5, -1);
    cairo_line_to(cr, 24, -2);
    cairo_line_to(cr, 22, 8);
    cairo_line_to(cr, 13.5, 5);
    cairo_close_path(cr);
    set(cr, hex(0xB71C1C));
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_move_to(cr, 13, -3.5);
    cairo_curve_to(cr, 19, -5, 24, -4, 27, -2);
    cairo_curve_to(cr, 22, -0.5, 18, 0.5, 14, 1);
    cairo_close_path(cr);
    set(cr, beak);
    cairo_fill_preserve(cr);
    outline(cr, 1.4);
    cairo_new_path(cr);
    cairo_move_to(cr, 14, 4);
    cairo_curve_to(cr, 18, 5, 21, 6.5, 23.5, 9);
    cairo_curve_to(cr, 19.5, 9.5, 16, 8.5, 13.5, 7.5);
    cairo_close_path(cr);
    set(cr, darker(beak, 0.08));
    cairo_fill_preserve(cr);
    outline(cr, 1.4);
  } else {
    cairo_new_path(cr);
    cairo_move_to(cr, 14, -2.5);
    cairo_curve_to(cr, 20, -3, 24, 0, 26, 1.5);
    cairo_curve_to(cr, 22, 3.5, 18, 5, 14, 5);
    cairo_close_path(cr);
    set(cr, beak);
    cairo_fill_preserve(cr);
    outline(cr, 1.4);
    cairo_new_path(cr);
    // The line across the closed shape divides it into an upper and a lower beak.
    cairo_move_to(cr, 15, 1.5);
    cairo_line_to(cr, 25, 1.5);
    outline(cr, 0.9);
  }
  // Near wing, in front of the body.
  wing(cr, shX, shY, wingAngle, wingLen, 12, wingC);
  cairo_restore(cr);
}

// ---------------------------------------------------------------- rings

void ring(cairo_t* cr, double cx, double cy, double halfW, double h, Col base, int half) {
  // Rings in play (132 high or more) keep a band of 11 at top and bottom,
  // which covers their ring edges; smaller pictures of rings keep the same
  // proportions, so they look like the rings in play.
  const double k = std::min(1.0, h / 132.0);
  // With h = 66, k is 0.5 and the band is 5.5 thick at top and bottom.
  const double tv = 11.0 * k;    // band thickness at top and bottom
  const double th = 0.5 * halfW;  // band thickness at the far left / right
  // Lays an outer and an inner ellipse as one path. The inner one runs the other way round, so
  // that cairo's default winding rule leaves the middle open.
  auto band = [&](double a, double b, double ia, double ib) {
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, a, b);
    cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
    cairo_restore(cr);
    // A sub-path of its own: no joining line from the outer to the inner edge.
    cairo_new_sub_path(cr);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_scale(cr, ia, ib);
    cairo_arc_negative(cr, 0, 0, 1, 2 * kPi, 0);
    cairo_restore(cr);
  };
  double a = halfW - 0.9, b = h / 2 - 0.9;
  // With halfW = 20 and h = 132, the outer radii are 19.1 and 65.1 and the inner ones 9.1 and
  // 54.1. halfW has to be above 1.8 to keep ia above zero.
  double ia = a - th, ib = b - tv;
  cairo_save(cr);
  // Negative draws the left half, in a darker colour, positive the right half, and 0 the whole
  // ring. The clip is generous on the outer sides and cuts exactly at cx, so the two halves meet
  // there.
  if (half != 0) {
    cairo_new_path(cr);
    if (half < 0)
      cairo_rectangle(cr, cx - halfW - 2, cy - h, halfW + 2, 2 * h);
    else
      cairo_rectangle(cr, cx, cy - h, halfW + 2, 2 * h);
    cairo_clip(cr);
  }
  Col c = half < 0 ? darker(base, 0.18) : base;
  band(a, b, ia, ib);
  // Horizontal shading: bright towards the viewer's right side.
  cairo_pattern_t* p = cairo_pattern_create_linear(cx - halfW, 0, cx + halfW, 0);
  Col l = lighter(c, 0.35), d = darker(c, 0.2);
  cairo_pattern_add_color_stop_rgba(p, 0, d.r, d.g, d.b, 1);
  cairo_pattern_add_color_stop_rgba(p, 0.55, c.r, c.g, c.b, 1);
  cairo_pattern_add_color_stop_rgba(p, 0.8, l.r, l.g, l.b, 1);
  cairo_pattern_add_color_stop_rgba(p, 1, c.r, c.g, c.b, 1);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  outline(cr, std::max(0.6, 1.8 * k));
  // Candy stripes across the band.
  cairo_save(cr);
  // A band narrower by k on either edge serves as the clip, which keeps the stripes off the dark
  // outline.
  band(a - k, b - k, ia + k, ib + k);
  cairo_clip(cr);
  set(cr, withAlpha(Col{1, 1, 1, 1}, 0.33));
  // A ring 132 high gets 132 / 14 = 9 stripes. Below that height k shrinks along with h, so small
  // pictures have 9 as well.
  int stripes = static_cast<int>(h / (14 * k));
  for (int i = 0; i < stripes; ++i) {
    double t = (i + 0.5) / stripes;
    double y = cy - b + t * 2 * b;
    cairo_new_path(cr);
    cairo_move_to(cr, cx - halfW - 2, y - 3 * k);
    cairo_line_to(cr, cx + halfW + 2, y + 3 * k);
    cairo_line_to(cr, cx + halfW + 2, y + 7 * k);
    cairo_line_to(cr, cx - halfW - 2, y + 1 * k);
    cairo_close_path(cr);
    cairo_fill(cr);
  }
  // Highlight line along the band.
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // The ellipse is scaled to lie just short of the middle of the band; the scale is undone before
  // the stroke so that the line keeps an even width.
  cairo_scale(cr, a - th * 0.45, b - tv * 0.45);
  cairo_arc(cr, 0, 0, 1, -0.45 * kPi, 0.3 * kPi);
  cairo_restore(cr);
  set(cr, withAlpha(Col{1, 1, 1, 1}, 0.65));
  cairo_set_line_width(cr, 1.6 * k);
  cairo_stroke(cr);
  cairo_restore(cr);
  cairo_restore(cr);
}

// ---------------------------------------------------------------- fruit

void banana(cairo_t* cr, double x, double y, double w, double h) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // The fruit is designed in a box of 34 by 28 and stretched to w by h, outlines included. The
  // other fruits do the same with boxes of their own.
  cairo_scale(cr, w / 34.0, h / 28.0);
  cairo_new_path(cr);
  cairo_move_to(cr, 4, 8);
  cairo_curve_to(cr, 6, 22, 22, 27, 31, 16);
  cairo_curve_to(cr, 26, 20, 12, 19, 9, 6);
  cairo_close_path(cr);
  fillVertical(cr, 4, 26, hex(0xFFF176), hex(0xF9C31A));
  outline(cr, 1.6);
  cairo_new_path(cr);
  cairo_move_to(cr, 7, 10);
  cairo_curve_to(cr, 10, 19, 20, 22, 27, 19);
  set(cr, withAlpha(hex(0xC48A00), 0.7));
  cairo_set_line_width(cr, 1.1);
  cairo_stroke(cr);
  // Stem and tip.
  cairo_new_path(cr);
  cairo_move_to(cr, 9, 6);
  cairo_line_to(cr, 7, 2);
  cairo_line_to(cr, 4.5, 3);
  cairo_line_to(cr, 5.5, 7.5);
  set(cr, hex(0x8D6E2F));
  cairo_fill_preserve(cr);
  outline(cr, 1.3);
  cairo_new_path(cr);
  cairo_arc(cr, 31, 16, 1.6, 0, 2 * kPi);
  set(cr, hex(0x5D4037));
  cairo_fill(cr);
  cairo_restore(cr);
}

void strawberry(cairo_t* cr, double x, double y, double w, double h) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, w / 26.0, h / 30.0);
  cairo_new_path(cr);
  cairo_move_to(cr, 13, 28.5);
  cairo_curve_to(cr, 4, 22, 1, 14, 3, 10);
  cairo_curve_to(cr, 5, 6, 10, 7, 13, 8);
  cairo_curve_to(cr, 16, 7, 21, 6, 23, 10);
  cairo_curve_to(cr, 25, 14, 22, 22, 13, 28.5);
  cairo_close_path(cr);
  fillVertical(cr, 7, 28, hex(0xFF5A5F), hex(0xD81B3C));
  outline(cr, 1.6);
  set(cr, hex(0xFFF59D));
  for (int i = 0; i < 9; ++i) {
    // Three rows of three seeds at x = 7, 13 and 19, with the middle row moved 2 to the right: i =
    // 4 lands at (15, 17).
    double sx = 7 + (i % 3) * 6 + (i / 3 % 2) * 2, sy = 12 + (i / 3) * 5;
    cairo_new_path(cr);
    cairo_save(cr);
    cairo_translate(cr, sx, sy);
    cairo_scale(cr, 0.7, 1.0);
    cairo_arc(cr, 0, 0, 1.0, 0, 2 * kPi);
    cairo_restore(cr);
    cairo_fill(cr);
  }
  // Leaves.
  cairo_new_path(cr);
  // Turned by half a circle, so that one leaf tip points straight down over the berry.
  starPath(cr, 13, 7.5, 7, 2.5, 5, kPi);
  set(cr, hex(0x43A047));
  cairo_fill_preserve(cr);
  outline(cr, 1.3);
  cairo_new_path(cr);
  cairo_move_to(cr, 13, 6);
  cairo_line_to(cr, 14, 1.5);
  outline(cr, 1.8, hex(0x2E7D32));
  cairo_restore(cr);
}

void apple(cairo_t* cr, double x, double y, double w, double h) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, w / 28.0, h / 30.0);
  cairo_new_path(cr);
  cairo_move_to(cr, 14, 10);
  cairo_curve_to(cr, 8, 5, 1, 9, 2, 17);
  cairo_curve_to(cr, 3, 25, 9, 30, 14, 27);
  cairo_curve_to(cr, 19, 30, 25, 25, 26, 17);
  cairo_curve_to(cr, 27, 9, 20, 5, 14, 10);
  cairo_close_path(cr);
  fillVertical(cr, 6, 29, hex(0xFF6B6B), hex(0xC62828));
  outline(cr, 1.6);
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, 8, 14);
  cairo_rotate(cr, -0.5);
  // The highlight's circle is stretched along the already turned axis, which gives a slanted oval.
  cairo_scale(cr, 1.0, 1.8);
  cairo_arc(cr, 0, 0, 1.8, 0, 2 * kPi);
  cairo_restore(cr);
  set(cr, withAlpha(Col{1, 1, 1, 1}, 0.7));
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_move_to(cr, 14, 10);
  cairo_curve_to(cr, 14, 6, 15, 3, 16, 1.5);
  outline(cr, 1.8, hex(0x6D4C41));
  cairo_new_path(cr);
  cairo_move_to(cr, 15, 5);
  cairo_curve_to(cr, 18, 1, 23, 1, 25, 3);
  cairo_curve_to(cr, 22, 7, 18, 7, 15, 5);
  set(cr, hex(0x66BB6A));
  cairo_fill_preserve(cr);
  outline(cr, 1.2);
  cairo_restore(cr);
}

void cherries(cairo_t* cr, double x, double y, double w, double h) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  cairo_scale(cr, w / 30.0, h / 32.0);
  cairo_new_path(cr);
  // Both stems run up to (19, 2.5). They are drawn before the fruit, so the cherries cover their
  // lower ends.
  cairo_move_to(cr, 9, 22);
  cairo_curve_to(cr, 11, 13, 14, 6, 19, 2.5);
  cairo_move_to(cr, 21, 23);
  cairo_curve_to(cr, 21, 14, 20, 7, 19, 2.5);
  outline(cr, 1.8, hex(0x558B2F));
  cairo_new_path(cr);
  cairo_move_to(cr, 19, 3);
  cairo_curve_to(cr, 23, -0.5, 28, 1, 28.5, 3.5);
  cairo_curve_to(cr, 25, 6, 21, 5.5, 19, 3);
  set(cr, hex(0x7CB342));
  cairo_fill_preserve(cr);
  outline(cr, 1.1);
  for (auto [cx, cy] : {std::pair{8.5, 24.0}, std::pair{21.5, 25.0}}) {
    cairo_new_path(cr);
    cairo_arc(cr, cx, cy, 6.3, 0, 2 * kPi);
    fillVertical(cr, cy - 6, cy + 6, hex(0xF0435A), hex(0xA3122A));
    outline(cr, 1.5);
    cairo_new_path(cr);
    cairo_arc(cr, cx - 2.2, cy - 2.2, 1.6, 0, 2 * kPi);
    set(cr, withAlpha(Col{1, 1, 1, 1}, 0.8));
    cairo_fill(cr);
  }
  cairo_restore(cr);
}

void speedBoost(cairo_t* cr, double x, double y, double w, double h, int level) {
  const Col cols[3] = {hex(0x3DDC84), hex(0xFFB300), hex(0xFF3D71)};
  // The colour index is clamped, but the number of chevrons below follows level itself, so 1 to 3
  // is the range in which the two agree.
  Col c = cols[std::clamp(level, 1, 3) - 1];
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // Drawn at the size of the boosts in play and scaled to w x h, so that a
  // small picture of a boost keeps its chevrons inside its pill.
  cairo_scale(cr, w / 44.0, h / 32.0);
  // From here on w and h are the design size; the scale set above already accounts for the size
  // asked for.
  w = 44;
  h = 32;
  roundRect(cr, 1.5, 1.5, w - 3, h - 3, h / 2 - 1.5);
  fillVertical(cr, 0, h, lighter(c, 0.45), darker(c, 0.15));
  outline(cr, 1.8);
  roundRect(cr, 4, 3.5, w - 8, h / 2 - 4, h / 4);
  set(cr, withAlpha(Col{1, 1, 1, 1}, 0.35));
  cairo_fill(cr);
  double cw = 9, gap = 2.5;
  // Level 3 takes 3 * 9 + 2 * 2.5 = 32, so the first chevron starts at (44 - 32) / 2 + 1 = 7.
  double total = level * cw + (level - 1) * gap;
  double x0 = (w - total) / 2 + 1;
  for (int i = 0; i < level; ++i) {
    double cx = x0 + i * (cw + gap);
    cairo_new_path(cr);
    cairo_move_to(cr, cx, h * 0.22);
    cairo_line_to(cr, cx + cw * 0.55, h * 0.22);
    cairo_line_to(cr, cx + cw, h * 0.5);
    cairo_line_to(cr, cx + cw * 0.55, h * 0.78);
    cairo_line_to(cr, cx, h * 0.78);
    cairo_line_to(cr, cx + cw * 0.45, h * 0.5);
    cairo_close_path(cr);
    set(cr, Col{1, 1, 1, 1});
    cairo_fill_preserve(cr);
    outline(cr, 1.2);
  }
  cairo_restore(cr);
}

void cannonBall(cairo_t* cr, double cx, double cy, double r) {
  cairo_new_path(cr);
  // The radius is reduced by 1 so that the outline, 0.75 of which lies outside the path, still
  // stays within r.
  cairo_arc(cr, cx, cy, r - 1, 0, 2 * kPi);
  // The bright centre is shifted up and to the left, on the same side as the small highlight
  // below.
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.35, cy - r * 0.35, r * 0.1, cx, cy, r);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.62, 0.62, 0.70);
  cairo_pattern_add_color_stop_rgb(p, 0.5, 0.25, 0.25, 0.30);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.08, 0.08, 0.10);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  outline(cr, 1.5);
  cairo_new_path(cr);
  cairo_arc(cr, cx - r * 0.38, cy - r * 0.4, r * 0.18, 0, 2 * kPi);
  set(cr, withAlpha(Col{1, 1, 1, 1}, 0.8));
  cairo_fill(cr);
}

void cannon(cairo_t* cr, double x, double y, double w, double h, bool hanging, double shown) {
  cairo_save(cr);
  cairo_translate(cr, x, y);
  if (hanging) {  // drawn standing, then flipped upside down
    // Together the two steps map y to h - y, so the muzzle drawn near 0 ends up at the bottom.
    cairo_translate(cr, 0, h);
    cairo_scale(cr, 1, -1);
  }
  const Col gold = hex(0xFFC107), wood = hex(0xA1662F), post = hex(0x546E7A);
  const double bw = w * 0.66, bx = (w - bw) / 2;
  // Drawn standing, muzzle at the top: the mount ends where the screen does,
  // and the post it sits on runs on past that edge.
  const double mountH = std::min(16.0, shown * 0.36);
  // With shown = 100 the mount is 16 high and starts at 84, and the barrel ends at 88, sunk 4 into
  // it. With shown = 30 the mount is 10.8 high and starts at 19.2.
  const double mountTop = shown - mountH;
  const double barrelBottom = mountTop + 4;
  // Drawn first, so that barrel and mount cover its upper end. When the whole height is shown
  // there is no post.
  if (shown < h) {
    roundRect(cr, w / 2 - w * 0.17, mountTop + 2, w * 0.34, h - mountTop, 2);
    fillVertical(cr, mountTop, h, lighter(post, 0.15), darker(post, 0.3));
    outline(cr, 1.4);
  }
  // Barrel: slightly flared muzzle at the top.
  cairo_new_path(cr);
  cairo_move_to(cr, bx - 2, 2);
  cairo_line_to(cr, bx + bw + 2, 2);
  cairo_line_to(cr, bx + bw + 2, 9);
  cairo_line_to(cr, bx + bw, 11);
  cairo_line_to(cr, bx + bw + 1.5, barrelBottom);
  cairo_line_to(cr, bx - 1.5, barrelBottom);
  cairo_line_to(cr, bx, 11);
  cairo_line_to(cr, bx - 2, 9);
  cairo_close_path(cr);
  cairo_pattern_t* p = cairo_pattern_create_linear(bx - 2, 0, bx + bw + 2, 0);
  cairo_pattern_add_color_stop_rgb(p, 0, 0.15, 0.2, 0.23);
  cairo_pattern_add_color_stop_rgb(p, 0.35, 0.55, 0.64, 0.70);
  cairo_pattern_add_color_stop_rgb(p, 1, 0.12, 0.16, 0.19);
  cairo_set_source(cr, p);
  cairo_fill_preserve(cr);
  cairo_pattern_destroy(p);
  outline(cr, 1.6);
  // Muzzle opening.
  cairo_new_path(cr);
  cairo_save(cr);
  cairo_translate(cr, w / 2, 3.5);
  cairo_scale(cr, bw / 2 - 1, 2.2);
  cairo_arc(cr, 0, 0, 1, 0, 2 * kPi);
  cairo_restore(cr);
  set(cr, hex(0x111111));
  cairo_fill(cr);
  // Gold bands: one below the muzzle, one above the mount where there is room.
  for (double by : {12.0, barrelBottom - 12}) {
    // The second band needs to start at 20 or lower on the barrel to stay clear of the first,
    // which covers 12 to 16. A barrel ending at 88 gets it at 76; one ending at 23.2 would have it
    // at 11.2 and goes without.
    if (by < 12 || (by > 12 && by < 20)) continue;
    cairo_new_path(cr);
    cairo_rectangle(cr, bx - 1.5, by, bw + 3, 4);
    set(cr, gold);
    cairo_fill_preserve(cr);
    outline(cr, 1.2);
  }
  // Wooden mount with a wheel, the barrel's end sunk in it.
  roundRect(cr, 1, mountTop, w - 2, mountH - 1, 4);
  fillVertical(cr, mountTop, shown, lighter(wood, 0.2), darker(wood, 0.2));
  outline(cr, 1.6);
  cairo_new_path(cr);
  // The wheel is sized from the mount's height, so it shrinks with a low mount.
  cairo_arc(cr, w / 2, mountTop + mountH / 2, mountH * 0.3, 0, 2 * kPi);
  set(cr, gold);
  cairo_fill_preserve(cr);
  outline(cr, 1.3);
  cairo_new_path(cr);
  cairo_arc(cr, w / 2, mountTop + mountH / 2, mountH * 0.1, 0, 2 * kPi);
  set(cr, kInk);
  cairo_fill(cr);
  cairo_restore(cr);
}

void starRow(cairo_t* cr, double x, double y, double w, double h, int filled) {
  // The smaller of column width and height sets the radius: w = 100 and h = 16 give 8 - 0.6 = 7.4.
  // The 0.6 leaves some room for the outline.
  double step = w / 5.0, r = std::min(step, h) / 2 - 0.6;
  for (int i = 0; i < 5; ++i) {
    double cx = x + step * (i + 0.5), cy = y + h / 2 + 0.5;
    cairo_new_path(cr);
    starPath(cr, cx, cy, r, r * 0.47);
    // Stars fill from the left; 0 or less leaves all five grey, and 5 or more fills them all.
    if (i < filled) {
      fillVertical(cr, cy - r, cy + r, hex(0xFFF176), hex(0xFFA000));
      outline(cr, 1.4, hex(0x8A4B00));
      cairo_new_path(cr);
      cairo_arc(cr, cx - r * 0.25, cy - r * 0.2, r * 0.18, 0, 2 * kPi);
      set(cr, withAlpha(Col{1, 1, 1, 1}, 0.85));
      cairo_fill(cr);
    } else {
      set(cr, Col{0.35, 0.38, 0.45, 0.55});
      cairo_fill_preserve(cr);
      outline(cr, 1.2, Col{0.85, 0.88, 0.95, 0.9});
    }
  }
}

void sun(cairo_t* cr, double cx, double cy, double r) {
  cairo_save(cr);
  for (int i = 0; i < 12; ++i) {
    // Twelve rays 30 degrees apart, from 1.15 * r to a tip at 1.75 * r, so the picture needs 1.75
    // * r of room on each side of the centre.
    double a = i * kPi / 6;
    cairo_new_path(cr);
    cairo_move_to(cr, cx + std::cos(a - 0.12) * r * 1.15, cy + std::sin(a - 0.12) * r * 1.15);
    cairo_line_to(cr, cx + std::cos(a) * r * 1.75, cy + std::sin(a) * r * 1.75);
    cairo_line_to(cr, cx + std::cos(a + 0.12) * r * 1.15, cy + std::sin(a + 0.12) * r * 1.15);
    cairo_close_path(cr);
    set(cr, withAlpha(hex(0xFFE066), 0.8));
    cairo_fill(cr);
  }
  cairo_new_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_pattern_t* p = cairo_pattern_create_radial(cx - r * 0.3, cy - r * 0.3, r * 0.1, cx, cy, r);
  cairo_pattern_add_color_stop_rgb(p, 0, 1, 0.97, 0.7);
  cairo_pattern_add_color_stop_rgb(p, 1, 1, 0.75, 0.1);
  cairo_set_source(cr, p);
  cairo_fill(cr);
  cairo_pattern_destroy(p);
  cairo_restore(cr);
}

void skyBackdrop(cairo_t* cr, double w, double h, uint64_t seed, bool hills, bool wrap) {
  cairo_new_path(cr);
  cairo_rectangle(cr, 0, 0, w, h);
  fillVertical(cr, 0, h, kSkyTop, kSkyBottom);
  cairo_new_path(cr);
  Rng rng(seed);
  // Clouds; with wrap each is drawn again one width to the left and right so
  // that two copies side by side join without a seam.
  for (int i = 0; i < 7; ++i) {
    // Each cloud takes its four random numbers in a fixed order and outside the loop over copies,
    // so wrap does not change where the clouds are. Adding or reordering a draw would shift every
    // cloud after it.
    double cx = rng.range(0, w), cy = rng.range(40, h * 0.62), s = rng.range(14, 30);
    double alpha = rng.range(0.75, 0.95);
    for (int k = wrap ? -1 : 0; k <= (wrap ? 1 : 0); ++k) {
      cairo_new_path(cr);
      // A bluish copy moved by (3, 4) is filled first and shows as a shadow below the white cloud.
      cloudPath(cr, cx + k * w + 3, cy + 4, s);
      set(cr, Col{0.55, 0.75, 0.95, 0.35});
      cairo_fill(cr);
      cloudPath(cr, cx + k * w, cy, s);
      set(cr, Col{1, 1, 1, alpha});
      cairo_fill(cr);
    }
  }
  if (hills) {
    // Two layers of rolling hills; periods divide the width so the edges match.
    const Col far = hex(0x9EDC8B), nearC = hex(0x6CC24A);
    // The far layer is drawn first and sits higher, and the near one covers its lower part.
    for (int layer = 0; layer < 2; ++layer) {
      double base = layer == 0 ? h - 52 : h - 30;
      double amp = layer == 0 ? 14 : 10;
      auto ridge = [&] {
        // Steps of 2 end exactly at the right edge when w is an even whole number.
        for (int x = 0; x <= w; x += 2) {
          // t makes one full turn across the width, and the sines use whole multiples of it, so
          // the ridge has the same height at both edges.
          double t = x / w * 2 * kPi;
          double yy = base - amp * (0.6 * std::sin(2 * t + layer * 1.7) + 0.4 * std::sin(3 * t + 0.5 + layer));
          cairo_line_to(cr, x, yy);
        }
      };
      cairo_new_path(cr);
      cairo_move_to(cr, 0, h);
      ridge();
      cairo_line_to(cr, w, h);
      cairo_close_path(cr);
      Col c = layer == 0 ? far : nearC;
      fillVertical(cr, base - amp, h, lighter(c, 0.1), darker(c, 0.12));
      // Only the ridge is outlined: a line down either side edge would show
      // as a seam where two copies of the picture meet.
      cairo_new_path(cr);
      // The path is empty here, and cairo then treats the first cairo_line_to as a move, so no
      // line leads in from elsewhere.
      ridge();
      outline(cr, 1.2, withAlpha(darker(c, 0.35), 0.8));
    }
  }
}

void finger(cairo_t* cr, double x, double y, double s, bool pressing) {
  // A pointing hand seen from the side, fingertip at (x, y).
  cairo_save(cr);
  cairo_translate(cr, x, y);
  // The hand is designed for s = 20, and other sizes scale everything, line widths included.
  cairo_scale(cr, s / 20.0, s / 20.0);
  const Col skin = hex(0xFFCC99);
  cairo_new_path(cr);
  roundRect(cr, -3.5, 0, 7, 14, 3.5);
  set(cr, skin);
  cairo_fill_preserve(cr);
  outline(cr, 1.4);
  cairo_new_path(cr);
  // Drawn over the lower end of the finger, and the blue cuff then over the hand, so each piece
  // hides the joint before it.
  roundRect(cr, -5, 10, 15, 12, 5);
  set(cr, skin);
  cairo_fill_preserve(cr);
  outline(cr, 1.4);
  cairo_new_path(cr);
  roundRect(cr, -5, 20, 15, 6, 2);
  set(cr, hex(0x42A5F5));
  cairo_fill_preserve(cr);
  outline(cr, 1.4);
  if (pressing) {
    for (int i = 0; i < 3; ++i) {
      cairo_new_path(cr);
      // Three arcs above the fingertip with radii 4, 7.2 and 10.4, fading from alpha 0.9 through
      // 0.65 to 0.4.
      cairo_arc(cr, 0, -1, 4 + i * 3.2, kPi * 1.15, kPi * 1.85);
      set(cr, withAlpha(kOrange, 0.9 - i * 0.25));
      cairo_set_line_width(cr, 1.4);
      cairo_stroke(cr);
    }
  }
  cairo_restore(cr);
}

// ---------------------------------------------------------------- buttons

void button(cairo_t* cr, double w, double h, Col base, const std::string& label, bool pressed,
            double radius, double fontSize) {
  // A negative radius or font size means one derived from the height: h = 40 gives a radius of 18
  // and a font size of 18.4.
  if (radius < 0) radius = h / 2 - 2;
  if (fontSize < 0) fontSize = h * 0.46;
  const double sink = 3;
  // Pressing moves the body down by 1.5 at an unchanged height. With h = 40 the body is 35 high
  // and covers 1.5 to 36.5 when up and 3 to 38 when pressed, while the lip of the raised button
  // reaches 39.5.
  double top = pressed ? sink : 1.5;
  double bodyH = h - sink - 2;
  Col c = pressed ? darker(base, 0.22) : base;
  // Shadow / lip under the button (absent when pressed: the button sits on it).
  if (!pressed) {
    roundRect(cr, 1.5, 1.5 + sink, w - 3, bodyH, radius);
    set(cr, darker(base, 0.45));
    cairo_fill(cr);
  }
  roundRect(cr, 1.5, top, w - 3, bodyH, radius);
  fillVertical(cr, top, top + bodyH, pressed ? darker(c, 0.1) : lighter(c, 0.3), pressed ? lighter(c, 0.08) : darker(c, 0.05));
  outline(cr, 2.2);
  if (!pressed) {
    roundRect(cr, 5, top + 3, w - 10, bodyH * 0.42, std::max(2.0, radius - 3));
    fillVertical(cr, top + 3, top + 3 + bodyH * 0.42, Col{1, 1, 1, 0.55}, Col{1, 1, 1, 0.1});
    cairo_new_path(cr);
  } else {
    // Inner shadow along the top edge.
    cairo_save(cr);
    roundRect(cr, 1.5, top, w - 3, bodyH, radius);
    // Clipping to the body and filling the same shape moved up by three quarters of its height
    // darkens only the top quarter. The save and restore around it lift the clip again before the
    // label is drawn.
    cairo_clip(cr);
    roundRect(cr, -2, top - bodyH * 0.75, w + 4, bodyH, radius);
    set(cr, Col{0, 0, 0, 0.22});
    cairo_fill(cr);
    cairo_restore(cr);
  }
  Col fill = pressed ? hex(0xFFF3B0) : Col{1, 1, 1, 1};
  // The last argument limits the label's width so that it stays clear of the rounded ends: w = 200
  // with a radius of 18 leaves 200 - 28 - 8 = 164, and a longer label is shrunk.
  text(cr, label, w / 2, top + bodyH / 2, fontSize, fill, darker(base, 0.6), 2.0, Font::Title,
       w - 2 * std::min(radius, 14.0) - 8);
}

}  // namespace art
