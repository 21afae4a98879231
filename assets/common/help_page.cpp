#include "common/help_page.h"

#include <algorithm>

#include "common/style.h"

namespace assets {

namespace {

// The frame's header covers the top of the page until it is scrolled.
constexpr double kPageTop = 225;
constexpr double kPageBottomMargin = 40;
constexpr double kTextW = 580;
constexpr double kHeaderH = 210;
constexpr double kFooterY = 1000;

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
double typeset(cairo_t* cr, const HelpPage& page, double pageW, double bodySize, bool draw) {
  const double left = (pageW - kTextW) / 2;
  const double headSize = bodySize * 1.3;
  double y = kPageTop;
  const double titleSize = bodySize * 2.2;
  if (draw) {
    TextStyle title = headingStyle();
    title.align = Align::Centre;
    title.outline = 2.5;
    title.outlineColour = hex(0x2A1A05, 0.9);
    title.shadow = 2.5;
    text(cr, page.title, kLabelFont, titleSize, pageW / 2, y + titleSize * 0.6, palette::kGoldLight,
         title);
    TextStyle pays;
    text(cr, page.subtitle, kBodyBoldFont, bodySize * 0.9, pageW / 2, y + titleSize * 1.45,
         palette::kCream, pays);
  }
  y += titleSize * 2.1;
  for (const HelpSection& s : page.sections) {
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

}  // namespace

void helpPage(cairo_t* cr, double w, double h, const HelpPage& page) {
  // The largest body size whose text still fits the page.
  double size = 26;
  while (size > 16 && typeset(cr, page, w, size, false) > h - kPageBottomMargin) size -= 0.25;
  typeset(cr, page, w, size, true);
}

void helpBackdrop(cairo_t* cr, double w, double h) {
  felt(cr, w, h);
  cairo_rectangle(cr, 0, 0, w, h);
  setColour(cr, hex(0x000000, 0.45));
  cairo_fill(cr);
}

void helpFrame(cairo_t* cr, double w, double h) {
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

}  // namespace assets
