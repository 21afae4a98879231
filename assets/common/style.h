#pragma once

// The house style every generator draws with: palette, paths, fills, type,
// shadows, buttons and chips. All sizes are content units.

#include <cairo.h>

#include <cstdint>
#include <functional>
#include <initializer_list>
#include <string>

namespace assets {

struct Colour {
  double r = 0, g = 0, b = 0, a = 1;
};

constexpr Colour hex(uint32_t rgb, double alpha = 1.0) {
  return {((rgb >> 16) & 0xFF) / 255.0, ((rgb >> 8) & 0xFF) / 255.0, (rgb & 0xFF) / 255.0, alpha};
}

namespace palette {
constexpr Colour kFeltLight = hex(0x0B5D3B);
constexpr Colour kFeltDark = hex(0x07402A);
constexpr Colour kGold = hex(0xE3B341);
constexpr Colour kGoldLight = hex(0xF8DE8A);
constexpr Colour kGoldDark = hex(0x9C7420);
constexpr Colour kCream = hex(0xFFF6E0);
constexpr Colour kRed = hex(0xC62828);
constexpr Colour kRedDark = hex(0x7F1414);
constexpr Colour kNearBlack = hex(0x16181C);
constexpr Colour kWhite = hex(0xFFFFFF);
constexpr Colour kBlue = hex(0x1E5BB8);
constexpr Colour kGreen = hex(0x2E8B3E);
constexpr Colour kOrange = hex(0xE67E22);
constexpr Colour kPurple = hex(0x6A3BA8);
constexpr Colour kTeal = hex(0x138D8F);
}  // namespace palette

// Fonts: labels in a bold rounded sans, body text in a plain humanist sans.
inline const std::string kLabelFont = "Comfortaa Bold";
inline const std::string kBodyFont = "Lato";
inline const std::string kBodyBoldFont = "Lato Bold";

// Colour arithmetic. darker/lighter move towards black/white by amount 0..1.
Colour mix(Colour a, Colour b, double t);
Colour darker(Colour c, double amount);
Colour lighter(Colour c, double amount);
Colour withAlpha(Colour c, double alpha);
void setColour(cairo_t* cr, Colour c);

struct Box {
  double x = 0, y = 0, w = 0, h = 0;
  double cx() const { return x + w / 2; }
  double cy() const { return y + h / 2; }
  Box inset(double d) const { return {x + d, y + d, w - 2 * d, h - 2 * d}; }
  Box moved(double dx, double dy) const { return {x + dx, y + dy, w, h}; }
};

// Paths (they add to the current path; the caller fills or strokes).
void roundedRect(cairo_t* cr, double x, double y, double w, double h, double radius);
void roundedRect(cairo_t* cr, const Box& b, double radius);
void star(cairo_t* cr, double cx, double cy, double outer, double inner, int points = 5);

enum class Suit { Spades, Hearts, Clubs, Diamonds };
// A suit symbol of the given height centred on (cx, cy).
void suitPath(cairo_t* cr, Suit suit, double cx, double cy, double height);
Colour suitColour(Suit suit);

// Sources: set the gradient as the source, then fill or stroke.
struct Stop {
  double at;
  Colour colour;
};
void setVertical(cairo_t* cr, double y0, double y1, Colour top, Colour bottom);
void setVertical(cairo_t* cr, double y0, double y1, std::initializer_list<Stop> stops);
void setRadial(cairo_t* cr, double cx, double cy, double radius, Colour inner, Colour outer);
// Fills the current path with a vertical gradient and clears the path.
void fillVertical(cairo_t* cr, double y0, double y1, Colour top, Colour bottom);

// The table felt over the whole w x h canvas: a radial glow from the centre
// out to the dark edge, with a faint woven grain and a soft vignette.
void felt(cairo_t* cr, double w, double h);
// The same cloth in another colour (from the light middle to the dark edge).
void felt(cairo_t* cr, double w, double h, Colour light, Colour dark);
// A metallic gold frame along the rounded rectangle, width units wide.
void goldTrim(cairo_t* cr, const Box& b, double radius, double width);
// A soft highlight over the upper half of a rounded shape (glass look).
void gloss(cairo_t* cr, const Box& b, double radius, double strength = 0.35);

// A blurred shadow of whatever shape() fills, offset by (dx, dy). bounds is
// where shape() draws, in current user units; blur is the softness radius.
void dropShadow(cairo_t* cr, const Box& bounds, double dx, double dy, double blur, Colour colour,
                const std::function<void(cairo_t*)>& shape);

// Text through Pango. (x, y) is the anchor of the given alignment on the
// vertical middle of the text block. With maxWidth > 0 the text wraps at
// that width; returns the block's height. font is a family and style such
// as kLabelFont, size the em size in units.
enum class Align { Left, Centre, Right };
double text(cairo_t* cr, const std::string& str, const std::string& font, double size, double x,
            double y, Colour colour, Align align = Align::Centre, double maxWidth = 0);

struct TextStyle {
  Align align = Align::Centre;
  double maxWidth = 0;
  bool shrinkToFit = false;  // one line, made smaller until it fits maxWidth
  bool markup = false;       // Pango markup (<b>, <span foreground=...>)
  double outline = 0;        // stroke width behind the fill
  Colour outlineColour = palette::kNearBlack;
  double shadow = 0;  // offset of a soft shadow below, 0 for none
  Colour shadowColour = hex(0x000000, 0.55);
  double lineSpacing = 1.0;        // factor of the font's own line height
  Colour fillBottom{-1, 0, 0, 0};  // when set (r >= 0), a vertical gradient fill
};
double text(cairo_t* cr, const std::string& str, const std::string& font, double size, double x,
            double y, Colour colour, const TextStyle& style);
// The width and height of the text laid out as text() would.
Box measureText(cairo_t* cr, const std::string& str, const std::string& font, double size,
                const TextStyle& style = {});

// Buttons: writes both looks. The idle one is a raised shape with a vertical
// gradient, a one-unit darker outline and a darker lip below; the pressed one
// is darker and sits two units lower. face() draws the label or icon on the
// shape's face box (pressed tells which look is drawn).
enum class ButtonShape { Auto, Pill, Rounded, Round };
using FaceDraw = std::function<void(cairo_t* cr, const Box& face, bool pressed)>;
void button(const std::string& pathOff, const std::string& pathOn, double w, double h,
            const FaceDraw& face, Colour colour, ButtonShape shape = ButtonShape::Auto);
void button(const std::string& pathOff, const std::string& pathOn, double w, double h,
            const std::string& label, Colour colour, ButtonShape shape = ButtonShape::Auto);
// One look of a button on an existing canvas, for composite pictures.
void drawButton(cairo_t* cr, double w, double h, const FaceDraw& face, Colour colour,
                ButtonShape shape, bool pressed);
// A label fitted to a button face, cream with a dark outline.
void buttonLabel(cairo_t* cr, const Box& face, const std::string& label, bool pressed);

// A casino chip of the given radius centred on (cx, cy), coloured by value.
Colour chipColour(int value);
// The ink of the value printed on a chip of that value.
Colour chipInk(int value);
// withValue false leaves the centre disc blank, for a caller that prints the
// value itself (a chip seen at a slant, whose squashed print would not read).
void chip(cairo_t* cr, double cx, double cy, double radius, int value, bool withValue = true);
// A table's chip as a picture of its own, size x size, with a soft shadow.
void chipPicture(const std::string& path, double size, int value);

}  // namespace assets
