#include <gtest/gtest.h>

#include <vector>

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

// Measures of the whole canvas drawn once (ms), three at each size: the
// fastest of each three counts, a moving screen costs about twice it.
TEST(WebResolution, TheSplashsMeasuresSetTheShareBeforeAnythingMoves) {
  struct Case {
    const char* browser;
    std::vector<double> probes;
    double share;
    int measures;  // taken before probing() ends
  };
  const std::vector<Case> cases = {
      {"fast enough", {17, 8.3, 8.5}, 1, 3},
      {"stalling while it loads", {250, 9, 120}, 1, 3},
      {"twice too slow", {35, 17.8, 18, 16.4, 8.4, 8.6}, 0.684, 6},
      {"four times too slow", {74, 41, 37}, 0.5, 3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.browser);
    ResolutionGovernor g;
    int taken = 0;
    for (const double ms : c.probes) {
      ASSERT_TRUE(g.probing());
      g.probe(ms);
      ++taken;
    }
    EXPECT_FALSE(g.probing());
    EXPECT_EQ(taken, c.measures);
    EXPECT_NEAR(g.share(), c.share, 0.001);
  }
}

TEST(WebResolution, AShareAlreadyAtItsLowestIsNotMeasured) {
  ResolutionGovernor g(ResolutionGovernor::kLowest);
  EXPECT_FALSE(g.probing());
}

TEST(WebResolution, AtMostTwoDevicePixelsGoToACssPixel) {
  const struct {
    double ratio, start, share;
  } cases[] = {
      {1, 1, 1}, {2, 1, 1}, {3, 1, 2.0 / 3}, {3, 0.6, 0.6}, {3, 0.2, 0.2}, {5, 1, 0.5}, {0, 1, 1},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(testing::Message() << "ratio " << c.ratio << ", start " << c.start);
    EXPECT_NEAR(ResolutionGovernor(c.start, c.ratio).share(), c.share, 1e-9);
  }
}
