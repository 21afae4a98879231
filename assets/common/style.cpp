/*
 * Cairo and Pango drawing helpers: colour arithmetic, path builders, gradients, blurred shadows
 * and fitted text, from which buttons and casino chips are composed. Path builders leave a path on
 * the context for the caller to fill or stroke, while painters consume it and mostly wrap their
 * work in save and restore. Text, buttons and chip pictures get their shadows from dropShadow,
 * which renders a shape into an alpha mask, blurs it and paints it back. The picture-writing
 * functions at the top of this layering hand a drawing callback to picture(). Nothing mutable is
 * kept between calls, so the state that passes from step to step is the caller's cairo context.
 */
#include "common/style.h"

#include "common/gen.h"

#include <pango/pangocairo.h>

#include <algorithm>
#include <cmath>
#include <memory>
#include <numbers>
#include <stdexcept>
#include <vector>

namespace assets {
namespace {

constexpr double kPi = std::numbers::pi;

// The deleters here let unique_ptr drop cairo, Pango and GObject references on every exit, an
// exception included. For reference-counted objects this gives up one reference, so a pattern
// still in use by a context stays alive.
struct SurfaceDeleter {
  void operator()(cairo_surface_t* s) const { cairo_surface_destroy(s); }
};
struct ContextDeleter {
  void operator()(cairo_t* c) const { cairo_destroy(c); }
};
struct PatternDeleter {
  void operator()(cairo_pattern_t* p) const { cairo_pattern_destroy(p); }
};
struct GObjectDeleter {
  void operator()(void* o) const { g_object_unref(o); }
};
struct FontDescDeleter {
  void operator()(PangoFontDescription* d) const { pango_font_description_free(d); }
};
struct FontOptionsDeleter {
  void operator()(cairo_font_options_t* o) const { cairo_font_options_destroy(o); }
};
using Pattern = std::unique_ptr<cairo_pattern_t, PatternDeleter>;
using Layout = std::unique_ptr<PangoLayout, GObjectDeleter>;

void addStop(cairo_pattern_t* p, double at, Colour c) {
  cairo_pattern_add_color_stop_rgba(p, at, c.r, c.g, c.b, c.a);
}

// One pass of a running-sum box blur along rows (step 1) or columns (step
// stride) of an A8 buffer; count lines of length n, lines apart by gap.
void boxBlur(unsigned char* px, int n, int count, int step, int gap, int r,
             std::vector<unsigned char>& line) {
  // One scratch line is reused across lines and passes, so repeated blurs need few allocations.
  line.resize(static_cast<size_t>(n));
  const int span = 2 * r + 1;
  for (int l = 0; l < count; ++l) {
    unsigned char* p = px + static_cast<size_t>(l) * gap;
    // Indices beyond either end read the nearest edge pixel, so the window keeps 2r+1 samples
    // everywhere.
    auto at = [&](int i) {
      return static_cast<int>(p[static_cast<size_t>(std::clamp(i, 0, n - 1)) * step]);
    };
    // The first window is summed in full and then slides: each step adds the pixel entering and
    // drops the one leaving, so the cost does not grow with r. With r = 2 and pixels 0, 0, 255,
    // 255, 255, the window at index 1 reads 0, 0, 0, 255, 255, and 510 / 5 gives 102.
    int sum = 0;
    for (int i = -r; i <= r; ++i) sum += at(i);
    for (int i = 0; i < n; ++i) {
      line[static_cast<size_t>(i)] = static_cast<unsigned char>(sum / span);
      sum += at(i + r + 1) - at(i - r);
    }
    // Results go back only once the line is complete, because the sliding sum still reads
    // unblurred pixels behind the current index.
    for (int i = 0; i < n; ++i) p[static_cast<size_t>(i) * step] = line[static_cast<size_t>(i)];
  }
}

// Builds the layout that both measuring and drawing use, so the two agree on line breaks and size.
// The size is in the context's user units.
Layout makeLayout(cairo_t* cr, const std::string& str, const std::string& font, double size,
                  const TextStyle& style) {
  Layout layout(pango_cairo_create_layout(cr));
  // Unhinted metrics so that every scale lays the text out identically.
  std::unique_ptr<cairo_font_options_t, FontOptionsDeleter> options(cairo_font_options_create());
  cairo_font_options_set_hint_metrics(options.get(), CAIRO_HINT_METRICS_OFF);
  cairo_font_options_set_hint_style(options.get(), CAIRO_HINT_STYLE_NONE);
  cairo_font_options_set_antialias(options.get(), CAIRO_ANTIALIAS_GRAY);
  pango_cairo_context_set_font_options(pango_layout_get_context(layout.get()), options.get());
  // The layout was created before the font options changed on its context, so it has to be told to
  // discard what it worked out from the old ones.
  pango_layout_context_changed(layout.get());

  std::unique_ptr<PangoFontDescription, FontDescDeleter> desc(
      pango_font_description_from_string(font.c_str()));
  // An absolute size is in device units times PANGO_SCALE, not points, so the resolution does not
  // enter: 26 becomes 26 * 1024 = 26624.
  pango_font_description_set_absolute_size(desc.get(), size * PANGO_SCALE);
  pango_layout_set_font_description(layout.get(), desc.get());
  if (style.markup)
    pango_layout_set_markup(layout.get(), str.c_str(), -1);
  else
    pango_layout_set_text(layout.get(), str.c_str(), -1);
  if (style.lineSpacing != 1.0)
    pango_layout_set_line_spacing(layout.get(), static_cast<float>(style.lineSpacing));
  const PangoAlignment align = style.align == Align::Left    ? PANGO_ALIGN_LEFT
                               : style.align == Align::Right ? PANGO_ALIGN_RIGHT
                                                             : PANGO_ALIGN_CENTER;
  pango_layout_set_alignment(layout.get(), align);
  // Wrapping and shrinking exclude each other. Text that is to shrink stays unwrapped here, so
  // that its natural width can be compared with maxWidth.
  if (style.maxWidth > 0 && !style.shrinkToFit) {
    pango_layout_set_width(layout.get(), static_cast<int>(style.maxWidth * PANGO_SCALE));
    pango_layout_set_wrap(layout.get(), PANGO_WRAP_WORD_CHAR);
  }
  return layout;
}

// Converts the logical extents from Pango units to user units, dividing as doubles to keep the
// fraction. The x and y are offsets from the layout's origin and need not be zero.
Box logicalBox(PangoLayout* layout) {
  PangoRectangle logical;
  pango_layout_get_extents(layout, nullptr, &logical);
  return {logical.x / double(PANGO_SCALE), logical.y / double(PANGO_SCALE),
          logical.width / double(PANGO_SCALE), logical.height / double(PANGO_SCALE)};
}

}  // namespace

// Linear blend of all four channels: t = 0 gives a and t = 1 gives b. Nothing is clamped, so t is
// expected in 0..1. From 0.2 to 1.0 at t = 0.25 the result is 0.4.
Colour mix(Colour a, Colour b, double t) {
  return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t,
          a.a + (b.a - a.a) * t};
}
// Black is given the colour's own alpha, so the blend changes brightness and leaves opacity alone;
// lighter does the same with white.
Colour darker(Colour c, double amount) {
  return mix(c, {0, 0, 0, c.a}, amount);
}
Colour lighter(Colour c, double amount) {
  return mix(c, {1, 1, 1, c.a}, amount);
}
Colour withAlpha(Colour c, double alpha) {
  return {c.r, c.g, c.b, alpha};
}
void setColour(cairo_t* cr, Colour c) {
  cairo_set_source_rgba(cr, c.r, c.g, c.b, c.a);
}

// Adds the outline as a new subpath; cairo joins the four corner arcs with straight edges. The
// radius is limited to half the shorter side, and a negative one becomes 0, which goldTrim relies
// on for its outer edge line. The width and height must not be negative, or the clamp's limits
// would cross.
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius) {
  const double r = std::clamp(radius, 0.0, std::min(w, h) / 2);
  cairo_new_sub_path(cr);
  cairo_arc(cr, x + w - r, y + r, r, -kPi / 2, 0);
  cairo_arc(cr, x + w - r, y + h - r, r, 0, kPi / 2);
  cairo_arc(cr, x + r, y + h - r, r, kPi / 2, kPi);
  cairo_arc(cr, x + r, y + r, r, kPi, 3 * kPi / 2);
  cairo_close_path(cr);
}
void roundedRect(cairo_t* cr, const Box& b, double radius) {
  roundedRect(cr, b.x, b.y, b.w, b.h, radius);
}

// Places 2 * points vertices at equal angles, alternating outer and inner radius. It starts at -90
// degrees, which is straight up as y grows downwards. Five points give ten vertices, 36 degrees
// apart.
void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points) {
  cairo_new_sub_path(cr);
  for (int i = 0; i < 2 * points; ++i) {
    const double a = -kPi / 2 + i * kPi / points;
    const double r = i % 2 == 0 ? outer : inner;
    cairo_line_to(cr, cx + r * std::cos(a), cy + r * std::sin(a));
  }
  cairo_close_path(cr);
}

// Appends the symbol to the current path and leaves painting to the caller, who starts a new path
// first if an older one remains. Cairo's save and restore do not cover the path, so the points
// survive the restore while the scaling is undone and a later stroke keeps its normal line width.
void suitPath(cairo_t* cr, Suit suit, double cx, double cy, double height) {
  const double s = height;
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  cairo_scale(cr, s, s);
  // Each symbol is drawn in a unit box centred on the origin.
  switch (suit) {
    case Suit::Hearts:
      cairo_new_sub_path(cr);
      cairo_move_to(cr, 0, 0.5);
      cairo_curve_to(cr, -0.18, 0.3, -0.52, 0.08, -0.5, -0.2);
      cairo_curve_to(cr, -0.48, -0.52, -0.08, -0.56, 0, -0.26);
      cairo_curve_to(cr, 0.08, -0.56, 0.48, -0.52, 0.5, -0.2);
      cairo_curve_to(cr, 0.52, 0.08, 0.18, 0.3, 0, 0.5);
      cairo_close_path(cr);
      break;
    case Suit::Diamonds:
      cairo_new_sub_path(cr);
      cairo_move_to(cr, 0, -0.5);
      cairo_curve_to(cr, 0.12, -0.3, 0.26, -0.14, 0.38, 0);
      cairo_curve_to(cr, 0.26, 0.14, 0.12, 0.3, 0, 0.5);
      cairo_curve_to(cr, -0.12, 0.3, -0.26, 0.14, -0.38, 0);
      cairo_curve_to(cr, -0.26, -0.14, -0.12, -0.3, 0, -0.5);
      cairo_close_path(cr);
      break;
    case Suit::Spades:
      cairo_new_sub_path(cr);
      cairo_move_to(cr, 0, -0.5);
      cairo_curve_to(cr, 0.16, -0.28, 0.52, -0.1, 0.5, 0.14);
      cairo_curve_to(cr, 0.48, 0.4, 0.16, 0.42, 0.04, 0.22);
      cairo_curve_to(cr, 0.06, 0.36, 0.12, 0.44, 0.2, 0.5);
      cairo_line_to(cr, -0.2, 0.5);
      cairo_curve_to(cr, -0.12, 0.44, -0.06, 0.36, -0.04, 0.22);
      cairo_curve_to(cr, -0.16, 0.42, -0.48, 0.4, -0.5, 0.14);
      cairo_curve_to(cr, -0.52, -0.1, -0.16, -0.28, 0, -0.5);
      cairo_close_path(cr);
      break;
    case Suit::Clubs:
      // Three circles and a stem overlap as separate subpaths. All run in the same direction, so
      // the default winding rule fills them as one shape; an even-odd fill would leave holes at
      // the overlaps.
      cairo_new_sub_path(cr);
      cairo_arc(cr, 0, -0.26, 0.22, 0, 2 * kPi);
      cairo_new_sub_path(cr);
      cairo_arc(cr, -0.26, 0.1, 0.22, 0, 2 * kPi);
      cairo_new_sub_path(cr);
      cairo_arc(cr, 0.26, 0.1, 0.22, 0, 2 * kPi);
      cairo_new_sub_path(cr);
      cairo_move_to(cr, -0.08, 0.0);
      cairo_line_to(cr, 0.08, 0.0);
      cairo_curve_to(cr, 0.08, 0.3, 0.12, 0.42, 0.2, 0.5);
      cairo_line_to(cr, -0.2, 0.5);
      cairo_curve_to(cr, -0.12, 0.42, -0.08, 0.3, -0.08, 0.0);
      cairo_close_path(cr);
      break;
  }
  cairo_restore(cr);
}

Colour suitColour(Suit suit) {
  return suit == Suit::Hearts || suit == Suit::Diamonds ? palette::kRed : palette::kNearBlack;
}

void setVertical(cairo_t* cr, double y0, double y1, Colour top, Colour bottom) {
  setVertical(cr, y0, y1, {{0, top}, {1, bottom}});
}

// The context takes its own reference to the gradient, so releasing ours on return is fine.
// Coordinates are in the user space in force at this call, and above y0 or below y1 the end
// colours continue.
void setVertical(cairo_t* cr, double y0, double y1, std::initializer_list<Stop> stops) {
  Pattern p(cairo_pattern_create_linear(0, y0, 0, y1));
  for (const Stop& s : stops) addStop(p.get(), s.at, s.colour);
  cairo_set_source(cr, p.get());
}

void setRadial(cairo_t* cr, double cx, double cy, double radius, Colour inner, Colour outer) {
  Pattern p(cairo_pattern_create_radial(cx, cy, 0, cx, cy, radius));
  addStop(p.get(), 0, inner);
  addStop(p.get(), 1, outer);
  cairo_set_source(cr, p.get());
}

void fillVertical(cairo_t* cr, double y0, double y1, Colour top, Colour bottom) {
  setVertical(cr, y0, y1, top, bottom);
  cairo_fill(cr);
}

void felt(cairo_t* cr, double w, double h) {
  felt(cr, w, h, palette::kFeltLight, palette::kFeltDark);
}

void felt(cairo_t* cr, double w, double h, Colour light, Colour dark) {
  cairo_save(cr);
  // Half the diagonal, so the gradient reaches its dark end exactly at the corners. For 720 x 1140
  // that is about 674, and the vignette begins at 0.55 of it, about 371.
  const double reach = std::hypot(w, h) / 2;
  setRadial(cr, w / 2, h / 2, reach, lighter(light, 0.06), dark);
  cairo_paint(cr);
  // A faint diagonal weave so large areas do not look like flat plastic.
  cairo_set_line_width(cr, 0.6);
  setColour(cr, hex(0xFFFFFF, 0.018));
  // Each line moves right by h on its way down, so the first ones start at -h; otherwise the lower
  // left triangle would have no weave.
  for (double d = -h; d < w; d += 6) {
    cairo_move_to(cr, d, 0);
    cairo_line_to(cr, d + h, h);
  }
  cairo_stroke(cr);
  Pattern vignette(cairo_pattern_create_radial(w / 2, h / 2, reach * 0.55, w / 2, h / 2, reach));
  addStop(vignette.get(), 0, hex(0x000000, 0));
  addStop(vignette.get(), 1, hex(0x000000, 0.35));
  cairo_set_source(cr, vignette.get());
  cairo_paint(cr);
  cairo_restore(cr);
}

void goldTrim(cairo_t* cr, const Box& b, double radius, double width) {
  cairo_save(cr);
  // A stroke is centred on its path, so the path lies half a width inside the box to keep the band
  // within it, and the radius shrinks equally to keep corners concentric. With width 10 and radius
  // 20 the path is inset by 5 with radius 15.
  const Box mid = b.inset(width / 2);
  const double r = std::max(0.0, radius - width / 2);
  // Metal: light and dark bands along the diagonal read as polished gold.
  Pattern metal(cairo_pattern_create_linear(b.x, b.y, b.x + b.w * 0.6, b.y + b.h));
  addStop(metal.get(), 0.0, palette::kGoldLight);
  addStop(metal.get(), 0.25, palette::kGold);
  addStop(metal.get(), 0.5, palette::kGoldDark);
  addStop(metal.get(), 0.7, palette::kGold);
  addStop(metal.get(), 0.85, palette::kGoldLight);
  addStop(metal.get(), 1.0, palette::kGoldDark);
  roundedRect(cr, mid, r);
  cairo_set_source(cr, metal.get());
  cairo_set_line_width(cr, width);
  cairo_stroke(cr);
  // Fine dark edges on both sides give the band its depth.
  const double edge = std::max(0.6, width * 0.12);
  cairo_set_line_width(cr, edge);
  setColour(cr, withAlpha(darker(palette::kGoldDark, 0.4), 0.9));
  roundedRect(cr, b.inset(edge / 2), radius - edge / 2);
  cairo_stroke(cr);
  roundedRect(cr, b.inset(width - edge / 2), std::max(0.0, radius - width + edge / 2));
  cairo_stroke(cr);
  setColour(cr, hex(0xFFFFFF, 0.35));
  cairo_set_line_width(cr, edge * 0.8);
  roundedRect(cr, b.inset(width * 0.35), std::max(0.0, radius - width * 0.35));
  cairo_stroke(cr);
  cairo_restore(cr);
}

// Lays a white highlight over the upper half that fades to nothing at its lower end, so no seam
// shows. The clip to the full shape keeps it inside the rounded corners and ends with the restore.
void gloss(cairo_t* cr, const Box& b, double radius, double strength) {
  cairo_save(cr);
  roundedRect(cr, b, radius);
  cairo_clip(cr);
  const Box top{b.x + b.w * 0.04, b.y + b.h * 0.03, b.w * 0.92, b.h * 0.5};
  roundedRect(cr, top, std::min(radius, top.h / 2));
  setVertical(cr, top.y, top.y + top.h, {{0, hex(0xFFFFFF, strength)}, {1, hex(0xFFFFFF, 0.0)}});
  cairo_fill(cr);
  cairo_restore(cr);
}

// Draws shape, blurred and offset, in the given colour. The callback gets a separate mask context
// with the same user coordinates and must do its own filling; only the alpha it leaves counts. The
// bounds must enclose what it draws, since they set the mask's size. Offset and blur are in user
// units.
void dropShadow(cairo_t* cr, const Box& bounds, double dx, double dy, double blur, Colour colour,
                const std::function<void(cairo_t*)>& shape) {
  // Work in device pixels so the blur is smooth at every scale.
  double x0 = bounds.x, y0 = bounds.y, x1 = bounds.x + bounds.w, y1 = bounds.y + bounds.h;
  // All four corners are transformed, since under a rotation any of them may be the extreme one.
  double corners[4][2] = {{x0, y0}, {x1, y0}, {x0, y1}, {x1, y1}};
  double minX = 1e18, minY = 1e18, maxX = -1e18, maxY = -1e18;
  for (auto& c : corners) {
    cairo_user_to_device(cr, &c[0], &c[1]);
    minX = std::min(minX, c[0]);
    minY = std::min(minY, c[1]);
    maxX = std::max(maxX, c[0]);
    maxY = std::max(maxY, c[1]);
  }
  double blurX = blur, blurY = 0;
  cairo_user_to_device_distance(cr, &blurX, &blurY);
  const double deviceRadius = std::max(1.0, std::hypot(blurX, blurY) / 2);
  // A soft shadow loses nothing when computed at a fraction of the pixels,
  // and large ones at the biggest scale would otherwise dominate the run.
  const int k = std::clamp(static_cast<int>(deviceRadius / 2), 1, 8);
  const int radius = std::max(1, static_cast<int>(std::lround(deviceRadius / k)));
  // Three box passes spread the shape by up to 3 * radius mask pixels, and two more are spare, so
  // the shadow fades out before the mask's edge. With k = 8 and radius 5 that is 17 * 8 = 136
  // device pixels.
  const int pad = (3 * radius + 2) * k;
  const int ox = static_cast<int>(std::floor(minX)) - pad;
  const int oy = static_cast<int>(std::floor(minY)) - pad;
  // Rounding up keeps a last, partly covered mask pixel.
  const int w = (static_cast<int>(std::ceil(maxX)) + pad - ox + k - 1) / k;
  const int h = (static_cast<int>(std::ceil(maxY)) + pad - oy + k - 1) / k;
  if (w <= 0 || h <= 0) return;

  std::unique_ptr<cairo_surface_t, SurfaceDeleter> mask(
      cairo_image_surface_create(CAIRO_FORMAT_A8, w, h));
  {
    std::unique_ptr<cairo_t, ContextDeleter> mc(cairo_create(mask.get()));
    cairo_matrix_t m;
    cairo_get_matrix(cr, &m);
    // The caller's matrix is shifted to the mask's corner first and scaled down afterwards; the
    // order matters because ox and oy are full-size device pixels.
    m.x0 -= ox;
    m.y0 -= oy;
    cairo_matrix_t down;
    cairo_matrix_init_scale(&down, 1.0 / k, 1.0 / k);
    cairo_matrix_multiply(&m, &m, &down);
    cairo_set_matrix(mc.get(), &m);
    cairo_set_source_rgba(mc.get(), 0, 0, 0, 1);
    shape(mc.get());
  }
  // Pending drawing must reach the buffer before its bytes are touched directly, and mark_dirty
  // below tells cairo that they changed.
  cairo_surface_flush(mask.get());
  const int stride = cairo_image_surface_get_stride(mask.get());
  unsigned char* data = cairo_image_surface_get_data(mask.get());
  std::vector<unsigned char> line;
  // Three box blurs in a row come close to a Gaussian. Rows step by 1 with lines a stride apart;
  // columns swap the two.
  for (int pass = 0; pass < 3; ++pass) {
    boxBlur(data, w, h, 1, stride, radius, line);
    boxBlur(data, h, w, stride, 1, radius, line);
  }
  cairo_surface_mark_dirty(mask.get());

  double ddx = dx, ddy = dy;
  cairo_user_to_device_distance(cr, &ddx, &ddy);
  std::unique_ptr<cairo_pattern_t, PatternDeleter> pattern(
      cairo_pattern_create_for_surface(mask.get()));
  cairo_matrix_t pm;
  // A pattern matrix maps from the canvas to the pattern, so it is the inverse of the placement:
  // subtract the mask's corner and the offset, then divide by k. With k = 8, ox = -136 and no
  // offset, device x = 0 reads mask x = 17.
  cairo_matrix_init(&pm, 1.0 / k, 0, 0, 1.0 / k, -(ox + ddx) / k, -(oy + ddy) / k);
  cairo_pattern_set_matrix(pattern.get(), &pm);
  cairo_pattern_set_filter(pattern.get(), CAIRO_FILTER_BILINEAR);
  cairo_save(cr);
  // The mask is already in device pixels, so the caller's transform must not apply a second time.
  cairo_identity_matrix(cr);
  setColour(cr, colour);
  cairo_mask(cr, pattern.get());
  cairo_restore(cr);
}

double text(cairo_t* cr, const std::string& str, const std::string& font, double size, double x,
            double y, Colour colour, Align align, double maxWidth) {
  TextStyle style;
  style.align = align;
  style.maxWidth = maxWidth;
  return text(cr, str, font, size, x, y, colour, style);
}

// Repeats the fitting that text() does, without drawing, and the two must stay in step: callers
// such as typeset place text by the height returned here. The position is dropped, leaving only
// width and height.
Box measureText(cairo_t* cr, const std::string& str, const std::string& font, double size,
                const TextStyle& style) {
  double fitted = size;
  Layout layout = makeLayout(cr, str, font, fitted, style);
  Box box = logicalBox(layout.get());
  if (style.shrinkToFit && style.maxWidth > 0 && box.w > style.maxWidth) {
    fitted = size * style.maxWidth / box.w;
    layout = makeLayout(cr, str, font, fitted, style);
    box = logicalBox(layout.get());
  }
  return {0, 0, box.w, box.h};
}

// Draws the text with y at the vertical middle of its logical box and x as the left, centre or
// right anchor according to the alignment. Layers go down as shadow, outline, fill. Returns the
// height of the box, after any shrinking.
double text(cairo_t* cr, const std::string& str, const std::string& font, double size, double x,
            double y, Colour colour, const TextStyle& style) {
  double fitted = size;
  Layout layout = makeLayout(cr, str, font, fitted, style);
  Box box = logicalBox(layout.get());
  if (style.shrinkToFit && style.maxWidth > 0 && box.w > style.maxWidth) {
    // Width is taken as proportional to size, so one correction is enough: text 200 wide at size
    // 40 with a limit of 150 is laid out again at 30.
    fitted = size * style.maxWidth / box.w;
    layout = makeLayout(cr, str, font, fitted, style);
    box = logicalBox(layout.get());
  }
  // With a wrap width Pango aligns inside that width; otherwise inside the
  // text's own box, which is then placed by the anchor.
  const double boxW = (style.maxWidth > 0 && !style.shrinkToFit) ? style.maxWidth : box.w;
  const double left = style.align == Align::Left    ? x
                      : style.align == Align::Right ? x - boxW
                                                    : x - boxW / 2;
  // Subtracting box.y centres the visible box, not the layout's origin. Across, box.x is
  // subtracted only for unwrapped text; with a wrap width it is Pango's own alignment offset and
  // must stay.
  const double top = y - box.h / 2 - box.y;
  const double originX = (style.maxWidth > 0 && !style.shrinkToFit) ? left : left - box.x;

  auto path = [&](cairo_t* c) {
    cairo_move_to(c, originX, top);
    pango_cairo_layout_path(c, layout.get());
  };
  cairo_save(cr);
  if (style.shadow > 0) {
    const Box bounds{originX + box.x, top + box.y, box.w, box.h};
    // The negative inset enlarges the bounds by the outline, which the shadow's silhouette
    // includes.
    dropShadow(cr, bounds.inset(-style.outline), 0, style.shadow, style.shadow * 1.5,
               style.shadowColour, [&](cairo_t* c) {
                 path(c);
                 if (style.outline > 0) {
                   cairo_set_line_width(c, style.outline * 2);
                   cairo_stroke_preserve(c);
                 }
                 cairo_fill(c);
               });
  }
  if (style.outline > 0) {
    path(cr);
    cairo_set_line_join(cr, CAIRO_LINE_JOIN_ROUND);
    // The stroke straddles the glyph edge and the fill then covers the inner half, so twice the
    // width leaves the requested outline showing.
    cairo_set_line_width(cr, style.outline * 2);
    setColour(cr, style.outlineColour);
    cairo_stroke(cr);
  }
  cairo_move_to(cr, originX, top);
  // A negative red channel in fillBottom means no gradient. A gradient is filled through the glyph
  // path so that it spans the whole text box; plain text is shown directly at the current point
  // set just above.
  if (style.fillBottom.r >= 0) {
    path(cr);
    setVertical(cr, top + box.y, top + box.y + box.h, colour, style.fillBottom);
    cairo_fill(cr);
  } else {
    setColour(cr, colour);
    pango_cairo_show_layout(cr, layout.get());
  }
  // The restore does not undo path changes, so the leftover current point is cleared here;
  // otherwise a caller's next arc would be joined to it by a line.
  cairo_new_path(cr);
  cairo_restore(cr);
  return box.h;
}

namespace {

struct ButtonGeometry {
  Box body;  // the raised shape in its idle place
  double radius;
  bool round;
};

// Works out where the idle shape sits and resolves Auto from the proportions. A 100 x 100 button
// gets margin 4 and a body from y = 2.4 to 94; the lip, two units lower, ends at 96 and leaves the
// margin free for the shadow.
ButtonGeometry buttonGeometry(double w, double h, ButtonShape shape) {
  // Room around the shape for its soft shadow, and two units below for the
  // lip that the pressed twin sinks into.
  const double margin = std::clamp(std::min(w, h) * 0.04, 1.5, 5.0);
  Box body{margin, margin * 0.6, w - 2 * margin, h - margin * 1.6 - 2};
  if (shape == ButtonShape::Auto) {
    // Nearly square and under 200 is round, wider than 1.6 to 1 is a pill, and the rest are
    // rounded: 120 x 110 is round, 300 x 100 a pill, 250 x 250 rounded.
    const double ratio = w / h;
    shape = ratio > 0.9 && ratio < 1.1 && std::min(w, h) < 200 ? ButtonShape::Round
            : ratio > 1.6                                      ? ButtonShape::Pill
                                                               : ButtonShape::Rounded;
  }
  switch (shape) {
    case ButtonShape::Round: {
      const double d = std::min(body.w, body.h);
      return {{body.cx() - d / 2, body.y, d, d}, d / 2, true};
    }
    case ButtonShape::Pill:
      return {body, body.h / 2, false};
    default:
      return {body, std::min(body.w, body.h) * 0.24, false};
  }
}

// The round case takes its radius from the box's width and ignores the argument, so the box must
// be square, as buttonGeometry makes it.
void buttonPath(cairo_t* cr, const Box& b, double radius, bool round) {
  if (round) {
    cairo_new_sub_path(cr);
    cairo_arc(cr, b.cx(), b.cy(), b.w / 2, 0, 2 * kPi);
    cairo_close_path(cr);
  } else {
    roundedRect(cr, b, radius);
  }
}

}  // namespace

// Paints from back to front: shadow, lip, body, gloss, outline, then the caller's face. Pressing
// moves the body down two units onto the lip's place, so the lip is left out and the shadow gets
// tighter. The lip's position does not change between the two states.
void drawButton(cairo_t* cr, double w, double h, const FaceDraw& face, Colour colour,
                ButtonShape shape, bool pressed) {
  const ButtonGeometry g = buttonGeometry(w, h, shape);
  const Box body = pressed ? g.body.moved(0, 2) : g.body;
  const Box lip = g.body.moved(0, 2);
  const Colour base = pressed ? darker(colour, 0.22) : colour;
  auto shapeAt = [&](const Box& b) {
    // The box is copied into the returned shape, but the geometry is held by reference, so the
    // shape is only valid during this call.
    return [&, b](cairo_t* c) {
      buttonPath(c, b, g.radius, g.round);
      cairo_fill(c);
    };
  };

  dropShadow(cr, lip, 0, pressed ? 0.6 : 1.2, pressed ? 1.5 : 3.0, hex(0x000000, 0.45),
             shapeAt(lip));
  if (!pressed) {
    buttonPath(cr, lip, g.radius, g.round);
    setColour(cr, darker(colour, 0.5));
    cairo_fill(cr);
  }
  buttonPath(cr, body, g.radius, g.round);
  setVertical(cr, body.y, body.y + body.h,
              {{0, lighter(base, 0.28)}, {0.5, base}, {1, darker(base, 0.2)}});
  cairo_fill(cr);
  gloss(cr, body, g.round ? body.w / 2 : g.radius, pressed ? 0.18 : 0.3);
  // The one-unit outline sits just inside the shape's edge.
  buttonPath(cr, body.inset(0.5), std::max(0.0, g.radius - 0.5), g.round);
  cairo_set_line_width(cr, 1.0);
  setColour(cr, darker(base, 0.45));
  cairo_stroke(cr);
  // An empty face leaves a blank button. The face box follows the pressed body, so its content
  // sinks too, and save and restore confine the state changes the callback makes.
  if (face) {
    cairo_save(cr);
    face(cr, body.inset(std::min(body.w, body.h) * 0.08), pressed);
    cairo_restore(cr);
  }
}

// Both pictures share size, shape and face and differ only in the pressed flag, so swapping one
// for the other keeps the button in place.
void button(const std::string& pathOff, const std::string& pathOn, double w, double h,
            const FaceDraw& face, Colour colour, ButtonShape shape) {
  picture(pathOff, w, h, [&](cairo_t* cr, double cw, double ch) {
    drawButton(cr, cw, ch, face, colour, shape, false);
  });
  picture(pathOn, w, h, [&](cairo_t* cr, double cw, double ch) {
    drawButton(cr, cw, ch, face, colour, shape, true);
  });
}

// Text starts at half the face's height and shrinks if it exceeds 90% of the width. A face 60 high
// gives size 30, outline 2.1 and shadow 1.8; pressed, the shadow of 0 makes text() skip it.
void buttonLabel(cairo_t* cr, const Box& face, const std::string& label, bool pressed) {
  TextStyle style;
  style.maxWidth = face.w * 0.9;
  style.shrinkToFit = true;
  style.outline = std::max(1.0, face.h * 0.035);
  style.outlineColour = hex(0x000000, 0.45);
  style.shadow = pressed ? 0 : std::max(0.8, face.h * 0.03);
  text(cr, label, kLabelFont, face.h * 0.5, face.cx(), face.cy(),
       pressed ? darker(palette::kCream, 0.1) : palette::kCream, style);
}

void button(const std::string& pathOff, const std::string& pathOn, double w, double h,
            const std::string& label, Colour colour, ButtonShape shape) {
  button(
      pathOff, pathOn, w, h,
      [label](cairo_t* cr, const Box& face, bool pressed) {
        buttonLabel(cr, face, label, pressed);
      },
      colour, shape);
}

// The first threshold reached decides, so the tests must run from high to low: 75 is orange, 250
// has the dark colour of 100. Values below 5, zero and negatives included, get the pale body.
Colour chipColour(int value) {
  if (value >= 1000) return hex(0xD4A017);
  if (value >= 500) return palette::kPurple;
  if (value >= 100) return hex(0x23252B);
  if (value >= 50) return palette::kOrange;
  if (value >= 25) return palette::kGreen;
  if (value >= 10) return palette::kBlue;
  if (value >= 5) return palette::kRed;
  return hex(0xF4F1EA);
}

// Dark ink goes on the pale, orange and gold bodies. These ranges mirror chipColour's thresholds
// and are repeated in chip() for the dashed ring, so all three must change together.
Colour chipInk(int value) {
  const bool light = value < 5 || (value >= 50 && value < 100) || value >= 1000;
  return light ? palette::kNearBlack : palette::kCream;
}

void chip(cairo_t* cr, double cx, double cy, double radius, int value, bool withValue) {
  const Colour body = chipColour(value);
  const bool light = value < 5 || (value >= 50 && value < 100) || value >= 1000;
  // The pale body takes blue spots, as cream ones would hardly show on it.
  const Colour spot = value < 5 ? palette::kBlue : palette::kCream;
  const Colour ink = chipInk(value);
  cairo_save(cr);
  cairo_translate(cr, cx, cy);
  // Body with a little rim shading.
  cairo_arc(cr, 0, 0, radius, 0, 2 * kPi);
  setRadial(cr, -radius * 0.3, -radius * 0.3, radius * 1.5, lighter(body, 0.18),
            darker(body, 0.25));
  cairo_fill(cr);
  // Edge spots: six inlays around the rim.
  const int spots = 6;
  for (int i = 0; i < spots; ++i) {
    // Each inlay is 0.4 radians wide and centred on a multiple of 60 degrees. The outer arc runs
    // forwards and the inner one backwards, which closes a ring segment instead of sweeping the
    // long way round.
    const double a0 = i * 2 * kPi / spots - 0.2;
    const double a1 = a0 + 0.4;
    cairo_new_sub_path(cr);
    cairo_arc(cr, 0, 0, radius * 0.97, a0, a1);
    cairo_arc_negative(cr, 0, 0, radius * 0.74, a1, a0);
    cairo_close_path(cr);
  }
  setColour(cr, spot);
  cairo_fill(cr);
  // Dashed inner ring and the centre disc holding the value.
  cairo_set_line_width(cr, radius * 0.04);
  setColour(cr, withAlpha(light ? palette::kNearBlack : palette::kCream, 0.45));
  const double dash = radius * 0.12;
  // A single dash length serves for both strokes and gaps. The pattern is cleared after the ring,
  // or the solid circles below would be dashed too.
  cairo_set_dash(cr, &dash, 1, 0);
  cairo_arc(cr, 0, 0, radius * 0.66, 0, 2 * kPi);
  cairo_stroke(cr);
  cairo_set_dash(cr, nullptr, 0, 0);
  cairo_arc(cr, 0, 0, radius * 0.58, 0, 2 * kPi);
  setRadial(cr, 0, -radius * 0.2, radius * 0.7, lighter(body, 0.12), darker(body, 0.08));
  cairo_fill_preserve(cr);
  cairo_set_line_width(cr, radius * 0.03);
  setColour(cr, darker(body, 0.35));
  cairo_stroke(cr);
  // Pulled in by half the line's width, so the rim ends exactly at the radius.
  cairo_arc(cr, 0, 0, radius - radius * 0.02, 0, 2 * kPi);
  cairo_set_line_width(cr, radius * 0.04);
  setColour(cr, darker(body, 0.45));
  cairo_stroke(cr);
  if (withValue) {
    TextStyle style;
    // Narrower than the centre disc, which is 1.16 radii across: at radius 50 the value gets 47.5
    // of 58 units.
    style.maxWidth = radius * 0.95;
    style.shrinkToFit = true;
    text(cr, std::to_string(value), kLabelFont, radius * 0.5, 0, 0, ink, style);
  }
  cairo_restore(cr);
}

}  // namespace assets

namespace assets {

void chipPicture(const std::string& path, double size, int value) {
  picture(path, size, size, [value](cairo_t* cr, double w, double h) {
    // Leaves room for the shadow: at size 100 the radius is 46 and the centre is one unit above
    // the middle, so the chip runs from y = 3 to 95, with the wider gap below, where the shadow
    // falls.
    const double r = w / 2 - 4;
    dropShadow(cr, {0, 0, w, h}, 0, 2, 3, hex(0x000000, 0.5), [&](cairo_t* c) {
      cairo_arc(c, w / 2, h / 2 - 1, r, 0, 2 * kPi);
      cairo_fill(c);
    });
    chip(cr, w / 2, h / 2 - 1, r, value);
  });
}

}  // namespace assets
