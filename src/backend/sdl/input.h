#pragma once

#include <SDL.h>

#include <string>

#include "backend/sdl/letterbox.h"
#include "engine/runtime.h"

namespace backend::sdl {

// The hardware key name the screens listen for: Escape and Backspace are
// "back", the Menu key and F10 "menu", others SDL's name in lower case
// ("" for keys without a name).
std::string keyName(SDL_Keycode key);

// Turns window events into the runtime's touches and keys. The left mouse
// button and fingers act as the one touch the stage follows; presses in the
// bars are ignored, and a touch that leaves the content area ends there.
class InputMapper {
 public:
  explicit InputMapper(engine::Runtime& rt) : rt_(rt) {}

  // The letterbox of the output, the output's size in pixels and the
  // window's size in the units of mouse events.
  void setView(const Letterbox& box, int outputW, int outputH, int windowW, int windowH);

  // Returns false when the window is being closed.
  bool handle(const SDL_Event& e);
  bool touching() const { return touching_; }

 private:
  void press(engine::Point pixel);
  void move(engine::Point pixel);
  void release(engine::Point pixel);
  void cancel();
  engine::Point fromWindow(double x, double y) const;

  engine::Runtime& rt_;
  Letterbox box_;
  double outputW_ = 1, outputH_ = 1, perWindowX_ = 1, perWindowY_ = 1;
  bool touching_ = false;
  bool byFinger_ = false;
  SDL_FingerID finger_ = 0;
  engine::Point last_;
};

}  // namespace backend::sdl
