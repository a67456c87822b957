/*
 * Checks the easing curves by single known values, by their shared ends and by the overshoot and
 * symmetry of some of them.
 */
#include "engine/tween/easing.h"

#include <gtest/gtest.h>

#include <cmath>

namespace engine::tween {
namespace {

struct Sample {
  EaseType type;
  float t;
  float expected;
};

TEST(EasingTest, KnownValues) {
  // The values follow from the ease-in: quad out at 0.5 is 1 - 0.25 = 0.75, and quad in-out at
  // 0.25 is 0.5 * 0.5 / 2 = 0.125. Bounce out at 1 / 2.75 is where the first two arcs meet, at 1.
  const Sample samples[] = {
      {EaseType::Linear, 0.3f, 0.3f},
      {EaseType::EaseInQuad, 0.5f, 0.25f},
      {EaseType::EaseOutQuad, 0.5f, 0.75f},
      {EaseType::EaseInOutQuad, 0.25f, 0.125f},
      {EaseType::EaseInOutQuad, 0.75f, 0.875f},
      {EaseType::EaseInCubic, 0.5f, 0.125f},
      {EaseType::EaseOutCubic, 0.5f, 0.875f},
      {EaseType::EaseInOutCubic, 0.25f, 0.0625f},
      {EaseType::EaseInQuart, 0.5f, 0.0625f},
      {EaseType::EaseOutQuart, 0.5f, 0.9375f},
      {EaseType::EaseInExpo, 0.5f, 0.03125f},
      {EaseType::EaseOutExpo, 0.5f, 0.96875f},
      {EaseType::EaseInOutExpo, 0.5f, 0.5f},
      {EaseType::EaseInCirc, 0.6f, 0.2f},
      {EaseType::EaseOutCirc, 0.4f, 0.8f},
      {EaseType::EaseInSine, 0.5f, 1 - std::cos(0.7853982f)},
      {EaseType::EaseOutSine, 0.5f, std::sin(0.7853982f)},
      {EaseType::EaseInOutSine, 0.5f, 0.5f},
      {EaseType::EaseInBack, 0.5f, -0.0876975f},
      {EaseType::EaseOutBack, 0.5f, 1.0876975f},
      {EaseType::EaseOutBounce, 1 / 2.75f, 1.0f},
      {EaseType::EaseOutBounce, 0.5f, 0.765625f},
      {EaseType::EaseInBounce, 0.5f, 0.234375f},
      {EaseType::EaseInOutBounce, 0.5f, 0.5f},
  };
  for (const auto& s : samples)
    EXPECT_NEAR(Ease(s.type, s.t), s.expected, 1e-4f) << "type " << int(s.type) << " t " << s.t;
}

TEST(EasingTest, EveryCurveStartsAtZeroEndsAtOneAndClampsProgress) {
  // Relies on EaseInOutBounce being the last enumerator; a type added after it would not be
  // tested.
  for (int i = 0; i <= int(EaseType::EaseInOutBounce); ++i) {
    auto type = EaseType(i);
    // Exact comparison works because Ease returns clamped ends before it evaluates a curve.
    EXPECT_EQ(Ease(type, 0), 0.0f) << i;
    EXPECT_EQ(Ease(type, 1), 1.0f) << i;
    EXPECT_EQ(Ease(type, -2), 0.0f) << i;
    EXPECT_EQ(Ease(type, 3), 1.0f) << i;
  }
}

TEST(EasingTest, BackOvershootsAndInOutIsSymmetric) {
  float peak = 0;
  for (int i = 1; i < 100; ++i) peak = std::max(peak, Ease(EaseType::EaseOutBack, i / 100.0f));
  EXPECT_GT(peak, 1.09f);
  EXPECT_LT(Ease(EaseType::EaseInOutBack, 0.1f), 0);
  // The second half of an in-out curve mirrors the first, so values at t and 1 - t add up to 1:
  // quad gives 0.18 at 0.3 and 0.82 at 0.7.
  for (auto type : {EaseType::EaseInOutQuad, EaseType::EaseInOutBack, EaseType::EaseInOutCirc,
                    EaseType::EaseInOutBounce})
    for (float t : {0.1f, 0.3f, 0.45f})
      EXPECT_NEAR(Ease(type, t) + Ease(type, 1 - t), 1.0f, 1e-4f) << int(type) << " " << t;
}

}  // namespace
}  // namespace engine::tween
