#pragma once

// Button icons. Each builds and fills or strokes its shape with the current
// source, in a square of side size centred on (cx, cy), so one drawer serves
// for the icon and for its shadow.

#include "common/style.h"

#include <cairo.h>

namespace assets::shell {

using Icon = void (*)(cairo_t* cr, double cx, double cy, double size);

void speakerOnIcon(cairo_t* cr, double cx, double cy, double size);
void speakerOffIcon(cairo_t* cr, double cx, double cy, double size);
void starIcon(cairo_t* cr, double cx, double cy, double size);
void videoIcon(cairo_t* cr, double cx, double cy, double size);
void appsIcon(cairo_t* cr, double cx, double cy, double size);
void trophyIcon(cairo_t* cr, double cx, double cy, double size);
void closeIcon(cairo_t* cr, double cx, double cy, double size);

// Face of a round icon button: a gold ring and the icon in cream with a
// soft shadow; scale sizes the icon against the face.
FaceDraw iconFace(Icon icon, double scale = 0.56);

}  // namespace assets::shell
