/*
 * Checks the town count lists against a small master table: their lengths and caps, the -1 mark,
 * access by item id, and the texts for the record and the server. The fixture builds an owner with
 * blank town data, and each test then calls LoadItemCityList, which pads the lists so that entries
 * exist to change. Most changes pass false for save, so the checks look at the lists and texts in
 * memory. Where writing matters, the stored coin count shows whether a save took place.
 */
#include "state/save_data_fixture.h"

namespace {

using C = ORMAccessMst::MstItemCategory;

// The expected numbers in the tests follow from these rows, so changing an item's category or the
// level's values shifts positions, lengths and caps throughout.
class SaveDataCityTest : public SaveDataTest {
 protected:
  void SetUp() override {
    SaveDataTest::SetUp();
    owner = MakeOwner();
    // Items: 1 expansion, 2 food, 3 expansion, 4 food, 5 food, 6 food, 7 food, 8 food, 9 food.
    const int categories[] = {1, 2, 1, 2, 2, 2, 2, 2, 2};
    owner->mstItemList.clear();
    for (int i = 0; i < 9; ++i) {
      Mst_Item item;
      item.id = i + 1;
      item.category = categories[i];
      owner->mstItemList.push_back(item);
    }
    owner->LoadMstItemList();
    // Twenty rows set two limits at once: the length of the recipe list and the cap of each menu
    // count.
    owner->mstRecipeList.assign(20, Mst_Recipe{});
    Mst_User_Level level;
    level.id = 1;
    // Gives a menu list of three entries; cook_exp below is the highest of any level and so the
    // cap for cooking experience.
    level.menu_num = 3;
    level.cook_exp = 500;
    owner->userLevelList = {level};
    owner->data = SaveData::Data{};
    // A new player's record holds some counts; these tests start from none.
    owner->data.cityFood = owner->data.cityExpand = owner->data.cityMenu = "";
  }
  SaveData* owner = nullptr;
};

TEST_F(SaveDataCityTest, LengthsCapsAndTexts) {
  // Two rows have category 1 and seven have category 2, which gives the lengths 2 and 7.
  EXPECT_EQ(owner->GetMstItemListCount(C::expand), 2);
  EXPECT_EQ(owner->GetMstItemListCount(C::food), 7);
  EXPECT_EQ(owner->GetMstItemListCount(C::recipe), 20);
  EXPECT_EQ(owner->GetMstItemListCount(C::menu), 3);
  EXPECT_EQ(owner->GetMstItemListCount(C::cookExp), 6);
  EXPECT_EQ(owner->GetMstItemListCount(C::decorationSeed), 18);
  EXPECT_EQ(owner->GetMstItemListCount(C::cityMission), 11);
  EXPECT_EQ(owner->GetMstItemListCount(C::None), 0);
  EXPECT_EQ(owner->GetCityItemListUpperLimit(C::menu), 20);
  EXPECT_EQ(owner->GetCityItemListUpperLimit(C::cookExp), 500);
  EXPECT_EQ(owner->GetCityItemListUpperLimit(C::food), 9999);
  EXPECT_EQ(owner->GetCityItemListUpperLimit(C::None), 0);

  owner->data.cityCookExp = "5";
  owner->data.cityFood = "1_2_3_4_5_6_7_8";  // longer than the length: kept
  owner->LoadItemCityList();
  EXPECT_EQ(owner->cookExpList, (std::vector<int>{5, 0, 0, 0, 0, 0}));
  EXPECT_EQ(owner->foodList.size(), 8u);
  EXPECT_EQ(owner->decorationSeedList, std::vector<int>(18, 0));
  // 0 + 1000 is cut to the cap of 500. The text changes even though save is false.
  owner->AddItemCity(C::cookExp, 2, 1000, false);
  EXPECT_EQ(owner->data.cityCookExp, "5_500_0_0_0_0");
  // 25 is cut to 20, the number of recipes.
  owner->SetItemCity(C::menu, 2, 25, false);
  EXPECT_EQ(owner->GetItemCityNum(C::menu, 2), 20);
  // Numbers outside the list change nothing and read 0.
  for (int itemNo : {0, -1, 4, 1000}) {
    // The menu list has three entries, so 4 is the first number past its end and 0 the last one
    // before its start.
    SCOPED_TRACE(itemNo);
    owner->AddItemCity(C::menu, itemNo, 1, false);
    owner->SetItemCity(C::menu, itemNo, 1, false);
    owner->AddItemCityNew(C::menu, itemNo);
    owner->ClearItemCityNew(C::menu, itemNo);
    EXPECT_EQ(owner->GetItemCityNum(C::menu, itemNo), 0);
  }
  EXPECT_EQ(owner->menuList, (std::vector<int>{0, 20, 0}));
}

TEST_F(SaveDataCityTest, StartingRecipesAndTheNewMark) {
  owner->LoadItemCityList();
  for (int recipe = 1; recipe <= 20; ++recipe) {
    const bool starting =
        recipe == 1 || recipe == 3 || recipe == 8 || recipe == 12 || recipe == 16 || recipe == 17;
    EXPECT_EQ(owner->GetItemCityNum(C::recipe, recipe), starting ? -1 : 0) << recipe;
  }
  // Loading the lists does not touch the coins, so finding them in the stored row proves that the
  // marks caused the whole record to be written.
  EXPECT_EQ(IntRow(static_cast<int>(SaveData::tbl_data_int_index::coinNum)), 5000);  // saved

  owner->AddItemCity(C::recipe, 2, 5, false);
  EXPECT_EQ(owner->GetItemCityNum(C::recipe, 2), 1);  // the cap
  owner->AddItemCityNew(C::recipe, 2);
  EXPECT_EQ(owner->GetItemCityNum(C::recipe, 2), 1);  // learned stays learned
  owner->AddItemCityNew(C::recipe, 4);
  EXPECT_EQ(owner->GetItemCityNum(C::recipe, 4), -1);
  owner->ClearItemCityNew(C::recipe, 4);
  EXPECT_EQ(owner->GetItemCityNum(C::recipe, 4), 1);
  // The entry is already 1, so a second clear leaves it alone instead of flipping it back.
  owner->ClearItemCityNew(C::recipe, 4);
  EXPECT_EQ(owner->GetItemCityNum(C::recipe, 4), 1);
}

TEST_F(SaveDataCityTest, ALoadWithTheStartingRecipesMarkedSavesNothing) {
  owner->LoadItemCityList();  // marks the starting recipes and saves
  const int coinRow = static_cast<int>(SaveData::tbl_data_int_index::coinNum);
  ASSERT_EQ(IntRow(coinRow), 5000);
  // Serves as a probe: the stored row would turn to 1234 if the next load saved.
  owner->data.coinNum = 1234;  // changed, not saved
  owner->LoadItemCityList();   // the marks are there: nothing to save
  EXPECT_EQ(owner->GetItemCityNum(C::recipe, 8), -1);
  EXPECT_EQ(IntRow(coinRow), 5000);
  // This clear does save, and takes the pending 1234 into the stored row with it.
  owner->ClearItemCityNew(C::recipe, 8);
  owner->AddItemCityNew(C::recipe, 8);  // learned: stays 1, nothing saved
  EXPECT_EQ(owner->GetItemCityNum(C::recipe, 8), 1);
  // A new probe value. Recipe 8 is now 1 rather than -1, and a load must not mark it again.
  owner->data.coinNum = 99;
  owner->LoadItemCityList();
  EXPECT_EQ(IntRow(coinRow), 1234);  // the clear above saved; the load did not
}

TEST_F(SaveDataCityTest, CountsByItemId) {
  owner->LoadItemCityList();
  owner->SetItemCityFromItemId(6, 2, false);  // food, position 3
  EXPECT_EQ(owner->foodList.at(3), 2);
  // 2 - 3 would be -1, which is the new mark; the clamp stops at 0 instead.
  owner->AddItemCity(C::food, 6, -3, false);
  EXPECT_EQ(owner->GetItemCityNum(C::food, 6), 0);
  owner->AddItemCity(C::expand, 3, 20000, false);  // expansion, position 1
  EXPECT_EQ(owner->GetItemCityNumFromItemId(3), 9999);
  EXPECT_EQ(owner->data.cityExpand, "0_9999");
  // Ids without a master row change nothing.
  for (int id : {0, -4, 10}) {
    owner->AddItemCityFromItemId(id, 1, false);
    EXPECT_EQ(owner->GetItemCityNumFromItemId(id), 0);
  }
  EXPECT_EQ(owner->expandList, (std::vector<int>{0, 9999}));
}

TEST_F(SaveDataCityTest, ServerTextsAndTheSortText) {
  owner->LoadItemCityList();
  // Removes the starting marks, so that the recipe text sent further down is plain zeros.
  for (int& r : owner->recipeList) r = 0;
  owner->SaveItemCityList(C::recipe);
  std::vector<std::string> params;
  owner->SaveServerItemCityList(&params);
  EXPECT_TRUE(params.empty());  // the lists hold nothing above 0

  // Items 4, 7 and 9 stand at positions 1, 4 and 6 of the food list, hence "0_2_0_0_5_0_2" below.
  owner->AddItemCity(C::food, 4, 2, false);
  owner->AddItemCity(C::food, 7, 5, false);
  owner->AddItemCity(C::food, 9, 2, false);
  // Set in the record and not in the list, which shows that the upload takes its texts from the
  // record and cuts the trailing separator.
  owner->data.cityMission = "0_1_";
  owner->SaveServerItemCityList(&params);
  // Seven lists with a key and a text each; keys sit at even places, so params[3] is the food text
  // and params[13] the mission text.
  ASSERT_EQ(params.size(), 14u);
  const char* keys[] = {"cityExpand",  "cityFood",           "cityRecipe", "cityMenu",
                        "cityCookExp", "cityDecorationSeed", "cityMission"};
  for (size_t i = 0; i < 7; ++i) EXPECT_EQ(params[2 * i], keys[i]);
  EXPECT_EQ(params[3], "0_2_0_0_5_0_2");
  EXPECT_EQ(params[13], "0_1");

  const std::string sorted = owner->GetItemCitywSortString(C::food);
  EXPECT_TRUE(sorted == "7_5,4_2,9_2" || sorted == "7_5,9_2,4_2") << sorted;
  EXPECT_EQ(owner->GetItemCitywSortString(C::expand), "");
  EXPECT_TRUE(owner->GetItemCitySort(C::expand).empty());

  EXPECT_TRUE(owner->RestoreItemCityList(C::food, ""));
  EXPECT_EQ(owner->data.cityFood, "0_0_0_0_0_0_0");
  // A negative count is a valid number here, so the new mark survives a restore; the five missing
  // entries become 0.
  EXPECT_TRUE(owner->RestoreItemCityList(C::food, "4_-1"));
  EXPECT_EQ(owner->data.cityFood, "4_-1_0_0_0_0_0");
  // A text with a piece that is not a number is refused whole.
  EXPECT_FALSE(owner->RestoreItemCityList(C::food, "1_x_3"));
  EXPECT_EQ(owner->data.cityFood, "4_-1_0_0_0_0_0");
  EXPECT_EQ(owner->foodList.at(0), 4);
}

}  // namespace
