#include "engine/tween/curve.h"

#include <gtest/gtest.h>

namespace engine::tween {
namespace {

TEST(CurveTest, HeldOutsideItsKeysAndHermiteBetween) {
  const Curve ease({{1, 1, 0, 0}, {0, 0, 0, 0}});  // given out of order
  struct Case {
    float t, expected;
  } cases[] = {
      {-5, 0}, {0, 0}, {0.5f, 0.5f}, {0.25f, 0.15625f}, {1, 1}, {7, 1},
  };
  for (const Case& c : cases) EXPECT_NEAR(ease.Evaluate(c.t), c.expected, 1e-6f) << c.t;
}

TEST(CurveTest, SlopesShapeTheSpanAndLinearIsStraight) {
  const Curve line = Curve::Linear(0, 0, 2, 4);
  EXPECT_NEAR(line.Evaluate(0.5f), 1, 1e-6f);
  EXPECT_NEAR(line.Evaluate(1.5f), 3, 1e-6f);
  // A rise and back: 0 at both ends, peaks in the middle key.
  const Curve bump({{0, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 0, 0, 0}});
  EXPECT_NEAR(bump.Evaluate(0.5f), 1, 1e-6f);
  EXPECT_NEAR(bump.Evaluate(0.75f), 0.5f, 1e-6f);
  EXPECT_NEAR(bump.Evaluate(1), 0, 1e-6f);
  // An out slope larger than the chord overshoots early in the span.
  const Curve steep({{0, 0, 0, 4}, {1, 1, 0, 0}});
  EXPECT_GT(steep.Evaluate(0.25f), 0.5f);
}

TEST(CurveTest, EmptyAndSingleKeyCurves) {
  EXPECT_EQ(Curve().Evaluate(0.3f), 0);
  EXPECT_EQ(Curve::Constant(0.7f).Evaluate(-1), 0.7f);
  EXPECT_EQ(Curve::Constant(0.7f).Evaluate(9), 0.7f);
  // Two keys at one time: the later one wins past it.
  const Curve step({{0, 0, 0, 0}, {0.5f, 0, 0, 0}, {0.5f, 1, 0, 0}, {1, 1, 0, 0}});
  EXPECT_EQ(step.Evaluate(0.75f), 1);
}

}  // namespace
}  // namespace engine::tween
