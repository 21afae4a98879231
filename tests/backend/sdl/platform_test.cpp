/*
 * Runs SdlPlatform with a lambda as its opener, so no real browser starts and the test sees
 * exactly what would be opened. A table of URLs checks which ones reach the opener and in what
 * form, and a second test checks that the platform hands back the info it was built with and keeps
 * an exit request.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "backend/sdl/platform.h"

namespace {

using backend::sdl::SdlPlatform;

TEST(SdlPlatformUrl, OnlyWebAndStoreLinksOpen) {
  const struct {
    const char* url;
    const char* opened;  // "" when refused
  } cases[] = {
      {"http://example.com/a?b=1", "http://example.com/a?b=1"},
      {"HTTPS://example.com", "HTTPS://example.com"},
      {"market://details?id=com.example.game",
       "https://play.google.com/store/apps/details?id=com.example.game"},
      {"itms-apps://itunes.apple.com/app/id123456789", "https://itunes.apple.com/app/id123456789"},
      {"file:///etc/passwd", ""},
      {"javascript:alert(1)", ""},
      {"ftp://example.com", ""},
      {"--help", ""},
      {"http://", ""},
      {"http://example.com/a b", ""},
      {"http://example.com/\n--x", ""},
      {"", ""},
  };
  for (const auto& c : cases) {
    std::vector<std::string> opened;
    // The opener appends, so a link opened twice fails the comparison just as a wrongly rewritten
    // one does.
    SdlPlatform platform({}, [&](const std::string& u) {
      opened.push_back(u);
      return true;
    });
    platform.openUrl(c.url);
    if (*c.opened) {
      EXPECT_EQ(opened, std::vector<std::string>{c.opened}) << c.url;
    } else {
      // A refusal means the opener is not called, not that it gets an empty string.
      EXPECT_TRUE(opened.empty()) << c.url;
    }
  }
}

TEST(SdlPlatformInfo, ReportsItsOptionsAndRemembersExit) {
  engine::SystemInfo info;
  info.platformName = "Mac OS X";
  info.pixelWidth = 768, info.pixelHeight = 1024;
  SdlPlatform platform(info, [](const std::string&) { return false; });
  EXPECT_EQ(platform.info().platformName, "Mac OS X");
  EXPECT_EQ(platform.info().pixelHeight, 1024);
  EXPECT_FALSE(platform.exitRequested());
  platform.openUrl("https://example.com");  // a failing opener is only reported
  platform.exitApp();
  EXPECT_TRUE(platform.exitRequested());
}

}  // namespace
