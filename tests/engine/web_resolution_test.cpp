#include <gtest/gtest.h>

#include "backend/web/resolution.h"

using backend::web::ResolutionGovernor;

namespace {

// Frames drawn one after another, each ms after the last; returns whether
// the share changed on any of them.
bool motion(ResolutionGovernor& g, double& now, int frames, double ms) {
  bool changed = false;
  for (int i = 0; i < frames; ++i) changed = g.frame(true, now += ms) || changed;
  return changed;
}

}  // namespace

TEST(WebResolution, TwoMissedRefreshesInARowDropAtOnce) {
  ResolutionGovernor g;
  double now = 0;
  g.frame(true, now);
  EXPECT_FALSE(g.frame(true, now += 100));  // one slow frame is not enough
  EXPECT_TRUE(g.frame(true, now += 100));
  EXPECT_DOUBLE_EQ(g.share(), ResolutionGovernor::kLowest);
}

TEST(WebResolution, ASteadyRateOrSingleHiccupsKeepTheShare) {
  ResolutionGovernor g;
  double now = 0;
  for (int i = 0; i < 50; ++i) {
    EXPECT_FALSE(motion(g, now, 5, 1000.0 / 60));
    EXPECT_FALSE(motion(g, now, 1, 50));
  }
  EXPECT_DOUBLE_EQ(g.share(), 1);
}

TEST(WebResolution, AMildlySlowScreenDropsByItsMedianAndNoLowerThanHalf) {
  ResolutionGovernor g;
  double now = 0;
  EXPECT_TRUE(motion(g, now, 7, 25));
  EXPECT_NEAR(g.share(), 0.8, 1e-9);
  motion(g, now, 200, 30);
  EXPECT_DOUBLE_EQ(g.share(), ResolutionGovernor::kLowest);
}
