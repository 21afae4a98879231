// The Bingo screen's controls: the pot's arrows and their chip labels,
// start, pause and play, home, help and the help page's close button.

#include <string>

#include "bingo/look.h"
#include "common/gen.h"
#include "common/icons.h"
#include "common/style.h"
#include "common/text_layout.h"
#include "shell/icons.h"

namespace assets::bingo {

namespace {

constexpr double kArrowW = 44, kArrowH = 88;

// A gold triangle pointing left or right. It keeps to the outer 20 units
// of its box: two arrows stand edge to edge with their stake's label
// between them, which needs the room.
void arrow(cairo_t* cr, double w, double h, bool left, bool pressed) {
  const double dy = pressed ? 2 : 0;
  const double tip = left ? 3 : w - 3, base = left ? 21 : w - 21;
  auto path = [&](cairo_t* c, double y) {
    cairo_move_to(c, tip, h / 2 + y);
    cairo_line_to(c, base, h / 2 - 20 + y);
    cairo_line_to(c, base, h / 2 + 20 + y);
    cairo_close_path(c);
  };
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  if (!pressed) {
    dropShadow(cr, {0, 0, w, h}, 0, 2, 2.5, hex(0x000000, 0.5), [&](cairo_t* c) {
      path(c, 0);
      cairo_fill(c);
    });
  }
  path(cr, dy);
  const Colour top = pressed ? palette::kGold : palette::kGoldLight;
  const Colour bottom = pressed ? darker(palette::kGoldDark, 0.2) : palette::kGoldDark;
  setVertical(cr, h / 2 - 20 + dy, h / 2 + 20 + dy, top, bottom);
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, 1.5);
  setColour(cr, hex(0x3A2A08, 0.9));
  cairo_stroke(cr);
}

void arrows(bool left) {
  const std::string name = left ? "Left_button" : "Right_button";
  for (bool pressed : {false, true}) {
    picture("Bingo/bingoimages/" + name + (pressed ? " on.png" : " off.png"), kArrowW, kArrowH,
            [&](cairo_t* cr, double w, double h) { arrow(cr, w, h, left, pressed); });
  }
}

// A stake's label: its value in gold on a small dark plate, which ends a
// few units short of the bases of its two arrows.
void stakeLabel(int value) {
  picture("Bingo/bingoimages/" + std::to_string(value) + ".png", 67, 38,
          [value](cairo_t* cr, double w, double h) {
            const Box plate{(w - 40) / 2, 3, 40, h - 6};
            roundedRect(cr, plate, plate.h / 2);
            setVertical(cr, plate.y, plate.y + plate.h, hex(0x040A1E, 0.85), hex(0x0F1F4E, 0.85));
            cairo_fill(cr);
            roundedRect(cr, plate.inset(0.75), plate.h / 2 - 0.75);
            setColour(cr, withAlpha(palette::kGold, 0.7));
            cairo_set_line_width(cr, 1.5);
            cairo_stroke(cr);
            goldWords(cr, std::to_string(value), 26, w / 2, h / 2, 32);
          });
}

void pauseIcon(cairo_t* cr, double cx, double cy, double size) {
  const double barW = size * 0.24, barH = size * 0.78;
  roundedRect(cr, cx - size * 0.3, cy - barH / 2, barW, barH, barW * 0.3);
  roundedRect(cr, cx + size * 0.3 - barW, cy - barH / 2, barW, barH, barW * 0.3);
  cairo_fill(cr);
}

void playIcon(cairo_t* cr, double cx, double cy, double size) {
  const double s = size * 0.44;
  cairo_move_to(cr, cx - s * 0.7, cy - s);
  cairo_line_to(cr, cx + s, cy);
  cairo_line_to(cr, cx - s * 0.7, cy + s);
  cairo_close_path(cr);
  cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
  cairo_set_line_width(cr, size * 0.08);
  cairo_stroke_preserve(cr);
  cairo_fill(cr);
}

// A serif "i" for information, filled with the current source.
void infoIcon(cairo_t* cr, double cx, double cy, double size) {
  PlainLayout layout = plainLayout(cr, "i", "DejaVu Serif Bold", size * 1.05);
  PangoRectangle ink;
  pango_layout_get_pixel_extents(layout.get(), &ink, nullptr);
  cairo_save(cr);
  cairo_move_to(cr, cx - ink.x - ink.width / 2.0, cy - ink.y - ink.height / 2.0);
  pango_cairo_layout_path(cr, layout.get());
  cairo_restore(cr);
  cairo_fill(cr);
}

void roundIcon(const std::string& path, shell::Icon icon, double scale, Colour colour) {
  picture(path, 84, 88, [&](cairo_t* cr, double w, double h) {
    drawButton(cr, w, h, shell::iconFace(icon, scale), colour, ButtonShape::Round, false);
  });
}

}  // namespace

ASSET_GENERATOR(bingoBetControls) {
  arrows(true);
  arrows(false);
  stakeLabel(5);
  stakeLabel(10);
  button("Bingo/bingoimages/start_off.png", "Bingo/bingoimages/start_on.png", 146, 97, "START",
         palette::kGreen, ButtonShape::Pill);
}

ASSET_GENERATOR(bingoRoundButtons) {
  roundIcon("Bingo/Pause_up.png", pauseIcon, 0.5, palette::kOrange);
  roundIcon("Bingo/Play_up.png", playIcon, 0.5, palette::kGreen);
  button("Bingo/home_off.png", "Bingo/home_on.png", 87, 96,
         shell::iconFace(common::houseIcon, 0.55), hex(0x1E6FD0), ButtonShape::Round);
  button("Bingo/info_off.png", "Bingo/info_on.png", 87, 96, shell::iconFace(infoIcon, 0.56),
         hex(0xC9961F), ButtonShape::Round);
  button("Bingo/bingoimages/close.png", "Bingo/bingoimages/close_on.png", 87, 96,
         shell::iconFace(shell::closeIcon, 0.5), palette::kRed, ButtonShape::Round);
}

}  // namespace assets::bingo
