/*
 * Feeds SDL mouse, finger and key events to the runtime as one touch and named keys. Positions are
 * first brought to output pixels, then through the letterbox to content points. A touch runs from
 * press() through move() to release() or cancel(), and while it lasts other presses are ignored.
 * setView() must be called again whenever the window, output or letterbox changes, or touches land
 * in the wrong place.
 */
#include "backend/sdl/input.h"

#include <algorithm>
#include <cctype>

namespace backend::sdl {

std::string keyName(SDL_Keycode key) {
  switch (key) {
    case SDLK_ESCAPE:
    case SDLK_BACKSPACE:
    case SDLK_AC_BACK:
      return "back";
    case SDLK_MENU:
    case SDLK_APPLICATION:
    case SDLK_F10:
      return "menu";
    default:
      break;
  }
  // SDL's name in lower case, so the Return key gives "return". A key without a name gives an
  // empty string, which handle() does not pass on.
  std::string name = SDL_GetKeyName(key);
  std::transform(name.begin(), name.end(), name.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return name;
}

void InputMapper::setView(const Letterbox& box, int outputW, int outputH, int windowW,
                          int windowH) {
  box_ = box;
  // The minimum of 1 keeps a zero-sized window from causing a division by zero. An output 1600
  // wide for a window 800 wide gives a factor of 2, so mouse x 100 is pixel 200.
  outputW_ = std::max(1, outputW);
  outputH_ = std::max(1, outputH);
  perWindowX_ = outputW_ / std::max(1, windowW);
  perWindowY_ = outputH_ / std::max(1, windowH);
}

engine::Point InputMapper::fromWindow(double x, double y) const {
  return {x * perWindowX_, y * perWindowY_};
}

void InputMapper::press(engine::Point pixel) {
  if (touching_) return;
  const auto p = toContent(box_, pixel);
  // A press in the bars leaves touching_ false, so the moves and the release that follow it are
  // ignored too.
  if (!p) return;
  touching_ = true;
  last_ = *p;
  rt_.stage.touch(engine::TouchPhase::Began, *p);
}

void InputMapper::move(engine::Point pixel) {
  if (!touching_) return;
  if (const auto p = toContent(box_, pixel)) {
    last_ = *p;
    rt_.stage.touch(engine::TouchPhase::Moved, *p);
  } else {
    // Ends the touch at the nearest content edge. Coming back with the button still down does not
    // start a new one.
    release(pixel);
  }
}

void InputMapper::release(engine::Point pixel) {
  if (!touching_) return;
  touching_ = false;
  rt_.stage.touch(engine::TouchPhase::Ended, toContentClamped(box_, pixel));
}

void InputMapper::cancel() {
  if (!touching_) return;
  touching_ = false;
  // Losing focus brings no position, so the last point inside the content is reported.
  rt_.stage.touch(engine::TouchPhase::Cancelled, last_);
}

bool InputMapper::handle(const SDL_Event& e) {
  switch (e.type) {
    case SDL_QUIT:
      return false;
    case SDL_WINDOWEVENT:
      if (e.window.event == SDL_WINDOWEVENT_CLOSE) return false;
      if (e.window.event == SDL_WINDOWEVENT_FOCUS_LOST) cancel();
      break;
    case SDL_MOUSEBUTTONDOWN:
      // Touch screens also send mouse events; the finger events carry them.
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && !touching_) {
        byFinger_ = false;
        press(fromWindow(e.button.x, e.button.y));
      }
      break;
    case SDL_MOUSEMOTION:
      if (e.motion.which != SDL_TOUCH_MOUSEID && touching_ && !byFinger_) {
        move(fromWindow(e.motion.x, e.motion.y));
      }
      break;
    case SDL_MOUSEBUTTONUP:
      if (e.button.which != SDL_TOUCH_MOUSEID && e.button.button == SDL_BUTTON_LEFT && !byFinger_) {
        release(fromWindow(e.button.x, e.button.y));
      }
      break;
    case SDL_FINGERDOWN:
      if (!touching_) {
        byFinger_ = true;
        finger_ = e.tfinger.fingerId;
        // Finger positions are fractions of the window, so they scale by the output size directly:
        // 0.5 on an output 1080 wide is pixel 540. Only this finger's id can move or end the
        // touch.
        press({e.tfinger.x * outputW_, e.tfinger.y * outputH_});
      }
      break;
    case SDL_FINGERMOTION:
      if (touching_ && byFinger_ && e.tfinger.fingerId == finger_) {
        move({e.tfinger.x * outputW_, e.tfinger.y * outputH_});
      }
      break;
    case SDL_FINGERUP:
      if (touching_ && byFinger_ && e.tfinger.fingerId == finger_) {
        release({e.tfinger.x * outputW_, e.tfinger.y * outputH_});
      }
      break;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
      // A held key reports a single Down, without the system's repeats.
      if (e.key.repeat) break;
      const std::string name = keyName(e.key.keysym.sym);
      if (!name.empty()) {
        rt_.key(name, e.type == SDL_KEYDOWN ? engine::KeyPhase::Down : engine::KeyPhase::Up);
      }
      break;
    }
    default:
      break;
  }
  return true;
}

}  // namespace backend::sdl
