/*
 * Tests named timers whose period, start time and status are kept as separate keys in the save
 * store. Each test arms an event, moves the fake wall clock and checks both the answers and the
 * stored keys.
 */
#include "services/timer_lib.h"

#include <gtest/gtest.h>

#include "fakes.h"

namespace services {
namespace {

using testing::TestRuntime;

constexpr double kDay = 86400;

struct TimerLibTest : ::testing::Test {
  TestRuntime t;
  TimerLib timers{t.rt};
  // The default of -1 tells a missing key from 0, still running, and 1, run out.
  double status() { return engine::getNumber(t.store(), "checkForMoreApp_status", -1); }
};

TEST_F(TimerLibTest, FirstAddCreatesTheEventAndASecondLeavesItAlone) {
  EXPECT_TRUE(timers.addEvent("checkForMoreApp", kDay));
  EXPECT_EQ(engine::getNumber(t.store(), "checkForMoreApp_frequency"), kDay);
  EXPECT_EQ(engine::getNumber(t.store(), "checkForMoreApp_regtime"), TestRuntime::kStart);
  EXPECT_EQ(status(), 0);

  t.rt.clock.set(TestRuntime::kStart + 10);
  // A period of 5 would already be over 10 seconds after the start, so the checks below also show
  // that the first period still applies.
  EXPECT_FALSE(timers.addEvent("checkForMoreApp", 5));
  EXPECT_EQ(engine::getNumber(t.store(), "checkForMoreApp_frequency"), kDay);
  EXPECT_EQ(timers.getEventTime("checkForMoreApp"), kDay - 10);
  EXPECT_FALSE(timers.isTimerExpired("checkForMoreApp"));
}

TEST_F(TimerLibTest, RunsOutAtThePeriodAndStaysOutUntilReArmed) {
  timers.addEvent("checkForMoreApp", kDay);
  t.rt.clock.set(TestRuntime::kStart + 86399);
  EXPECT_EQ(timers.getEventTime("checkForMoreApp"), 1);
  EXPECT_EQ(status(), 0);
  // The boundary counts as over: one second remains at 86399 and none at 86400.
  t.rt.clock.set(TestRuntime::kStart + 86400);
  EXPECT_EQ(timers.getEventTime("checkForMoreApp"), 0);
  EXPECT_EQ(status(), 1);
  // Once over it stays over, even if the clock goes back.
  t.rt.clock.set(TestRuntime::kStart);
  EXPECT_TRUE(timers.isTimerExpired("checkForMoreApp"));
  // Existing, even when over: addEvent does not re-arm it.
  EXPECT_FALSE(timers.addEvent("checkForMoreApp", kDay));
  EXPECT_TRUE(timers.isTimerExpired("checkForMoreApp"));

  timers.updateEvent("checkForMoreApp", kDay);
  EXPECT_EQ(status(), 0);
  // The clock was set back to kStart above, so re-arming from the current time leaves the full
  // day.
  EXPECT_EQ(timers.getEventTime("checkForMoreApp"), kDay);
}

TEST_F(TimerLibTest, VirtualTimeMovesTheWallClock) {
  timers.addEvent("short", 2);
  // advance() takes milliseconds while periods are in seconds, so this leaves one of the two.
  t.rt.advance(1000);
  EXPECT_EQ(timers.getEventTime("short"), 1);
  t.rt.advance(1000);
  EXPECT_TRUE(timers.isTimerExpired("short"));
}

TEST_F(TimerLibTest, AnUnknownEventHasRunOut) {
  EXPECT_TRUE(timers.isTimerExpired("never"));
  // Asking about an unknown event must not create its keys.
  EXPECT_FALSE(t.store().get("never_status"));
}

TEST_F(TimerLibTest, AClockSetBackLeavesMoreThanThePeriod) {
  timers.addEvent("checkForMoreApp", kDay);
  t.rt.clock.set(TestRuntime::kStart - 3600);
  // The elapsed time is -3600, so 86400 + 3600 = 90000 seconds remain; the result is not capped at
  // the period.
  EXPECT_EQ(timers.getEventTime("checkForMoreApp"), kDay + 3600);
  EXPECT_FALSE(timers.isTimerExpired("checkForMoreApp"));
}

TEST_F(TimerLibTest, DueOncePerPeriod) {
  EXPECT_TRUE(timers.due("e", kDay));
  EXPECT_FALSE(timers.due("e", kDay));
  // At the end of the period due() answers true once and re-arms the event from the current time,
  // as the new regtime shows.
  t.rt.clock.set(TestRuntime::kStart + 86400);
  EXPECT_TRUE(timers.due("e", kDay));
  EXPECT_EQ(engine::getNumber(t.store(), "e_regtime"), TestRuntime::kStart + 86400);
  EXPECT_FALSE(timers.due("e", kDay));
}

}  // namespace
}  // namespace services
