// The authored master data keeps the rules the game's code relies on.

#include <algorithm>
#include <map>
#include <set>
#include <sstream>

#include "engine/core/assets.h"

#include "state/master_db_fixture.h"

namespace {

// Stages of the normal map. With at most 3 stars each they yield 400 * 3 = 1200 stars, the ceiling
// for the level table below.
constexpr int kNormalStages = 400;

class MasterContentTest : public MasterDbTest {
 protected:
  // Keys the rows by id. A repeated id keeps the last row, and operator[] on the result inserts a
  // blank row for an absent id, so use find where a missing building must be noticed.
  std::map<int, Mst_Building> Buildings() {
    std::map<int, Mst_Building> out;
    for (const auto& b : mst->GetMstBuildingAll()) out[b.id] = b;
    return out;
  }
};

TEST_F(MasterContentTest, ItemsAreNumberedWithoutGapsAndFoodsMatchRecipes) {
  auto items = mst->GetMstItemAll();
  ASSERT_FALSE(items.empty());
  std::set<int> foods;
  for (size_t i = 0; i < items.size(); ++i) {
    // Row 0 must hold id 1, row 1 id 2 and so on, so a row can be found at index id - 1.
    EXPECT_EQ(items[i].id, static_cast<int>(i) + 1);
    EXPECT_TRUE(items[i].category == 1 || items[i].category == 2) << items[i].id;
    EXPECT_TRUE(items[i].name.has_value());
    if (items[i].category == 2) foods.insert(items[i].id);
  }
  // The obstacles' removal items are items 1 and 2.
  EXPECT_EQ(items[0].category, 1);
  EXPECT_EQ(items[1].category, 1);

  auto recipes = mst->GetMstRecipeAll();
  // Equal counts, together with the membership and no-repeat checks in the loop, pair recipes and
  // foods one to one: no food is left without a recipe.
  ASSERT_EQ(recipes.size(), foods.size());  // one food per recipe
  std::set<int> made;
  for (size_t i = 0; i < recipes.size(); ++i) {
    EXPECT_EQ(recipes[i].id, static_cast<int>(i) + 1);
    EXPECT_TRUE(foods.count(recipes[i].item_id)) << "recipe " << recipes[i].id;
    EXPECT_TRUE(made.insert(recipes[i].item_id).second) << "recipe " << recipes[i].id;
  }
  EXPECT_GE(recipes.size(), 108u);  // the collection book counts recipes 1 to 108
}

TEST_F(MasterContentTest, KitchensAndRecipesFitTogether) {
  auto buildings = Buildings();
  // Counted under different keys: recipes up to level 12 by the kitchen category that cooks them,
  // those from level 13 by cooking category.
  std::map<int, int> basicPerKitchenCategory, advancedPerCookingCategory;
  std::set<int> kitchenCategories;
  int kitchens = 0;
  for (const auto& [id, b] : buildings) {
    if (b.category != 1) continue;
    ++kitchens;
    // No two kitchens may share a recipe category, so the 12 kitchens stand for 12 categories.
    EXPECT_TRUE(kitchenCategories.insert(b.recipe_category).second) << "kitchen " << id;
  }
  EXPECT_EQ(kitchens, 12);  // the restaurant collection has one entry per kitchen
  for (const Mst_Recipe& r : mst->GetMstRecipeAll()) {
    EXPECT_TRUE(kitchenCategories.count(r.category)) << "recipe " << r.id;
    const int level = r.NeedLevel();
    EXPECT_GE(level, 1) << "recipe " << r.id;
    EXPECT_LE(level, 18) << "recipe " << r.id;
    EXPECT_GE(r.CookingCategory(), 1);
    EXPECT_LE(r.CookingCategory(), 6);
    if (level <= 12)
      ++basicPerKitchenCategory[r.category];
    else
      ++advancedPerCookingCategory[r.CookingCategory()];
    EXPECT_GT(r.time, 0);
    EXPECT_GE(r.cource_order, 1);
    // A restaurant that loses coins on every dish it serves earns nothing.
    EXPECT_GT(r.reward_coin, r.money) << "recipe " << r.id;
  }
  // A category without recipes reads as 0 from the map and fails. The minimums add up to 12 * 6 =
  // 72 basic and 6 * 6 = 36 advanced recipes, together the 108 of the collection book.
  for (int c : kitchenCategories) EXPECT_GE(basicPerKitchenCategory[c], 6) << "category " << c;
  for (int c = 1; c <= 6; ++c) EXPECT_GE(advancedPerCookingCategory[c], 6) << "cooking " << c;
  // Recipes every player starts with, learned at level 1.
  auto all = mst->GetMstRecipeAll();
  for (int id : {1, 3, 8, 12, 16, 17}) {
    ASSERT_LE(id, static_cast<int>(all.size()));
    EXPECT_EQ(all[static_cast<size_t>(id - 1)].NeedLevel(), 1) << "recipe " << id;
  }
  EXPECT_EQ(all[0].category, buildings[1].recipe_category);  // the first kitchen cooks recipe 1
}

TEST_F(MasterContentTest, BuildingsNamedByTheGameHaveTheirCategories) {
  auto buildings = Buildings();
  // ASSERT_NE inside the lambda leaves only the lambda, so the remaining ids are still checked
  // after a missing one.
  auto expect = [&](int id, int category) {
    auto it = buildings.find(id);
    ASSERT_NE(it, buildings.end()) << "building " << id;
    EXPECT_EQ(it->second.category, category) << "building " << id;
  };
  expect(1, 1);
  expect(13, 2);
  for (int id : {21, 22, 23, 24}) {
    expect(id, 3);
    // Removal needs expansion item 1 (money_type 2) or 2 (money_type 3).
    EXPECT_TRUE(buildings[id].money_type == 2 || buildings[id].money_type == 3);
    EXPECT_GT(buildings[id].money, 0);
  }
  for (int id : {35, 43, 44, 56, 64}) expect(id, 4);  // the starting decorations
  // Decoration seeds grow into these.
  for (int id : {41, 35, 36, 267, 268, 269, 270, 37, 38, 43, 44, 39, 40, 42, 59, 113, 117, 228})
    expect(id, 4);
  // Collection book rewards.
  for (int id = 157; id <= 195; ++id) expect(id, 4);
  for (int id = 214; id <= 219; ++id) expect(id, 4);
  for (int id : {253, 254, 255, 309, 310}) expect(id, 4);
  for (int id = 196; id <= 207; ++id) expect(id, 2);
  for (int id = 220; id <= 225; ++id) expect(id, 2);
  for (const auto& [id, b] : buildings) {
    EXPECT_GE(b.category, 1) << id;
    EXPECT_LE(b.category, 4) << id;
    EXPECT_GT(b.size1, 0) << id;
    EXPECT_GT(b.size2, 0) << id;
    EXPECT_TRUE(b.name.has_value()) << id;
    // Diamond prices on sale stay within a player's reach.
    if (b.money_type == 1 && b.release_lv >= 0) {
      // A negative release_lv exempts a building from this limit.
      EXPECT_LE(b.money, 200) << id;
    }
  }
  // A new player can buy a second kitchen and table early.
  EXPECT_LE(buildings[2].release_lv, 5);
  EXPECT_LE(buildings[14].release_lv, 5);
}

TEST_F(MasterContentTest, PetKindsAreCompleteAndPointAtRealRows) {
  auto cats = mst->GetMstCatAll();
  ASSERT_GE(cats.size(), 52u);
  const int skills = static_cast<int>(mst->GetMstSkillAll().size());
  std::set<int> ids, images;
  int stageKinds = 0, purchaseKinds = 0;
  // Counts kinds by stage_no where it is 0 or negative; the loop allows 0 down to -11.
  std::map<int, int> special;
  for (const Mst_Cat& c : cats) {
    ids.insert(c.id);
    EXPECT_TRUE(images.insert(c.image_id).second) << "kind " << c.id;
    EXPECT_TRUE(c.name && c.name_en && c.description) << "kind " << c.id;
    EXPECT_GE(c.skill_id, 1);
    EXPECT_LE(c.skill_id, skills);
    // An ASSERT, since the skill looked up by this id is dereferenced next.
    ASSERT_GE(c.skill_score_id, 1);
    ASSERT_LE(c.skill_score_id, skills);
    EXPECT_EQ(mst->GetMstSkill(c.skill_score_id)->type,
              static_cast<int>(ORMAccessMst::SkillType::Score));
    // The two skills must not be of the same sort: skill_score_id names a Score skill, skill_id
    // one of another type.
    EXPECT_NE(mst->GetMstSkill(c.skill_id)->type, static_cast<int>(ORMAccessMst::SkillType::Score));
    if (c.stage_no > 0) {
      ++stageKinds;
      // Only the normal map has stage numbers to match.
      EXPECT_LE(c.stage_no, kNormalStages) << "kind " << c.id;
    } else {
      EXPECT_GE(c.stage_no, -11) << "kind " << c.id;
      ++special[c.stage_no];
    }
    if (c.purchase != 0) ++purchaseKinds;
    // Holds in both directions: a purchasable kind has stage_no -2, and a kind with -2 is
    // purchasable.
    EXPECT_EQ(c.purchase != 0, c.stage_no == -2) << "kind " << c.id;
  }
  // Finding all of 1 to N among N rows rules out gaps and duplicates at once: with 52 rows, one
  // repeated id would leave at most 51 distinct ids and so a number missing.
  for (int id = 1; id <= static_cast<int>(cats.size()); ++id) EXPECT_TRUE(ids.count(id)) << id;
  EXPECT_GE(stageKinds, 30);
  EXPECT_GT(purchaseKinds, 0);
  for (int kind : {25, 26, 27, 51, 52}) EXPECT_EQ(mst->GetMstCat(kind).stage_no, -11);
  for (int way : {-3, -4, -5}) EXPECT_GT(special[way], 0) << way;
  for (const Mst_Mix& m : mst->GetMstMixAll()) {
    // 0 marks an unused slot; any other value must be an existing kind.
    for (int born : {m.born_id1, m.born_id2, m.born_id3, m.born_id4, m.born_id5})
      EXPECT_TRUE(born == 0 || ids.count(born)) << "mix " << m.id;
  }
}

TEST_F(MasterContentTest, StageRewardsCoverEveryStage) {
  auto coins = mst->GetMstStageCoinAll();
  ASSERT_EQ(coins.size(), static_cast<size_t>(kNormalStages));
  for (size_t i = 0; i < coins.size(); ++i) {
    EXPECT_EQ(coins[i].id, static_cast<int>(i) + 1);
    EXPECT_LT(0, coins[i].star1);
    // Rewards may stay equal from one star to the next but must not fall, and even one star pays
    // something.
    EXPECT_LE(coins[i].star1, coins[i].star2);
    EXPECT_LE(coins[i].star2, coins[i].star3);
  }
  int lastStage = 0;
  for (const Mst_Stage_Item& s : mst->GetMstStageItemAll()) {
    // Several items may share a stage, as equal numbers pass; starting from 0 also rejects a
    // negative stage.
    EXPECT_GE(s.stage, lastStage) << "stage items run in stage order";
    lastStage = s.stage;
    EXPECT_LE(s.stage, kNormalStages);
    if (s.recipe == 1) {
      // With recipe set to 1, recipe_id holds a pet kind's id rather than a recipe's, hence the
      // lookup among the cats.
      EXPECT_EQ(mst->GetMstCat(s.recipe_id).id, s.recipe_id);
    }
  }
  EXPECT_GT(lastStage, kNormalStages - 50);
}

TEST_F(MasterContentTest, LevelTablesRise) {
  auto levels = mst->GetMstLevelAll();
  ASSERT_FALSE(levels.empty());
  EXPECT_EQ(levels[0].star, 0);
  for (size_t i = 1; i < levels.size(); ++i) EXPECT_LT(levels[i - 1].star, levels[i].star);
  EXPECT_LE(levels.back().star, kNormalStages * 3);

  auto town = mst->GetMstUserLevelAll();
  ASSERT_GE(town.size(), 60u);  // the daily missions name levels 1 to 59
  EXPECT_EQ(town[0].exp, 0);
  // Starts at -1 so that a first cook_exp of 0 passes the strict comparison. Rows with a negative
  // cook_exp define no cooking level and are skipped, leaving topCook as it was.
  int topCook = -1;
  for (size_t i = 0; i < town.size(); ++i) {
    EXPECT_EQ(town[i].id, static_cast<int>(i) + 1);
    if (i > 0) {
      EXPECT_LT(town[i - 1].exp, town[i].exp);
    }
    EXPECT_GE(town[i].menu_num, 1);
    EXPECT_GE(town[i].kitchen_num, 1);
    EXPECT_GE(town[i].table_num, 1);
    ASSERT_TRUE(town[i].order_num_rate.has_value());
    if (town[i].cook_exp >= 0) {
      EXPECT_GT(town[i].cook_exp, topCook);
      topCook = town[i].cook_exp;
    }
  }
  // Cooking levels reach the advanced recipes' 18.
  int cookingLevels = 0;
  for (const auto& l : town) cookingLevels += l.cook_exp >= 0;
  EXPECT_GE(cookingLevels, 18);
}

// The floors a level allows count floor 2: every raise of extended_lv lets
// exactly one more floor be bought, up to the 12 that the 11 prices sell.
TEST_F(MasterContentTest, EachRaiseOfTheFloorLimitAllowsOnePurchase) {
  const auto town = mst->GetMstUserLevelAll();
  ASSERT_FALSE(town.empty());
  int released = 1;  // a new game has floor 2
  EXPECT_EQ(town[0].extended_lv, released) << "level 1 allows the starting floor only";
  for (size_t i = 1; i < town.size(); ++i) {
    const int before = town[i - 1].extended_lv, after = town[i].extended_lv;
    EXPECT_TRUE(after == before || after == before + 1) << "level " << town[i].id;
    int bought = 0;
    while (released < after) ++released, ++bought;
    // Catches a limit that falls as well: from 3 to 2 the loop buys nothing, and 0 differs from
    // -1.
    EXPECT_EQ(bought, after - before) << "level " << town[i].id;
  }
  EXPECT_EQ(released, 12);
  struct Case {
    int level, floors;
  };
  // Pairs on both sides of a raise pin its exact level: level 4 still allows 1 floor and level 5
  // allows 2. Level 60 shows that the limit stays at 12.
  for (Case c : {Case{4, 1}, Case{5, 2}, Case{9, 2}, Case{10, 3}, Case{54, 11}, Case{55, 12},
                 Case{60, 12}}) {
    ASSERT_LE(size_t(c.level), town.size());
    EXPECT_EQ(town[size_t(c.level - 1)].extended_lv, c.floors) << "level " << c.level;
  }
}

// The tutorial cooks recipe 1 once and then places a second table.
TEST_F(MasterContentTest, TheFirstRecipeReachesLevelTwoWhichPlacesASecondTable) {
  const auto town = mst->GetMstUserLevelAll();
  const auto recipes = mst->GetMstRecipeAll();
  ASSERT_GE(town.size(), 2u);
  ASSERT_FALSE(recipes.empty());
  EXPECT_EQ(recipes[0].id, 1);
  EXPECT_EQ(recipes[0].reward_user_exp, 7);
  // Exactly the 7 that recipe 1 pays, so one cooking meets level 2 from zero. Raising this
  // threshold or lowering the reward breaks the tutorial's second table.
  EXPECT_EQ(town[1].exp, 7);
  EXPECT_EQ(town[0].table_num, 1);
  EXPECT_EQ(town[1].table_num, 2);
  for (size_t i = 1; i < town.size(); ++i)
    EXPECT_GE(town[i].table_num, 2) << "level " << town[i].id;
}

TEST_F(MasterContentTest, CollectionsMatchTheCollectionKinds) {
  auto goals = mst->GetMstCollectionAll();
  ASSERT_EQ(goals.size(), 44u);
  for (size_t i = 0; i < goals.size(); ++i) {
    EXPECT_EQ(goals[i].id, static_cast<int>(i) + 1);
    EXPECT_TRUE(goals[i].description.has_value());
    EXPECT_GE(goals[i].condition, -1);
    EXPECT_LE(goals[i].condition, 2);
  }
}

// Every localisation key of the master rows has a row in the localisation
// table, with a text in every language.
TEST_F(MasterContentTest, EveryTextKeyHasItsTexts) {
  auto csv = engine::ReadAssetText("localization/Localization.csv");
  ASSERT_TRUE(csv);
  std::set<std::string> keys;
  std::istringstream lines(*csv);
  std::string line;
  std::getline(lines, line);
  EXPECT_EQ(line, "KEY,Japanese,English,Chinese,Taiwan");
  while (std::getline(lines, line)) {
    // Dropping the row keeps its key out of the set, so a master row that uses the key fails
    // below, while unused keys may lack texts.
    if (line.find(",\"\"") != std::string::npos) continue;  // a row with an empty text
    keys.insert(line.substr(0, line.find(',')));
  }
  auto has = [&](const std::optional<std::string>& key) {
    // Returns from the lambda on a missing key, so the next line does not dereference an empty
    // optional.
    ASSERT_TRUE(key.has_value());
    EXPECT_TRUE(keys.count(*key)) << *key;
  };
  for (const auto& b : mst->GetMstBuildingAll()) has(b.name);
  for (const auto& i : mst->GetMstItemAll()) has(i.name);
  for (const auto& r : mst->GetMstRecipeAll()) has(r.name);
  for (const auto& c : mst->GetMstCollectionAll()) has(c.description);
  for (const auto& c : mst->GetMstCatAll()) {
    has(c.name);
    has(c.description);
  }
}

}  // namespace
