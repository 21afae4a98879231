// Credits of a video watched while a game is shown reach `cs`; the game's
// next write of the balance must keep them.
#include <gtest/gtest.h>

#include "support/app_harness.h"

namespace {

using testing_support::AppHarness;

void watchVideo(AppHarness& h, double credits) {
  h.application->svc().vungleLib.rewards().credit(credits, "Casino", "Congratulations");
  h.ok("answer OK");
}

TEST(Rewards, ArrivingDuringTheSlotMachineAreKeptByItsNextSpin) {
  AppHarness h;
  h.startToHome();
  h.openTile(5);
  h.advance(700);
  watchVideo(h, 100);
  EXPECT_EQ(h.number("cs"), 5100);
  ASSERT_TRUE(h.ok("tapname spin"));
  EXPECT_EQ(h.number("cs"), 5099);  // the stake of one line at bet 1
}

TEST(Rewards, ArrivingAtTheBlackjackTableAreKeptByItsNextStake) {
  AppHarness h;
  h.startToHome();
  h.openTile(3);
  h.advance(700);
  watchVideo(h, 100);
  ASSERT_TRUE(h.ok("tapname chip10"));
  EXPECT_EQ(h.number("cs"), 5090);
}

}  // namespace
