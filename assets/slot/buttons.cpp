// The slot machine's buttons, each in its idle and pressed look: lines, bet
// one, bet max and spin on the deck; info and home on the console; the pay
// table's close button.

#include <string>

#include "common/gen.h"
#include "slot/layout.h"
#include "slot/paint.h"

namespace {

using assets::Box;
using assets::hex;

// Side of the square deck keys. The wells drawn for them in the cabinet face are 116 by 118, so a
// centred key leaves a rim of 2.5 units at the sides and 3.5 above and below.
constexpr double kDeckButton = 111;

// Two stacked words, the second one larger, on a square key.
assets::FaceDraw twoWords(std::string small, std::string big) {
  // The words are captured by value because the returned function outlives this call's parameters.
  return [small, big](cairo_t* cr, const Box& face, bool pressed) {
    assets::TextStyle style;
    style.outline = 2;
    style.outlineColour = hex(0x000000, 0.45);
    // A pressed key loses its text shadow and gets slightly darker ink, so the words look pushed
    // in along with the face.
    style.shadow = pressed ? 0 : 1.5;
    style.maxWidth = face.w * 0.86;
    style.shrinkToFit = true;
    const auto ink =
        pressed ? assets::darker(assets::palette::kCream, 0.1) : assets::palette::kCream;
    // Sizes and offsets are shares of the face height. On a face 100 high, the words are set at 20
    // and 28 with their centres 29 apart, which leaves about 5 units between them. Each word
    // shrinks by itself if it passes 86% of the width.
    assets::text(cr, small, assets::kLabelFont, face.h * 0.2, face.cx(), face.cy() - face.h * 0.16,
                 ink, style);
    assets::text(cr, big, assets::kLabelFont, face.h * 0.28, face.cx(), face.cy() + face.h * 0.13,
                 ink, style);
  };
}

void houseIcon(cairo_t* cr, const Box& face, bool pressed) {
  // The house reaches 0.56 s up but only 0.5 s down, so the small downward shift brings its middle
  // back to the face's centre.
  const double s = face.h * 0.62, cx = face.cx(), cy = face.cy() + s * 0.04;
  cairo_move_to(cr, cx - s * 0.62, cy - s * 0.02);
  cairo_line_to(cr, cx, cy - s * 0.56);
  cairo_line_to(cr, cx + s * 0.62, cy - s * 0.02);
  cairo_line_to(cr, cx + s * 0.42, cy - s * 0.02);
  cairo_line_to(cr, cx + s * 0.42, cy + s * 0.5);
  // The doorway is a notch in the same outline, not a second shape, so the key's own colour shows
  // through it and the dark edge follows it too.
  cairo_line_to(cr, cx + s * 0.12, cy + s * 0.5);
  cairo_line_to(cr, cx + s * 0.12, cy + s * 0.16);
  cairo_line_to(cr, cx - s * 0.12, cy + s * 0.16);
  cairo_line_to(cr, cx - s * 0.12, cy + s * 0.5);
  cairo_line_to(cr, cx - s * 0.42, cy + s * 0.5);
  cairo_line_to(cr, cx - s * 0.42, cy - s * 0.02);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, 2.2);
  assets::setColour(cr, hex(0x000000, 0.45));
  // Stroking before filling lets the fill cover the inner half of the line, leaving a dark edge
  // about 1.1 units wide outside the shape. The path has to be preserved for that fill.
  cairo_stroke_preserve(cr);
  assets::setColour(
      cr, pressed ? assets::darker(assets::palette::kCream, 0.1) : assets::palette::kCream);
  cairo_fill(cr);
}

void infoIcon(cairo_t* cr, const Box& face, bool pressed) {
  assets::TextStyle style;
  style.outline = 1.6;
  style.outlineColour = hex(0x000000, 0.45);
  const auto ink = pressed ? assets::darker(assets::palette::kCream, 0.1) : assets::palette::kCream;
  // "i" in a ring reads as information on every platform.
  const double r = face.h * 0.38;
  // Starts the ring afresh, since cairo_arc would otherwise draw a line to it from any current
  // point.
  cairo_new_sub_path(cr);
  cairo_arc(cr, face.cx(), face.cy(), r, 0, 2 * slot::kPi);
  cairo_set_line_width(cr, 2.4);
  assets::setColour(cr, ink);
  cairo_stroke(cr);
  // The letter is sized from the ring, so the two scale together: a face 40 high gives a radius of
  // 15.2 and a letter of about 22. The outline in style affects the letter only; the ring is a
  // plain stroke.
  assets::text(cr, "i", assets::kBodyBoldFont, r * 1.45, face.cx(), face.cy() + 0.5, ink, style);
}

void closeIcon(cairo_t* cr, const Box& face, bool pressed) {
  // Both directions use the width, which keeps the strokes at 45 degrees even on a face that is
  // not square.
  const double s = face.w * 0.22;
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  // The wide dark pass goes first and the 4 unit pass over it, leaving a 1.25 unit edge on each
  // side. Both widths are written as doubles because the list's elements must share one type.
  for (auto [w, c] : {std::pair{6.5, hex(0x000000, 0.4)},
                      std::pair{4.0, pressed ? assets::darker(assets::palette::kCream, 0.1)
                                             : assets::palette::kCream}}) {
    // The cross is traced again in each pass because cairo_stroke clears the path.
    cairo_move_to(cr, face.cx() - s, face.cy() - s);
    cairo_line_to(cr, face.cx() + s, face.cy() + s);
    cairo_move_to(cr, face.cx() + s, face.cy() - s);
    cairo_line_to(cr, face.cx() - s, face.cy() + s);
    cairo_set_line_width(cr, w);
    assets::setColour(cr, c);
    cairo_stroke(cr);
  }
}

}  // namespace

// In each call the idle picture's name comes before the pressed one's. The spin key passes a plain
// string instead of a drawing function and is the one round key of the four.
ASSET_GENERATOR(slotDeckButtons) {
  const std::string dir = "Slot/theme1/";
  assets::button(dir + "play_off.png", dir + "play_on.png", kDeckButton, kDeckButton,
                 twoWords("PLAY", "LINES"), assets::palette::kBlue, assets::ButtonShape::Rounded);
  assets::button(dir + "betOne_off.png", dir + "betOne_on.png", kDeckButton, kDeckButton,
                 twoWords("BET", "ONE"), assets::palette::kGreen, assets::ButtonShape::Rounded);
  assets::button(dir + "betMax_off.png", dir + "betMax_on.png", kDeckButton, kDeckButton,
                 twoWords("BET", "MAX"), assets::palette::kOrange, assets::ButtonShape::Rounded);
  assets::button(dir + "spin_off.png", dir + "spin_on.png", kDeckButton, kDeckButton, "SPIN",
                 assets::palette::kRed, assets::ButtonShape::Round);
}

// The info and home keys are 60 by 42, so both fit on the 64 by 111 plate in the cabinet face with
// 27 units of height to spare.
ASSET_GENERATOR(slotSmallButtons) {
  const std::string dir = "Slot/theme1/";
  assets::button(dir + "info_off.png", dir + "info_on.png", 60, 42, infoIcon,
                 assets::palette::kTeal, assets::ButtonShape::Rounded);
  assets::button(dir + "home_off.png", dir + "home_on.png", 60, 42, houseIcon,
                 assets::palette::kPurple, assets::ButtonShape::Rounded);
  assets::button(dir + "close_off.png", dir + "close_on.png", 60, 60, closeIcon,
                 assets::palette::kRed, assets::ButtonShape::Round);
}
