/*
 * Checks the built-in layout as data: sample entries, order and counts, grid positions, mirroring
 * and free spots. GridColumn inverts the truncated column spacing, and kRuns describes the
 * expected blocks in the order they appear in the list. The tests read the list without changing
 * it, so they can run in any order.
 */
#include "state/obstacle_data_list.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <utility>
#include <vector>

namespace {

// The x multiple of a grid position: x = trunc(i * 39.5); nothing when x is
// off the grid.
std::optional<int> GridColumn(float x) {
  // Truncation drops at most 0.5 from i * 39.5, so rounding x / 39.5 finds i again: 197 / 39.5 is
  // about 4.99 and gives 5. The next line then rejects an x that i does not reproduce.
  const int i = int(std::lround(x / 39.5f));
  if (float(std::trunc(i * 39.5)) != x) return std::nullopt;
  return i;
}

// One contiguous block of the list; both ends of an identity range count, so {0, 47} stands for 48
// entries.
struct LayoutRun {
  size_t first, count;
  std::vector<std::pair<int, std::pair<int, int>>> kinds;  // kind, identities
  float xMin, xMax, yMin, yMax;
};

// The identities of each kind continue from the first run into the second: kind 21 has 0 to 47,
// then 48 to 65, which makes 66.
const LayoutRun kRuns[] = {
    {0, 190, {{21, {0, 47}}, {22, {0, 48}}, {23, {0, 46}}, {24, {0, 45}}}, -1303, 1303, -600, 700},
    {190, 90, {{21, {48, 65}}, {22, {49, 69}}, {23, {47, 76}}, {24, {46, 66}}}, 39, 1856, 20, 920},
};

TEST(ObstacleDataListTest, GivenEntriesStandWhereTheyBelong) {
  const struct {
    size_t at;
    ObstacleData entry;
  } given[] = {
      {0, {21, 0, {-237, -340}, false}}, {1, {21, 1, {-474, -20}, false}},
      {48, {22, 0, {197, 480}, false}},  {97, {23, 0, {197, -400}, false}},
      {144, {24, 0, {474, 100}, false}}, {190, {21, 48, {1580, 380}, false}},
      {264, {24, 51, {1422, 20}, true}}, {279, {24, 66, {474, 700}, false}},
  };
  for (const auto& g : given) {
    const ObstacleData& o = ObstacleDataList[g.at];
    EXPECT_EQ(o.itemNo, g.entry.itemNo) << g.at;
    EXPECT_EQ(o.identityNo, g.entry.identityNo) << g.at;
    EXPECT_EQ(o.pos, g.entry.pos) << g.at;
    EXPECT_EQ(o.r, g.entry.r) << g.at;
  }
}

TEST(ObstacleDataListTest, TwoRunsListEachKindByRisingIdentityWithinTheirBounds) {
  size_t at = 0;
  std::map<int, int> perKind;
  for (const LayoutRun& run : kRuns) {
    ASSERT_EQ(at, run.first);
    float xLow = 1e9f, xHigh = -1e9f, yLow = 1e9f, yHigh = -1e9f;
    for (const auto& [kind, ids] : run.kinds) {
      for (int id = ids.first; id <= ids.second; ++id, ++at) {
        // Stops the test before the index runs past the array, since operator[] is not required to
        // check it.
        ASSERT_LT(at, ObstacleDataList.size());
        const ObstacleData& o = ObstacleDataList[at];
        EXPECT_EQ(o.itemNo, kind) << at;
        EXPECT_EQ(o.identityNo, id) << at;
        xLow = std::min(xLow, o.pos.x), xHigh = std::max(xHigh, o.pos.x);
        yLow = std::min(yLow, o.pos.y), yHigh = std::max(yHigh, o.pos.y);
        ++perKind[kind];
      }
    }
    // Ties the count to the identity ranges: 48 + 49 + 47 + 46 gives the 190 of the first run.
    EXPECT_EQ(at - run.first, run.count);
    // Within the bounds, and reaching them.
    EXPECT_EQ(xLow, run.xMin) << "run at " << run.first;
    EXPECT_EQ(xHigh, run.xMax) << "run at " << run.first;
    EXPECT_EQ(yLow, run.yMin) << "run at " << run.first;
    EXPECT_EQ(yHigh, run.yMax) << "run at " << run.first;
  }
  EXPECT_EQ(at, ObstacleDataList.size());
  EXPECT_EQ(perKind, (std::map<int, int>{{21, 66}, {22, 70}, {23, 77}, {24, 67}}));
}

TEST(ObstacleDataListTest, PositionsLieOnTheDiamondGrid) {
  int iLow = 0, iHigh = 0, jLow = 0, jHigh = 0;
  for (size_t n = 0; n < ObstacleDataList.size(); ++n) {
    const ObstacleData& o = ObstacleDataList[n];
    const auto i = GridColumn(o.pos.x);
    ASSERT_TRUE(i.has_value()) << n << " x " << o.pos.x;
    ASSERT_EQ(std::fmod(o.pos.y, 20.0f), 0.0f) << n << " y " << o.pos.y;
    // Exact, since the line above has shown y to be a multiple of 20: -340 gives -17. With column
    // -6 the sum is -23, whose remainder is -1 in C++, so the check below compares with 0 and not
    // with 1.
    const int j = int(o.pos.y / 20);
    // The given places, the kitchen, the table and the decorations all have
    // i + j odd: the cells of the town's diamond grid.
    EXPECT_NE((*i + j) % 2, 0) << n;
    iLow = std::min(iLow, *i), iHigh = std::max(iHigh, *i);
    jLow = std::min(jLow, j), jHigh = std::max(jHigh, j);
  }
  EXPECT_EQ(std::make_pair(iLow, iHigh), std::make_pair(-33, 47));
  EXPECT_EQ(std::make_pair(jLow, jHigh), std::make_pair(-30, 46));
  // Truncation goes toward zero on both sides.
  EXPECT_EQ(GridColumn(-355), -9);
  EXPECT_EQ(GridColumn(197), 5);
  EXPECT_FALSE(GridColumn(-356).has_value());
  EXPECT_FALSE(GridColumn(198).has_value());
}

TEST(ObstacleDataListTest, ExactlyTheListedEntriesAreMirrored) {
  std::set<std::pair<int, int>> mirrored;
  for (int id : {48, 49, 50, 52, 56, 57, 62, 69, 70, 71, 72}) mirrored.insert({23, id});
  for (int id : {51, 54, 55, 57, 61, 63}) mirrored.insert({24, id});
  // 11 of kind 23 and 6 of kind 24; an id repeated within a list would shrink the set and fail
  // here.
  ASSERT_EQ(mirrored.size(), 17u);
  for (const ObstacleData& o : ObstacleDataList) {
    EXPECT_EQ(o.r, mirrored.count({o.itemNo, o.identityNo}) == 1)
        << o.itemNo << "/" << o.identityNo;
  }
}

TEST(ObstacleDataListTest, NoTwoThingsShareASpot) {
  // The default kitchen and table, then the five starting decorations.
  std::map<std::pair<float, float>, std::string> spots = {
      {{-474, -260}, "kitchen 1"},     {{-632, -260}, "table 13"},
      {{-632, -380}, "decoration 35"}, {{-592, -400}, "decoration 43"},
      {{-474, -380}, "decoration 44"}, {{-355, -240}, "decoration 56"},
      {{-513, -400}, "decoration 64"},
  };
  for (size_t n = 0; n < ObstacleDataList.size(); ++n) {
    const ObstacleData& o = ObstacleDataList[n];
    // emplace leaves an existing entry as it is, so on a clash the message names the first holder
    // of the spot. Exact float keys work because the grid test holds the coordinates to whole
    // numbers.
    auto [it, fresh] = spots.emplace(std::make_pair(o.pos.x, o.pos.y), "obstacle");
    EXPECT_TRUE(fresh) << "entry " << n << " (" << o.pos.x << ", " << o.pos.y << ") is on "
                       << it->second;
  }
}

}  // namespace
