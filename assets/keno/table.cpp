// The Keno table: the felt behind everything ("bg1", 1140 x 720, wide enough
// for every device held sideways), the fixed contents over it (panels and
// captions of the figures, the board's frame, the pay table's card, the
// tube's recess) and the glass tube the balls fall into.

#include <string>

#include "common/gen.h"
#include "common/style.h"
#include "games/keno/screen_layout.h"
#include "keno/paper.h"

namespace assets::keno {

namespace {

namespace layout = games::keno::layout;

// Partly transparent, so whatever lies behind the contents picture still tints the panels.
const Colour kPanel = hex(0x0E1A33, 0.82);
const Colour kPanelEdge = hex(0x05101F);

// A dark inset panel with a thin gold edge.
void panel(cairo_t* cr, const Box& b, double radius) {
  dropShadow(cr, b, 0, 2, 4, hex(0x000000, 0.45), [&](cairo_t* c) {
    roundedRect(c, b, radius);
    cairo_fill(c);
  });
  roundedRect(cr, b, radius);
  setColour(cr, kPanel);
  // Keeps the outline for the edge stroke below; a plain fill would clear the path and leave
  // nothing to stroke.
  cairo_fill_preserve(cr);
  setColour(cr, kPanelEdge);
  cairo_set_line_width(cr, 1);
  cairo_stroke(cr);
  // The trim runs one unit outside the panel, and its radius grows by the same one so that the
  // corners stay parallel.
  goldTrim(cr, b.inset(-1), radius + 1, 2);
}

// Turns a centre into the corner that Box starts from: centre (100, 50) with size 40 x 20 gives
// {80, 40, 40, 20}.
Box centred(double cx, double cy, double w, double h) {
  return {cx - w / 2, cy - h / 2, w, h};
}

// The meaning of x follows align: the middle of the words by default, their left end with
// Align::Left.
void caption(cairo_t* cr, const std::string& words, double x, double y, double size,
             Align align = Align::Centre) {
  TextStyle s;
  s.align = align;
  s.shadow = 1;
  text(cr, words, kLabelFont, size, x, y, palette::kGold, s);
}

void figures(cairo_t* cr) {
  using namespace layout;
  const double top = kPanelTop;
  // Each entry holds a panel's centre, width and caption. The braced list needs one common tuple
  // type, so the constants in the same position must share a type.
  for (const auto& [x, w, words] :
       {std::tuple{kWinX, kWinPanelW, "WIN"}, std::tuple{kCreditsX, kCreditsPanelW, "CREDITS"},
        std::tuple{kBetX, kBetPanelW, "BET"}}) {
    const Box b{x - w / 2, top, w, kPanelH};
    panel(cr, b, 14);
    caption(cr, words, b.x + 14, kCaptionY, 13, Align::Left);
  }
}

void board(cairo_t* cr) {
  using namespace layout;
  // The added 16 leaves a margin of 8 on each side between the board's own area and the edge of
  // its panel.
  const Box b = centred(kBoardX, kBoardY, kBoardW + 16, kBoardH + 16);
  panel(cr, b, 16);
}

// Draws the card with only its title, headings and dividing line; the space below is left empty,
// as no catches or amounts are written here.
void payTable(cairo_t* cr) {
  using namespace layout;
  // kPayX is the card's middle but kPayTop is the top of its contents, so the card starts 8 higher
  // and ends 8 lower than kPayH alone would give.
  const Box b{kPayX - kPayW / 2, kPayTop - 8, kPayW, kPayH + 16};
  payCard(cr, b);
  TextStyle title;
  title.maxWidth = kPayW - 20;
  title.shrinkToFit = true;
  text(cr, "PAY TABLE", kLabelFont, 20, kPayX, kPayTitleY, palette::kRedDark, title);
  text(cr, "CATCH", kBodyBoldFont, 13, kPayCatchX, kPayHeadY, hex(0x5A4520));
  // The heading ends at kPayAmountRight, so that x is a right edge and not a centre.
  TextStyle right;
  right.align = Align::Right;
  text(cr, "PAYS", kBodyBoldFont, 13, kPayAmountRight, kPayHeadY, hex(0x5A4520), right);
  cairo_move_to(cr, b.x + 14, kPayHeadY + 14);
  cairo_line_to(cr, b.x + b.w - 14, kPayHeadY + 14);
  setColour(cr, hex(0x9C7420, 0.6));
  cairo_set_line_width(cr, 1.2);
  cairo_stroke(cr);
}

void counts(cairo_t* cr) {
  using namespace layout;
  for (const auto& [x, words] : {std::pair{kSpotsX, "SPOTS"}, std::pair{kCatchX, "CATCH"}}) {
    const Box b = centred(x, kInfoY, kInfoPanelW, kInfoPanelH);
    // A radius of half the height rounds the ends into a capsule.
    panel(cr, b, kInfoPanelH / 2);
    // Centred 22 left of the panel's middle, which keeps the right part free of lettering.
    caption(cr, words, x - 22, kInfoY, 15);
  }
}

void tubeRecess(cairo_t* cr) {
  using namespace layout;
  // Slightly smaller than the tube's picture, by 4 at each side and 2 at top and bottom, so the
  // recess stays within the tube's outline.
  const Box b = centred(kTubeX, kTubeY, kTubeW - 8, kTubeH - 4);
  roundedRect(cr, b, 30);
  setVertical(cr, b.y, b.y + b.h, hex(0x050B18, 0.55), hex(0x0E1A33, 0.75));
  cairo_fill(cr);
}

void buttonRail(cairo_t* cr) {
  using namespace layout;
  // The rail reaches from 10 left of the help button to 10 right of START, so it encloses the row
  // only while those two are its outermost buttons.
  const double left = kHelpX - kRoundW / 2 - 10, right = kStartX + kWideW / 2 + 10;
  const Box b{left, kButtonY - kRoundH / 2 - 5, right - left, kRoundH + 10};
  roundedRect(cr, b, b.h / 2);
  setColour(cr, hex(0x000000, 0.22));
  cairo_fill(cr);
}

}  // namespace

ASSET_GENERATOR(kenoBackground) {
  picture("Keno/imgkeno/1/bg1.png", layout::kBackW, layout::kBackH,
          [](cairo_t* cr, double w, double h) {
            felt(cr, w, h);
            // A faint lattice of diamonds, the keno hall's carpet.
            cairo_set_line_width(cr, 1);
            setColour(cr, hex(0xFFFFFF, 0.035));
            // Each step adds one line falling and one rising, both h wide and h high. Starting at
            // -h is what fills the left side: the first falling line only reaches x = 0 at the
            // bottom edge. Starting at 0 would leave a bare triangle there.
            for (double d = -h; d < w + h; d += 48) {
              cairo_move_to(cr, d, 0);
              cairo_line_to(cr, d + h, h);
              cairo_move_to(cr, d, h);
              cairo_line_to(cr, d + h, 0);
            }
            // One stroke for the whole lattice keeps the crossings as faint as the lines; separate
            // strokes would add up where they meet.
            cairo_stroke(cr);
          });
}

ASSET_GENERATOR(kenoContents) {
  picture("Keno/imgkeno/1/keno_gamescreen_contents.png", layout::kDesignW, layout::kDesignH,
          [](cairo_t* cr, double w, double h) {
            // The layout's positions count from the middle of the design area, so the origin moves
            // there before any piece is drawn. No piece fills the whole picture, so the ground
            // between them stays clear.
            cairo_translate(cr, w / 2, h / 2);
            buttonRail(cr);
            figures(cr);
            board(cr);
            payTable(cr);
            counts(cr);
            tubeRecess(cr);
          });
}

ASSET_GENERATOR(kenoTube) {
  picture("Keno/imgkeno/1/cylinder.png", layout::kTubeW, layout::kTubeH,
          [](cairo_t* cr, double w, double h) {
            // The glass ends at h - 12 and the foot starts at h - 16, so the foot, drawn last,
            // covers the glass's lower edge by 4.
            const Box glass{6, 4, w - 12, h - 16};
            // The glass: nearly clear, brighter at its edges.
            roundedRect(cr, glass, 28);
            // Both ends have y = 0, so the gradient runs across the tube and the same shading
            // holds all the way down.
            cairo_pattern_t* p = cairo_pattern_create_linear(glass.x, 0, glass.x + glass.w, 0);
            cairo_pattern_add_color_stop_rgba(p, 0, 1, 1, 1, 0.32);
            cairo_pattern_add_color_stop_rgba(p, 0.12, 1, 1, 1, 0.06);
            cairo_pattern_add_color_stop_rgba(p, 0.8, 1, 1, 1, 0.02);
            cairo_pattern_add_color_stop_rgba(p, 1, 1, 1, 1, 0.22);
            cairo_set_source(cr, p);
            cairo_fill(cr);
            // Gives up this function's own reference, once the fill is done; the context keeps its
            // own for as long as the pattern is its source.
            cairo_pattern_destroy(p);
            // A long highlight down the left of the tube.
            roundedRect(cr, glass.x + 9, glass.y + 30, 7, glass.h - 60, 3.5);
            setColour(cr, hex(0xFFFFFF, 0.35));
            cairo_fill(cr);
            // Traced again because the fills above have used up the path.
            roundedRect(cr, glass, 28);
            cairo_set_line_width(cr, 2);
            setColour(cr, hex(0xDDEBFF, 0.6));
            cairo_stroke(cr);
            // The open mouth at the top and the gold foot.
            cairo_save(cr);
            // A unit circle is scaled into a flat ellipse for the mouth. The scale is undone
            // before the stroke, as the pen would otherwise be stretched too and the line come out
            // far thicker at the sides.
            cairo_translate(cr, w / 2, glass.y + 6);
            cairo_scale(cr, glass.w / 2, 5);
            cairo_arc(cr, 0, 0, 1, 0, 6.283185307179586);
            cairo_restore(cr);
            setColour(cr, hex(0xF8DE8A, 0.85));
            cairo_set_line_width(cr, 2.5);
            cairo_stroke(cr);
            const Box foot{2, h - 16, w - 4, 14};
            roundedRect(cr, foot, 6);
            fillVertical(cr, foot.y, foot.y + foot.h, palette::kGoldLight, palette::kGoldDark);
          });
}

}  // namespace assets::keno
