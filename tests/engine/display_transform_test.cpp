#include <gtest/gtest.h>

#include <cstring>
#include <utility>

#include "engine/display.h"

namespace {

bool sameBits(double a, double b) {
  return std::memcmp(&a, &b, sizeof a) == 0;
}

// An object that is not turned takes a shortcut to its transform: it must be
// the full product's numbers to the bit (the painters key a frame's look on
// them), negative zeros and mirrors included.
TEST(LocalTransform, AnUnturnedObjectsIsTheFullProductToTheBit) {
  const double values[] = {0.0, -0.0, 1.0, -1.0, 2.5, -3.75, 1e-300, 123456.789};
  for (const double rotation : {0.0, -0.0}) {
    for (const double x : values) {
      for (const double s : values) {
        engine::Image o("a.png", 10, 10);
        o.x = x, o.y = -x, o.xScale = s, o.yScale = -s, o.rotation = rotation;
        const engine::Affine want = engine::Affine::translate(o.x, o.y) *
                                    engine::Affine::rotate(rotation) *
                                    engine::Affine::scale(o.xScale, o.yScale);
        const engine::Affine got = o.localTransform();
        for (const auto& [g, w] : {std::pair{got.a, want.a},
                                   {got.b, want.b},
                                   {got.c, want.c},
                                   {got.d, want.d},
                                   {got.tx, want.tx},
                                   {got.ty, want.ty}}) {
          EXPECT_TRUE(sameBits(g, w)) << "x " << x << " scale " << s << ": " << g << " vs " << w;
        }
      }
    }
  }
}

}  // namespace
