// The Blackjack help overlay: the backdrop ("helpscreen_bg [1]"), the frame
// laid over the scrolling page ("helpscreen_bg_1 [1]") and the page of rules
// itself ("helpscreen_text [2]", 670 x 1783), typeset from the text below.

#include <algorithm>
#include <string>
#include <vector>

#include "blackjack/texts.h"
#include "common/gen.h"
#include "common/style.h"

namespace assets::blackjack {

namespace {

constexpr double kScreenW = 720, kScreenH = 1140;
constexpr double kPageW = 670, kPageH = 1783;
// The frame's header covers the top of the page until it is scrolled.
constexpr double kPageTop = 225;
constexpr double kPageBottomMargin = 40;
constexpr double kTextW = 580;
constexpr double kHeaderH = 210;
constexpr double kFooterY = 1000;

struct Section {
  const char* heading;
  const char* body;
};

// What this table really plays: a dealer that draws until it reaches or
// passes the player's total, insurance that costs nothing, and so on.
const Section kSections[] = {
    {"The aim",
     "Beat the dealer without going over 21. At this table the dealer draws until it reaches or "
     "passes your total, so you win with a blackjack or when the dealer busts."},
    {"Card values",
     "Number cards count their number; jacks, queens and kings count 10. An ace counts 11, or 1 "
     "when 11 would take the hand over 21. A hand over 21 is bust and loses."},
    {"Betting",
     "Tap the 10, 25 and 50 chips to build your bet; each chip leaves your balance as you place "
     "it, with no table limit. Then tap DEAL. Leaving the table during a round loses its bet."},
    {"The deal",
     "Each round is dealt from a freshly shuffled 52-card deck: two cards face up for you, one "
     "face up and one face down for the dealer."},
    {"Blackjack",
     "An ace with a 10, jack, queen or king as your first two cards is a blackjack. It pays 3 to "
     "2 at once: a bet of 10 returns 25. The dealer checks its face-down card straight away: a "
     "dealer blackjack wins the round, and if you both hold one it is a push."},
    {"Insurance",
     "When the dealer shows an ace without holding a blackjack, you are offered insurance. It "
     "costs nothing. Say YES and half your bet, rounded down, is added to your payout if your "
     "hand wins (after a split, if the first hand wins). A push or a loss pays no bonus."},
    {"Your turn",
     "HIT takes another card, STAND keeps your hand. A hand that reaches 21 stands by itself; a "
     "hand over 21 is bust and loses."},
    {"Double",
     "As your first move you may DOUBLE: your bet is doubled, you get exactly one more card and "
     "your turn ends. It is offered while your balance is more than your bet."},
    {"Split",
     "Two first cards of the same rank, such as two 8s or two kings (a 10 and a king are not a "
     "pair), can be SPLIT into two hands, each carrying your bet. The first hand gets a second "
     "card and is played first, then the second hand. Each may hit, stand or double. A 21 in two "
     "cards on a split hand counts as 21, not as a blackjack, and hands are not split again. "
     "Split is offered while your balance is more than your bet."},
    {"The dealer's turn",
     "The dealer turns its face-down card and draws one card at a time until its total reaches "
     "or passes yours. It stops on a tie (18 against 18 is a push), and it does not draw when "
     "you are bust. Facing two split hands it draws until it beats both, ties both or busts; a "
     "bust hand counts as beaten."},
    {"Payouts",
     "A win returns your bet plus the same again. A blackjack returns your bet plus one and a "
     "half times it. A push returns your bet; on a loss the dealer keeps it. After a split both "
     "hands settle "
     "together: both push when the dealer ties both, the dealer takes both when it beats both, "
     "and when the dealer busts every hand of 21 or less is paid."},
};

TextStyle headingStyle() {
  TextStyle s;
  s.align = Align::Left;
  s.fillBottom = palette::kGold;
  s.shadow = 1.5;
  return s;
}

TextStyle bodyStyle() {
  TextStyle s;
  s.align = Align::Left;
  s.maxWidth = kTextW;
  s.lineSpacing = 1.12;
  return s;
}

// Lays the sections out from the top at the given body size; draws them
// when asked, and returns where the text ends either way.
double typeset(cairo_t* cr, double bodySize, bool draw) {
  const double left = (kPageW - kTextW) / 2;
  const double headSize = bodySize * 1.3;
  double y = kPageTop;
  const double titleSize = bodySize * 2.2;
  if (draw) {
    TextStyle title = headingStyle();
    title.align = Align::Centre;
    title.outline = 2.5;
    title.outlineColour = hex(0x2A1A05, 0.9);
    title.shadow = 2.5;
    text(cr, "BLACKJACK", kLabelFont, titleSize, kPageW / 2, y + titleSize * 0.6,
         palette::kGoldLight, title);
    TextStyle pays;
    text(cr, texts::kPays, kBodyBoldFont, bodySize * 0.9, kPageW / 2, y + titleSize * 1.45,
         palette::kCream, pays);
  }
  y += titleSize * 2.1;
  for (const Section& s : kSections) {
    const Box head = measureText(cr, s.heading, kLabelFont, headSize, headingStyle());
    const Box body = measureText(cr, s.body, kBodyFont, bodySize, bodyStyle());
    if (draw) {
      // A small gold spade marks each heading.
      cairo_new_path(cr);
      suitPath(cr, Suit::Spades, left + 9, y + head.h / 2, headSize * 0.7);
      setColour(cr, palette::kGold);
      cairo_fill(cr);
      text(cr, s.heading, kLabelFont, headSize, left + 28, y + head.h / 2, palette::kGoldLight,
           headingStyle());
      text(cr, s.body, kBodyFont, bodySize, left, y + head.h + 4 + body.h / 2, palette::kCream,
           bodyStyle());
    }
    y += head.h + 4 + body.h + bodySize * 0.8;
  }
  return y;
}

void rulesPage(cairo_t* cr, double, double) {
  // The largest body size whose text still fits the page.
  double size = 26;
  while (size > 16 && typeset(cr, size, false) > kPageH - kPageBottomMargin) size -= 0.25;
  typeset(cr, size, true);
}

void backdrop(cairo_t* cr, double w, double h) {
  felt(cr, w, h);
  cairo_rectangle(cr, 0, 0, w, h);
  setColour(cr, hex(0x000000, 0.45));
  cairo_fill(cr);
}

void frame(cairo_t* cr, double w, double h) {
  // Header and footer bands; the page shows through between them.
  setVertical(cr, 0, kHeaderH, hex(0x05301F), hex(0x0A4A31));
  cairo_rectangle(cr, 0, 0, w, kHeaderH);
  cairo_fill(cr);
  setVertical(cr, kHeaderH, kHeaderH + 28, hex(0x000000, 0.4), hex(0x000000, 0));
  cairo_rectangle(cr, 0, kHeaderH, w, 28);
  cairo_fill(cr);
  setVertical(cr, kFooterY, h, hex(0x0A4A31), hex(0x05301F));
  cairo_rectangle(cr, 0, kFooterY, w, h - kFooterY);
  cairo_fill(cr);
  setVertical(cr, kFooterY - 28, kFooterY, hex(0x000000, 0), hex(0x000000, 0.4));
  cairo_rectangle(cr, 0, kFooterY - 28, w, 28);
  cairo_fill(cr);
  for (double y : {kHeaderH - 4, kFooterY}) {
    setVertical(cr, y, y + 4, palette::kGoldLight, palette::kGoldDark);
    cairo_rectangle(cr, 0, y, w, 4);
    cairo_fill(cr);
  }
  // Gold side rails within the narrowest content area (640 of the 720).
  for (double x : {44.0, w - 48.0}) {
    setVertical(cr, kHeaderH, kFooterY, palette::kGold, palette::kGoldDark);
    cairo_rectangle(cr, x, kHeaderH, 4, kFooterY - kHeaderH);
    cairo_fill(cr);
  }
  TextStyle title;
  title.outline = 2.5;
  title.outlineColour = hex(0x2A1A05, 0.9);
  title.shadow = 2.5;
  title.fillBottom = palette::kGold;
  text(cr, "HOW TO PLAY", kLabelFont, 40, w / 2, kHeaderH - 62, palette::kGoldLight, title);
  for (double x : {w / 2 - 175, w / 2 + 175}) {
    cairo_new_path(cr);
    suitPath(cr, x < w / 2 ? Suit::Spades : Suit::Hearts, x, kHeaderH - 62, 26);
    setColour(cr, palette::kGold);
    cairo_fill(cr);
  }
}

}  // namespace

ASSET_GENERATOR(blackjackHelp) {
  picture("Blackjack/helpscreen_text [2].png", kPageW, kPageH, rulesPage);
  picture("Blackjack/helpscreen_bg [1].png", kScreenW, kScreenH, backdrop);
  picture("Blackjack/helpscreen_bg_1 [1].png", kScreenW, kScreenH, frame);
}

}  // namespace assets::blackjack
