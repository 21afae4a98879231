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

void stillFor(ResolutionGovernor& g, double& now, int frames) {
  for (int i = 0; i < frames; ++i) g.frame(false, now += 1000.0 / 60);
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

TEST(WebResolution, RisesOnAStillScreenAfterALongCalmAndBacksOffWhenTakenBack) {
  ResolutionGovernor g(0.5);
  double now = 0;
  motion(g, now, 300, 1000.0 / 60);
  stillFor(g, now, 299);
  EXPECT_DOUBLE_EQ(g.share(), 0.5);  // not before ten seconds of calm
  stillFor(g, now, 1);
  EXPECT_DOUBLE_EQ(g.share(), 0.625);
  // The next motion is too slow: the share drops and the next rise waits
  // twice as long.
  EXPECT_TRUE(motion(g, now, 3, 100));
  EXPECT_DOUBLE_EQ(g.share(), 0.5);
  stillFor(g, now, 600);
  EXPECT_DOUBLE_EQ(g.share(), 0.5);
  stillFor(g, now, 600);
  EXPECT_DOUBLE_EQ(g.share(), 0.625);
  // Moving never raises it: the rise waits for a still screen.
  motion(g, now, 3000, 1000.0 / 60);
  EXPECT_DOUBLE_EQ(g.share(), 0.625);
  stillFor(g, now, 30);
  EXPECT_DOUBLE_EQ(g.share(), 0.78125);
}
