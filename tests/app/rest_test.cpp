// Screens that wait for the player draw nothing and let the presenter sleep.
#include <gtest/gtest.h>

#include <string>

#include "engine/rest_watch.h"
#include "support/app_harness.h"

namespace {

using testing_support::AppHarness;

// Frames in a row, once settled, that had to be drawn; and whether the
// presenter could then sleep.
struct Quiet {
  int drawn = 0;
  bool rests = false;
};

Quiet settle(AppHarness& h) {
  engine::RestWatch watch(h.rt.loop, h.rt.stage.root());
  h.advance(3000);  // openings, slides and the first adverts are over
  watch.needsDraw();
  Quiet q;
  for (int i = 0; i < 30; ++i) {
    h.rt.loop.step();
    if (watch.needsDraw()) ++q.drawn;
  }
  q.rests = watch.restFor() > 0;
  return q;
}

TEST(Rest, ScreensWaitingForThePlayerDrawNothing) {
  for (const std::string scene : {"homescreen", "Slot.game", "Blackjack.blackjack"}) {
    AppHarness h;
    h.startToHome();
    h.g().turns = 0;  // no advert in the way
    h.rt.scenes.gotoScene(scene);
    const Quiet q = settle(h);
    EXPECT_EQ(q.drawn, 0) << scene;
    EXPECT_TRUE(q.rests) << scene;
  }
}

TEST(Rest, ATapThatChangesTheScreenIsDrawnAtOnce) {
  AppHarness h;
  h.startToHome();
  h.g().turns = 0;
  h.rt.scenes.gotoScene("Blackjack.blackjack");
  h.cmd("set cs 5000");
  settle(h);
  engine::RestWatch watch(h.rt.loop, h.rt.stage.root());
  watch.needsDraw();
  ASSERT_TRUE(h.ok("tapname chip10"));
  h.rt.loop.step();
  EXPECT_TRUE(watch.needsDraw());
}

}  // namespace
