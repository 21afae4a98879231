/*
 * Checks the coach setting in the store, then the switch that changes it. One tap has to reach the
 * key, the callback and the picture alike.
 */
#include "app/coach.h"

#include <gtest/gtest.h>

#include "support/app_harness.h"

using testing_support::AppHarness;

TEST(CoachKey, IsOffUntilTurnedOnAndReadsOtherTypesAsNumbers) {
  engine::MemoryStore store;
  EXPECT_FALSE(app::coachOn(store));
  app::setCoach(store, true);
  EXPECT_EQ(store.get("coach"), engine::Value(true));
  EXPECT_TRUE(app::coachOn(store));
  // Number 0 reads as off and the text "1" as on, so a key stored with another type still works.
  store.set("coach", 0.0, true);
  EXPECT_FALSE(app::coachOn(store));
  store.set("coach", std::string("1"), true);
  EXPECT_TRUE(app::coachOn(store));
}

TEST(CoachSwitch, ATapFlipsTheKeyAndItsLook) {
  AppHarness h;
  h.startToHome();
  bool told = false, last = false;
  auto sw = app::coachSwitch(*h.application, h.rt.stage.root(), {}, [&](bool on) {
    told = true;
    last = on;
  });
  sw->x = h.g().w1, sw->y = h.g().h1;
  EXPECT_EQ(h.field("text coachswitchlabel", "text"), "Coach: show the best play");
  EXPECT_FALSE(h.rt.store().get("coach"));  // nothing written until the player asks
  ASSERT_TRUE(h.ok("tapname coachswitch"));
  EXPECT_TRUE(told && last);
  EXPECT_EQ(h.rt.store().get("coach"), engine::Value(true));
  auto tree = h.field("tree", "objects");
  bool onLook = false;
  // The tree was taken after the tap, so it must already hold the switch's new picture.
  for (const auto& o : tree) {
    if (o.value("name", "") == "coachswitchpicture") onLook = o["image"] == app::kCoachSwitchOn;
  }
  EXPECT_TRUE(onLook);
  // Turning it off writes false and keeps the key, unlike the unset key at the start.
  ASSERT_TRUE(h.ok("tapname coachswitch"));
  EXPECT_FALSE(last);
  EXPECT_EQ(h.rt.store().get("coach"), engine::Value(false));
}
