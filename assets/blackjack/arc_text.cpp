#include "blackjack/arc_text.h"

#include "common/text_layout.h"

namespace assets::blackjack {

void arcText(cairo_t* cr, const std::string& str, const std::string& font, double size, double cx,
             double cy, double radius, Colour colour, double letterSpacing) {
  // The whole line is laid out once for its advances (kerning included);
  // each character is then set on its own, turned to the arc's tangent.
  const PlainLayout line = plainLayout(cr, str, font, size, letterSpacing);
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
    const double along = left + advance / 2 - total / 2;
    // Positive along is to the right, which on a downward bow turns the
    // character anticlockwise.
    const double angle = -along / radius;
    const PlainLayout glyph = plainLayout(cr, str.substr(i, 1), font, size, 0.0);
    PangoRectangle g;
    pango_layout_get_extents(glyph.get(), nullptr, &g);
    cairo_save(cr);
    cairo_translate(cr, cx, cy);
    cairo_rotate(cr, angle);
    cairo_translate(cr, 0, radius);
    cairo_move_to(cr, -double(g.width) / PANGO_SCALE / 2, -height / 2);
    pango_cairo_show_layout(cr, glyph.get());
    cairo_restore(cr);
  }
  cairo_restore(cr);
}

}  // namespace assets::blackjack
