// The Blackjack table's pictures with words: the round results, the bust
// mark, the total box, the insurance offer and the betting prompt.

#include <string>

#include "common/gen.h"
#include "common/style.h"

namespace assets::blackjack {

namespace {

constexpr double kPanelRadius = 26;

// A dark glass panel in a gold frame, the ground of every message.
void panel(cairo_t* cr, const Box& b, double radius, Colour tint) {
  dropShadow(cr, b, 0, 4, 8, hex(0x000000, 0.6), [&](cairo_t* c) {
    roundedRect(c, b, radius);
    cairo_fill(c);
  });
  roundedRect(cr, b, radius);
  setVertical(cr, b.y, b.y + b.h,
              {{0, lighter(tint, 0.12)}, {0.55, tint}, {1, darker(tint, 0.35)}});
  cairo_fill(cr);
  // A fine light line under the trim catches the light along the top edge.
  roundedRect(cr, b.inset(6), radius - 6);
  setVertical(cr, b.y, b.y + b.h * 0.5, hex(0xFFFFFF, 0.22), hex(0xFFFFFF, 0));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
  goldTrim(cr, b, radius, 5);
}

// Large gold lettering with a dark outline and a soft shadow.
void headline(cairo_t* cr, const std::string& words, double size, double cx, double cy,
              double maxWidth) {
  TextStyle style;
  style.maxWidth = maxWidth;
  style.shrinkToFit = true;
  style.outline = size * 0.09;
  style.outlineColour = hex(0x2A1A05, 0.9);
  style.shadow = size * 0.06;
  style.fillBottom = palette::kGold;
  text(cr, words, kLabelFont, size, cx, cy, palette::kGoldLight, style);
}

void subline(cairo_t* cr, const std::string& words, double size, double cx, double cy,
             double maxWidth) {
  TextStyle style;
  style.maxWidth = maxWidth;
  style.shrinkToFit = true;
  text(cr, words, kBodyBoldFont, size, cx, cy, palette::kCream, style);
}

struct ResultArt {
  const char* name;
  const char* headline;
  const char* subline;
  Colour tint;
};

// The split hand's two-card 21 also shows the blackjack picture while its
// round is still open, so that picture claims the hand, not a win or a 3:2.
// Every result has the same panel, headline size and subline, so that a win
// reads as large as a loss. The dealer draws until it reaches the player's
// total (or beats or ties both split hands), so a win that is not a natural
// always comes from a dealer bust.
const ResultArt kResults[] = {
    {"youwin", "YOU WIN!", "The dealer busts", hex(0x0E4A2E)},
    {"youwinblackjack", "BLACKJACK!", "Twenty-one in two cards", hex(0x0E4A2E)},
    {"dealerwin", "DEALER WINS", "The house takes the bet", hex(0x4A0E12)},
    {"dealerwinblackjack", "DEALER BLACKJACK", "The dealer wins", hex(0x4A0E12)},
    {"tie", "PUSH", "Your bet comes back", hex(0x1C2A44)},
};

void result(cairo_t* cr, double w, double h, const ResultArt& art) {
  const Box b = Box{0, 0, w, h}.inset(10);
  panel(cr, b, kPanelRadius, art.tint);
  headline(cr, art.headline, 58, b.cx(), b.y + b.h * 0.40, b.w - 60);
  subline(cr, art.subline, 24, b.cx(), b.y + b.h * 0.77, b.w - 70);
}

void bustMark(cairo_t* cr, double w, double h) {
  const Box b = Box{0, 0, w, h}.inset(6);
  cairo_save(cr);
  // A stamp set slightly askew reads as a mark laid over the card.
  cairo_translate(cr, w / 2, h / 2);
  cairo_rotate(cr, -0.12);
  cairo_translate(cr, -w / 2, -h / 2);
  dropShadow(cr, b, 0, 2, 4, hex(0x000000, 0.55), [&](cairo_t* c) {
    roundedRect(c, b, 12);
    cairo_fill(c);
  });
  roundedRect(cr, b, 12);
  setVertical(cr, b.y, b.y + b.h, lighter(palette::kRed, 0.15), palette::kRedDark);
  cairo_fill(cr);
  roundedRect(cr, b.inset(3.5), 9);
  setColour(cr, palette::kCream);
  cairo_set_line_width(cr, 2.5);
  cairo_stroke(cr);
  TextStyle style;
  style.outline = 2;
  style.outlineColour = hex(0x3A0505, 0.8);
  style.shadow = 1.5;
  text(cr, "BUST", kLabelFont, 36, b.cx(), b.cy(), palette::kCream, style);
  cairo_restore(cr);
}

void totalBox(cairo_t* cr, double w, double h) {
  const Box b = Box{0, 0, w, h}.inset(3);
  dropShadow(cr, b, 0, 2, 3, hex(0x000000, 0.55), [&](cairo_t* c) {
    roundedRect(c, b, 14);
    cairo_fill(c);
  });
  roundedRect(cr, b, 14);
  setVertical(cr, b.y, b.y + b.h, hex(0x0F6B44), hex(0x063A25));
  cairo_fill(cr);
  // A darker well for the total the screen writes in.
  roundedRect(cr, b.inset(6), 9);
  setVertical(cr, b.y, b.y + b.h, hex(0x03261A), hex(0x0A4A31));
  cairo_fill(cr);
  goldTrim(cr, b, 14, 3);
}

void insuranceOffer(cairo_t* cr, double w, double h) {
  const Box b = Box{0, 0, w, h}.inset(10);
  panel(cr, b, kPanelRadius, hex(0x0E3E2A));
  headline(cr, "INSURANCE?", 46, b.cx(), b.y + 52, b.w - 60);
  TextStyle body;
  body.maxWidth = b.w - 70;
  body.lineSpacing = 1.05;
  text(cr,
       "The dealer shows an ace. Insurance costs nothing: if your hand wins, half your bet "
       "(rounded down) is added to the payout.",
       kBodyFont, 21, b.cx(), b.y + 132, palette::kCream, body);
  // The yes and no buttons sit on this strip, left and right of the middle.
  const Box strip{b.x + 24, b.y + b.h - 100, b.w - 48, 80};
  roundedRect(cr, strip, 18);
  setColour(cr, hex(0x000000, 0.22));
  cairo_fill(cr);
}

void betPrompt(cairo_t* cr, double w, double h) {
  const Box b = Box{0, 0, w, h}.inset(8);
  roundedRect(cr, b, b.h / 2);
  setColour(cr, hex(0x000000, 0.38));
  cairo_fill(cr);
  roundedRect(cr, b.inset(1), b.h / 2 - 1);
  setColour(cr, withAlpha(palette::kGold, 0.7));
  cairo_set_line_width(cr, 1.5);
  cairo_stroke(cr);
  headline(cr, "PLACE YOUR BET", 40, b.cx(), b.y + b.h * 0.40, b.w - 60);
  subline(cr, "Tap a chip to add it to your bet", 17, b.cx(), b.y + b.h * 0.78, b.w - 80);
}

}  // namespace

ASSET_GENERATOR(blackjackResults) {
  for (const ResultArt& art : kResults) {
    // As wide as the felt's printed arc, which it covers (the screen shows it
    // at this size).
    picture(std::string("Blackjack/bjbuttons/") + art.name + "_popup.png", 600, 170,
            [&art](cairo_t* cr, double w, double h) { result(cr, w, h, art); });
  }
}

ASSET_GENERATOR(blackjackMarks) {
  picture("Blackjack/bjbuttons/bust.png", 136, 66, bustMark);
  picture("Blackjack/bjbuttons/greenbox.png", 92, 62, totalBox);
  picture("Blackjack/bjbuttons/insurance_popup.png", 500, 330, insuranceOffer);
  picture("Blackjack/bjbuttons/placeyourbet.png", 440, 110, betPrompt);
}

}  // namespace assets::blackjack
