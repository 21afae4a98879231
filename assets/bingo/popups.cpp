// The end of a game: the result panel, its two titles and the picture that
// starts the next game.

#include <string>

#include "bingo/look.h"
#include "common/gen.h"
#include "common/style.h"
#include "shell/motifs.h"

namespace assets::bingo {

namespace {

// The panel lies over the card at the end of a game. Its title band and its
// button band are solid; between them it is see-through glass, so that the
// card and its won lines (which the screen lays above it) stay in view.
constexpr double kBandTop = 0.40, kBandBottom = 0.70;

void panel(cairo_t* cr, double w, double h) {
  const Box b = Box{0, 0, w, h}.inset(12);
  dropShadow(cr, b, 0, 5, 10, hex(0x000000, 0.5), [&](cairo_t* c) {
    roundedRect(c, b, 40);
    cairo_fill(c);
  });
  roundedRect(cr, b, 40);
  const double glassTop = h * kBandTop, glassBottom = h * kBandBottom;
  auto at = [&](double y) { return (y - b.y) / b.h; };
  setVertical(cr, b.y, b.y + b.h,
              {{0, withAlpha(kNightTop, 0.97)},
               {at(glassTop - 14), withAlpha(kNightTop, 0.95)},
               {at(glassTop), withAlpha(kNightTop, 0.22)},
               {at(glassBottom), withAlpha(kNightBottom, 0.22)},
               {at(glassBottom + 14), withAlpha(kNightBottom, 0.95)},
               {1, withAlpha(kNightBottom, 0.97)}});
  cairo_fill(cr);
  // Rays from behind the title.
  cairo_save(cr);
  roundedRect(cr, b.inset(7), 33);
  cairo_clip(cr);
  cairo_rectangle(cr, b.x, b.y, b.w, glassTop - 14 - b.y);
  cairo_clip(cr);
  shell::rays(cr, b.cx(), b.y + 110, b.w * 0.75, 18, hex(0xFFFFFF, 0.05));
  cairo_restore(cr);
  goldTrim(cr, b, 40, 7);
}

// The result pictures stand where the screen's layout puts them whatever the
// area, while the card's lines sit 40 higher on tall areas: so the words
// keep to the bands no row's line crosses on either. The title's words keep
// to its top 75 (the first row's line runs from 79 down on tall areas, from
// 119 on the others), the amount won goes under them, and the glass shows
// the card.
void titleWords(cairo_t* cr, double w, const std::string& words) {
  goldWords(cr, words, 56, w / 2, 40, w - 60);
}

void winTitle(cairo_t* cr, double w, double) {
  titleWords(cr, w, "YOU WIN!");
  shell::sparkle(cr, 44, 30, 18);
  shell::sparkle(cr, w - 46, 22, 14);
  shell::sparkle(cr, w - 70, 60, 10, 0.8);
}

void loseTitle(cairo_t* cr, double w, double) {
  titleWords(cr, w, "GAME OVER");
}

// The button keeps to the band of its picture from 55 to 104 down (57 to 99), between
// the third and the fourth row's lines on short areas and above the fourth
// row's line on tall ones, so that every won line stays in view.
void newGamePicture(cairo_t* cr, double w, double) {
  const double bw = 300, bh = 42;
  cairo_save(cr);
  cairo_translate(cr, (w - bw) / 2, 57);
  drawButton(
      cr, bw, bh,
      [](cairo_t* c, const Box& face, bool pressed) {
        // Larger than a button's usual label: the slim pill still reads at once.
        TextStyle style;
        style.maxWidth = face.w * 0.9;
        style.shrinkToFit = true;
        style.outline = 1.5;
        style.outlineColour = hex(0x000000, 0.45);
        style.shadow = pressed ? 0 : 1;
        text(c, "NEW GAME", kLabelFont, face.h * 0.72, face.cx(), face.cy(),
             pressed ? darker(palette::kCream, 0.1) : palette::kCream, style);
      },
      palette::kGreen, ButtonShape::Pill, false);
  cairo_restore(cr);
}

}  // namespace

ASSET_GENERATOR(bingoResult) {
  picture("Bingo/bingoimages/popup.png", 565, 564, panel);
  picture("Bingo/bingoimages/gamewin.png", 499, 275, winTitle);
  picture("Bingo/bingoimages/gameover.png", 499, 275, loseTitle);
  picture("Bingo/bingoimages/restart.png", 497, 184, newGamePicture);
}

}  // namespace assets::bingo
