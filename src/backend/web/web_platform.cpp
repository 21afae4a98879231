#include "backend/web/web_platform.h"

#include <iostream>

#include "backend/sdl/platform.h"
#include "backend/web/js_api.h"

namespace backend::web {

void WebPlatform::openUrl(const std::string& url) {
  opened.push_back(url);
  const std::string target = sdl::SdlPlatform::desktopUrl(url);
  if (target.empty()) {
    std::cerr << "openUrl: refused a link that is not http, https, market or itms-apps\n";
    return;
  }
  if (record_) return;
  // A blocked pop-up is the browser's answer; the app goes on.
  if (!casino_open_url(target.c_str()))
    std::cerr << "openUrl: the browser blocked " << target << "\n";
}

void WebPlatform::exitApp() {
  if (!record_) casino_exit_page();
}

}  // namespace backend::web
