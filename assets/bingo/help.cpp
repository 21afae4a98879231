// The Bingo help page, laid over the hall's background inside the game
// screen: the rules as this game plays them. Phones show the middle 640 x
// 960 of it, so everything stays there, clear of the close button at the
// top right.

#include <string>

#include "bingo/look.h"
#include "common/gen.h"
#include "common/style.h"

namespace assets::bingo {

namespace {

constexpr double kPageW = 720, kPageH = 1140;
// What every content area shows of the page.
const Box kShown{40, 90, 640, 960};
constexpr double kTextW = 540;

struct Section {
  const char* heading;
  const char* body;
};

const Section kSections[] = {
    {"Your card",
     "25 numbers and no free space. Column B holds five of 1-15, I of 16-30, N of 31-45, G of "
     "46-60 and O of 61-75."},
    {"The pot",
     "Before the game, the right arrows move 5 or 10 credits from your balance into the pot and "
     "the left arrows take them back. Press START to play with what is in the pot."},
    {"The calls",
     "A game lasts two minutes. Every three seconds a number from 1 to 75 is called and shown "
     "in the ball at the top: up to 40 numbers, none of them twice."},
    {"Marking",
     "Tap a cell to mark it once its number has been called in this game, however long ago. A "
     "number not called yet cannot be marked."},
    {"Lines",
     "Five rows, five columns and two diagonals: twelve lines. A complete line lights up at "
     "once and counts when the clock reaches 0:00. The game always runs the full two minutes."},
    {"Payout",
     "No line and the pot is lost. With lines, the pot comes back times the number of lines "
     "plus one: one line pays twice the pot, two lines three times, all twelve 13 times."},
    {"Pause and leaving",
     "Pause holds the clock and the calls. The clock keeps running while this page is open. "
     "Leaving the game loses the pot."},
};

const TextStyle kHeading{.align = Align::Left, .shadow = 1.5, .fillBottom = palette::kGold};
const TextStyle kBody{.align = Align::Left, .maxWidth = kTextW, .lineSpacing = 1.08};

// Lays the sections out from `top`; draws them when asked and returns where
// the text ends either way.
double typeset(cairo_t* cr, double top, double bodySize, bool draw) {
  const double left = (kPageW - kTextW) / 2;
  const double headSize = bodySize * 1.2;
  double y = top;
  for (std::size_t i = 0; i < std::size(kSections); ++i) {
    const Section& s = kSections[i];
    const Box head = measureText(cr, s.heading, kLabelFont, headSize, kHeading);
    const Box body = measureText(cr, s.body, kBodyFont, bodySize, kBody);
    if (draw) {
      cairo_new_sub_path(cr);
      cairo_arc(cr, left - 16, y + head.h / 2, 7, 0, 6.283185307179586);
      setColour(cr, kColumnColours[i % kColumnColours.size()]);
      cairo_fill(cr);
      text(cr, s.heading, kLabelFont, headSize, left, y + head.h / 2, palette::kGoldLight,
           kHeading);
      text(cr, s.body, kBodyFont, bodySize, left, y + head.h + 4 + body.h / 2, palette::kCream,
           kBody);
    }
    y += head.h + 4 + body.h + bodySize * 0.8;
  }
  return y;
}

void page(cairo_t* cr, double, double) {
  const Box panel = kShown.inset(10);
  nightPanel(cr, panel, 36, 6);
  goldWords(cr, "HOW TO PLAY", 46, kPageW / 2 - 20, panel.y + 60, 380);
  const double top = panel.y + 120;
  const double bottom = panel.y + panel.h - 30;
  // The largest body size whose text fits above the panel's foot.
  double size = 24;
  while (size > 14 && typeset(cr, top, size, false) > bottom) size -= 0.5;
  typeset(cr, top, size, true);
}

}  // namespace

ASSET_GENERATOR(bingoHelp) {
  picture("Bingo/info_screen.png", kPageW, kPageH, page);
}

}  // namespace assets::bingo
