/*
 * Passes a link to the opener only in the form desktopUrl returns, and reports refusals and
 * failures on the console.
 */
#include "backend/sdl/platform.h"

#include <SDL.h>

#include <iostream>

namespace backend::sdl {

namespace {

// For the console: a link from outside must not send terminal controls.
std::string printable(const std::string& s) {
  // Cut to 200 bytes first, so a huge link cannot flood the console. An escape byte, 0x1B, then
  // shows as a question mark.
  std::string out = s.substr(0, 200);
  for (char& c : out) {
    if (static_cast<unsigned char>(c) < 0x20 || c == 0x7F) c = '?';
  }
  return out;
}

}  // namespace

SdlPlatform::SdlPlatform(engine::SystemInfo info, Opener opener)
    : info_(std::move(info)), opener_(std::move(opener)) {
  if (!opener_) {
    opener_ = [](const std::string& url) { return SDL_OpenURL(url.c_str()) == 0; };
  }
}

void SdlPlatform::openUrl(const std::string& url) {
  const std::string target = desktopUrl(url);
  if (target.empty()) {
    std::cerr << "openUrl: refused \"" << printable(url)
              << "\" (only http, https, market and itms-apps)\n";
    return;
  }
  if (!opener_(target)) std::cerr << "openUrl: could not open " << target << "\n";
}

}  // namespace backend::sdl
