// The two grant switches side by side: what each category changes, what
// each returns, and the cases where they differ.

#include <gtest/gtest.h>

#include <algorithm>

#include "shop/coin_shop.h"
#include "shop/shop_fixture.h"
#include "shop/shop_links.h"
#include "town/create_furniture.h"
#include "town/shop_window.h"

namespace {

using D = SaveData::Data;

// Add fixes the scene reload to off, so the tests look at state and return values alone.
class ItemGrantTest : public ShopTest {
 protected:
  void SetUp() override {
    ShopTest::SetUp();
    RegisterShopLinks();
    grant = Button(Type::Max);
  }
  int Add(Cat c, int n, bool getOnly = false, int foodNum = 1) {
    return grant->AddItem(c, n, getOnly, false, foodNum);
  }
  BuyDiamondButton* grant = nullptr;
};

TEST_F(ItemGrantTest, CountedCategoriesThroughBothSwitches) {
  struct Case {
    Cat category;
    int D::*field;
    bool viaGetItem, viaAddItem;
  };
  // The flags are written out again because the real table is private to its own file. A flag
  // changed there without a change here fails the loop.
  const Case cases[] = {
      {Cat::Coin, &D::coinNum, true, true},
      {Cat::Hammer, &D::hammerPoint, true, true},
      {Cat::Diamond, &D::diamondPoint, true, true},
      {Cat::ColorHammer, &D::colorhammerPoint, true, true},
      {Cat::Slow, &D::slowPoint, false, true},
      {Cat::CatCapacity, &D::catCapacityCurrent, false, true},
      {Cat::Extension, &D::extension, false, true},
      {Cat::CityAnimalCapacity, &D::catCapacityBuy, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.category));
    // The field is put back to 10 before each switch, so a 13 can come from that one call only.
    // Where a switch does not handle the category, the field must stay 10 and the answer is 0 from
    // one and -1 from the other.
    owner->data.*c.field = 10;
    EXPECT_EQ(BuyDiamondWindow::GetItem(c.category, 0, 3, 0, false), c.viaGetItem ? 13 : 0);
    EXPECT_EQ(owner->data.*c.field, c.viaGetItem ? 13 : 10);
    owner->data.*c.field = 10;
    EXPECT_EQ(Add(c.category, 3), c.viaAddItem ? 13 : -1);
    EXPECT_EQ(owner->data.*c.field, c.viaAddItem ? 13 : 10);
  }
}

TEST_F(ItemGrantTest, TheMissionCapacityAndTheLifeLimitAnswerTheirOwnWay) {
  owner->data.catCapacityMission = 1;
  // The answer is 0 although the field moves from 1 to 3, so the field has to be checked by
  // itself.
  EXPECT_EQ(BuyDiamondWindow::GetItem(Cat::CatCapacityMission, 0, 2, 0, false), 0);
  EXPECT_EQ(owner->data.catCapacityMission, 3);
  EXPECT_EQ(Add(Cat::CatCapacityMission, 2), -1);
  EXPECT_EQ(owner->data.catCapacityMission, 3);

  owner->data.addChance = 1;
  owner->data.chancePoint = 4;
  // The 4 is addChance, 1 + 3. The lives go from 4 to 7 and are not part of the answer.
  EXPECT_EQ(Add(Cat::LifeLimitPlus, 3), 4);
  EXPECT_EQ(owner->data.chancePoint, 7);
}

TEST_F(ItemGrantTest, CategoriesOfNeitherSwitchChangeNothing) {
  // 101 is the daily mission's and the stamp shop's log category alike.
  for (Cat c : {Cat::DailyMission, Cat::StagePlayUnlock, Cat::Skill, Cat::Cash, Cat::Sale}) {
    SCOPED_TRACE(int(c));
    // The whole of the data is copied and compared, so a stray write to any compared field shows
    // up, not just to a likely one.
    const SaveData::Data before = owner->data;
    EXPECT_EQ(BuyDiamondWindow::GetItem(c, 1, 5, 0, false), 0);
    EXPECT_EQ(Add(c, 5), -1);
    EXPECT_EQ(owner->data, before);
  }
}

TEST_F(ItemGrantTest, FoodIsAPetGiftAsARewardAndACountAsAPurchase) {
  BuyDiamondWindow::GetItem(Cat::Food, 5, 1, 0, false);
  // The tuples hold item id, use flag and growth, and the argument of Rows is the row type, the
  // category's number less 40.
  EXPECT_EQ(Rows(8), (std::vector<std::tuple<int, int, int>>{{5, -1, 0}}));
  // Here 3 is the food's id and 2 the amount, and the amount comes back.
  EXPECT_EQ(Add(Cat::Food, 3, false, 2), 2);
  EXPECT_EQ(Rows(8).size(), 1u) << "a bought food is counted, not a new row";
}

TEST_F(ItemGrantTest, StageUnlockRaisesTheFirstStagesStars) {
  struct Case {
    std::vector<int> before, after;
  };
  // Three stars go to the first two stages. In the first case stage 1 is raised, stage 2 already
  // has 3 and stage 3 lies outside the grant; in the second the list is too short and grows.
  for (const Case& c : {Case{{1, 3, 0}, {3, 3, 0}}, Case{{2}, {3, 3}}}) {
    owner->data.stageStars = c.before;
    // Starting from the other mode makes the switch to Normal visible.
    WorldManager::worldMode = WorldManager::Mode::Difficult;
    EXPECT_EQ(BuyDiamondWindow::GetItem(Cat::StageUnlock, 3, 2, 0, false), 0);
    EXPECT_EQ(owner->data.stageStars, c.after);
    EXPECT_EQ(WorldManager::worldMode, WorldManager::Mode::Normal);
  }
}

TEST_F(ItemGrantTest, ACollectibleIsCountedOnceWhateverTheAmount) {
  // With 44 places, item 7 lands at index 6 and item 45 is the first one past the end.
  owner->collectionNumList.assign(44, 0);
  BuyDiamondWindow::GetItem(Cat::Collection, 7, 5, 0, false);
  EXPECT_EQ(owner->collectionNumList[6], 1);
  const std::vector<int> counted = owner->collectionNumList;
  BuyDiamondWindow::GetItem(Cat::Collection, 45, 1, 0, false);  // outside the list: nothing
  EXPECT_EQ(owner->collectionNumList, counted);
}

TEST_F(ItemGrantTest, ACoinPackRaisesTheCoinsButIsNotSaved) {
  owner->data.coinNum = 100;
  // Stores the 100 that the row check below must still find after the grant has raised the balance
  // in memory.
  owner->Save();
  const int coinRow = int(SaveData::tbl_data_int_index::coinNum);
  // Pack 3 holds 22500 coins, giving 22600 from 100. Pack 1 then adds 5000.
  EXPECT_EQ(BuyDiamondWindow::GetItem(Cat::CoinPack3, 0, 1, 0, false), 22600);
  EXPECT_EQ(IntRow(coinRow), 100);
  EXPECT_EQ(Add(Cat::CoinPack1, 1), 27600);

  CoinShop::coinInfoList().resize(3);  // a reply of three packs
  // CoinPack4 needs index 3, which a list of three lacks. Each switch gives its own empty answer
  // and the coins stay at 27600.
  EXPECT_EQ(Add(Cat::CoinPack4, 1), -1);
  EXPECT_EQ(BuyDiamondWindow::GetItem(Cat::CoinPack4, 0, 1, 0, false), 0);
  EXPECT_EQ(owner->data.coinNum, 27600);
}

TEST_F(ItemGrantTest, ABoughtKitchenGoesToTheBoxAtTheLimitOrWhenReceived) {
  // Grant looks this master row up by category and id before it inserts anything.
  Mst_Building bed;
  bed.id = 2;
  bed.category = 1;
  owner->kitchenList = {bed};
  struct Case {
    const char* what;
    bool full, getOnly;
    int useFlag, growth;
  };
  // Flag 0 is Cage1 and -1 is Get. The last case is below the limit, so its -1 can only come from
  // getOnly.
  const Case cases[] = {
      {"placed below the limit", false, false, 0, 0},
      {"in the box at the limit", true, false, -1, 0},
      {"received: in the box, with its build time", false, true, -1, 1},
  };
  Mst_User_Level level;
  level.id = 1;
  // The level allows two kitchens, so a count of 2 is at the limit and 1 is below it.
  level.kitchen_num = 2;
  owner->userLevelList = {level};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Rows compares the complete list, so the row of the case before has to go.
    db.Execute("DELETE FROM Tbl_User_Item;");
    CreateFurniture::KitchenNum() = c.full ? 2 : 1;
    EXPECT_EQ(Add(Cat::Kitchen, 2, c.getOnly), 2);
    EXPECT_EQ(Rows(2), (std::vector<std::tuple<int, int, int>>{{2, c.useFlag, c.growth}}));
  }
  EXPECT_EQ(Add(Cat::Kitchen, 9), -1) << "no master row, no row";
}

TEST_F(ItemGrantTest, ADecorationSeedIsPlantedGrowing) {
  // The flower has a master row too, so its refusal comes from the missing seed record and not
  // from a missing building.
  Mst_Building flower, seedling;
  flower.id = 4;
  flower.category = 2;
  seedling.id = 267;  // the seed that grows for 3 hours
  seedling.category = 2;
  owner->decorationList = {flower, seedling};
  ShopWindow::seedFlag() = true;
  EXPECT_EQ(Add(Cat::Decoration, 4), -1) << "no seed record";
  EXPECT_EQ(Add(Cat::Decoration, 267), 267);
  const auto rows = Rows(5);  // a new player's decorations beside it
  // The flag -6 is Building, and 3 hours are 10800 seconds of growth.
  EXPECT_EQ(std::count(rows.begin(), rows.end(), std::make_tuple(267, -6, 10800)), 1);
}

TEST_F(ItemGrantTest, FreePlayLiftsLivesToFive) {
  owner->data.chancePoint = 2;
  EXPECT_EQ(Add(Cat::StageFree, 3600), 3600);
  EXPECT_EQ(owner->data.chancePoint, 5);
  EXPECT_EQ(owner->data.stageFreeTimer, 3600);
  owner->data.chancePoint = 7;
  // The reward switch takes the seconds in its third argument, and 7 lives are left alone.
  BuyDiamondWindow::GetItem(Cat::StageFree, 0, 60, 0, false);
  EXPECT_EQ(owner->data.chancePoint, 7);
  owner->data.chancePoint = 4;  // the last count that is lifted
  Add(Cat::StageFree, 60);
  EXPECT_EQ(owner->data.chancePoint, 5);
}

TEST_F(ItemGrantTest, NegativeAmountsOfCountedCategoriesAreRefused) {
  owner->data.diamondPoint = 3;
  owner->data.coinNum = 3;
  // A refusal answers 0 here and -1 through the purchase switch, so the balances are checked as
  // well.
  EXPECT_EQ(BuyDiamondWindow::GetItem(Cat::Diamond, 0, -5, 0, false), 0);
  EXPECT_EQ(Add(Cat::Coin, -5), -1);
  EXPECT_EQ(owner->data.diamondPoint, 3);
  EXPECT_EQ(owner->data.coinNum, 3);
}

TEST_F(ItemGrantTest, ItemsAreNamedAndDrawnByCategory) {
  struct Case {
    Cat category;
    int itemId;
    bool hide;
    const char* sprite;
  };
  // A null widget asks for the name alone. Collectible 7 is the third of the second group of four:
  // 6 / 4 + 1 is 2 and 6 % 4 + 1 is 3. Cat 99 is out of range and has no name.
  const Case cases[] = {
      {Cat::Collection, 7, false, "c_2_3"},
      {Cat::Collection, 7, true, "c_roulette_icon"},
      {Cat::CoinPack3, 0, false, "shop_icon_coin_3"},
      {Cat::Kitchen, 4, false, "building_4"},
      {Cat::Food, 2, false, "type_food_2"},
      {Cat::StageUnlock, 0, false, "frame_6_1"},
      {Cat::Hammer, 0, false, "item_puzzle_1"},
      {Cat::Cat, 99, false, ""},
      {Cat::Sale, 1, false, ""},
  };
  for (const Case& c : cases)
    EXPECT_EQ(BuyDiamondWindow::SetSpriteName(nullptr, c.category, c.itemId, c.hide), c.sprite)
        << int(c.category);
  EXPECT_EQ(BuyDiamondWindow::GetShopItemSpriteName(Cat::Wheel, 3), "shop_icon_wheel_3_1");
  EXPECT_EQ(BuyDiamondWindow::GetItemPost(Cat::Decoration), "deco_state");
  EXPECT_EQ(BuyDiamondWindow::GetItemPost(BuyDiamondWindow::Category(46)), "");
  // Post shares the catalogue row of Decoration, while a category without a tab answers Max.
  EXPECT_EQ(BuyDiamondWindow::GetItemType(Cat::Post), int(Type::Decoration));
  EXPECT_EQ(BuyDiamondWindow::GetItemType(Cat::Coin), int(Type::Max));
  EXPECT_EQ(BuyDiamondWindow::GetItemNum(Cat::Swing), BuyDiamondWindow::Infinite);
  EXPECT_FALSE(BuyDiamondWindow::GetTabIsNew(Cat::Kitchen)) << "no tab is ever new";
}

}  // namespace
