// Frame pacing on the real clock, fed with made-up times.
#include "backend/sdl/pacer.h"

#include <gtest/gtest.h>

namespace {

using backend::sdl::FramePacer;
constexpr double kFrame = FramePacer::kFrameUs;

TEST(FramePacer, WaitsOutTheRestOfEachFrameWithoutDrift) {
  FramePacer p;
  double now = 0;
  // Frames of uneven cost, all shorter than a frame: each starts on the beat,
  // which the first frame's end sets; a minute later it is still on it.
  for (int k = 1; k <= 3600; ++k) {
    now += 1000 + (k % 7) * 1500;
    const double wait = p.waitAfterFrame(now);
    EXPECT_GE(wait, 0);
    now += wait;
    ASSERT_NEAR(now, 2500 + k * kFrame, 1e-3) << k;  // the first frame took 2.5 ms
  }
}

TEST(FramePacer, ALateFrameIsMadeUpAndAStallStartsAfresh) {
  FramePacer p;
  EXPECT_NEAR(p.waitAfterFrame(0), kFrame, 1e-9);
  // The second frame ends 20 ms late: no wait, and the beat stays.
  EXPECT_EQ(p.waitAfterFrame(kFrame + 20000), 0);
  EXPECT_NEAR(p.waitAfterFrame(40000), 3 * kFrame - 40000, 1e-6);
  // A second's stall: no burst of frames to catch up.
  EXPECT_EQ(p.waitAfterFrame(1e6), 0);
  EXPECT_NEAR(p.waitAfterFrame(1e6 + 1000), kFrame - 1000, 1e-6);
  // After a rest the next frame counts from its own end.
  p.restart();
  EXPECT_NEAR(p.waitAfterFrame(5e6), kFrame, 1e-9);
}

}  // namespace
