// The tile lattice: the snap to the diamond holding a point, the depth rule
// and the footprint offset of a building.

#include <gtest/gtest.h>

#include "town/tile_depth.h"

namespace {

struct SnapCase {
  float x, y, wantX, wantY;
};

// A tile is a diamond reaching 39.5 sideways and 20 up or down. (10, 5) belongs to (39.5, 0)
// because 29.5/39.5 + 5/20 is just below 1. Corner points such as (0, 0) and (39.5, 20) go to the
// tile on their right.
TEST(LatticeTest, OneTileObjectsSnapToTheDiamondHoldingThePoint) {
  const SnapCase cases[] = {
      {10, 5, 39.5f, 0},       {30, 15, 39.5f, 0},    {35, 1, 39.5f, 0}, {0, 0, 39.5f, 0},
      {-10, 5, -39.5f, 0},     {-30, -15, -39.5f, 0}, {5, 19, 0, 20},    {39.5f, 20, 79, 20},
      {100, -37, 118.5f, -40}, {79, 0, 118.5f, 0},
  };
  for (const SnapCase& c : cases) {
    SCOPED_TRACE(testing::Message() << c.x << ", " << c.y);
    const engine::Vector2 at = TileDepth::Snap({c.x, c.y}, {0, 0});
    EXPECT_FLOAT_EQ(at.x, c.wantX);
    EXPECT_FLOAT_EQ(at.y, c.wantY);
  }
}

TEST(LatticeTest, SnappedPointsStayPutAndOffsetsAddTheirTiles) {
  // A lattice point snaps to itself; a 2 x 1 offset (0.25, 0.25) adds 19.75, 10.
  for (engine::Vector2 p : {engine::Vector2{39.5f, 0}, {0, 20}, {-79, -20}, {118.5f, -40}}) {
    const engine::Vector2 at = TileDepth::Snap(p, {0, 0});
    EXPECT_FLOAT_EQ(at.x, p.x);
    EXPECT_FLOAT_EQ(at.y, p.y);
  }
  // The offset is in tiles of 79 by 40: 0.25 * 79 = 19.75 and 0.25 * 40 = 10, added after the snap
  // to (39.5, 0).
  const engine::Vector2 two = TileDepth::Snap({10, 5}, {0.25f, 0.25f});
  EXPECT_FLOAT_EQ(two.x, 39.5f + 19.75f);
  EXPECT_FLOAT_EQ(two.y, 10);
}

TEST(LatticeTest, TouchingSegmentsMeet) {
  EXPECT_TRUE(TileDepth::SegmentsMeet({0, 0}, {2, 2}, {0, 2}, {2, 0}));
  EXPECT_TRUE(TileDepth::SegmentsMeet({0, 0}, {1, 1}, {1, 1}, {2, 0}));  // end on end
  EXPECT_FALSE(TileDepth::SegmentsMeet({0, 0}, {1, 0}, {0, 1}, {1, 1}));
}

struct DepthCase {
  float y;
  bool bottom;
  int order;
  float z;
};

// The orders fit rounding y to a whole number, dividing by 10 without the remainder and negating:
// 9.6 becomes 10, then -1, while 15 also gives -1. Flat objects get 500 less. Depth is -600 minus
// the order, or -999 when the second argument is true.
TEST(LatticeTest, DepthFollowsHeightAndFlatObjectsDrawUnder) {
  const DepthCase cases[] = {
      {0, false, 0, -600},     {20, false, -2, -598}, {-25, false, 2, -602}, {15, false, -1, -599},
      {9.6f, false, -1, -599}, {0, true, -500, -100}, {20, true, -502, -98},
  };
  for (const DepthCase& c : cases) {
    SCOPED_TRACE(c.y);
    const int order = TileDepth::SortingOrder(c.y, c.bottom);
    EXPECT_EQ(order, c.order);
    EXPECT_FLOAT_EQ(TileDepth::Depth(order, false), c.z);
    EXPECT_FLOAT_EQ(TileDepth::Depth(order, true), -999);
  }
}

}  // namespace
