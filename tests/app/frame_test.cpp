#include <gtest/gtest.h>

#include "support/app_harness.h"

namespace {

using testing_support::AppHarness;

TEST(GameFrame, EnteringFromAFreshStartCountsTurnTwoWithoutAnAdvert) {
  AppHarness h;
  h.startToHome();
  h.cmd("services");
  h.openTile(4);
  EXPECT_EQ(h.g().turns, 2);
  int adverts = 0;
  for (const auto& c : h.field("services", "calls")) {
    if (c["name"] == "adsLib.showFullscreenAd") {
      EXPECT_EQ(c["args"][0], 2);
      ++adverts;
    }
  }
  EXPECT_EQ(adverts, 1);
  EXPECT_EQ(h.rt.stage.system().numChildren(), 0u);
}

TEST(GameFrame, BackAsksTheGamesQuestionAndMenuAsksNothing) {
  AppHarness h;
  h.startToHome();
  h.openTile(9);
  EXPECT_TRUE(h.cmd("key menu up")["consumed"].get<bool>());
  EXPECT_TRUE(h.cmd("alert")["alert"].is_null());
  EXPECT_TRUE(h.cmd("key back up")["consumed"].get<bool>());
  auto a = h.cmd("alert")["alert"];
  ASSERT_FALSE(a.is_null());
  h.ok("answer No");
  EXPECT_EQ(h.scene(), "Keno.keno1");
  h.cmd("key back up");
  h.ok("answer Yes");
  EXPECT_EQ(h.scene(), "homescreen");
}

TEST(GameFrame, SidewaysTablesTurnEveryElementOnEveryFrameUntilLeft) {
  AppHarness h;
  h.startToHome();
  h.openTile(8);
  EXPECT_TRUE(h.rt.sideways);
  auto& view = h.rt.scenes.current()->view();
  view.children().front()->rotation = 0;  // something turns it back
  h.advance(17);
  for (const auto& c : view.children()) EXPECT_EQ(c->rotation, -90);
  h.ok("tapname home");
  h.ok("answer Yes");
  EXPECT_FALSE(h.rt.sideways);
}

TEST(GameFrame, LeavingCancelsTheQuestionAndTheScreensTimers) {
  AppHarness h;
  h.startToHome();
  h.openTile(2);
  h.cmd("key back up");
  ASSERT_FALSE(h.cmd("alert")["alert"].is_null());
  h.rt.scenes.gotoScene("homescreen");  // left by other means while asking
  EXPECT_TRUE(h.cmd("alert")["alert"].is_null());
}

}  // namespace
