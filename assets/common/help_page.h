#pragma once

// The help overlays of the card tables: a page of rules typeset from
// sections, the felt backdrop behind it and the frame laid over it. The
// frame pictures are drawn for the 720 x 1140 area; the page is 670 wide.

#include <cairo.h>

#include <string>
#include <vector>

namespace assets {

struct HelpSection {
  const char* heading;
  const char* body;
};

struct HelpPage {
  std::string title;     // in large gold letters at the top
  std::string subtitle;  // a line under the title
  std::vector<HelpSection> sections;
};

// Typesets the page on a w x h canvas at the largest body size that fits.
void helpPage(cairo_t* cr, double w, double h, const HelpPage& page);
// The felt darkened, behind the scrolling page.
void helpBackdrop(cairo_t* cr, double w, double h);
// Header and footer bands with gold rails; the page shows between them.
void helpFrame(cairo_t* cr, double w, double h);

}  // namespace assets
