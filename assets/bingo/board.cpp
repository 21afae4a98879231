// The Bingo hall: the background, the header with the meters and the ball
// of the number just called, the card's cells in both looks and the glow
// laid over a complete line.

#include <cmath>
#include <numbers>
#include <string>

#include "bingo/look.h"
#include "common/gen.h"
#include "common/style.h"
#include "shell/motifs.h"

namespace assets::bingo {

namespace {

constexpr double kPi = std::numbers::pi;

// Header places, in the header's own 646 x 339 units. The screen puts its
// texts there. Up to 60 units of the top are cut off by the content area's
// edge, so the panel starts below that; it is narrower than the 640-wide
// areas, so that its frame shows on both sides.
constexpr double kHeaderW = 646, kHeaderH = 339;
constexpr double kPanelTop = 62, kPanelSide = 10;
constexpr double kMeterW = 100;
constexpr double kMeterY = 189.5;
constexpr double kBalanceX = 69, kPotX = 577;
constexpr double kClockX = 363, kClockY = 199.5;
constexpr double kBallX = 323, kBallY = 292.5;
// The BINGO balls stand over the card's columns.
constexpr std::array<double, 5> kColumnX = {93, 207, 321, 435, 549};
constexpr double kLetterY = 103, kLetterR = 26;

void background(cairo_t* cr, double w, double h) {
  felt(cr, w, h);
  // Faint balls scattered over the felt, like a hall's carpet.
  cairo_save(cr);
  int n = 0;
  for (double y = 40; y < h; y += 128) {
    for (double x = (static_cast<int>(y / 128) % 2) ? 40 : 104; x < w; x += 128, ++n) {
      cairo_new_sub_path(cr);
      cairo_arc(cr, x, y, 26, 0, 2 * kPi);
      setColour(cr, withAlpha(kColumnColours[static_cast<std::size_t>(n % 5)], 0.07));
      cairo_fill(cr);
      cairo_arc(cr, x, y, 14, 0, 2 * kPi);
      setColour(cr, hex(0xFFFFFF, 0.035));
      cairo_fill(cr);
    }
  }
  cairo_restore(cr);
}

// A dark well with a fine gold edge, where the screen writes a value.
void well(cairo_t* cr, const Box& box, double radius) {
  roundedRect(cr, box, radius);
  setVertical(cr, box.y, box.y + box.h, hex(0x040A1E), hex(0x0F1F4E));
  cairo_fill(cr);
  roundedRect(cr, box.inset(0.75), radius - 0.75);
  setColour(cr, withAlpha(palette::kGold, 0.75));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

void meterBox(cairo_t* cr, double cx, double cy, double w, const std::string& caption) {
  const Box box{cx - w / 2, cy - 27, w, 54};
  well(cr, box, 14);
  TextStyle style;
  style.shadow = 1;
  text(cr, caption, kBodyBoldFont, 15, cx, box.y - 12, palette::kGoldLight, style);
}

void stopwatch(cairo_t* cr, double cx, double cy, double r) {
  cairo_save(cr);
  setColour(cr, palette::kGoldLight);
  cairo_set_line_width(cr, r * 0.22);
  cairo_new_sub_path(cr);
  cairo_arc(cr, cx, cy, r, 0, 2 * kPi);
  cairo_stroke(cr);
  roundedRect(cr, cx - r * 0.3, cy - r * 1.55, r * 0.6, r * 0.4, r * 0.1);
  cairo_fill(cr);
  cairo_set_line_cap(cr, CAIRO_LINE_CAP_ROUND);
  cairo_move_to(cr, cx, cy);
  cairo_line_to(cr, cx, cy - r * 0.6);
  cairo_move_to(cr, cx, cy);
  cairo_line_to(cr, cx + r * 0.45, cy + r * 0.2);
  cairo_stroke(cr);
  cairo_restore(cr);
}

void header(cairo_t* cr, double w, double h) {
  (void)h;
  // A round well below the panel holds the called ball.
  const Box panel{kPanelSide, kPanelTop, w - 2 * kPanelSide, 260 - kPanelTop};
  nightPanel(cr, panel, 30, 5);
  cairo_new_sub_path(cr);
  cairo_arc(cr, kBallX, kBallY, 45, 0, 2 * kPi);
  setVertical(cr, kBallY - 45, kBallY + 45, palette::kGoldLight, palette::kGoldDark);
  cairo_fill(cr);
  // The called ball: white with a soft shading, the screen writes on it.
  cairo_new_sub_path(cr);
  cairo_arc(cr, kBallX, kBallY, 39, 0, 2 * kPi);
  setRadial(cr, kBallX - 12, kBallY - 14, 58, palette::kWhite, hex(0xC9C3B6));
  cairo_fill(cr);
  cairo_save(cr);
  cairo_translate(cr, kBallX - 14, kBallY - 22);
  cairo_scale(cr, 1.0, 0.55);
  cairo_arc(cr, 0, 0, 13, 0, 2 * kPi);
  cairo_restore(cr);
  setColour(cr, hex(0xFFFFFF, 0.7));
  cairo_fill(cr);

  static const char* const kLetters[] = {"B", "I", "N", "G", "O"};
  for (std::size_t i = 0; i < kColumnX.size(); ++i) {
    shell::ball(cr, kColumnX[i], kLetterY, kLetterR, kColumnColours[i], kLetters[i]);
  }
  meterBox(cr, kBalanceX, kMeterY, kMeterW, "CREDITS");
  meterBox(cr, kPotX, kMeterY, kMeterW, "POT");

  const Box clock{kClockX - 86, kClockY - 26, 166, 52};
  well(cr, clock, 26);
  stopwatch(cr, clock.x + 25, kClockY + 2, 11);

  TextStyle caption;
  caption.shadow = 1;
  text(cr, "CALLED", kBodyBoldFont, 15, kBallX - 92, kBallY - 8, palette::kGoldLight, caption);
  text(cr, "NUMBER", kBodyBoldFont, 15, kBallX - 92, kBallY + 10, palette::kGoldLight, caption);
}

// A cell of the card: night-blue glass; its number is written in white.
void cell(cairo_t* cr, double w, double h) {
  const Box b = Box{0, 0, w, h}.inset(4);
  roundedRect(cr, b, 14);
  setVertical(cr, b.y, b.y + b.h, {{0, lighter(kNightTop, 0.12)}, {1, kNightBottom}});
  cairo_fill(cr);
  gloss(cr, b, 14, 0.22);
  roundedRect(cr, b.inset(1), 13);
  setVertical(cr, b.y, b.y + b.h, palette::kGoldLight, palette::kGoldDark);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

// A marked cell: cream paper with a red dauber, its number in black.
void markedCell(cairo_t* cr, double w, double h) {
  const Box b = Box{0, 0, w, h}.inset(4);
  roundedRect(cr, b, 14);
  setVertical(cr, b.y, b.y + b.h, palette::kCream, hex(0xEADFC4));
  cairo_fill(cr);
  // The dauber's ink: a soft full disc with a darker rim, as it soaks in.
  // The screen's number (two digits at most) stays inside it.
  const double r = std::min(b.w, b.h) * 0.46;
  cairo_new_sub_path(cr);
  cairo_arc(cr, b.cx(), b.cy(), r, 0, 2 * kPi);
  setRadial(cr, b.cx(), b.cy(), r, withAlpha(kDauber, 0.38), withAlpha(kDauber, 0.62));
  cairo_fill(cr);
  cairo_new_sub_path(cr);
  cairo_arc(cr, b.cx(), b.cy(), r, 0, 2 * kPi);
  setColour(cr, withAlpha(darker(kDauber, 0.2), 0.8));
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  roundedRect(cr, b.inset(1), 13);
  setVertical(cr, b.y, b.y + b.h, palette::kGoldLight, palette::kGoldDark);
  cairo_set_line_width(cr, 2);
  cairo_stroke(cr);
}

// The glow over a complete line. It is stretched to rows, columns and
// diagonals of different lengths, so its ends fade rather than round off.
void lineGlow(cairo_t* cr, double w, double h) {
  cairo_push_group(cr);
  const double cy = h / 2;
  // A red band between two gold edges, so it reads on the dark and on the
  // marked cells alike.
  cairo_rectangle(cr, 0, 0, w, h);
  setVertical(cr, 0, h,
              {{0, withAlpha(palette::kGoldLight, 0)},
               {0.14, palette::kGoldLight},
               {0.26, palette::kGold},
               {0.3, lighter(kDauber, 0.1)},
               {0.7, darker(kDauber, 0.2)},
               {0.74, palette::kGoldDark},
               {0.86, palette::kGold},
               {1, withAlpha(palette::kGold, 0)}});
  cairo_fill(cr);
  cairo_rectangle(cr, 0, cy - 2.6, w, 1.4);
  setColour(cr, hex(0xFFFFFF, 0.5));
  cairo_fill(cr);
  cairo_pattern_t* body = cairo_pop_group(cr);
  cairo_pattern_t* fade = cairo_pattern_create_linear(0, 0, w, 0);
  cairo_pattern_add_color_stop_rgba(fade, 0, 0, 0, 0, 0);
  cairo_pattern_add_color_stop_rgba(fade, 0.05, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(fade, 0.95, 0, 0, 0, 1);
  cairo_pattern_add_color_stop_rgba(fade, 1, 0, 0, 0, 0);
  cairo_set_source(cr, body);
  cairo_mask(cr, fade);
  cairo_pattern_destroy(fade);
  cairo_pattern_destroy(body);
}

}  // namespace

ASSET_GENERATOR(bingoBackground) {
  picture("Bingo/bingoimages/bingo_bg-1140x720.png", 720, 1140, background);
}

ASSET_GENERATOR(bingoHeader) {
  picture("Bingo/bingoimages/bingo_contents.png", kHeaderW, kHeaderH, header);
}

ASSET_GENERATOR(bingoCells) {
  picture("Bingo/box.png", 114, 110, cell);
  picture("Bingo/box_on.png", 114, 110, markedCell);
  picture("Bingo/bingoline.png", 650, 16, lineGlow);
}

}  // namespace assets::bingo
