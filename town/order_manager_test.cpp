// The pets' orders: who gets a new order, its exp and reward, progress from
// other features, the met badge, the reward and the closing serials.

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "shell/ui_notice.h"
#include "stages/world_manager.h"
#include "town/animal_order_item.h"
#include "town/building_fixture.h"
#include "town/building_templates.h"
#include "town/city_level_up_manager.h"
#include "town/order_manager.h"

namespace {

using O = OrderManager;
using T = OrderManager::OrderType;

// Each test starts from a seeded generator, three town levels, one floor, one kitchen master and
// an empty order table. The helpers write pets and tasks as raw rows, and the checks read them
// back from storage, so a result held only in memory does not pass.
class PetOrdersTest : public BuildingTest {
 protected:
  void SetUp() override {
    BuildingTest::SetUp();
    engine::Random::Seed(45);
    // Each entry leads with a level id and the exp at which it starts, so level 1 to 2 spans 100
    // and level 2 to 3 spans 200.
    Levels({{1, 0, 1, 1, 1}, {2, 100, 1, 1, 1}, {3, 300, 1, 1, 1}});
    owner->data.extensionFloor = "1";
    Master(BC::kitchen, 1);
    board = engine::GameObject::Create("Board")->AddComponent<OrderManager>();
  }
  OrderManager* board = nullptr;
  // A pet row: kind, identity, house number (0 the house, -1 sent away).
  void Pet(int kind, int identity, int useFlag = 0) {
    // The identity lands in state03. Several rows of one kind can exist side by side and differ
    // only there.
    access->InsertDataItem(Cat::Cat, kind, useFlag, 0, 0, identity, 0, 0, 0, 0, 0, 0, 0,
                           std::nullopt);
    // The insert goes straight to the table, so the record must reload its pets before an order
    // operation can see the new one.
    owner->LoadUserCat();
  }
  // One task row of a group.
  void Task(int group, int index, int kind, T type, int target, int need, int progress = 0,
            int useFlag = 0, const char* reward = "1000_10", int exp = 0, int love = 1) {
    // Column order matters: item_id is the group, use_flag 0 marks it open and a positive value is
    // its closing serial. State01 to state07 then hold index, pet kind, task type, target, need,
    // progress and exp; state09 is love.
    access->InsertDataItem(Cat::Order, group, useFlag, index, kind, int(type), target, need,
                           progress, exp, 0, love, 0, std::string(reward));
  }
  // Reads the table anew on each call, so a result fetched before an operation goes stale and has
  // to be fetched again.
  std::vector<Tbl_User_Item> Group(int group) {
    std::vector<Tbl_User_Item> out;
    for (const auto& r : O::AllOrders())
      if (r.item_id == group) out.push_back(r);
    return out;
  }
  // The index is the position within the group's rows; at() throws for a missing row, which fails
  // the test instead of reading past the end.
  int Progress(int group, int index = 0) { return Group(group).at(size_t(index)).state06; }
  // The pet row has to exist, because the lookup result is dereferenced unchecked.
  int Love(int kind, int identity) { return Stored(Cat::Cat, kind, identity)->state06; }
};

// The draw is random, so each text is tried 20 times. In "4_0,5_3" the running sum is 0 after id
// 4, which no draw can be below, and 3 after id 5, so 5 always wins. "0_1" shows that id 0 is a
// real result and not the fallback 1.
TEST_F(PetOrdersTest, WeightedDrawTakesTheFirstEntryBelowTheRunningSum) {
  for (int i = 0; i < 20; ++i) {
    EXPECT_EQ(O::WeightString("1_1"), 1);
    EXPECT_EQ(O::WeightString("0_1"), 0);
    EXPECT_EQ(O::WeightString("4_0,5_3"), 5);
    EXPECT_EQ(O::WeightString("4_0"), 1);  // weights sum to 0
  }
}

// The level's share is divided by the floor count and rounded up: 9 / 2 gives 5 and 9 / 4 gives 3.
// Six floors still give 3, where dividing by six would give 2, and no floors count as one. At the
// top level there is no further span, so exp is 0.
TEST_F(PetOrdersTest, ExpIsAShareOfTheLevelSpanOverTheFloors) {
  struct Case {
    const char* name;
    int trainingExp;
    const char* floors;
    int exp;
  };
  // Level 1 to 2 spans 100: a = ceil((9 - 1/7) / 100 * 100) = 9.
  // Level 2 to 3 spans 200: a = ceil((9 - 2/7) * 2) = 18.
  const Case cases[] = {
      {"one floor", 0, "1", 9},         {"two floors", 0, "1,2", 5},
      {"four floors", 0, "1,2,3,4", 3}, {"six floors", 0, "1,2,3,4,5,6", 3},
      {"no floors", 0, "", 9},          {"level two", 150, "1", 18},
      {"top level", 300, "1", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    owner->data.trainingExp = c.trainingExp;
    owner->data.extensionFloor = std::string(c.floors);
    // Replaces the empty text by an absent value, so this case covers a record with no floor entry
    // at all.
    if (!*c.floors) owner->data.extensionFloor = std::nullopt;
    // Starting from 0 each time numbers every order 1 although earlier rows remain, so the checks
    // use the returned rows and not the table.
    int maxGroup = 0;
    const auto rows = O::CreateNewOrder(maxGroup);
    ASSERT_EQ(rows.size(), 1u);
    EXPECT_EQ(rows[0].state07, c.exp);
  }
}

// Without pets the order falls back to kind 1. With pets, one never served comes first, then the
// one whose last closing serial is lowest; a pet with an open order is passed over.
TEST_F(PetOrdersTest, NewOrderIsOneCareRowForThePetServedLongestAgo) {
  int maxGroup = 0;
  auto rows = O::CreateNewOrder(maxGroup);  // no pets
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].state02, 1);
  EXPECT_EQ(rows[0].item_id, 1);
  EXPECT_EQ(maxGroup, 1);
  // Category 7 holds the orders. Clearing it keeps the fallback order from counting in the turn
  // order below.
  db.Execute("DELETE FROM Tbl_User_Item WHERE category_id = 7");

  Pet(3, 0);                           // A
  Pet(5, 0);                           // B
  Pet(7, 0);                           // C
  Task(1, 0, 5, T::Care, 1, 1, 1, 1);  // B served first
  Task(2, 0, 3, T::Care, 1, 1, 1, 2);  // A served last
  maxGroup = 2;
  rows = O::CreateNewOrder(maxGroup);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].state02, 7);
  EXPECT_EQ(rows[0].item_id, 3);
  EXPECT_EQ(maxGroup, 3);
  EXPECT_EQ(rows[0].use_flag, 0);
  EXPECT_EQ(rows[0].state01, 0);
  EXPECT_EQ(rows[0].state03, int(T::Care));
  EXPECT_EQ(rows[0].state04, 1);
  EXPECT_EQ(rows[0].state05, 1);
  EXPECT_EQ(rows[0].state06, 0);
  EXPECT_EQ(rows[0].state08, 0);
  EXPECT_EQ(Group(3).size(), 1u);      // stored
  // C's order is still open, so the choice is between B with serial 1 and A with serial 2, and B
  // was served longer ago.
  rows = O::CreateNewOrder(maxGroup);  // C holds an open order now
  EXPECT_EQ(rows[0].state02, 5);
  EXPECT_EQ(rows[0].item_id, 4);
}

// At 6 percent, 300 orders bring about 18 diamonds, enough to see both kinds of reward; love and
// diamond must exclude each other in each row.
TEST_F(PetOrdersTest, ADiamondRewardComesWithoutLove) {
  int diamonds = 0, plain = 0, maxGroup = 0;
  for (int i = 0; i < 300; ++i) {
    const Tbl_User_Item r = O::CreateNewOrder(maxGroup).at(0);
    if (r.state10 == 1) {
      ++diamonds;
      EXPECT_EQ(r.state09, 0);
      EXPECT_EQ(r.name, "1000_10,1001_1");
    } else {
      ++plain;
      EXPECT_EQ(r.state09, 1);
      EXPECT_EQ(r.name, "1000_10");
    }
  }
  EXPECT_GT(diamonds, 0);
  EXPECT_GT(plain, diamonds);
}

// A seed whose first draw of 0 .. 99 gives `draw`; 0 when none of the first
// seeds does.
uint64_t SeedForFirstDraw(int draw) {
  // Seeds start at 1 so that 0 can mean failure. The search leaves the generator past the draw it
  // found, so callers must seed again with the result.
  for (uint64_t seed = 1; seed < 100000; ++seed) {
    engine::Random::Seed(seed);
    if (engine::Random::Range(0, 100) == draw) return seed;
  }
  return 0;
}

// The reward's draw is the order's first: below 6 it brings a diamond.
TEST_F(PetOrdersTest, ADiamondRewardNeedsADrawBelowSix) {
  struct Case {
    int draw;
    bool diamond;
  } cases[] = {{0, true}, {5, true}, {6, false}, {99, false}};
  int maxGroup = 0;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.draw);
    const uint64_t seed = SeedForFirstDraw(c.draw);
    ASSERT_NE(seed, 0u);
    engine::Random::Seed(seed);
    const Tbl_User_Item r = O::CreateNewOrder(maxGroup).at(0);
    EXPECT_EQ(r.name, c.diamond ? "1000_10,1001_1" : "1000_10");
    EXPECT_EQ(r.state10, c.diamond ? 1 : 0);
    EXPECT_EQ(r.state09, c.diamond ? 0 : 1);
  }
}

// A task moves only if its type fits, its target is -1 or equals the item, its group is addressed
// and a pet of its kind lives in the house.
TEST_F(PetOrdersTest, ProgressReachesOnlyMatchingTasksOfHousePets) {
  Pet(3, 0);
  Pet(9, 0, -1);  // sent away
  Task(1, 0, 3, T::Cooking, 12, 2);
  Task(2, 0, 3, T::Cooking, -1, 1);
  Task(3, 0, 9, T::Cooking, -1, 1);
  Task(4, 0, 3, T::Puzzle, -1, 3);
  O::OrderAddProgress(T::Cooking, 13, 1, false, -1, -1);
  EXPECT_EQ(Progress(1), 0);  // 12 wanted, not 13
  EXPECT_EQ(Progress(2), 1);  // any dish
  EXPECT_EQ(Progress(3), 0);  // its pet is out of the house
  O::OrderAddProgress(T::Cooking, 12, 5, false, -1, -1);
  EXPECT_EQ(Progress(1), 2);  // capped at the need
  // The row was written with 0 here; the update that met the need left -1.
  EXPECT_EQ(Group(1)[0].state08, -1);
  // Adding 0 without the max flag changes nothing, while the same call with max fills the task to
  // its need of 3.
  O::OrderAddProgress(T::Puzzle, 0, 0, false, -1, -1);
  EXPECT_EQ(Progress(4), 0);
  O::OrderAddProgress(T::Puzzle, 0, 0, true, -1, 5);  // another group
  EXPECT_EQ(Progress(4), 0);
  O::OrderAddProgress(T::Puzzle, 0, 0, true, -1, 4);
  EXPECT_EQ(Progress(4), 3);
  // This is a second pet of kind 9 with another identity. Tasks name only the kind, so it revives
  // the order of the one sent away.
  Pet(9, 1);  // back in the house
  O::OrderAddProgress(T::Cooking, 1, 1, false, -1, -1);
  EXPECT_EQ(Progress(3), 1);
}

TEST_F(PetOrdersTest, CareCountsOnlyTheOrdersOwnPetAndSetsTheBadgeWhenMet) {
  Pet(3, 0);
  Pet(5, 0);
  Task(1, 0, 3, T::Care, 1, 1);
  Task(1, 1, 3, T::Puzzle, -1, 1);
  // Cleared first, so that a badge seen later must come from the progress calls.
  UINotice::SetNotice(UINoticeType::Order, 0);
  O::OrderAddProgress(T::Care, 1, 1, false, 5, -1);
  EXPECT_EQ(Progress(1), 0);
  O::OrderAddProgress(T::Care, 1, 1, false, 3, -1);
  EXPECT_EQ(Progress(1), 1);
  EXPECT_EQ(UINotice::GetNotice(UINoticeType::Order), 0);  // the puzzle is open
  EXPECT_FALSE(O::NoticeCheck());
  // One star entry fewer than the world has stages; the max keeps the size from going below zero.
  owner->data.stageStars.assign(size_t(std::max(0, WorldManager::GetStageTotal() - 1)), 3);
  O::CheckFinishPuzzle();  // a stage without a star: no catch-up
  EXPECT_EQ(Progress(1, 1), 0);
  owner->data.stageStars.push_back(3);
  O::CheckFinishPuzzle();
  EXPECT_EQ(Progress(1, 1), 1);  // 1, not 10
  EXPECT_EQ(UINotice::GetNotice(UINoticeType::Order), 1);
  EXPECT_TRUE(O::NoticeCheck());
}

// Runs the whole path from a tap to the order: the cook stored in the kitchen record, kind 5,
// decides which Care task advances.
TEST_F(PetOrdersTest, AKitchenHarvestByTheOrdersPetMeetsItsCare) {
  building_templates::RegisterAnimations({});
  owner->mstItemList = {{1, 2, std::nullopt}};
  Pet(3, 0);
  Pet(5, 0);
  Task(1, 0, 3, T::Care, 1, 1);
  Task(2, 0, 5, T::Care, 1, 1);
  Row(Cat::Kitchen, 1, 0, 0, 39, 20);
  owner->AddBuildingItem(Cat::Kitchen, 1, 0, 0, 1, 5, 0);
  auto t = owner->GetBuildingItem(Cat::Kitchen, 1, 0);
  // No time left of 60 seconds means the dish is ready, so the tap harvests it.
  t->restTime = 0;
  t->maxTime = 60;
  FurnitureManager* k = MakeBuilding(Cat::Kitchen, BC::kitchen, 1);
  k->SetUseItem(false);
  ASSERT_EQ(k->buildingItem->animalId, 5);
  k->FurnitureTap();
  EXPECT_EQ(k->buildingItem->createNo, 0);
  EXPECT_EQ(Progress(1), 0);
  EXPECT_EQ(Progress(2), 1);
}

// Group 1 has one unfinished row, so both its rows go last, even the finished one. Rows are not
// gathered by group: 2, 3, 2 keep their old order.
TEST_F(PetOrdersTest, SortListPutsMetGroupsFirst) {
  std::vector<Tbl_User_Item> rows;
  auto row = [](int group, int need, int progress) {
    Tbl_User_Item r;
    r.item_id = group;
    r.state05 = need;
    r.state06 = progress;
    return r;
  };
  rows = {row(1, 1, 0), row(2, 1, 1), row(1, 1, 1), row(3, 2, 2), row(2, 1, 1)};
  const auto sorted = O::SortList(rows);
  std::vector<int> groups;
  for (const auto& r : sorted) groups.push_back(r.item_id);
  EXPECT_EQ(groups, (std::vector<int>{2, 3, 2, 1, 1}));
  EXPECT_FALSE(AnimalOrderItem::CheckCompleteButNotSee({}));
  EXPECT_TRUE(AnimalOrderItem::Check(0, 5, 0));
}

TEST_F(PetOrdersTest, ReceivingPaysOnceAndClosesWithTheNextSerial) {
  Pet(3, 2);  // identity 0 of kind 3 was sent away
  Task(1, 0, 3, T::Care, 1, 1, 1, 0, "1000_10,1001_1", 0, 1);
  Task(2, 0, 3, T::Care, 1, 1, 1, 4, "1000_10");  // closed earlier, serial 4
  // The count "x" reads as 0 and item 7 grants nothing, yet the group still closes.
  Task(3, 0, 3, T::Care, 1, 1, 1, 0, "1000_x,7_3");
  const int coins = owner->data.coinNum, diamonds = owner->data.diamondPoint;
  ASSERT_TRUE(board->GetRewardAndSave(Group(1)));
  EXPECT_EQ(owner->data.coinNum, coins + 10);
  EXPECT_EQ(owner->data.diamondPoint, diamonds + 1);
  EXPECT_EQ(Love(3, 2), 1);
  // The next serial is the highest one in use plus one: 4 was taken, so 5 here and 6 for group 3.
  EXPECT_EQ(Group(1)[0].use_flag, 5);
  EXPECT_EQ(IntRow(int(SaveData::tbl_data_int_index::coinNum)), coins + 10);  // the record is saved
  EXPECT_FALSE(board->GetRewardAndSave(Group(1)));
  EXPECT_EQ(owner->data.coinNum, coins + 10);
  EXPECT_EQ(Love(3, 2), 1);
  EXPECT_EQ(Group(1)[0].use_flag, 5);
  ASSERT_TRUE(board->GetRewardAndSave(Group(3)));  // unreadable count, unknown item
  EXPECT_EQ(owner->data.coinNum, coins + 10);
  EXPECT_EQ(Group(3)[0].use_flag, 6);
}

// Love has no receiver here, but that does not stop the group from closing.
TEST_F(PetOrdersTest, NoPetOfTheKindInTheHouseGetsNoLove) {
  Pet(3, 0, -1);
  Task(1, 0, 3, T::Care, 1, 1, 1);
  ASSERT_TRUE(board->GetRewardAndSave(Group(1)));
  EXPECT_EQ(Love(3, 0), 0);
}

TEST_F(PetOrdersTest, AFailingWriteLeavesTheOrderOpenAndUnpaid) {
  Pet(3, 0);
  Task(1, 0, 3, T::Care, 1, 1, 1);
  // Only updates of order rows are refused, so pet rows could still be written; unchanged love and
  // coins show that the failure covers the whole grant.
  ASSERT_TRUE(
      db.Execute("CREATE TRIGGER refuse BEFORE UPDATE ON Tbl_User_Item WHEN NEW.category_id = 7 "
                 "BEGIN SELECT RAISE(ABORT, 'refused'); END"));
  const int coins = owner->data.coinNum;
  EXPECT_FALSE(board->GetRewardAndSave(Group(1)));
  EXPECT_EQ(owner->data.coinNum, coins);
  EXPECT_EQ(Group(1)[0].use_flag, 0);
  EXPECT_EQ(Love(3, 0), 0);
  ASSERT_TRUE(db.Execute("DROP TRIGGER refuse"));
  // The same order pays once writes succeed, so the failed try left nothing behind that blocks it.
  EXPECT_TRUE(board->GetRewardAndSave(Group(1)));
  EXPECT_EQ(owner->data.coinNum, coins + 10);
}

// Exp must reach both the record in memory and its stored row.
TEST_F(PetOrdersTest, ExpGoesToTheTownLevelWithItsDelay) {
  auto* level = engine::GameObject::Create("LevelUp")->AddComponent<CityLevelUpManager>();
  board->cityLevelUpManager = level;
  Pet(3, 0);
  Task(1, 0, 3, T::Care, 1, 1, 1, 0, "1000_10", 7);
  const int exp = owner->data.trainingExp;
  ASSERT_TRUE(board->GetRewardAndSave(Group(1)));
  EXPECT_EQ(owner->data.trainingExp, exp + 7);
  EXPECT_EQ(IntRow(int(SaveData::tbl_data_int_index::trainingExp)), exp + 7);
}

TEST_F(PetOrdersTest, AnOldRowWithoutAText) {
  Task(1, 0, 3, T::Care, 1, 1, 1, 0, "");
  auto rows = Group(1);
  O::DrawOldReward(rows);
  ASSERT_TRUE(rows[0].name == "1000_10" || rows[0].name == "1000_10,1001_1");
  EXPECT_EQ(rows[0].state09, rows[0].name == "1000_10" ? 1 : 0);
  EXPECT_EQ(Group(1)[0].name, "");  // the text is not stored
  // Its draw brings a diamond below 5.
  for (auto [draw, diamond] : {std::pair{4, true}, {5, false}}) {
    SCOPED_TRACE(draw);
    const uint64_t seed = SeedForFirstDraw(draw);
    ASSERT_NE(seed, 0u);
    engine::Random::Seed(seed);
    // Fetched again because the previous draw filled in the text of the local copy.
    rows = Group(1);
    O::DrawOldReward(rows);
    // The limit is one lower than for new orders: a draw of 5 brings a diamond there but not here.
    EXPECT_EQ(rows[0].name, diamond ? "1000_10,1001_1" : "1000_10");
    EXPECT_EQ(rows[0].state09, diamond ? 0 : 1);
  }
}

}  // namespace
