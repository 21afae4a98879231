#pragma once

#include <string>

#include "backend/sdl/font.h"
#include "engine/display.h"
#include "engine/resources.h"

namespace backend::sdl {

// Draws a display tree with SDL's software renderer (no window or display
// needed) and writes it as a PNG of contentW x contentH times scale pixels.
// With sidewaysUpright the picture is landscape, the content turned a quarter
// clockwise, as the desktop shows sideways screens. On failure returns false
// and says why in *error (or on the console when error is null).
bool renderToPng(const engine::Group& root, double contentW, double contentH, bool sidewaysUpright,
                 double scale, const std::string& path, FontBook& fonts,
                 const engine::Resources& resources, std::string* error = nullptr);

}  // namespace backend::sdl
