// The Roulette wheel ("wheel 1"), the ball ("round ball 1", which the screen
// sets at the top pocket and turns about the wheel's centre) and the number
// face laid over the hub at the result ("wheel_new"). The pockets lie where
// the rules' wheel table says, so the ball's rest angle finds its number.

#include <cmath>
#include <numbers>
#include <string>

#include "common/gen.h"
#include "common/style.h"
#include "games/roulette/wheel.h"

namespace assets::roulette {

namespace {

namespace rules = games::roulette;

constexpr double kW = 380, kH = 382;
constexpr double kCx = kW / 2, kCy = kH / 2;
constexpr double kPi = std::numbers::pi;
// From the outside in: the wooden rim, the ball track, the numbers, the
// pockets, the cone and the hub.
constexpr double kRimOuter = 188, kRimInner = 168;
constexpr double kTrackInner = 150;
constexpr double kNumbersInner = 122;
constexpr double kPocketsInner = 96;
constexpr double kHub = 24;
// The ball rests in the middle of the pocket ring.
static_assert(rules::kBallOrbit == (kNumbersInner + kPocketsInner) / 2);
static_assert(rules::kBallTrack == (kTrackInner + kRimInner) / 2);
constexpr double kBallSize = 24, kBallRadius = 8;
constexpr double kFaceRadius = 84;
constexpr double kStep = 2 * kPi / rules::kPockets;

// Cairo's angle (from +x, clockwise on screen) of a direction given in
// degrees clockwise from the top.
double fromTop(double degrees) {
  return degrees * kPi / 180 - kPi / 2;
}

Colour pocketColour(int number) {
  switch (rules::colourOf(number)) {
    case rules::PocketColour::Red:
      return hex(0xC62828);
    case rules::PocketColour::Black:
      return hex(0x1B1D22);
    case rules::PocketColour::Green:
      break;
  }
  return hex(0x1E8E4E);
}

void ring(cairo_t* cr, double r, double width, Colour c) {
  cairo_new_path(cr);
  cairo_arc(cr, kCx, kCy, r, 0, 2 * kPi);
  cairo_set_line_width(cr, width);
  setColour(cr, c);
  cairo_stroke(cr);
}

void annulusSegment(cairo_t* cr, double inner, double outer, double a0, double a1) {
  cairo_new_path(cr);
  cairo_arc(cr, kCx, kCy, outer, a0, a1);
  cairo_arc_negative(cr, kCx, kCy, inner, a1, a0);
  cairo_close_path(cr);
}

void rimAndTrack(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_arc(cr, kCx, kCy, kRimOuter, 0, 2 * kPi);
  setRadial(cr, kCx, kCy, kRimOuter, hex(0x8A4B22), hex(0x3A1B0A));
  cairo_fill(cr);
  // The polished ball track, dark with a lighter band where the ball runs.
  cairo_new_path(cr);
  cairo_arc(cr, kCx, kCy, kRimInner, 0, 2 * kPi);
  cairo_pattern_t* track = cairo_pattern_create_radial(kCx, kCy, kTrackInner, kCx, kCy, kRimInner);
  cairo_pattern_add_color_stop_rgb(track, 0, 0.16, 0.08, 0.03);
  cairo_pattern_add_color_stop_rgb(track, 0.55, 0.36, 0.19, 0.08);
  cairo_pattern_add_color_stop_rgb(track, 1, 0.12, 0.06, 0.02);
  cairo_set_source(cr, track);
  cairo_fill(cr);
  cairo_pattern_destroy(track);
  ring(cr, kRimOuter - 1.5, 3, palette::kGoldDark);
  ring(cr, kRimInner, 2.5, palette::kGold);
  // Eight diamond deflectors on the track.
  for (int i = 0; i < 8; ++i) {
    cairo_save(cr);
    cairo_translate(cr, kCx, kCy);
    cairo_rotate(cr, i * kPi / 4 + kPi / 8);
    cairo_translate(cr, 0, -(kTrackInner + kRimInner) / 2);
    cairo_new_path(cr);
    cairo_move_to(cr, 0, -6);
    cairo_line_to(cr, 3.5, 0);
    cairo_line_to(cr, 0, 6);
    cairo_line_to(cr, -3.5, 0);
    cairo_close_path(cr);
    setVertical(cr, -6, 6, palette::kGoldLight, palette::kGoldDark);
    cairo_fill(cr);
    cairo_restore(cr);
  }
}

void pockets(cairo_t* cr) {
  for (int index = 1; index <= rules::kPockets; ++index) {
    const int number = rules::numberAt(index);
    const double mid = fromTop(rules::pocketAngle(index));
    const Colour c = pocketColour(number);
    annulusSegment(cr, kNumbersInner, kTrackInner, mid - kStep / 2, mid + kStep / 2);
    setColour(cr, c);
    cairo_fill(cr);
    // The pocket itself: the same colour, deeper, shaded towards the cone.
    annulusSegment(cr, kPocketsInner, kNumbersInner, mid - kStep / 2, mid + kStep / 2);
    cairo_pattern_t* deep =
        cairo_pattern_create_radial(kCx, kCy, kPocketsInner, kCx, kCy, kNumbersInner);
    const Colour d = darker(c, 0.45), l = darker(c, 0.15);
    cairo_pattern_add_color_stop_rgb(deep, 0, d.r, d.g, d.b);
    cairo_pattern_add_color_stop_rgb(deep, 1, l.r, l.g, l.b);
    cairo_set_source(cr, deep);
    cairo_fill(cr);
    cairo_pattern_destroy(deep);

    // The number upright as seen from outside the wheel.
    cairo_save(cr);
    cairo_translate(cr, kCx, kCy);
    cairo_rotate(cr, mid + kPi / 2);
    TextStyle s;
    s.shadow = 0.8;
    text(cr, std::to_string(number), kLabelFont, 14, 0, -(kNumbersInner + kTrackInner) / 2,
         palette::kCream, s);
    cairo_restore(cr);
  }
  // Silver frets between the pockets.
  cairo_set_line_width(cr, 1.6);
  for (int index = 1; index <= rules::kPockets; ++index) {
    const double edge = fromTop(rules::pocketAngle(index)) + kStep / 2;
    cairo_new_path(cr);
    cairo_move_to(cr, kCx + kPocketsInner * std::cos(edge), kCy + kPocketsInner * std::sin(edge));
    cairo_line_to(cr, kCx + kNumbersInner * std::cos(edge), kCy + kNumbersInner * std::sin(edge));
    setColour(cr, hex(0xD9DDE3));
    cairo_stroke(cr);
  }
  ring(cr, kNumbersInner, 1.8, hex(0xD9DDE3));
  ring(cr, kTrackInner, 2, palette::kGoldLight);
}

void cone(cairo_t* cr) {
  cairo_new_path(cr);
  cairo_arc(cr, kCx, kCy, kPocketsInner, 0, 2 * kPi);
  setRadial(cr, kCx, kCy, kPocketsInner, hex(0xA4622E), hex(0x4E260E));
  cairo_fill(cr);
  // Alternate wedges of lighter wood.
  for (int i = 0; i < 16; i += 2) {
    cairo_new_path(cr);
    cairo_move_to(cr, kCx, kCy);
    cairo_arc(cr, kCx, kCy, kPocketsInner - 3, i * kPi / 8, (i + 1) * kPi / 8);
    cairo_close_path(cr);
    setColour(cr, hex(0xFFFFFF, 0.06));
    cairo_fill(cr);
  }
  ring(cr, kPocketsInner, 3, palette::kGoldDark);
  // The turret: four gold arms with knobs, and the hub.
  cairo_save(cr);
  cairo_translate(cr, kCx, kCy);
  for (int i = 0; i < 4; ++i) {
    cairo_save(cr);
    cairo_rotate(cr, i * kPi / 2 + kPi / 4);
    roundedRect(cr, -4, -70, 8, 70, 3);
    setVertical(cr, -70, 0, palette::kGoldLight, palette::kGoldDark);
    cairo_fill(cr);
    cairo_new_path(cr);
    cairo_arc(cr, 0, -72, 8, 0, 2 * kPi);
    setRadial(cr, -2, -75, 9, palette::kGoldLight, palette::kGoldDark);
    cairo_fill(cr);
    cairo_restore(cr);
  }
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, kHub, 0, 2 * kPi);
  setRadial(cr, -6, -8, kHub * 1.3, palette::kGoldLight, palette::kGoldDark);
  cairo_fill(cr);
  cairo_restore(cr);
}

void wheel(cairo_t* cr, double, double) {
  dropShadow(cr, {0, 0, kW, kH}, 0, 3, 6, hex(0x000000, 0.55), [](cairo_t* c) {
    cairo_arc(c, kCx, kCy, kRimOuter - 4, 0, 2 * kPi);
    cairo_fill(c);
  });
  rimAndTrack(cr);
  pockets(cr);
  cone(cr);
}

void ball(cairo_t* cr, double w, double h) {
  const double x = w / 2, y = h / 2 - 1;
  cairo_new_path(cr);
  cairo_arc(cr, x + 1.5, y + 2, kBallRadius, 0, 2 * kPi);
  setColour(cr, hex(0x000000, 0.45));
  cairo_fill(cr);
  cairo_new_path(cr);
  cairo_arc(cr, x, y, kBallRadius, 0, 2 * kPi);
  setRadial(cr, x - 3, y - 3, kBallRadius * 1.6, hex(0xFFFFFF), hex(0x9EA4AD));
  cairo_fill(cr);
}

void numberFace(cairo_t* cr, double, double) {
  // Over the hub only: the pockets and the ball stay in view around it.
  dropShadow(cr, {0, 0, kW, kH}, 0, 2, 5, hex(0x000000, 0.5), [](cairo_t* c) {
    cairo_arc(c, kCx, kCy, kFaceRadius, 0, 2 * kPi);
    cairo_fill(c);
  });
  cairo_new_path(cr);
  cairo_arc(cr, kCx, kCy, kFaceRadius, 0, 2 * kPi);
  setRadial(cr, kCx - 20, kCy - 24, kFaceRadius * 1.4, hex(0xFFFDF6), hex(0xE9DDBF));
  cairo_fill(cr);
  ring(cr, kFaceRadius - 3, 6, palette::kGold);
  ring(cr, kFaceRadius - 10, 1.2, palette::kGoldDark);
}

}  // namespace

ASSET_GENERATOR(rouletteWheel) {
  picture("Roulette/rltimg/wheel 1.png", kW, kH, wheel);
  picture("Roulette/rltimg/round ball 1.png", kBallSize, kBallSize, ball);
  picture("Roulette/rltimg/wheel_new.png", kW, kH, numberFace);
}

}  // namespace assets::roulette
