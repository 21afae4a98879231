/*
 * Centres a line of text by the box of its ink, not by its advance width or line height, on a
 * layout built by plainLayout.
 */
#include "cards/text.h"

#include "common/text_layout.h"

namespace assets::cards {

void inkCentredText(cairo_t* cr, const std::string& text, const std::string& font, double size,
                    double cx, double cy, double letterSpacing) {
  const PlainLayout layout = plainLayout(cr, text, font, size, letterSpacing);
  PangoRectangle ink;
  pango_layout_get_extents(layout.get(), &ink, nullptr);
  const double x = double(ink.x) / PANGO_SCALE;
  const double y = double(ink.y) / PANGO_SCALE;
  const double w = double(ink.width) / PANGO_SCALE;
  const double h = double(ink.height) / PANGO_SCALE;
  // Taking off the ink's own offset puts its centre on (cx, cy).
  cairo_move_to(cr, cx - x - w / 2, cy - y - h / 2);
  pango_cairo_show_layout(cr, layout.get());
}

}  // namespace assets::cards
