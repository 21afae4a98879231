#pragma once

#include <functional>
#include <string>

#include "backend/sdl/font.h"
#include "engine/runtime.h"

namespace backend::sdl {

// Acts on the loop from outside, between frames (the window build driven by
// automation commands). Called on the loop's thread.
class DesktopDriver {
 public:
  virtual ~DesktopDriver() = default;
  // The desktop's way to wake its loop from a rest; callable from any thread.
  virtual void setWaker(std::function<void()> wake) = 0;
  // After each frame's work, before it is drawn; false ends the run.
  virtual bool step() = 0;
  // The longest the loop may rest now, in ms; negative for no limit.
  virtual engine::Ms restLimit() const = 0;
};

struct DesktopOptions {
  std::string title = "Casino";
  // Window size wished for, in pixels; it is shrunk to fit the display. With
  // 0 the window is phone-shaped, 85% of the display's usable height.
  int pixelWidth = 0, pixelHeight = 0;
  bool fullscreen = false;
  // Fonts to draw texts with. Install them as the text measurer before the
  // screens are built; when null the desktop makes its own for the run.
  FontBook* fonts = nullptr;
  // May be null; when given it is told of every frame and outlives the run.
  DesktopDriver* driver = nullptr;
  // Called once the first frame is on the screen: what that frame need not
  // wait for (the sound) starts here. May be empty.
  std::function<void()> firstFrameShown;
};

// Shows the runtime in a resizable window until the window is closed, the
// runtime asks to exit or the platform (an SdlPlatform) was told to. Time
// advances by the real clock, at most 100 ms per frame. Returns 0, or 1 when
// no window could be made (the reason is on the console).
int runDesktop(engine::Runtime& rt, const DesktopOptions& o);

}  // namespace backend::sdl
