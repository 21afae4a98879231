#pragma once

// Painting helpers shared by the slot machine's pictures: the glossy
// sticker look of the symbols (round shading, dark ink outline, shine) and
// the sparkles of the prizes and the free-spin badge.

#include <cairo.h>

#include <memory>

#include "common/style.h"

namespace slot {

struct PatternDeleter {
  void operator()(cairo_pattern_t* p) const { cairo_pattern_destroy(p); }
};
using Pattern = std::unique_ptr<cairo_pattern_t, PatternDeleter>;
Pattern linear(double x0, double y0, double x1, double y1);
Pattern radial(double cx0, double cy0, double r0, double cx1, double cy1, double r1);
void addStop(cairo_pattern_t* p, double at, assets::Colour c);
// Polished gold along the line from (x0, y0) to (x1, y1).
Pattern goldMetal(double x0, double y0, double x1, double y1);

// Fills the current path with light from the upper left: lighter at
// (cx, cy) - 0.35 r, the base colour around the middle, darker at the rim.
// The path is kept.
void shadeFill(cairo_t* cr, assets::Colour base, double cx, double cy, double r);
// Strokes the current path with a dark outline of the colour and clears it.
void ink(cairo_t* cr, assets::Colour base, double width);
// A soft white highlight ellipse.
void shine(cairo_t* cr, double cx, double cy, double rx, double ry, double angle, double alpha);
// A four-pointed twinkle.
void sparkle(cairo_t* cr, double cx, double cy, double size, double alpha);
// An ellipse path.
void ellipse(cairo_t* cr, double cx, double cy, double rx, double ry, double angle = 0);

// The symbols, each in a 100 x 100 box centred on the origin.
void cherry(cairo_t* cr);
void bars(cairo_t* cr);
void bellSymbol(cairo_t* cr);
void lemon(cairo_t* cr);
void orange(cairo_t* cr);
void plum(cairo_t* cr);
void watermelon(cairo_t* cr);
void grapes(cairo_t* cr);
void seven(cairo_t* cr);

// Symbol 1 to 9 centred on (cx, cy), fitting a size x size square, with a
// soft shadow below.
void drawSymbol(cairo_t* cr, int symbol, double cx, double cy, double size);

}  // namespace slot
