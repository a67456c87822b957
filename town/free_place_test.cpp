// Footprints on the diamond lattice: neighbours that share an edge or a
// corner stand side by side; anything closer overlaps.

#include "town/free_place.h"

#include <gtest/gtest.h>

namespace {

TEST(FreePlaceTest, FootprintsOverlapOnlyWhenTheyShareMoreThanAnEdge) {
  struct Case {
    engine::Vector3 b;
    float sizeA, sizeB;
    bool overlap;
    const char* what;
  };
  const Case cases[] = {
      {{0, 0, 0}, 1, 1, true, "the same tile"},
      {{39.5f, 20, 0}, 1, 1, false, "edge neighbours"},
      {{79, 0, 0}, 1, 1, false, "corner neighbours"},
      {{0, 40, 0}, 1, 1, false, "corner neighbours above"},
      {{39.5f, 20, 0}, 2, 1, true, "a 2 × 2 over the next tile"},
      {{79, 40, 0}, 2, 1, false, "a 2 × 2 and the tile past its edge"},
      {{79, 0, 0}, 2, 2, true, "two 2 × 2 one tile apart"},
  };
  for (const Case& c : cases)
    EXPECT_EQ(free_place::FootprintsOverlap({0, 0, 0}, c.sizeA, c.b, c.sizeB), c.overlap) << c.what;
}

}  // namespace
