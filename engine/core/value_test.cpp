/*
 * Runs a table of floats through Value::AsInt(), covering truncation on both sides of zero, NaN of
 * either sign, the infinities and the values right at the ends of int's range.
 */
#include "engine/core/value.h"

#include <gtest/gtest.h>

#include <limits>

namespace engine {
namespace {

TEST(ValueTest, FloatsReadAsIntsTruncatedAndHeldToIntsRange) {
  constexpr int kMax = std::numeric_limits<int>::max();
  constexpr int kMin = std::numeric_limits<int>::min();
  constexpr float kInf = std::numeric_limits<float>::infinity();
  const struct {
    float in;
    int out;
  } cases[] = {
      {2.9f, 2},
      {-2.9f, -2},
      {-0.5f, 0},
      {std::numeric_limits<float>::quiet_NaN(), 0},
      {-std::numeric_limits<float>::quiet_NaN(), 0},
      {kInf, kMax},
      {-kInf, kMin},
      {3e9f, kMax},
      {-3e9f, kMin},
      {2147483648.0f, kMax},        // 2^31: one past the top
      {2147483520.0f, 2147483520},  // the largest float below it
      {-2147483648.0f, kMin},       // -2^31 itself fits
      {std::numeric_limits<float>::max(), kMax},
  };
  for (const auto& c : cases) {
    // A failed EXPECT_EQ lets the loop go on, and the trace names the input of the failing row.
    SCOPED_TRACE(c.in);
    EXPECT_EQ(Value(c.in).AsInt(), c.out);
  }
}

}  // namespace
}  // namespace engine
