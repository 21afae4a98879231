#pragma once

// One line of plain Pango text in a font, an em size and a letter spacing:
// the layout that the card indices and the felt's arc lettering both set.

#include <pango/pangocairo.h>

#include <memory>
#include <string>

namespace assets {

struct LayoutFree {
  void operator()(PangoLayout* l) const { g_object_unref(l); }
};
using PlainLayout = std::unique_ptr<PangoLayout, LayoutFree>;

// `font` is a Pango family and weight such as "Lato Heavy".
PlainLayout plainLayout(cairo_t* cr, const std::string& text, const std::string& font, double size,
                        double letterSpacing = 0.0);

}  // namespace assets
