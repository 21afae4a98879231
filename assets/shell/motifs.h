#pragma once

// Casino motifs the shell art is composed from: playing cards, dice, the
// roulette wheel, balls, sevens and sparkles. Each draws at a given place
// and size on the current canvas.

#include "common/style.h"

#include <cairo.h>

#include <string>

namespace assets::shell {

// A playing card of width w (height 1.4 w) centred on (cx, cy), turned by
// angle degrees clockwise. Ranks "J", "Q", "K" get a framed court emblem,
// "A" a large suit, other ranks one centre pip.
void playingCard(cairo_t* cr, double cx, double cy, double w, double angle, const std::string& rank,
                 Suit suit);
// The card's back in the house pattern.
void cardBack(cairo_t* cr, double cx, double cy, double w, double angle);

// A die seen from above-front: top face `top`, front-left `left` and
// front-right `right` pips; size is the edge length.
void die(cairo_t* cr, double cx, double cy, double size, int top, int left, int right,
         Colour body = palette::kWhite, Colour pips = palette::kRed);

// A single-zero wheel seen from above.
void rouletteWheel(cairo_t* cr, double cx, double cy, double radius, double turnDegrees = 0);

// A glossy lottery ball with a white disc showing label.
void ball(cairo_t* cr, double cx, double cy, double radius, Colour colour,
          const std::string& label);

// A red seven with a gold outline, height h, centred on (cx, cy).
void lucky7(cairo_t* cr, double cx, double cy, double h);

// A four-pointed glint.
void sparkle(cairo_t* cr, double cx, double cy, double size, double alpha = 1.0);

// Soft light rays from (cx, cy) out to radius.
void rays(cairo_t* cr, double cx, double cy, double radius, int count, Colour colour);

// A stack of chips of one value, count high, seen slightly from above.
void chipStack(cairo_t* cr, double cx, double bottomY, double radius, int value, int count);

}  // namespace assets::shell
