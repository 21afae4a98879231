#pragma once

#include <functional>
#include <string>

#include "engine/platform.h"

namespace backend::sdl {

// The desktop's platform: links open in the system browser, exitApp asks
// the desktop loop to stop, system information is what it was given.
class SdlPlatform final : public engine::Platform {
 public:
  // Opens a checked URL; returns whether it worked. SDL_OpenURL by default.
  using Opener = std::function<bool(const std::string& url)>;

  explicit SdlPlatform(engine::SystemInfo info, Opener opener = {});

  // Only http, https, market and itms-apps links are opened; anything else
  // is refused with a console message.
  void openUrl(const std::string& url) override;
  void exitApp() override { exitRequested_ = true; }
  engine::SystemInfo info() const override { return info_; }

  bool exitRequested() const { return exitRequested_; }

  // The link a desktop browser can open for url, or "" when refused. Store
  // links of the phone schemes become their web pages.
  static std::string desktopUrl(const std::string& url);

 private:
  engine::SystemInfo info_;
  Opener opener_;
  bool exitRequested_ = false;
};

}  // namespace backend::sdl
