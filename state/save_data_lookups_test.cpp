/*
 * Checks the owner's lookups over its in-memory master lists: town and cooking levels, buildings,
 * items and recipes. SetUp gives each test a new owner, and the test fills the lists it needs by
 * hand. For buildings and items it then runs the load call that splits the full list by category,
 * because the category lookups read those split lists. Misses are checked along with hits, and the
 * answer for a miss differs by lookup: null, an empty list, an empty string, 0 or -1.
 */
#include "state/save_data_fixture.h"

namespace {

using BuildingCategory = ORMAccessMst::BuildingCategory;
using MstItemCategory = ORMAccessMst::MstItemCategory;

// exp is the threshold for the town level and cook_exp the one for the cooking level, so one row
// can be reached by one count and not by the other.
Mst_User_Level LevelRow(int id, int exp, int cookExp, int extendedLv = 0) {
  Mst_User_Level l;
  l.id = id;
  l.exp = exp;
  l.cook_exp = cookExp;
  l.extended_lv = extendedLv;
  return l;
}

Mst_Building Building(int id, int category, int releaseLv = 0, int recipeCategory = 0) {
  Mst_Building b;
  b.id = id;
  b.category = category;
  b.release_lv = releaseLv;
  b.recipe_category = recipeCategory;
  return b;
}

Mst_Item Item(int id, int category, const char* name) {
  Mst_Item i;
  i.id = id;
  i.category = category;
  i.name = name;
  return i;
}

class SaveDataLookupsTest : public SaveDataTest {
 protected:
  void SetUp() override {
    SaveDataTest::SetUp();
    owner = MakeOwner();
  }
  SaveData* owner = nullptr;
};

TEST_F(SaveDataLookupsTest, TownLevelFromTheLastRowDown) {
  // The exp thresholds are 0, 100 and 300. The row that counts is the highest one whose threshold
  // has been reached, so 300 itself already gives row 3.
  owner->userLevelList = {LevelRow(1, 0, -1), LevelRow(2, 100, 0), LevelRow(3, 300, 50)};
  struct Case {
    int exp;
    int current;  // 0: none
    int next;
    int nextExp;
    int levelNum;
  };
  // nextExp is the gap between two rows, not what is left to earn: at 150 it is 300 - 100 = 200.
  // On the top row there is no next row and the gap is 0. At -1 no row is reached, yet the level
  // number still reads 1.
  for (const Case& c : {Case{150, 2, 3, 200, 2}, Case{300, 3, 0, 0, 3}, Case{5000, 3, 0, 0, 3},
                        Case{0, 1, 2, 100, 1}, Case{-1, 0, 1, 0, 1}}) {
    SCOPED_TRACE(c.exp);
    owner->data.trainingExp = c.exp;
    const SaveData::Level& l = owner->GetLevel();
    EXPECT_EQ(l.currentLevel ? l.currentLevel->id : 0, c.current);
    EXPECT_EQ(l.nextLevel ? l.nextLevel->id : 0, c.next);
    EXPECT_EQ(owner->GetNextExp(), c.nextExp);
    EXPECT_EQ(owner->GetCurrentLevelNum(), c.levelNum);
  }
  EXPECT_EQ(&owner->GetLevel(), &*owner->level);  // the kept record
}

TEST_F(SaveDataLookupsTest, CookingLevel) {
  owner->userLevelList = {LevelRow(1, 0, -1), LevelRow(2, 100, 0), LevelRow(3, 300, 50)};
  struct Case {
    int cookExp;
    int current;
    int next;
  };
  // The thresholds here are -1, 0 and 50. Unlike the town level, the top row is its own next row,
  // and a count below all thresholds gives row 2 as next rather than row 1.
  for (const Case& c : {Case{70, 3, 3}, Case{50, 3, 3}, Case{20, 2, 3}, Case{-5, 0, 2}}) {
    SCOPED_TRACE(c.cookExp);
    const SaveData::Level l = owner->GetLevelFromCookExp(c.cookExp);
    EXPECT_EQ(l.currentLevel ? l.currentLevel->id : 0, c.current);
    EXPECT_EQ(l.nextLevel ? l.nextLevel->id : 0, c.next);
  }
}

TEST_F(SaveDataLookupsTest, LevelRowsByIdExtensionAndTop) {
  // The odd start value shows that a failed call on an empty list leaves the out parameter alone.
  int expMax = -7;
  EXPECT_FALSE(owner->GetExpMax(expMax));
  EXPECT_EQ(expMax, -7);
  // Two rows share id 2 so that the search direction shows in the result.
  owner->userLevelList = {LevelRow(1, 0, -1, 0), LevelRow(2, 100, 0, 1), LevelRow(2, 300, 50, 3)};
  EXPECT_TRUE(owner->GetExpMax(expMax));
  EXPECT_EQ(expMax, 300);
  // The answer is a row id, not an extended_lv: no row here has an extended_lv of 2. Past the
  // highest extended_lv the answer is -1.
  EXPECT_EQ(owner->GetNextExtensionLevel(0), 2);
  EXPECT_EQ(owner->GetNextExtensionLevel(3), -1);
  ASSERT_NE(owner->GetMstUserLevelFromId(2), nullptr);
  EXPECT_EQ(owner->GetMstUserLevelFromId(2)->exp, 300);  // searched from the last row
  EXPECT_EQ(owner->GetMstUserLevelFromId(9), nullptr);
}

TEST_F(SaveDataLookupsTest, BuildingsByCategory) {
  // Categories 1 to 4 each have a split list; 99 has category 7, which has none, so only lookups
  // over the full list can find it.
  owner->buildingList = {Building(1, 1, 1, 4), Building(13, 2, 2), Building(21, 3, 5),
                         Building(35, 4, 9), Building(99, 7)};
  owner->LoadBuildingList();
  EXPECT_EQ(owner->kitchenList.size(), 1u);
  EXPECT_EQ(owner->tableList.size(), 1u);
  EXPECT_EQ(owner->obstacleList.size(), 1u);
  EXPECT_EQ(owner->decorationList.size(), 1u);

  struct Grant {
    int category;
    BuildingCategory building;
  };
  // Grant categories 42 to 45 stand for the four building lists. Their neighbours 41 and 46 give
  // max, and so does 2, which is a building row's own category and not a grant category.
  for (const Grant& g : {Grant{41, BuildingCategory::max}, Grant{42, BuildingCategory::kitchen},
                         Grant{43, BuildingCategory::table}, Grant{44, BuildingCategory::obstacle},
                         Grant{45, BuildingCategory::decoration}, Grant{46, BuildingCategory::max},
                         Grant{2, BuildingCategory::max}})
    EXPECT_EQ(SaveData::ChangeCategoryToBuildingCategory(g.category), g.building) << g.category;

  EXPECT_EQ(&owner->GetBuildingList(BuildingCategory::table), &owner->tableList);
  EXPECT_EQ(&owner->GetBuildingList(44), &owner->obstacleList);
  EXPECT_TRUE(owner->GetBuildingList(static_cast<BuildingCategory>(7)).empty());
  EXPECT_TRUE(owner->GetBuildingList(BuildingCategory::none).empty());
  // A row pushed into the list for no category must not turn up in a later call.
  owner->GetBuildingList(BuildingCategory::none).push_back(Building(5, 5));
  EXPECT_TRUE(owner->GetBuildingList(BuildingCategory::none).empty());  // a new list each time

  // Without a category the full list is searched. With one, an id that exists under another
  // category is still a miss, as 13 is under kitchen.
  EXPECT_EQ(owner->GetMstBuilding(99)->id, 99);
  EXPECT_EQ(owner->GetMstBuilding(BuildingCategory::max, 99), nullptr);
  EXPECT_EQ(owner->GetMstBuilding(BuildingCategory::kitchen, 13), nullptr);
  EXPECT_EQ(owner->GetMstBuilding(43, 13)->id, 13);
  EXPECT_EQ(owner->GetMstBuilding(41, 1), nullptr);  // a pet finds no building
  EXPECT_EQ(owner->GetCreateTime(42, 1), 1);
  EXPECT_EQ(owner->GetCreateTime(42, 13), 0);
  EXPECT_EQ(owner->GetMstBuilding(2, 2, 2)->id, 13);
  EXPECT_EQ(owner->GetMstBuilding(2, 1, 2), nullptr);
  // The limit includes its own level: 21 with release level 5 counts, and so does 99, whose level
  // was left at 0.
  EXPECT_EQ(owner->GetMstBuildingFromReleaseLv(5).size(), 4u);  // all but the level 9 one
  EXPECT_EQ(owner->GetMstBuildingFromRecipeCategory(4)->id, 1);
  EXPECT_FALSE(owner->GetMstBuildingFromType(BuildingCategory::max, 1));
  EXPECT_EQ(owner->GetMstBuildingFromType(BuildingCategory::kitchen, 1)->size(), 1u);
  // buildingList still holds 35, so the miss below shows that the split list is read, and that an
  // empty one gives no value instead of an empty list.
  owner->decorationList.clear();
  EXPECT_FALSE(owner->GetMstBuildingFromType(BuildingCategory::decoration, 4));
}

TEST_F(SaveDataLookupsTest, ItemsByPositionAndByCategory) {
  // The ids equal the places in the list counted from 1, as the lookup by position needs.
  owner->mstItemList = {Item(1, 1, "101"), Item(2, 2, "201"), Item(3, 2, "202"), Item(4, 1, "102"),
                        Item(5, 3, "301")};
  owner->LoadMstItemList();
  EXPECT_EQ(owner->mstPlantList.size(), 2u);
  EXPECT_EQ(owner->mstFoodList.size(), 2u);
  EXPECT_EQ(&owner->GetMstItemList(MstItemCategory::food), &owner->mstFoodList);
  EXPECT_TRUE(owner->GetMstItemList(MstItemCategory::recipe).empty());

  struct Case {
    int itemId;
    int found;  // 0: none
  };
  for (const Case& c : {Case{0, 0}, Case{-1, 0}, Case{1, 1}, Case{5, 5}, Case{6, 0}}) {
    const Mst_Item* item = owner->GetMstItem(c.itemId);
    EXPECT_EQ(item ? item->id : 0, c.found) << c.itemId;
  }
  // expand reads the category 1 items, here ids 1 and 4, and the number is a place within that
  // category: the second one is id 4.
  EXPECT_EQ(owner->GetMstItem(MstItemCategory::expand, 2)->id, 4);
  EXPECT_EQ(owner->GetMstItem(MstItemCategory::food, 3), nullptr);
  EXPECT_EQ(owner->GetMstItemMstId(MstItemCategory::food, 2), 3);
  EXPECT_EQ(owner->GetMstItemMstId(MstItemCategory::food, 0), 0);
  // The name column holds a text key, and the lookup returns the text found for it.
  EXPECT_EQ(owner->GetMstItemName(3), "text of 202");
  EXPECT_EQ(owner->GetMstItemName(MstItemCategory::expand, 1), "text of 101");
  EXPECT_EQ(owner->GetMstItemName(9), "");
  EXPECT_EQ(SaveData::GetMstItemCategory(ORMAccess::CategoryType::Table), MstItemCategory::food);
  EXPECT_EQ(SaveData::GetMstItemCategory(ORMAccess::CategoryType::Kitchen), MstItemCategory::None);
}

TEST_F(SaveDataLookupsTest, Recipes) {
  auto recipe = [](int id, int category, int itemId, const char* needLevel) {
    Mst_Recipe r;
    r.id = id;
    r.category = category;
    r.item_id = itemId;
    r.need_level = needLevel;
    return r;
  };
  // The cooking category is the part of need_level before the underscore, so 2 picks "2_1" and
  // "2_4", recipes 1 and 3, whatever their category column says.
  owner->mstRecipeList = {recipe(1, 1, 30, "2_1"), recipe(2, 1, 31, "3_1"),
                          recipe(3, 2, 30, "2_4")};
  EXPECT_EQ(owner->GetRecipeFromId(2)->item_id, 31);
  EXPECT_EQ(owner->GetRecipeFromId(4), nullptr);
  // Recipes 1 and 3 both make item 30; the first in the list wins.
  EXPECT_EQ(owner->GetRecipeFromItemId(30)->id, 1);
  EXPECT_EQ(owner->GetRecipeFromCategory(1).size(), 2u);
  EXPECT_TRUE(owner->GetRecipeFromCategory(9).empty());
  const auto cooking = owner->GetRecipeFromCookingCategory(2);
  ASSERT_EQ(cooking.size(), 2u);
  EXPECT_EQ(cooking[1].id, 3);
}

}  // namespace
