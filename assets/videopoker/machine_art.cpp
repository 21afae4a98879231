/*
 * Paints the artwork of a video poker machine with cairo: table, title, meters, labels, buttons,
 * double-up offer, coach frame and pay sheet. The write functions pass a path, a size and usually
 * a drawing lambda to picture or button, while the draw functions and cardBed paint on a context
 * the caller supplies. MachineStyle carries the folder, title and colours that set one machine
 * apart, and glassPanel and goldLetters give the pieces a common look. Nothing is kept here
 * between calls, so pieces can be made in any order, but withHouseNumbers has to extend the notes
 * before drawSheet gets them, because the sheet sizes its rows by the note count.
 */
#include "videopoker/machine_art.h"

#include <string>

#include "common/gen.h"
#include "common/house_numbers.h"
#include "common/table.h"
#include "shell/icons.h"

namespace assets::videopoker {

namespace {

void glassPanel(cairo_t* cr, const Box& b, double radius, Colour tint, double trim) {
  // The shadow's shape is drawn on the context handed to the lambda, c, not on cr, since
  // dropShadow decides where that shape goes.
  dropShadow(cr, b, 0, 3, 6, hex(0x000000, 0.55), [&](cairo_t* c) {
    roundedRect(c, b, radius);
    cairo_fill(c);
  });
  roundedRect(cr, b, radius);
  setVertical(cr, b.y, b.y + b.h, {{0, lighter(tint, 0.10)}, {0.5, tint}, {1, darker(tint, 0.35)}});
  cairo_fill(cr);
  // A trim of zero or less leaves the panel without a gold edge.
  if (trim > 0) goldTrim(cr, b, radius, trim);
}

// Outline and shadow are fractions of the nominal size, so lettering keeps its weight at different
// sizes: size 30 gets an outline of 2.4 and a shadow of 1.8. Words wider than maxWidth are shrunk
// to fit.
void goldLetters(cairo_t* cr, const std::string& words, double size, double cx, double cy,
                 double maxWidth) {
  TextStyle style;
  style.maxWidth = maxWidth;
  style.shrinkToFit = true;
  style.outline = size * 0.08;
  style.outlineColour = hex(0x2A1A05, 0.9);
  style.shadow = size * 0.06;
  style.fillBottom = palette::kGold;
  text(cr, words, kLabelFont, size, cx, cy, palette::kGoldLight, style);
}

}  // namespace

void drawFelt(cairo_t* cr, double w, double h, const MachineStyle& style) {
  felt(cr, w, h, style.feltLight, style.feltDark);
}

// cx and cy are the centre of the middle card, and step is the distance between card centres, not
// the gap. The bed reaches 22 past the outer cards and 18 above and below: with cardW 120 and step
// 150 it starts at cx - 382 and is 764 wide, so it stays centred on cx.
void cardBed(cairo_t* cr, double cx, double cy, double cardW, double cardH, double step) {
  // The bed: a sunken panel under the five cards, framed in gold.
  const Box bed{cx - 2 * step - cardW / 2 - 22, cy - cardH / 2 - 18, 4 * step + cardW + 44,
                cardH + 36};
  roundedRect(cr, bed, 22);
  setVertical(cr, bed.y, bed.y + bed.h, hex(0x000000, 0.38), hex(0x000000, 0.18));
  cairo_fill(cr);
  goldTrim(cr, bed, 22, 4);
  // A faint outline where each card lies.
  for (int p = 0; p < 5; ++p) {
    // p - 2 runs from -2 to 2, which puts the third card exactly on cx.
    const Box slot{cx + (p - 2) * step - cardW / 2, cy - cardH / 2, cardW, cardH};
    roundedRect(cr, slot, 11);
    setColour(cr, withAlpha(palette::kGold, 0.22));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
  }
}

// cardsY is an offset from the table's middle, positive downwards, and moves only the card bed;
// the rails stay where they are.
void drawTablePrint(cairo_t* cr, const MachineStyle&, double cardW, double cardH, double step,
                    double cardsY) {
  const double cx = kTableW / 2, cy = kTableH / 2 + cardsY;
  // A card width of zero means a table without a card bed, leaving just the rails.
  if (cardW > 0) cardBed(cr, cx, cy, cardW, cardH, step);
  // Thin gold rails along the two long edges, inside the smallest area.
  for (double y : {kTableH / 2 - 286.0, kTableH / 2 + 226.0}) {
    setVertical(cr, y - 1, y + 1, palette::kGoldLight, palette::kGoldDark);
    cairo_rectangle(cr, 60, y - 1, kTableW - 120, 2);
    cairo_fill(cr);
  }
}

void writeTitle(const std::string& path, const MachineStyle& style) {
  picture(path, 300, 56, [style](cairo_t* cr, double w, double h) {
    goldLetters(cr, style.title, 30, w / 2, h / 2, w - 12);
  });
}

void writeMeters(const MachineStyle& style) {
  struct Meter {
    const char* name;
    const char* caption;
    double w;
  };
  for (const Meter& m : {Meter{"meter_credits", "CREDITS", 210}, Meter{"meter_bet", "BET", 150},
                         Meter{"meter_win", "WIN", 180}}) {
    // The folder is joined to the name as it is, so it must end with its own separator. style is
    // captured by reference and has to outlive the drawing, while m is copied because it belongs
    // to the loop.
    picture(style.folder + m.name + ".png", m.w, 66, [&style, m](cairo_t* cr, double w, double h) {
      const Box b = Box{0, 0, w, h}.inset(3);
      glassPanel(cr, b, 14, style.panel, 2.5);
      // The value is written by the screen in the lower part.
      roundedRect(cr, Box{b.x + 10, b.y + 24, b.w - 20, b.h - 30}, 8);
      // In the 66-high picture b runs from 3 to 63, so this darker well spans 27 to 57 and the
      // caption, centred at 16, stays clear of the value.
      setColour(cr, hex(0x000000, 0.35));
      cairo_fill(cr);
      TextStyle caption;
      text(cr, m.caption, kBodyBoldFont, 13, w / 2, b.y + 13, palette::kGold, caption);
    });
  }
}

void writeLabel(const std::string& path, double w, double h, const std::string& words,
                Colour colour) {
  picture(path, w, h, [words, colour](cairo_t* cr, double w, double h) {
    const Box b = Box{0, 0, w, h}.inset(2);
    dropShadow(cr, b, 0, 2, 3, hex(0x000000, 0.5), [&](cairo_t* c) {
      roundedRect(c, b, b.h / 2);
      cairo_fill(c);
    });
    roundedRect(cr, b, b.h / 2);
    setVertical(cr, b.y, b.y + b.h, lighter(colour, 0.25), darker(colour, 0.25));
    cairo_fill(cr);
    // The radius shrinks by the same 1.5 as the box, which keeps the highlight's round ends
    // parallel to the pill's edge.
    roundedRect(cr, b.inset(1.5), b.h / 2 - 1.5);
    setColour(cr, hex(0xFFFFFF, 0.45));
    cairo_set_line_width(cr, 1.2);
    cairo_stroke(cr);
    TextStyle style;
    style.maxWidth = b.w - 16;
    style.shrinkToFit = true;
    style.outline = 1.5;
    style.outlineColour = hex(0x000000, 0.55);
    text(cr, words, kLabelFont, h * 0.5, w / 2, h / 2, palette::kCream, style);
  });
}

// The picture is larger than the card by margin on each side, so it must be placed that much up
// and left of the card. The line runs halfway through the margin: with margin 12 it lies 6 outside
// the card's edge.
void writeCoachFrame(const std::string& path, double cardW, double cardH, double margin) {
  const double m = margin;
  picture(path, cardW + 2 * m, cardH + 2 * m, [m](cairo_t* cr, double w, double h) {
    const Colour teal = hex(0x2FE0C8);
    const Box frame = Box{0, 0, w, h}.inset(m / 2);
    // A soft glow outside a bright line, both around the card's corners.
    for (int i = 4; i >= 1; --i) {
      // Strokes of width 10, 8, 6 and 4 pile up on the same path, so the glow is strongest at the
      // line and fades outwards. The widest reaches 5 to each side, so a margin under 10 would cut
      // it off at the picture's edge.
      roundedRect(cr, frame, 12);
      setColour(cr, withAlpha(teal, 0.10));
      cairo_set_line_width(cr, 2.0 * i + 2);
      cairo_stroke(cr);
    }
    roundedRect(cr, frame, 12);
    setColour(cr, teal);
    cairo_set_line_width(cr, 3);
    cairo_stroke(cr);
    // The tab across the top edge.
    const Box tab{w / 2 - 34, 0, 68, 22};
    roundedRect(cr, tab, 11);
    setVertical(cr, tab.y, tab.y + tab.h, lighter(teal, 0.2), darker(teal, 0.35));
    cairo_fill(cr);
    // Half the line width is taken off the box, so the 1.5 stroke stays inside the tab and isn't
    // clipped at the picture's top.
    roundedRect(cr, tab.inset(0.75), 10);
    setColour(cr, hex(0x0B3B35));
    cairo_set_line_width(cr, 1.5);
    cairo_stroke(cr);
    TextStyle style;
    style.maxWidth = tab.w - 12;
    style.shrinkToFit = true;
    text(cr, "BEST", kLabelFont, 13, tab.cx(), tab.cy(), hex(0x06302A), style);
  });
}

void writeButtons(const MachineStyle& style) {
  // Each button gets a pair of pictures, the resting one first and the "_on" one second; these
  // names are how the files are found, so keep both in step with their users.
  const std::string B = style.folder + "buttons/";
  button(B + "dealbutton.png", B + "dealbutton_on.png", 200, 72, "DEAL", palette::kGreen,
         ButtonShape::Pill);
  button(B + "drawbutton.png", B + "drawbutton_on.png", 200, 72, "DRAW", palette::kOrange,
         ButtonShape::Pill);
  button(B + "repeatbutton.png", B + "repeatbutton_on.png", 200, 72, "REPEAT BET", palette::kTeal,
         ButtonShape::Pill);
  button(B + "paytablebutton.png", B + "paytablebutton_on.png", 180, 62, "PAY TABLE",
         palette::kPurple, ButtonShape::Pill);
  button(B + "bet_off.png", B + "bet_on.png", 140, 64, "BET 10", palette::kBlue, ButtonShape::Pill);
  button(B + "betmax_off.png", B + "betmax_on.png", 140, 64, "BET MAX", palette::kRed,
         ButtonShape::Pill);
  button(B + "yes_off.png", B + "yes_on.png", 130, 66, "YES", palette::kGreen, ButtonShape::Pill);
  button(B + "no_off.png", B + "no_on.png", 130, 66, "NO", palette::kRed, ButtonShape::Pill);
  common::homeButton(B + "home_off.png", B + "home_on.png", 80);
}

void writeOffer(const MachineStyle& style) {
  const std::string B = style.folder + "buttons/";
  picture(B + "doubleyourwin.png", 440, 80, [&style](cairo_t* cr, double w, double h) {
    const Box b = Box{0, 0, w, h}.inset(4);
    glassPanel(cr, b, b.h / 2, style.panel, 4);
    goldLetters(cr, "DOUBLE YOUR WIN?", 34, w / 2, h / 2, w - 60);
  });
  // Four frames of a marquee: the lights chase round the caption.
  for (int frame = 1; frame <= 4; ++frame) {
    picture(B + "text" + std::to_string(frame) + ".png", 420, 36,
            [frame](cairo_t* cr, double w, double h) {
              const Box b = Box{0, 0, w, h}.inset(2);
              roundedRect(cr, b, b.h / 2);
              setColour(cr, hex(0x000000, 0.45));
              cairo_fill(cr);
              const int bulbs = 14;
              for (int i = 0; i < bulbs; ++i) {
                // Frame 1 lights lamps 0 and 4, frame 2 lamp 1, frame 3 lamp 2 and frame 4 lamp 3,
                // so playing them in order makes the light travel.
                const bool lit = i % 4 == frame - 1;
                for (double side : {1.0, -1.0}) {
                  // Both sides count inwards from their own end, so the chase is mirrored. Lamps
                  // sit at 14 to 38 on the left and 382 to 406 on the right; the caption, limited
                  // to 330 wide, spans 45 to 375 and misses them.
                  const double x = side > 0 ? 14 + i * 6.0 : w - 14 - i * 6.0;
                  if (i >= 5) continue;  // the lights sit at both ends
                  cairo_new_path(cr);
                  cairo_arc(cr, x, h / 2, 2.6, 0, 6.2832);
                  setColour(cr, lit ? palette::kGoldLight : withAlpha(palette::kGold, 0.35));
                  cairo_fill(cr);
                }
              }
              TextStyle caption;
              caption.maxWidth = w - 90;
              caption.shrinkToFit = true;
              const Colour colour = frame % 2 ? palette::kCream : palette::kGoldLight;
              text(cr, "Pick a card higher than the dealer's", kBodyBoldFont, 18, w / 2, h / 2,
                   colour, caption);
            });
  }
}

void drawSheet(cairo_t* cr, double w, double h, const MachineStyle& style,
               const std::vector<SheetRow>& rows, const std::vector<std::string>& notes) {
  const Box b = Box{0, 0, w, h}.inset(8);
  glassPanel(cr, b, 26, style.panel, 5);
  goldLetters(cr, style.title, 36, w / 2, b.y + 42, w - 120);
  const double stakes[] = {10, 50, 100};
  const double colHand = b.x + 44, colPays = b.x + 390;
  const double colStake[] = {b.x + 520, b.x + 640, b.x + 770};
  const double top = b.y + 92;
  // Each note reserves 34. The extra row is the heading's, and it also keeps the divisor above
  // zero when rows is empty. With h 640, 9 rows and 2 notes this gives 422 / 10 = 42.2.
  const double rowH =
      (h - 150 - 34.0 * static_cast<double>(notes.size())) / static_cast<double>(rows.size() + 1);
  TextStyle left;
  left.align = Align::Left;
  TextStyle right;
  right.align = Align::Right;
  text(cr, "HAND", kBodyBoldFont, 16, colHand, top, palette::kGold, left);
  text(cr, "PAYS", kBodyBoldFont, 16, colPays, top, palette::kGold, right);
  for (int i = 0; i < 3; ++i) {
    text(cr, "BET " + std::to_string(static_cast<int>(stakes[i])), kBodyBoldFont, 16, colStake[i],
         top, palette::kGold, right);
  }
  for (std::size_t r = 0; r < rows.size(); ++r) {
    const double y = top + rowH * static_cast<double>(r + 1);
    if (r % 2 == 0) {
      roundedRect(cr, Box{b.x + 28, y - rowH / 2 + 2, b.w - 56, rowH - 4}, 8);
      setColour(cr, hex(0xFFFFFF, 0.05));
      cairo_fill(cr);
    }
    const Colour c = r < 3 ? palette::kGoldLight : palette::kCream;
    text(cr, rows[r].hand, kBodyBoldFont, 20, colHand, y, c, left);
    text(cr, std::to_string(rows[r].multiplier) + " x bet", kBodyFont, 18, colPays, y, c, right);
    for (int i = 0; i < 3; ++i) {
      // The cast drops the decimals that to_string would print for a double: a multiplier of 9
      // shows 90, 450 and 900.
      text(cr, std::to_string(static_cast<int>(rows[r].multiplier * stakes[i])), kBodyBoldFont, 20,
           colStake[i], y, c, right);
    }
  }
  TextStyle note;
  note.maxWidth = b.w - 90;
  // Continues one row step below the last hand. In the 640-high example the notes land at 536 and
  // 566.
  double y = top + rowH * static_cast<double>(rows.size() + 1) + 14;
  for (const std::string& line : notes) {
    text(cr, line, kBodyFont, 16, w / 2, y, withAlpha(palette::kCream, 0.85), note);
    y += 30;
  }
}

// Takes the notes by value and returns them extended, so the caller's list is unchanged unless it
// is moved in. Figures are looked up by exact label, so the strings here must match those in the
// house numbers.
std::vector<std::string> withHouseNumbers(std::vector<std::string> notes, const std::string& game) {
  const double doubleUp = houseFigure(game, "Double-up, one round").rtp;
  notes.push_back("The house's numbers: the best hold returns " +
                  percentText(houseFigure(game, "Deal and draw, best hold").rtp) +
                  " of the bet; a double-up, " + percentText(doubleUp) + " of the win.");
  // rtp is a ratio where 1 means 100%, so an exactly even double-up gets no extra note.
  if (doubleUp > 1) {
    notes.push_back(
        "Above 100% is no misprint: this machine's double-up pays back more than the win it "
        "stakes, on average.");
  }
  return notes;
}

}  // namespace assets::videopoker
