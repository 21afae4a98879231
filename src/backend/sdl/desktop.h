#pragma once

#include <string>

#include "backend/sdl/font.h"
#include "engine/runtime.h"

namespace backend::sdl {

struct DesktopOptions {
  std::string title = "Casino";
  // Window size wished for, in pixels; it is shrunk to fit the display. With
  // 0 the window is phone-shaped, 85% of the display's usable height.
  int pixelWidth = 0, pixelHeight = 0;
  bool fullscreen = false;
  // Fonts to draw texts with. Install them as the text measurer before the
  // screens are built; when null the desktop makes its own for the run.
  FontBook* fonts = nullptr;
};

// Shows the runtime in a resizable window until the window is closed, the
// runtime asks to exit or the platform (an SdlPlatform) was told to. Time
// advances by the real clock, at most 100 ms per frame. Returns 0, or 1 when
// no window could be made (the reason is on the console).
int runDesktop(engine::Runtime& rt, const DesktopOptions& o);

}  // namespace backend::sdl
