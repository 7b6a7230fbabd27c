// Drawing helpers of the art generator: colours, shapes, text and the
// cartoon style (dark outlines, bright gradients, glossy highlights).
#pragma once

#include <cairo.h>

#include <cstdint>
#include <string>
#include <vector>

#include "common/rng.h"

namespace art {

struct Col {
  double r, g, b, a = 1.0;
};

Col hex(uint32_t rgb, double a = 1.0);
Col mix(Col a, Col b, double t);
Col darker(Col c, double f);   // f in 0..1: amount towards black
Col lighter(Col c, double f);  // f in 0..1: amount towards white
Col withAlpha(Col c, double a);
void set(cairo_t* cr, Col c);

// Palette of the style.
extern const Col kInk;       // outline colour
extern const Col kSkyTop, kSkyBottom;
extern const Col kSun, kOrange, kRed, kGreen, kBlue, kPurple, kTeal, kPink, kGrey;

using Rng = wendrill_tools::Rng;

// Paths.
void roundRect(cairo_t* cr, double x, double y, double w, double h, double r);
void starPath(cairo_t* cr, double cx, double cy, double rOut, double rIn, int points = 5,
              double rotation = 0);
void cloudPath(cairo_t* cr, double x, double y, double s);  // x, y: bottom-left of cloud
void heartPath(cairo_t* cr, double cx, double cy, double s);

// Fill the current path with a vertical gradient from y0 (c0) to y1 (c1), keeping the path.
void fillVertical(cairo_t* cr, double y0, double y1, Col c0, Col c1);
// Stroke the current path with the outline colour.
void outline(cairo_t* cr, double width, Col c = Col{0, 0, 0, 1});

// Fonts, resolved through fontconfig once.
enum class Font { Title, Body };
void initFonts();
void useFont(cairo_t* cr, Font f, double size);

// Text centred on (cx, cy), with an outline (outlineW = 0 for none), shrunk to maxW.
void text(cairo_t* cr, const std::string& s, double cx, double cy, double size, Col fill,
          Col stroke, double outlineW, Font f = Font::Title, double maxW = 1e9);
// Left-aligned text with its baseline at (x, y).
void textLeft(cairo_t* cr, const std::string& s, double x, double y, double size, Col fill,
              Font f = Font::Body);
// Word-wrapped text in a box: the largest size from maxSize down to minSize that fits.
// "\n" forces a line break. Returns the size used.
double textBox(cairo_t* cr, const std::string& s, double x, double y, double w, double h,
               double maxSize, double minSize, Col fill, Font f = Font::Body, bool centre = false);

// Cartoon pieces shared by several pictures.
enum class BirdPose { WingsOut, WingsDown, WingsMid, WingsUp, Folded };
void bird(cairo_t* cr, double cx, double cy, double scale, BirdPose pose, bool beakOpen = false,
          bool blink = false);
void ring(cairo_t* cr, double cx, double cy, double halfW, double h, Col base, int half);
// half: -1 back (left) half only, +1 front (right) half only, 0 both.
void banana(cairo_t* cr, double x, double y, double w, double h);
void strawberry(cairo_t* cr, double x, double y, double w, double h);
void apple(cairo_t* cr, double x, double y, double w, double h);
void cherries(cairo_t* cr, double x, double y, double w, double h);
void speedBoost(cairo_t* cr, double x, double y, double w, double h, int level);
// A w x h cannon whose muzzle end (the top, or the bottom when hanging) the
// screen shows for `shown` pixels; its mount lies within them.
void cannon(cairo_t* cr, double x, double y, double w, double h, bool hanging, double shown);
void cannonBall(cairo_t* cr, double cx, double cy, double r);
void starRow(cairo_t* cr, double x, double y, double w, double h, int filled);
void skyBackdrop(cairo_t* cr, double w, double h, uint64_t seed, bool hills, bool wrap);
void sun(cairo_t* cr, double cx, double cy, double r);
void finger(cairo_t* cr, double x, double y, double s, bool pressing);

// Buttons: a glossy pill with its words; pressed is darker, sunk and without gloss.
void button(cairo_t* cr, double w, double h, Col base, const std::string& label, bool pressed,
            double radius = -1, double fontSize = -1);

}  // namespace art
