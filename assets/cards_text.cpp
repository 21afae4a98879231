/*
 * Lays out one line with Pango, measures its ink, and paints it in the context's current source
 * with the ink's centre on the given point. The deleters below let unique_ptr release the Pango
 * objects.
 */
#include "cards_text.h"

#include <pango/pangocairo.h>

#include <memory>

namespace assets::cards {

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

}  // namespace

void inkCentredText(cairo_t* cr, const std::string& text, const std::string& font, double size,
                    double cx, double cy, double letterSpacing) {
  std::unique_ptr<PangoLayout, GObjectFree> layout(pango_cairo_create_layout(cr));
  std::unique_ptr<PangoFontDescription, FontFree> desc(
      pango_font_description_from_string(font.c_str()));
  // An absolute size ignores the font resolution, so the em is `size` user units.
  pango_font_description_set_absolute_size(desc.get(), size * PANGO_SCALE);
  pango_layout_set_font_description(layout.get(), desc.get());
  if (letterSpacing != 0.0) {
    std::unique_ptr<PangoAttrList, AttrListFree> attrs(pango_attr_list_new());
    // The list takes over the attribute, and the layout keeps its own reference to the list.
    pango_attr_list_insert(attrs.get(),
                           pango_attr_letter_spacing_new(int(letterSpacing * PANGO_SCALE)));
    pango_layout_set_attributes(layout.get(), attrs.get());
  }
  pango_layout_set_text(layout.get(), text.c_str(), -1);
  PangoRectangle ink;
  pango_layout_get_extents(layout.get(), &ink, nullptr);
  const double x = double(ink.x) / PANGO_SCALE;
  const double y = double(ink.y) / PANGO_SCALE;
  const double w = double(ink.width) / PANGO_SCALE;
  const double h = double(ink.height) / PANGO_SCALE;
  // With cx 16, ink offset 2 and ink width 10, the layout starts at 9 and its ink spans 11 to 21.
  cairo_move_to(cr, cx - x - w / 2, cy - y - h / 2);
  pango_cairo_show_layout(cr, layout.get());
}

}  // namespace assets::cards
