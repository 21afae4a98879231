// The end of a game: the result panel, its two titles and the picture that
// starts the next game.

#include <string>

#include "bingo/look.h"
#include "common/gen.h"
#include "common/style.h"
#include "shell/motifs.h"

namespace assets::bingo {

namespace {

// On the 565 by 564 picture the inset of 12 leaves a box of 541 by 540, and everything below is
// placed from that box, not from the picture's edges.
void panel(cairo_t* cr, double w, double h) {
  const Box b = Box{0, 0, w, h}.inset(12);
  nightPanel(cr, b, 40, 7);
  // Rays from behind the title.
  cairo_save(cr);
  // The radius drops by the same 7 as the inset (40 to 33), so the corners of the clip stay
  // concentric with those of the panel. 7 is also the trim given to nightPanel, so the two change
  // together.
  roundedRect(cr, b.inset(7), 33);
  cairo_clip(cr);
  shell::rays(cr, b.cx(), b.y + 160, b.w * 0.75, 18, hex(0xFFFFFF, 0.05));
  cairo_restore(cr);
}

void subline(cairo_t* cr, const std::string& words, double cx, double cy, double maxWidth) {
  TextStyle style;
  style.maxWidth = maxWidth;
  style.shrinkToFit = true;
  style.shadow = 1.5;
  text(cr, words, kBodyBoldFont, 28, cx, cy, palette::kCream, style);
}

void winTitle(cairo_t* cr, double w, double h) {
  static const char* const kLetters[] = {"B", "I", "N", "G", "O"};
  // i - 2 runs from -2 to 2, which keeps the row centred: at a width of 499 the balls sit at x =
  // 93.5, 171.5, 249.5, 327.5 and 405.5.
  for (int i = 0; i < 5; ++i) {
    shell::ball(cr, w / 2 + (i - 2) * 78, 62, 32, kColumnColours[static_cast<std::size_t>(i)],
                kLetters[i]);
  }
  goldWords(cr, "YOU WIN!", 74, w / 2, h * 0.60, w - 40);
  subline(cr, "Your lines multiplied the pot", w / 2, h * 0.86, w - 60);
  shell::sparkle(cr, 38, 150, 26);
  shell::sparkle(cr, w - 40, 132, 20);
  shell::sparkle(cr, w - 70, 212, 14, 0.8);
}

// Balls, headline and subline keep the positions used in winTitle, so either title fits the same
// place on the panel. Only the words and the greyed colours tell them apart, and the sparkles are
// left out.
void loseTitle(cairo_t* cr, double w, double h) {
  for (int i = 0; i < 5; ++i) {
    shell::ball(cr, w / 2 + (i - 2) * 78, 62, 32,
                mix(kColumnColours[static_cast<std::size_t>(i)], hex(0x5B6473), 0.65), "");
  }
  goldWords(cr, "GAME OVER", 70, w / 2, h * 0.60, w - 40);
  subline(cr, "No complete line this time", w / 2, h * 0.86, w - 60);
}

void newGamePicture(cairo_t* cr, double w, double h) {
  const double bw = 400, bh = 112;
  cairo_save(cr);
  // drawButton is given a size but no position, so the origin moves first: in 497 by 184 the
  // button starts at (48.5, 36), with equal margins on opposite sides.
  cairo_translate(cr, (w - bw) / 2, (h - bh) / 2);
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
