/*
 * Builds a Pango layout ready to measure or draw: the font first, then letter spacing if there is
 * any, then the text. The caller owns the result through PlainLayout, while the deleters here
 * release the helper objects on return.
 */
#include "common/text_layout.h"

namespace assets {

namespace {
struct FontFree {
  void operator()(PangoFontDescription* d) const { pango_font_description_free(d); }
};
struct AttrListFree {
  void operator()(PangoAttrList* a) const { pango_attr_list_unref(a); }
};
}  // namespace

PlainLayout plainLayout(cairo_t* cr, const std::string& text, const std::string& font, double size,
                        double letterSpacing) {
  PlainLayout layout(pango_cairo_create_layout(cr));
  std::unique_ptr<PangoFontDescription, FontFree> desc(
      pango_font_description_from_string(font.c_str()));
  // An absolute size is in device units rather than points, so the em size does not depend on the
  // font resolution.
  pango_font_description_set_absolute_size(desc.get(), size * PANGO_SCALE);
  pango_layout_set_font_description(layout.get(), desc.get());
  if (letterSpacing != 0.0) {
    std::unique_ptr<PangoAttrList, AttrListFree> attrs(pango_attr_list_new());
    // The list takes ownership of the attribute, and the layout takes its own reference to the
    // list, so attrs may drop its one at the end of the block.
    pango_attr_list_insert(attrs.get(),
                           pango_attr_letter_spacing_new(int(letterSpacing * PANGO_SCALE)));
    pango_layout_set_attributes(layout.get(), attrs.get());
  }
  pango_layout_set_text(layout.get(), text.c_str(), -1);
  return layout;
}

}  // namespace assets
