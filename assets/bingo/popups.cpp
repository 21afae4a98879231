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

// The title keeps to the top of its picture: the first row's line runs
// across the band under it (from 119 to 135 down the picture), then the
// screen writes the lines and the amount won, and the glass shows the card.
void winTitle(cairo_t* cr, double w, double) {
  static const char* const kLetters[] = {"B", "I", "N", "G", "O"};
  for (int i = 0; i < 5; ++i) {
    shell::ball(cr, w / 2 + (i - 2) * 52, 26, 20, kColumnColours[static_cast<std::size_t>(i)],
                kLetters[i]);
  }
  goldWords(cr, "YOU WIN!", 56, w / 2, 80, w - 60);
  shell::sparkle(cr, 44, 70, 20);
  shell::sparkle(cr, w - 46, 52, 16);
  shell::sparkle(cr, w - 70, 100, 10, 0.8);
}

void loseTitle(cairo_t* cr, double w, double) {
  for (int i = 0; i < 5; ++i) {
    shell::ball(cr, w / 2 + (i - 2) * 52, 26, 20,
                mix(kColumnColours[static_cast<std::size_t>(i)], hex(0x5B6473), 0.65), "");
  }
  goldWords(cr, "GAME OVER", 54, w / 2, 80, w - 60);
}

// The button sits between the third and the fourth row's lines (which run
// 39 to 55 and 144 to 160 down the picture), so that both stay in view.
void newGamePicture(cairo_t* cr, double w, double) {
  const double bw = 320, bh = 72;
  cairo_save(cr);
  cairo_translate(cr, (w - bw) / 2, 63);
  drawButton(
      cr, bw, bh,
      [](cairo_t* c, const Box& face, bool pressed) { buttonLabel(c, face, "NEW GAME", pressed); },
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
