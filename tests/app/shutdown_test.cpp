#include <gtest/gtest.h>

#include "support/app_harness.h"

namespace {

using testing_support::AppHarness;

// Quitting while a question or a refusal is open: the screens close their
// alerts before the alerts themselves go (AddressSanitizer sees the rest).
TEST(Shutdown, WithAnyScreensAlertOpenTheAppEndsCleanly) {
  struct Case {
    const char* what;
    int tile;  // 0: the home screen
    double cs;
    const char* command;  // what opens the alert
  };
  for (const Case& c : {Case{"home quit question", 0, 5000, "key back up"},
                        Case{"Blackjack's refusal", 3, 5, "tapname chip10"},
                        Case{"Blackjack's quit question", 3, 5000, "tapname home"},
                        Case{"the slot's refusal", 5, 3, "tapname betMax"},
                        Case{"the slot's quit question", 5, 5000, "key menu up"}}) {
    SCOPED_TRACE(c.what);
    AppHarness::Setup s;
    s.store->set("cs", c.cs, true);
    auto h = std::make_unique<AppHarness>(std::move(s));
    h->startToHome();
    if (c.tile == 0) {
      h->advance(400);
    } else {
      h->openTile(c.tile);
      h->advance(1000);
    }
    ASSERT_TRUE(h->ok(c.command));
    ASSERT_NE(h->rt.alerts.top(), nullptr);
    h.reset();
  }
}

}  // namespace
