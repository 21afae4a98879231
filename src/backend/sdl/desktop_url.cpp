// Which links a desktop (or a browser) opens; no SDL here, so the web build
// shares the rule.

#include <algorithm>
#include <cctype>

#include "backend/sdl/platform.h"

namespace backend::sdl {

namespace {

std::string lower(std::string s) {
  std::transform(s.begin(), s.end(), s.begin(),
                 [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  return s;
}

}  // namespace

std::string SdlPlatform::desktopUrl(const std::string& url) {
  // Spaces and control characters never belong in a link and could confuse
  // the program that opens it.
  if (url.empty() ||
      std::any_of(url.begin(), url.end(), [](unsigned char c) { return c <= 0x20 || c == 0x7F; })) {
    return {};
  }
  const auto colon = url.find("://");
  if (colon == std::string::npos || colon == 0) return {};
  const std::string scheme = lower(url.substr(0, colon));
  const std::string rest = url.substr(colon + 3);
  if (rest.empty()) return {};
  if (scheme == "http" || scheme == "https") return url;
  // A desktop has no store app, so store links open the store's web page.
  if (scheme == "market") {
    const auto query = rest.find('?');
    if (rest.rfind("details", 0) == 0 && query != std::string::npos) {
      return "https://play.google.com/store/apps/details" + rest.substr(query);
    }
    return "https://play.google.com/store/apps";
  }
  if (scheme == "itms-apps") return "https://" + rest;
  return {};
}

}  // namespace backend::sdl
