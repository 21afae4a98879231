// The Roulette help overlay: the backdrop ("helpscreen_bg"), the frame over
// the scrolling page ("helpscreen_bg_1") and the page of rules itself
// ("helpscreen_text", 720 x 1783). The payout table is printed from the
// rules' own table, so the page cannot promise what the table does not pay.

#include <algorithm>
#include <string>

#include "common/gen.h"
#include "common/house_numbers.h"
#include "common/style.h"
#include "games/roulette/payout.h"

namespace assets::roulette {

namespace {

namespace rules = games::roulette;

constexpr double kPageW = 720, kPageH = 1783;
// The frame's header hides the page's first units until it is scrolled.
constexpr double kTextTop = 140;
// The lowest point the text may reach; page() shrinks the type until typeset ends at or above it,
// which keeps 83 units free at the bottom of the page.
constexpr double kTextEnd = 1700;
constexpr double kTextW = 560;
constexpr double kLeft = (kPageW - kTextW) / 2;
// These belong to the frame picture, 1140 high, not to the page: its bands cover 0 to 190 and 1060
// to 1140, and the page shows through the 870 units between.
constexpr double kHeaderH = 190, kFooterY = 1060;

// Holds bare pointers and owns nothing, so the strings must outlive the section. Literals do;
// houseNumbers keeps its built text in a static for the same reason.
struct Section {
  const char* heading;
  const char* body;
};

// The last body ends in a colon that leads into the payout table, which typeset places straight
// after this list, so that section has to stay last.
const Section kBefore[] = {
    {"The wheel",
     "A single-zero wheel of 37 pockets, 0 to 36. Every pocket is equally likely, and the ball "
     "comes to rest in the winning one; its number then shows in the middle of the wheel."},
    {"Placing chips",
     "Tap a chip, 10, 50 or 100, then tap a spot on the table: each pick of a chip places one "
     "chip, so tap the chip again for the next one. Chips leave your balance as you place them. "
     "UNDO takes every chip on the table back; single chips cannot be taken back. SPIN spins the "
     "wheel. Leaving the table with chips on it loses them."},
    {"The spots",
     "A single number or 0; a split between two neighbouring numbers; the trios 0-1-2 and 0-2-3; "
     "a corner of four numbers; a column (2:1); a dozen; and the even-money fields 1-18, EVEN, "
     "black, red, ODD and 19-36. There are no streets, six-lines, zero splits or first four. "
     "Zero is covered only by the 0 spot and the two trios."},
    {"One wager, one payment",
     "All the chips of a spin make one wager: their total stake, and every number they cover, "
     "counted once for each chip (a number under two chips counts twice). If the winning number "
     "is under any of your chips, the whole stake is paid once, at one multiplier chosen only by "
     "how many numbers your chips cover in total, whichever spots they lie on:"},
};

// The sums here are typed by hand and do not follow kPayoutRows, so check them whenever the
// multipliers change. In the first, 10 times 35 pays 350, less the 10 staked leaves 340. In the
// mixed wager, red covers 18 numbers and the chip on 7 counts once more, making 19.
const Section kAfter[] = {
    {"What a win pays",
     "The payment is the stake times the multiplier; the stake itself left your balance when "
     "you placed it and is not returned on top. So 10 on 17 pays 350 when 17 comes up, and you "
     "end 340 up. One 10 chip on a split pays 170, on a trio 110, a corner 80, and a column, a "
     "dozen or an even-money field 20."},
    {"Mixed wagers",
     "The count decides, not the spots: 10 on 7 and 10 on red cover 19 numbers, so any red "
     "number or 7 pays 20 x 35 = 700. Two chips on two corners cover 8 numbers and pay 8 times "
     "the 20 staked; two chips on two splits cover 4 and pay 8 as well. Two dozens cover 24 and "
     "pay 2. When the winning number lies under none of your chips, the whole wager is lost; 0 "
     "loses every column, dozen and even-money chip."},
};

// Used for measuring as well as drawing, so a change here moves everything below a heading in both
// passes alike.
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
  s.lineSpacing = 1.1;
  return s;
}

// The separator goes in only once something has been written, so counts 2 and 4 give "2, 4", and
// an empty row gives an empty string.
std::string joinedCounts(const rules::PayoutRow& row) {
  std::string out;
  for (int n : row.counts) out += (out.empty() ? "" : ", ") + std::to_string(n);
  return out;
}

// Lays out from `y`; draws when asked; returns where the sections end.
double sections(cairo_t* cr, const Section* begin, const Section* end, double y, double size,
                bool draw) {
  for (const Section* s = begin; s != end; ++s) {
    // Both boxes are measured even when nothing is drawn, because the returned `y` depends on
    // them. The measuring and drawing passes therefore agree on every position.
    const Box head = measureText(cr, s->heading, kLabelFont, size * 1.3, headingStyle());
    const Box body = measureText(cr, s->body, kBodyFont, size, bodyStyle());
    if (draw) {
      // Without a fresh path, cairo_arc would join a line from any current point left by earlier
      // drawing to the bullet.
      cairo_new_path(cr);
      cairo_arc(cr, kLeft + 8, y + head.h / 2, size * 0.35, 0, 6.283185307179586);
      setColour(cr, palette::kGold);
      cairo_fill(cr);
      text(cr, s->heading, kLabelFont, size * 1.3, kLeft + 24, y + head.h / 2, palette::kGoldLight,
           headingStyle());
      text(cr, s->body, kBodyFont, size, kLeft, y + head.h + 4 + body.h / 2, palette::kCream,
           bodyStyle());
    }
    // The gap after a section grows with the type: at size 20 it is 18 units, besides the fixed 4
    // between heading and body.
    y += head.h + 4 + body.h + size * 0.9;
  }
  return y;
}

// The payout table: the counts of each row, and what they pay.
double payoutTable(cairo_t* cr, double y, double size, bool draw) {
  const double rowH = size * 2.3;
  const double countsW = kTextW - 110;
  // Counts the table's own rows and the closing "any other count" row. The heading line comes on
  // top of that, hence rows + 1 in the heights: three table rows make rows 4 and a panel five
  // lines high.
  const int rows = static_cast<int>(rules::kPayoutRows.size()) + 1;
  if (draw) {
    roundedRect(cr, kLeft - 8, y, kTextW + 16, rowH * (rows + 1), 12);
    setColour(cr, hex(0x000000, 0.3));
    cairo_fill(cr);
    TextStyle head;
    head.align = Align::Left;
    text(cr, "Numbers covered", kBodyBoldFont, size, kLeft + 8, y + rowH / 2, palette::kGold, head);
    head.align = Align::Right;
    text(cr, "Stake x", kBodyBoldFont, size, kLeft + kTextW - 8, y + rowH / 2, palette::kGold,
         head);
  }
  for (int i = 0; i < rows; ++i) {
    const double ry = y + rowH * (i + 1);
    // The closing row has no entry in kPayoutRows, so this test also keeps the index below within
    // the table. Its list of example counts is fixed text and has to be kept in step with the
    // table's rows.
    const bool other = i == rows - 1;
    const std::string counts = other ? "any other count (1, 5, 7, 9, 11, 13 ... 56, 58, 64 ...)"
                                     : joinedCounts(rules::kPayoutRows[static_cast<size_t>(i)]);
    const int multiplier =
        other ? rules::kOtherMultiplier : rules::kPayoutRows[static_cast<size_t>(i)].multiplier;
    // The measuring pass needs nothing from the rows, since the height follows from their number
    // alone.
    if (!draw) continue;
    cairo_move_to(cr, kLeft, ry);
    cairo_line_to(cr, kLeft + kTextW, ry);
    setColour(cr, withAlpha(palette::kGold, 0.45));
    cairo_set_line_width(cr, 1);
    cairo_stroke(cr);
    TextStyle left;
    left.align = Align::Left;
    // Row height is fixed, so a long list of counts is shrunk to one line and not wrapped. It ends
    // by kLeft + 458, while the multiplier is set against kLeft + 552.
    left.maxWidth = countsW;
    left.shrinkToFit = true;
    text(cr, counts, kBodyFont, size, kLeft + 8, ry + rowH / 2, palette::kCream, left);
    TextStyle right;
    right.align = Align::Right;
    text(cr, std::to_string(multiplier), kLabelFont, size * 1.2, kLeft + kTextW - 8, ry + rowH / 2,
         palette::kGoldLight, right);
  }
  return y + rowH * (rows + 1) + size;
}

// What one chip returns on each kind of spot, as the build worked it out
// from the payout table above.
const Section& houseNumbers() {
  // Built on the first call and then kept, since typeset asks for this section twice in every pass
  // and page() may run dozens of passes.
  static const std::string text = [] {
    std::string t = "Worked out exactly over the 37 pockets, one chip returns on average";
    std::string spread;
    const std::string prefix = "One chip, ";
    bool first = true;
    double best = 0;
    for (const HouseFigure& f : houseFigures("roulette")) {
      // Taken over all bets, before the split below, so the explanation further down appears if
      // either kind returns more than 1.5 times its stake.
      best = std::max(best, f.rtp);
      // True when the name does not begin with the prefix. Such bets get a sentence of their own
      // in `spread`, which waits until the list of single chips is finished.
      if (f.bet.rfind(prefix, 0) != 0) {
        spread += " " + f.bet + " return " + percentText(f.rtp) + " of their stake.";
        continue;
      }
      // The prefix is cut off and the first entry opens the list: "One chip, A" and "One chip, B"
      // become "on average: A 90%, B 80%", if those are their returns.
      t += (first ? ": " : ", ") + f.bet.substr(prefix.size()) + " " + percentText(f.rtp);
      first = false;
    }
    // A figure far above 100% reads like a misprint unless it is explained.
    if (best > 1.5) {
      spread +=
          " A return above 100% is no misprint: this table pays a wager whole at the count of "
          "numbers it covers, so straight-up chips spread wide pay back more than they stake.";
    }
    return t + " of its stake." + spread;
  }();
  // `text` is static and never altered afterwards, so this pointer stays valid for as long as the
  // section is used.
  static const Section section{"The house's numbers", text.c_str()};
  return section;
}

// Runs the whole page from top to bottom and returns where it ends. Each part takes the `y` the
// previous one returned, so a new part must advance it equally with and without `draw`.
double typeset(cairo_t* cr, double size, bool draw) {
  double y = kTextTop;
  if (draw) {
    TextStyle title = headingStyle();
    title.align = Align::Centre;
    title.outline = 2.5;
    title.outlineColour = hex(0x2A1A05, 0.9);
    text(cr, "ROULETTE", kLabelFont, size * 2.1, kPageW / 2, y + size * 1.1, palette::kGoldLight,
         title);
  }
  // The title's room is taken in both passes; at size 25 the first section starts at 140 + 65 =
  // 205.
  y += size * 2.6;
  y = sections(cr, std::begin(kBefore), std::end(kBefore), y, size, draw);
  y = payoutTable(cr, y, size, draw);
  y = sections(cr, std::begin(kAfter), std::end(kAfter), y, size, draw);
  // The single section is passed as a range of one, from its address to one past it.
  return sections(cr, &houseNumbers(), &houseNumbers() + 1, y, size, draw);
}

void page(cairo_t* cr, double, double) {
  // Tries sizes from 25 down in steps of 0.25, measuring only, and stops at the first that ends by
  // kTextEnd. At 15 it gives up and draws whatever the length, so much longer text would run past
  // that limit. The final call is the only one that draws.
  double size = 25;
  while (size > 15 && typeset(cr, size, false) > kTextEnd) size -= 0.25;
  typeset(cr, size, true);
}

void backdrop(cairo_t* cr, double w, double h) {
  felt(cr, w, h);
  cairo_rectangle(cr, 0, 0, w, h);
  setColour(cr, hex(0x000000, 0.5));
  cairo_fill(cr);
}

// `top` turns the gradient round and puts the gold strip on the side facing the page: at 186 to
// 190 for the header, and at 1060 to 1064 for the footer.
void band(cairo_t* cr, double y0, double y1, bool top) {
  setVertical(cr, y0, y1, top ? hex(0x05301F) : hex(0x0A4A31), top ? hex(0x0A4A31) : hex(0x05301F));
  cairo_rectangle(cr, 0, y0, kPageW, y1 - y0);
  cairo_fill(cr);
  const double edge = top ? y1 - 4 : y0;
  setVertical(cr, edge, edge + 4, palette::kGoldLight, palette::kGoldDark);
  cairo_rectangle(cr, 0, edge, kPageW, 4);
  cairo_fill(cr);
}

// Only the two bands and the title are painted. The middle must stay untouched, as this picture
// lies over the scrolling page and anything drawn there would cover the rules.
void frame(cairo_t* cr, double w, double h) {
  band(cr, 0, kHeaderH, true);
  band(cr, kFooterY, h, false);
  TextStyle title;
  title.outline = 2.5;
  title.outlineColour = hex(0x2A1A05, 0.9);
  title.shadow = 2.5;
  title.fillBottom = palette::kGold;
  text(cr, "HOW TO PLAY", kLabelFont, 38, w / 2, kHeaderH - 55, palette::kGoldLight, title);
}

}  // namespace

ASSET_GENERATOR(rouletteHelp) {
  picture("Roulette/img/helpscreen_text.png", kPageW, kPageH, page);
  picture("Roulette/img/helpscreen_bg.png", 720, 1140, backdrop);
  picture("Roulette/img/helpscreen_bg_1.png", 720, 1140, frame);
}

}  // namespace assets::roulette
