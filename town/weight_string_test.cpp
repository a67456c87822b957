// The weighted draw and its pair reader.

#include "town/weight_string.h"

#include <gtest/gtest.h>

#include <set>

#include "engine/core/random.h"

namespace {

TEST(WeightStringTest, PairsReadMissingOrBadPartsAsZero) {
  struct Case {
    const char* text;
    int first, second;
  } cases[] = {
      {"1_1", 1, 1}, {"0_1", 0, 1}, {"", 0, 0},    {"5", 5, 0},     {"a_3", 0, 3},
      {"2_b", 2, 0}, {"_7", 0, 7},  {"3_", 3, 0},  {"4_6_9", 4, 6}, {"-2_10", -2, 10},
  };
  // "4_6_9" shows the third part dropped, and "-2_10" that a sign belongs to the number.
  for (const Case& c : cases) {
    NumberPair p = ReadPair(c.text);
    EXPECT_EQ(p.first, c.first) << c.text;
    EXPECT_EQ(p.second, c.second) << c.text;
  }
}

TEST(WeightStringTest, DrawsTheOnlyWeightedIdOrOneWhenNothingWeighs) {
  // "0_1" tells a drawn id of 0 from the fallback 1. "a_3,2_b" reads as (0, 3) and (2, 0), so only
  // id 0 carries weight.
  struct Case {
    const char* text;
    int always;
  } cases[] = {
      {"1_1", 1}, {"0_1", 0}, {"", 1}, {"5", 1}, {"a_3,2_b", 0}, {"7_0,8_0", 1}, {"4_0,9_2", 9},
  };
  engine::Random::Seed(43);
  for (const Case& c : cases)
    for (int k = 0; k < 50; ++k) ASSERT_EQ(WeightString(c.text), c.always) << c.text;
}

TEST(WeightStringTest, SharesDrawsByWeight) {
  // A fixed seed makes the counts repeatable.
  engine::Random::Seed(7);
  int ones = 0, twos = 0;
  std::set<int> seen;
  for (int k = 0; k < 4000; ++k) {
    int id = WeightString("1_75,2_25");
    seen.insert(id);
    (id == 1 ? ones : twos)++;
  }
  // The counter above takes every id but 1 as a two, so the set is what catches a stray id.
  EXPECT_EQ(seen, (std::set<int>{1, 2}));
  // Three in four, give or take a few percent.
  EXPECT_NEAR(ones / 4000.0, 0.75, 0.03);
}

}  // namespace
