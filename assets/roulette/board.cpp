// The Roulette felt ("layer_new2", 720 x 1140, cropped by the narrower
// content areas) and the betting layout laid over it ("board"): zero, the
// 36 numbers in their colours, the columns, the dozens and the six
// even-money fields, drawn from the same field geometry as the hit areas.

#include <string>

#include "common/gen.h"
#include "common/style.h"
#include "games/roulette/board.h"
#include "games/roulette/wheel.h"

namespace assets::roulette {

namespace {

namespace rules = games::roulette;
namespace geo = games::roulette::board;

constexpr double kMargin = 10;
const Colour kLine = withAlpha(palette::kCream, 0.85);
const Colour kField = hex(0x0A4A31);

void layer(cairo_t* cr, double w, double h) {
  felt(cr, w, h);
  // A faint ring of light where the wheel stands out from the felt.
  setRadial(cr, w / 2, h * 0.36, 320, hex(0xFFFFFF, 0.07), hex(0xFFFFFF, 0));
  cairo_paint(cr);
}

// The padded rail along the top, behind the balance, help and the stake.
void rail(cairo_t* cr, double w, double h) {
  const double pad = h - 10;
  setVertical(cr, 0, pad, hex(0x2A1A10), hex(0x140C07));
  cairo_rectangle(cr, 0, 0, w, pad);
  cairo_fill(cr);
  setVertical(cr, pad, pad + 5, palette::kGoldLight, palette::kGoldDark);
  cairo_rectangle(cr, 0, pad, w, 5);
  cairo_fill(cr);
  setVertical(cr, pad + 5, h, hex(0x000000, 0.35), hex(0x000000, 0));
  cairo_rectangle(cr, 0, pad + 5, w, 5);
  cairo_fill(cr);
}

void field(cairo_t* cr, double x, double y, double fw, double fh, Colour fill) {
  cairo_rectangle(cr, kMargin + x, kMargin + y, fw, fh);
  setColour(cr, fill);
  cairo_fill_preserve(cr);
  setColour(cr, kLine);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
}

void label(cairo_t* cr, const std::string& words, double size, geo::At at,
           Colour colour = palette::kCream) {
  TextStyle s;
  s.shadow = 1;
  text(cr, words, kLabelFont, size, kMargin + at.x, kMargin + at.y, colour, s);
}

void diamond(cairo_t* cr, geo::At at, Colour c) {
  const double x = kMargin + at.x, y = kMargin + at.y;
  cairo_new_path(cr);
  cairo_move_to(cr, x, y - 12);
  cairo_line_to(cr, x + 20, y);
  cairo_line_to(cr, x, y + 12);
  cairo_line_to(cr, x - 20, y);
  cairo_close_path(cr);
  setColour(cr, c);
  cairo_fill_preserve(cr);
  setColour(cr, kLine);
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

void numberCell(cairo_t* cr, int n) {
  const geo::At c = geo::cell(n);
  field(cr, c.x - geo::kCellW / 2, c.y - geo::kCellH / 2, geo::kCellW, geo::kCellH, kField);
  // The number on an oval of its colour.
  const bool red = rules::colourOf(n) == rules::PocketColour::Red;
  const Colour base = red ? palette::kRed : hex(0x1B1D22);
  cairo_save(cr);
  cairo_translate(cr, kMargin + c.x, kMargin + c.y);
  cairo_scale(cr, 1, 1.45);
  cairo_new_path(cr);
  cairo_arc(cr, 0, 0, 15, 0, 6.283185307179586);
  cairo_restore(cr);
  setVertical(cr, kMargin + c.y - 22, kMargin + c.y + 22, lighter(base, 0.12), darker(base, 0.25));
  cairo_fill(cr);
  label(cr, std::to_string(n), n < 10 ? 20 : 17, c);
}

void boardPicture(cairo_t* cr, double, double) {
  // The zero field: green, pointed towards the wheel.
  const double zx = kMargin, zy = kMargin;
  cairo_new_path(cr);
  cairo_move_to(cr, zx + geo::kZeroW, zy);
  cairo_line_to(cr, zx + 10, zy);
  cairo_line_to(cr, zx, zy + geo::kGridH / 2);
  cairo_line_to(cr, zx + 10, zy + geo::kGridH);
  cairo_line_to(cr, zx + geo::kZeroW, zy + geo::kGridH);
  cairo_close_path(cr);
  setVertical(cr, zy, zy + geo::kGridH, hex(0x23A25B), hex(0x136B39));
  cairo_fill_preserve(cr);
  setColour(cr, kLine);
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  label(cr, "0", 24, geo::cell(0));

  for (int n = 1; n <= 36; ++n) numberCell(cr, n);
  for (int k = 0; k < 3; ++k) {
    const geo::At c = geo::column(k);
    field(cr, c.x - geo::kColumnW / 2, c.y - geo::kCellH / 2, geo::kColumnW, geo::kCellH, kField);
    label(cr, "2:1", 13, c, palette::kGoldLight);
  }
  const char* dozens[] = {"1st 12", "2nd 12", "3rd 12"};
  for (int d = 0; d < 3; ++d) {
    const geo::At c = geo::dozen(d);
    field(cr, c.x - geo::kDozenW / 2, c.y - geo::kDozenH / 2, geo::kDozenW, geo::kDozenH, kField);
    label(cr, dozens[d], 18, c);
  }
  const char* evens[] = {"1-18", "EVEN", "", "", "ODD", "19-36"};
  for (int e = 0; e < 6; ++e) {
    const geo::At c = geo::evenMoney(e);
    field(cr, c.x - geo::kEvenW / 2, c.y - geo::kEvenH / 2, geo::kEvenW, geo::kEvenH, kField);
    if (e == 2) {
      diamond(cr, c, hex(0x1B1D22));
    } else if (e == 3) {
      diamond(cr, c, palette::kRed);
    } else {
      label(cr, evens[e], 16, c);
    }
  }
  // A gold frame round the number grid, the heart of the layout.
  cairo_rectangle(cr, kMargin + geo::kGridLeft, kMargin, geo::kGridW, geo::kGridH);
  setColour(cr, palette::kGold);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
}

}  // namespace

ASSET_GENERATOR(rouletteBoard) {
  picture("Roulette/rltimg/layer_new2.png", 720, 1140, layer);
  picture("Roulette/images/rail.png", 720, 102, rail);
  picture("Roulette/rltimg/board.png", geo::kWidth + 2 * kMargin, geo::kHeight + 2 * kMargin,
          boardPicture);
}

}  // namespace assets::roulette
