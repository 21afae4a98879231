#include <gtest/gtest.h>

#include "support/app_harness.h"

namespace {

using testing_support::AppHarness;

bool alertOpen(AppHarness& h) {
  return h.rt.alerts.top() != nullptr;
}
bool leaderboardShown(AppHarness& h) {
  for (const auto& o : h.field("tree", "objects")) {
    if (o.value("name", "") == "leaderboard.title") return true;
  }
  return false;
}

TEST(HardwareKeys, BackOverTheLeaderboardClosesItAndAsksNothing) {
  AppHarness h;
  h.startToHome();
  h.advance(400);
  ASSERT_TRUE(h.ok("tapname leaderboard"));
  h.advance(100);
  ASSERT_TRUE(leaderboardShown(h));
  EXPECT_TRUE(h.cmd("key back down")["consumed"].get<bool>());
  EXPECT_TRUE(h.cmd("key back up")["consumed"].get<bool>());
  EXPECT_FALSE(leaderboardShown(h));
  EXPECT_FALSE(alertOpen(h));
  // With the leaderboard gone, "back" asks to quit again.
  h.cmd("key back up");
  ASSERT_TRUE(alertOpen(h));
  EXPECT_EQ(h.rt.alerts.top()->title, "QUIT");
}

// The back and menu keys are Android's; elsewhere (the desktop's Escape
// included) they reach no screen.
TEST(HardwareKeys, BackAndMenuActOnAndroidOnly) {
  for (const char* platform : {"Android", "iPhone OS", "Mac OS X"}) {
    SCOPED_TRACE(platform);
    const bool android = std::string(platform) == "Android";
    AppHarness::Setup s;
    s.platformName = platform;
    AppHarness h(std::move(s));
    h.startToHome();
    h.advance(400);

    // The home screen's quit question.
    EXPECT_EQ(h.cmd("key back up")["consumed"].get<bool>(), android);
    EXPECT_EQ(alertOpen(h), android);
    if (android) h.ok("answer No");

    // A game's quit question, and the slot machine's on "menu".
    h.openTile(5);
    h.advance(1000);
    ASSERT_EQ(h.scene(), "Slot.game");
    h.cmd("key menu up");
    EXPECT_EQ(alertOpen(h), android);
    if (android) h.ok("answer No");
    h.rt.scenes.gotoScene("homescreen");
    h.advance(500);
    // The third turn's advert covers the home screen.
    for (const auto& card : h.rt.stage.system().children()) {
      ASSERT_TRUE(h.ok("tapname " + card->name + ".close"));
      break;
    }

    // Blackjack's help closes on "back" only on Android.
    h.openTile(3);
    h.advance(1000);
    ASSERT_EQ(h.scene(), "Blackjack.blackjack");
    ASSERT_TRUE(h.ok("tapname help"));
    h.advance(400);
    ASSERT_EQ(h.field("scene", "overlay"), "Blackjack.help");
    h.cmd("key back up");
    h.advance(400);
    EXPECT_EQ(h.field("scene", "overlay").is_null(), android);
    EXPECT_FALSE(alertOpen(h));
  }
}

}  // namespace
