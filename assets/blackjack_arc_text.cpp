/*
 * Sets a line of text along a circular arc with Pango and cairo. arcText first has layoutFor lay
 * out the whole string, only to measure where each character falls, then makes a second layout for
 * each character and shows it turned around the arc's centre. Every Pango object is held by a
 * unique_ptr with a matching deleter. Each byte of the string is treated as one character, so the
 * text has to be ASCII.
 */
#include "blackjack_arc_text.h"

#include <pango/pangocairo.h>

#include <memory>

namespace assets::blackjack {

namespace {

struct GObjectFree {
  void operator()(void* p) const { g_object_unref(p); }
};
struct FontFree {
  void operator()(PangoFontDescription* d) const { pango_font_description_free(d); }
};
struct AttrListFree {
  void operator()(PangoAttrList* a) const { pango_attr_list_unref(a); }
};
using Layout = std::unique_ptr<PangoLayout, GObjectFree>;

Layout layoutFor(cairo_t* cr, const std::string& str, const std::string& font, double size,
                 double letterSpacing) {
  Layout layout(pango_cairo_create_layout(cr));
  std::unique_ptr<PangoFontDescription, FontFree> desc(
      pango_font_description_from_string(font.c_str()));
  // An absolute size is in Pango units of the drawing's own space, so the font resolution does not
  // scale it as it would a size in points.
  pango_font_description_set_absolute_size(desc.get(), size * PANGO_SCALE);
  pango_layout_set_font_description(layout.get(), desc.get());
  std::unique_ptr<PangoAttrList, AttrListFree> attrs(pango_attr_list_new());
  pango_attr_list_insert(attrs.get(),
                         pango_attr_letter_spacing_new(int(letterSpacing * PANGO_SCALE)));
  // The layout takes its own reference to the list, so attrs can drop its own on return.
  pango_layout_set_attributes(layout.get(), attrs.get());
  pango_layout_set_text(layout.get(), str.c_str(), -1);
  return layout;
}

}  // namespace

void arcText(cairo_t* cr, const std::string& str, const std::string& font, double size, double cx,
             double cy, double radius, Colour colour, double letterSpacing) {
  // The whole line is laid out once for its advances (kerning included);
  // each character is then set on its own, turned to the arc's tangent.
  const Layout line = layoutFor(cr, str, font, size, letterSpacing);
  PangoRectangle logical;
  pango_layout_get_extents(line.get(), nullptr, &logical);
  const double total = double(logical.width) / PANGO_SCALE;
  const double height = double(logical.height) / PANGO_SCALE;
  cairo_save(cr);
  setColour(cr, colour);
  for (size_t i = 0; i < str.size(); ++i) {
    if (str[i] == ' ') continue;
    PangoRectangle pos;
    pango_layout_index_to_pos(line.get(), int(i), &pos);
    const double left = double(pos.x) / PANGO_SCALE;
    const double advance = double(pos.width) / PANGO_SCALE;
    // Distance of the character's middle from the middle of the line. With total 200, left 150 and
    // advance 10 it is 150 + 5 - 100 = 55, and a radius of 1100 then gives an angle of -0.05
    // radians.
    const double along = left + advance / 2 - total / 2;
    // Positive along is to the right, which on a downward bow turns the
    // character anticlockwise.
    const double angle = -along / radius;
    // No letter spacing here: the line's advances already include it, and adding it again would
    // widen the glyph's box and push it off centre.
    const Layout glyph = layoutFor(cr, str.substr(i, 1), font, size, 0.0);
    PangoRectangle g;
    pango_layout_get_extents(glyph.get(), nullptr, &g);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    // The turn has to come between the two moves, so that it swings the character around the arc's
    // centre and not around itself.
    cairo_rotate(cr, angle);
    cairo_translate(cr, 0, radius);
    cairo_move_to(cr, -double(g.width) / PANGO_SCALE / 2, -height / 2);
    pango_cairo_show_layout(cr, glyph.get());
    cairo_restore(cr);
  }
  cairo_restore(cr);
}

}  // namespace assets::blackjack
