// The collection book's two tables: the ranks' thresholds of every entry and
// the rewards of every rank.

#include <initializer_list>
#include <utility>

#include "shop/collection_list_window.h"

namespace {

using Rank = CollectionListWindow::CollectionRank;
using Reward = CollectionListWindow::CollectionReward;
using Cat = BuyDiamondWindow::Category;

// One set of food thresholds and the recipes that share it; r1, r2 and r3 are the dish counts at
// which ranks 1, 2 and 3 begin.
struct Thresholds {
  int r1, r2, r3;
  // The list does not own its pairs. They last as long as the program because their braces stand
  // directly in the static kFood; a Thresholds filled by a later assignment would point at pairs
  // already gone.
  std::initializer_list<std::pair<int, int>> ids;  // ranges of recipe ids, both ends in
};

// Food thresholds by recipe id.
const Thresholds kFood[] = {
    {50, 150, 300, {{1, 1}, {3, 3}, {7, 8}, {10, 10}, {12, 12}, {15, 18}}},
    {40,
     125,
     250,
     {{2, 2},
      {4, 6},
      {9, 9},
      {11, 11},
      {13, 14},
      {19, 22},
      {25, 25},
      {27, 27},
      {30, 30},
      {33, 36}}},
    {35,
     100,
     210,
     {{23, 24}, {26, 26}, {28, 29}, {31, 32}, {37, 37}, {39, 39}, {46, 46}, {48, 48}, {51, 51}}},
    {30,
     90,
     180,
     {{38, 38},
      {40, 40},
      {42, 43},
      {45, 45},
      {47, 47},
      {49, 50},
      {52, 54},
      {69, 69},
      {80, 80},
      {86, 86},
      {89, 89},
      {97, 97},
      {100, 100}}},
    {25,
     80,
     160,
     {{41, 41},
      {44, 44},
      {55, 55},
      {57, 57},
      {63, 63},
      {66, 66},
      {70, 70},
      {73, 73},
      {75, 76},
      {78, 78},
      {81, 82},
      {84, 85},
      {90, 91},
      {93, 94},
      {96, 96},
      {99, 99},
      {103, 103},
      {105, 108}}},
    {25,
     75,
     130,
     {{56, 56},
      {58, 58},
      {60, 61},
      {64, 65},
      {67, 68},
      {72, 72},
      {74, 74},
      {77, 77},
      {79, 79},
      {83, 83},
      {87, 88},
      {92, 92},
      {95, 95},
      {98, 98},
      {102, 102},
      {104, 104}}},
    {20, 50, 100, {{59, 59}, {62, 62}, {71, 71}, {101, 101}}},
};

Rank FoodRow(int recipe) {
  // Recipes 1 to 54 change reward row after every 18: recipe 18 still has row 1 and 19 has row 2.
  // Recipes 55 to 108 share row 4.
  const int rewardId = recipe <= 18 ? 1 : recipe <= 36 ? 2 : recipe <= 54 ? 3 : 4;
  for (const Thresholds& t : kFood)
    for (auto [from, to] : t.ids)
      if (recipe >= from && recipe <= to)
        return {CollectionListWindow::FoodCategory, recipe, rewardId, t.r1, t.r2, t.r3};
  // The ranges in kFood cover 1 to 108, each id once. An id in none of them gets zero thresholds,
  // which GetRank reads as rank 3 even with no dishes, so a new recipe needs a range as well.
  return {CollectionListWindow::FoodCategory, recipe, rewardId, 0, 0, 0};
}

Rank LoveRow(int kind) {
  // The pets' reward rows come in three runs: kinds 1 to 39 use 5 to 43, 40 to 45 use 56 to 61,
  // and 46 to 50 use 68 to 72.
  const int rewardId = kind <= 39 ? kind + 4 : kind <= 45 ? kind + 16 : kind + 22;
  return {CollectionListWindow::LoveCategory, kind, rewardId, 15, 50, 100};
}

}  // namespace

const std::vector<CollectionListWindow::CollectionRank>&
CollectionListWindow::CollectionRankList() {
  // Built on the first call and never changed, so entries can hold pointers to its rows.
  static const std::vector<Rank> list = [] {
    std::vector<Rank> rows;
    for (int recipe = 1; recipe <= 108; ++recipe) rows.push_back(FoodRow(recipe));
    for (int n = 1; n <= 12; ++n) rows.push_back({RestaurantCategory, n, 43 + n, 2, 4, 6});
    for (int kind = 1; kind <= 45; ++kind) rows.push_back(LoveRow(kind));
    // Categories 2 and 3 take their rewards crosswise, 64 and 63, so a plain offset would not do.
    const int cookingReward[] = {62, 64, 63, 65, 66, 67};
    for (int c = 1; c <= 6; ++c)
      rows.push_back({CookingCategory, c, cookingReward[c - 1], 2, 4, 6});
    for (int kind = 46; kind <= 50; ++kind) rows.push_back(LoveRow(kind));
    return rows;
  }();
  return list;
}

const std::vector<CollectionListWindow::CollectionReward>&
CollectionListWindow::CollectionRewardList() {
  static const std::vector<Reward> list = [] {
    std::vector<Reward> rows;
    const Cat D = Cat::Diamond, none = Cat::None;
    const int diamonds[4][3] = {{1, 1, 2}, {1, 2, 3}, {2, 3, 4}, {2, 4, 5}};
    for (int id = 1; id <= 4; ++id) {
      const int* v = diamonds[id - 1];
      rows.push_back({id, D, 1, v[0], D, 1, v[1], D, 1, v[2]});
    }
    for (int id = 5; id <= 43; ++id)
      rows.push_back({id, D, 0, 1, D, 0, 1, Cat::Decoration, id + 152, 1});
    for (int id = 44; id <= 55; ++id)
      rows.push_back({id, none, 0, 0, none, 0, 0, Cat::Table, id + 152, 1});
    // The ids run on but the items do not: id 55 ends at item 207 and id 56 starts at 214, hence
    // the larger offset from here on.
    for (int id = 56; id <= 61; ++id)
      rows.push_back({id, none, 0, 0, none, 0, 0, Cat::Decoration, id + 158, 1});
    for (int id = 62; id <= 67; ++id)
      rows.push_back({id, none, 0, 0, none, 0, 0, Cat::Table, id + 158, 1});
    const int decorations[] = {253, 254, 255, 309, 310};
    // GetRewardList skips a category of None whatever its volume, so the 1 beside it grants
    // nothing.
    for (int id = 68; id <= 72; ++id)
      rows.push_back({id, none, 0, 1, none, 0, 1, Cat::Decoration, decorations[id - 68], 1});
    return rows;
  }();
  return list;
}
