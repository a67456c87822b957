/*
 * Exercises the access object of the player's database: stage results, numbered values and texts,
 * scores, and the rows of Tbl_User_Item. Such a row is addressed by category, item and an identity
 * held in state03, while use_flag and the other state columns carry values whose meaning depends
 * on the category. Tests write through `access` and read back through it, or count rows with SQL
 * where the number of rows matters. The last tests take the manager or the tables away and expect
 * absent results instead of failures.
 */
#include "state/orm_access.h"

#include "framework/global.h"
#include "state/save_data.h"
#include "state/user_db_fixture.h"

namespace {

using Cat = ORMAccess::CategoryType;
using Use = ORMAccess::UseFlagType;

class ORMAccessTest : public UserDbTest {
 protected:
  // A pet row: kind, identity, house; strokes in state01.
  void Pet(int kind, int identity, Use use, int strokes = 0) {
    // In this overload the numbers after the kind fill state01 to state10 in order, so the
    // identity lands in state03. The use flag comes last.
    access->InsertDataItem(Cat::Cat, kind, strokes, 0, identity, 0, 0, 0, 0, 0, 0, 0, use);
  }
  Tbl_User_Item Row(Cat c, int item, int identity) {
    // EXPECT is used because ASSERT cannot return from a function with a result. A missing row is
    // reported and the caller goes on with an empty record.
    auto r = access->GetDataItemOne(c, item, identity);
    EXPECT_TRUE(r);
    return r.value_or(Tbl_User_Item{});
  }
};

TEST_F(ORMAccessTest, StageResultsInsertThenReplace) {
  EXPECT_EQ(access->GetStage(0, 1).Stage_Id, 0);  // fresh record when none
  EXPECT_EQ(access->GetNewestStage(0).Game_Mode, 0);
  // Mode and stage together form the key. The second write for stage 1 lowers the result from 2 to
  // 1, so a better earlier result is not kept.
  access->UpdateStage(0, 1, 2);
  access->UpdateStage(0, 1, 1);  // replaced, not compared
  access->UpdateStage(0, 2, 3);
  // The row of mode 7 shows that the reads and the deletion for mode 0 leave other modes alone.
  access->UpdateStage(7, 1, 3);
  EXPECT_EQ(Count("select count(*) from Tbl_Stage where Game_Mode = 0 and Stage_Id = 1"), 1);
  EXPECT_EQ(access->GetStage(0, 1).Stage_Data, 1);
  EXPECT_EQ(access->GetNewestStage(0).Stage_Id, 2);
  EXPECT_EQ(access->GetStageList(0).size(), 2u);
  EXPECT_EQ(access->GetStageList(7).front().Stage_Data, 3);

  access->DeleteStageType(0);
  EXPECT_TRUE(access->GetStageList(0).empty());
  EXPECT_EQ(access->GetStageList(7).size(), 1u);
  access->DeleteStage();
  EXPECT_TRUE(access->GetStageList(7).empty());
}

TEST_F(ORMAccessTest, PlayerMadeStageReportsItsFirstCompletion) {
  EXPECT_FALSE(access->LoadStageCreate(4));
  // True is returned only when the row is created. The second call returns false but still stores
  // its value, which is why 3 is read below.
  EXPECT_TRUE(access->UpdateStageCreate(4, 2));
  EXPECT_FALSE(access->UpdateStageCreate(4, 3));
  auto row = access->LoadStageCreate(4);
  ASSERT_TRUE(row);
  // Player-made stages are kept under mode 100, apart from the modes used above.
  EXPECT_EQ(row->Game_Mode, 100);
  EXPECT_EQ(row->Stage_Data, 3);
}

TEST_F(ORMAccessTest, RecordRowsAndScores) {
  // Inserted as 3 then 1, so finding Id 1 first shows that the list is ordered by Id and not by
  // insertion.
  access->InsertDataInt2(3, 10);
  access->InsertDataInt2(1, 20);
  access->UpdateDataInt2(3, 11);
  auto ints = access->GetDataInt();
  ASSERT_EQ(ints.size(), 2u);
  EXPECT_EQ(ints[0].Id, 1);
  EXPECT_EQ(access->GetDataInt(3).Data, 11);
  EXPECT_EQ(access->GetDataInt(99).Id, 0);

  access->InsertDataStr2(2, std::nullopt);
  // The quote and the statement after it must come back unchanged, which holds only when the text
  // is bound as a value and not pasted into the SQL.
  access->UpdateDataStr2(2, "x'); DROP TABLE Tbl_Data_Str; --");
  EXPECT_EQ(access->GetDataStr(2).Data, "x'); DROP TABLE Tbl_Data_Str; --");
  Tbl_Data_Str missing = access->GetDataStr(9);
  EXPECT_EQ(missing.Id, 0);
  // Row 2 was also inserted without text, so absent Data alone does not mean a missing row; Id 0
  // does.
  EXPECT_FALSE(missing.Data);

  // UpdateDataScore takes only the score. The name and country are picked up from SaveData and
  // Global, so both must be set before the calls.
  auto* owner = engine::GameObject::Create("SaveData")->AddComponent<SaveData>();
  owner->data.userName = "ハム";
  Global::country = "JP";
  access->UpdateDataScore(50);
  access->UpdateDataScore(900);
  auto scores = access->GetDataScore();
  // Each call adds a row, and the list runs from the highest score down: 900 comes first although
  // it was added last.
  ASSERT_EQ(scores.size(), 2u);
  EXPECT_EQ(scores[0].Score, 900);
  EXPECT_EQ(scores[0].Name, "ハム");
  EXPECT_EQ(scores[0].CountryCode, "JP");
  EXPECT_EQ(scores[0].InsertTime, "2026-01-05 09:00:00");
  // The country is a static that outlives this test, so it is emptied for the tests that follow.
  Global::country.clear();
}

TEST_F(ORMAccessTest, ItemReadsByKindIdentityAndUseFlag) {
  Pet(3, 0, Use::Get);
  Pet(3, 1, Use::Cage1);
  Pet(1, 0, Use::Get);
  Pet(2, 0, Use::Coupling);
  // Identity 1 was stored with Cage1, whose value is 0; the row of identity 0 holds -1, so the
  // right one was picked.
  EXPECT_EQ(access->GetDataItemOne(Cat::Cat, 3, 1)->use_flag, 0);
  EXPECT_FALSE(access->GetDataItemOne(Cat::Cat, 3, 5));
  // Without an identity two rows match item 3, and the one with identity 0 is returned.
  EXPECT_EQ(access->GetDataItemOne(Cat::Cat, 3)->state03, 0);
  EXPECT_EQ(access->GetDataItemList(Cat::Cat, 3)->size(), 2u);
  // With a working database, no match is an empty list. The absent optional is reserved for
  // failure.
  EXPECT_TRUE(access->GetDataItemList(Cat::Cat, 9)->empty());
  auto all = access->GetDataItemList(Cat::Cat);
  ASSERT_EQ(all.size(), 4u);
  EXPECT_EQ(all.front().item_id, 1);  // by ascending item
  // A negative use flag selects exactly the rows that hold it.
  auto outside = access->GetDataItemList(Cat::Cat, Use::Get);
  ASSERT_EQ(outside.size(), 2u);
  EXPECT_EQ(outside[0].item_id, 1);
  EXPECT_EQ(access->GetDataItemOne(Cat::Cat, Use::Coupling)->item_id, 2);
  // Items 1 and 3 both have this flag; the lowest item is returned, and -1 when no row has the
  // flag.
  EXPECT_EQ(access->GetDataItemOneId(Cat::Cat, Use::Get), 1);
  EXPECT_EQ(access->GetDataItemOneId(Cat::Cat, Use::Sell), -1);
  EXPECT_EQ(access->GetDataItemRandomOneId(Cat::Cat, Use::Coupling), 2);
  EXPECT_EQ(access->GetDataItemRandomOneId(Cat::Cat, Use::Sell), -1);
  // The draw may repeat, so the loop checks only that each result is one of the two matching
  // items, never the pet in Coupling.
  for (int i = 0; i < 20; ++i) {
    int id = access->GetDataItemRandomOneId(Cat::Cat, Use::Get);
    EXPECT_TRUE(id == 1 || id == 3) << id;
  }
}

TEST_F(ORMAccessTest, InsertsKeepColumnOrderAndAlwaysAdd) {
  // This overload takes the use flag before the states and a name at the end. The values 1 to 10
  // all differ, so two swapped columns would show. The item number is returned.
  EXPECT_EQ(access->InsertDataItem(Cat::Sale, 8, -1, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, "list"), 8);
  Tbl_User_Item r = Row(Cat::Sale, 8, 3);
  EXPECT_EQ(r.use_flag, -1);
  EXPECT_EQ(r.state01, 1);
  EXPECT_EQ(r.state10, 10);
  EXPECT_EQ(r.name, "list");
  EXPECT_EQ(access->InsertDataItem(Cat::Kitchen, 1, 5, 6, 0, 0, 0, 0, 0, 0, 0, 0, Use::Get), 1);
  EXPECT_EQ(Row(Cat::Kitchen, 1, 0).name, "");  // empty text, not absent
  // Same category, item and identity as before: a second row is added, and the single read still
  // gives the first one with state01 of 5.
  access->InsertDataItem(Cat::Kitchen, 1, 7, 7, 0, 0, 0, 0, 0, 0, 0, 0, Use::Get);
  EXPECT_EQ(Count("select count(*) from Tbl_User_Item where category_id = 2"), 2);
  EXPECT_EQ(access->GetDataItemOne(Cat::Kitchen, 1, 0)->state01, 5);

  access->InsertItemList({Tbl_User_Item(9, 1, 0, 1, 2, 0, 4, 5, 6, 7, 8, 9, 10, "guest"),
                          Tbl_User_Item(9, 1, 0, 1, 2, 1, 4, 5, 6, 7, 8, 9, 10, "guest")});
  EXPECT_EQ(access->GetDataItemList(Cat::Restaurant, 1)->size(), 2u);
}

TEST_F(ORMAccessTest, InsertListIsAllOrNothing) {
  // The trigger refuses the second row after the first was accepted. Finding no rows at all shows
  // that the first insert was rolled back with it.
  db.Execute(
      "CREATE TRIGGER refuse BEFORE INSERT ON Tbl_User_Item WHEN NEW.item_id = 99 "
      "BEGIN SELECT RAISE(ABORT, 'refused'); END");
  access->InsertItemList({Tbl_User_Item(7, 1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, ""),
                          Tbl_User_Item(7, 99, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "")});
  EXPECT_EQ(Count("select count(*) from Tbl_User_Item"), 0);
  EXPECT_TRUE(Logged("refused"));
}

TEST_F(ORMAccessTest, UpdatesOfOneThingTouchOnlyThatIdentity) {
  for (int identity : {0, 1})
    access->InsertDataItem(Cat::Decoration, 35, 0, 0, identity, 0, 0, 0, 0, 0, 0, 0, Use::Get);
  // The overloads of UpdateDataItem differ in which columns they write. This one sets the use flag
  // and state05, and identity 0 must keep its flag of -1.
  access->UpdateDataItem(Cat::Decoration, 35, 1, Use::Cage1, ORMAccess::State05Type::Use);
  EXPECT_EQ(Row(Cat::Decoration, 35, 1).state05, 1);
  EXPECT_EQ(Row(Cat::Decoration, 35, 0).use_flag, -1);

  access->UpdateDataItem(Cat::Decoration, 35, 1, Use::Cage1, 10, -20, 1);
  Tbl_User_Item r = Row(Cat::Decoration, 35, 1);
  EXPECT_EQ(r.state01, 10);
  EXPECT_EQ(r.state02, -20);
  EXPECT_EQ(r.state08, 1);

  // The argument order is not the column order: 1 and 2 go to state01 and state02, then 0 to
  // state08, 30 and 40 to state06 and state07, and 9 and 8 to state09 and state10.
  access->UpdateDataItem(Cat::Decoration, 35, 1, Use::Get, 1, 2, 0, 30, 40, 9, 8);
  r = Row(Cat::Decoration, 35, 1);
  EXPECT_EQ(r.state06, 30);
  EXPECT_EQ(r.state07, 40);
  EXPECT_EQ(r.state08, 0);
  EXPECT_EQ(r.state09, 9);
  EXPECT_EQ(r.state10, 8);

  // Positions are cut toward zero, not rounded down: -0.9 is stored as 0 and 2.7 as 2. In the same
  // way -355.5 becomes -355 below.
  access->UpdatePosition(Cat::Decoration, 35, 0, {-0.9f, 2.7f}, ORMAccess::State05Type::LastUse);
  r = Row(Cat::Decoration, 35, 0);
  EXPECT_EQ(r.state01, 0);
  EXPECT_EQ(r.state02, 2);
  EXPECT_EQ(r.state05, 2);
  access->UpdatePositionAndRestTime(Cat::Decoration, 35, 0, {-355.5f, 3.f}, 60);
  EXPECT_EQ(Row(Cat::Decoration, 35, 0).state01, -355);
  EXPECT_EQ(Row(Cat::Decoration, 35, 0).state07, 60);

  // The mirrored state is kept as 1 or 0 in state08.
  access->UpdateCityReverce(Cat::Decoration, 35, 0, true);
  EXPECT_EQ(Row(Cat::Decoration, 35, 0).state08, 1);
  access->UpdateCityReverce(Cat::Decoration, 35, 0, false);
  EXPECT_EQ(Row(Cat::Decoration, 35, 0).state08, 0);

  access->UpdateCityRestTimeAndFoodNo(Cat::Decoration, 35, 0, 100, 50, 12, 3);
  r = Row(Cat::Decoration, 35, 0);
  EXPECT_EQ(r.state06, 100);
  EXPECT_EQ(r.state09, 12);
  EXPECT_EQ(r.state10, 3);
  access->UpdateCityRestTime(Cat::Decoration, 35, 0, 7, 6);
  EXPECT_EQ(Row(Cat::Decoration, 35, 0).state07, 6);
  access->UpdateDataState10(Cat::Decoration, 35, 0, 77);
  EXPECT_EQ(Row(Cat::Decoration, 35, 0).state10, 77);
  // Identity 1 still holds the 8 written earlier, so none of the updates of identity 0 reached it.
  EXPECT_EQ(Row(Cat::Decoration, 35, 1).state10, 8);
}

TEST_F(ORMAccessTest, PetStateUpdates) {
  Pet(5, 0, Use::Cage1, 4);
  Pet(5, 1, Use::Cage1, 4);
  // The new value is returned: 4 strokes plus 1 give 5. Without a matching row the result is -1
  // and no row is made.
  EXPECT_EQ(access->AddDataState(Cat::Cat, 5, 0, 1, 1), 5);
  EXPECT_EQ(Row(Cat::Cat, 5, 1).state01, 4);
  EXPECT_EQ(access->AddDataState(Cat::Cat, 6, 0, 1, 1), -1);

  access->UpdateDataState(Cat::Cat, 5, 0, static_cast<int>(ORMAccess::StateType::Eat), 9);
  EXPECT_EQ(Row(Cat::Cat, 5, 0).state02, 9);
  // In this overload the number after the identity is a condition on state04, followed by the
  // column number and the value. state04 is 0, so the 3 is written; the next call asks for 50,
  // matches nothing and leaves the 3.
  access->UpdateDataState(Cat::Cat, 5, 1, 0, 10, 3);  // state04 must be 0
  EXPECT_EQ(Row(Cat::Cat, 5, 1).state10, 3);
  access->UpdateDataState(Cat::Cat, 5, 1, 50, 10, 4);
  EXPECT_EQ(Row(Cat::Cat, 5, 1).state10, 3);

  access->UpdateRestTime(Cat::Cat, 5, 0, 3600, Use::Coupling);
  EXPECT_EQ(Row(Cat::Cat, 5, 0).state05, 3600);
  EXPECT_EQ(Row(Cat::Cat, 5, 0).use_flag, -3);
  // The value is read before the skill updates, which write state09 and state07 and must not
  // disturb state06.
  const int love = Row(Cat::Cat, 5, 0).state06;
  access->UpdateSkillRestTime(Cat::Cat, 5, 0, 600);
  access->UnlockSkill(Cat::Cat, 5, 0);
  EXPECT_EQ(Row(Cat::Cat, 5, 0).state09, 600);  // the love points stay
  EXPECT_EQ(Row(Cat::Cat, 5, 0).state06, love);
  EXPECT_EQ(Row(Cat::Cat, 5, 0).state07, 1);
  access->UpdateName(Cat::Cat, 5, 0, "もち");
  EXPECT_EQ(Row(Cat::Cat, 5, 0).name, "もち");

  // The row exists, so only its use flag changes and the rest time of 3600 stays. The next call
  // finds no row and inserts one.
  access->UpdateOrInsertDataItem(Cat::Cat, 5, 0, Use::Sell);
  access->UpdateOrInsertDataItem(Cat::Cat, 8, 2, Use::Get);
  EXPECT_EQ(Row(Cat::Cat, 5, 0).use_flag, -5);
  EXPECT_EQ(Row(Cat::Cat, 5, 0).state05, 3600);
  EXPECT_EQ(Row(Cat::Cat, 8, 2).use_flag, -1);
}

TEST_F(ORMAccessTest, StateNumbersOutsideTheTenColumnsAreRefused) {
  Pet(5, 0, Use::Cage1, 4);
  for (int bad : {0, 11, -1}) {
    access->UpdateDataState(Cat::Cat, 5, 0, bad, 1);
    // The condition on state04 is met here, so it is the column number alone that stops the write.
    access->UpdateDataState(Cat::Cat, 5, 0, 0, bad, 1);
    EXPECT_EQ(access->AddDataState(Cat::Cat, 5, 0, bad, 1), -1);
  }
  EXPECT_TRUE(Logged("no state column 11"));
  EXPECT_EQ(Row(Cat::Cat, 5, 0).state01, 4);
}

TEST_F(ORMAccessTest, UpdatesOfEveryIdentityAndOfTasks) {
  for (int identity : {0, 1}) Pet(4, identity, Use::Get);
  // These calls take no identity and so change both rows of item 4. After UpdateIdentityNo the two
  // rows share identity 7.
  access->UpdateDataUseFlag(Cat::Cat, 4, 2);
  EXPECT_EQ(Count("select count(*) from Tbl_User_Item where use_flag = 2"), 2);
  access->UpdateDataItem(Cat::Cat, 4, Use::Waiting, 6);
  EXPECT_EQ(Count("select count(*) from Tbl_User_Item where use_flag = -2 and state01 = 6"), 2);
  access->UpdateIdentityNo(Cat::Cat, 4, 7);
  EXPECT_EQ(Count("select count(*) from Tbl_User_Item where state03 = 7"), 2);

  // Two tasks of order group 3, told apart by state01.
  access->InsertDataItem(Cat::Order, 3, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, "r");
  access->InsertDataItem(Cat::Order, 3, 0, 1, 0, 2, 0, 0, 0, 0, 0, 0, 0, "r");
  Tbl_User_Item task(7, 3, 4, 1, 11, 0, 0, 0, 12, 13, 14, 15, 16, "r");
  // UpdateOrderData also matches state01, which is 1 in the task, so only the second row changes.
  // UpdateDataItemOrder below matches without it and writes both rows.
  access->UpdateOrderData(&task);
  auto tasks = *access->GetDataItemList(Cat::Order, 3);
  EXPECT_EQ(tasks[0].state06, 0);
  EXPECT_EQ(tasks[1].state06, 12);
  EXPECT_EQ(tasks[1].use_flag, 4);
  access->UpdateDataItemOrder(&task);
  EXPECT_EQ(Count("select count(*) from Tbl_User_Item where category_id = 7 and state06 = 12"), 2);
  // A null task is accepted by both calls; nothing is checked except that they return.
  access->UpdateOrderData(nullptr);
  access->UpdateDataItemOrder(nullptr);

  access->InsertDataItem(Cat::Restaurant, 2, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, "guest");
  // The numbers after the item are the use flag and then state01 to state10. The 1 in the state03
  // position matches the identity the dish was inserted with.
  access->UpdateRestaurantItem(2, 5, 13, 0, 1, 4, 6, 0, 30, 1, 0, 9, "other");
  Tbl_User_Item dish = Row(Cat::Restaurant, 2, 1);
  EXPECT_EQ(dish.use_flag, 5);
  EXPECT_EQ(dish.state01, 13);
  EXPECT_EQ(dish.state07, 30);
  EXPECT_EQ(dish.state10, 9);
  EXPECT_EQ(dish.name, "guest");  // the name is not written

  access->DeleteUserItem();
  EXPECT_EQ(Count("select count(*) from Tbl_User_Item"), 0);
}

TEST_F(ORMAccessTest, InteriorAccessoriesAndWalls) {
  access->InsertDataItem(Cat::Obstacle, 30, 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, Use::Cage1);
  access->InsertDataItem(Cat::Obstacle, 31, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, Use::Cage1);
  // Categories 16 and 18 are given as plain numbers through a cast. Only one of the two rows may
  // appear in the accessory list.
  access->InsertDataItem(static_cast<Cat>(16), 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, Use::Get);
  access->InsertDataItem(static_cast<Cat>(18), 2, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, Use::Get);
  EXPECT_EQ(access->GetInteriorDataList(2)->size(), 1u);
  EXPECT_EQ(access->GetEquipAccesoryList()->size(), 1u);
  // The row moves from 2 to 3 in state01 and gets a new use flag, so the list for 2 becomes empty.
  access->UpdateInteriorData(30, 0, 3, Use::Get);
  EXPECT_TRUE(access->GetInteriorDataList(2)->empty());
  EXPECT_EQ(Row(Cat::Obstacle, 30, 0).state01, 3);
  access->UpdateWallData(31, Use::Sell);
  EXPECT_EQ(Row(Cat::Obstacle, 31, 0).use_flag, -5);
}

// Without a manager, or when the engine fails, reads give their absent results.
void ExpectAbsentResults(ORMAccess& a) {
  // Absence takes several forms, depending on the return type: a fresh record with zeros, an empty
  // list, an empty optional, false, or -1 where a number is returned.
  EXPECT_EQ(a.GetStage(0, 1).Stage_Id, 0);
  EXPECT_TRUE(a.GetStageList(0).empty());
  EXPECT_EQ(a.GetNewestStage(0).Stage_Id, 0);
  EXPECT_FALSE(a.UpdateStageCreate(1, 1));
  EXPECT_FALSE(a.LoadStageCreate(1));
  EXPECT_TRUE(a.GetDataInt().empty());
  EXPECT_EQ(a.GetDataInt(1).Id, 0);
  EXPECT_TRUE(a.GetDataStr().empty());
  EXPECT_FALSE(a.GetDataStr(1).Data);
  EXPECT_TRUE(a.GetDataScore().empty());
  EXPECT_FALSE(a.GetDataItemOne(Cat::Cat, 1, 0));
  EXPECT_FALSE(a.GetDataItemOne(Cat::Cat, 1));
  EXPECT_FALSE(a.GetDataItemList(Cat::Cat, 1));  // nothing, not an empty list
  EXPECT_TRUE(a.GetDataItemList(Cat::Cat).empty());
  EXPECT_TRUE(a.GetDataItemList(Cat::Cat, Use::Get).empty());
  EXPECT_FALSE(a.GetDataItemOne(Cat::Cat, Use::Get));
  EXPECT_EQ(a.GetDataItemOneId(Cat::Cat, Use::Get), -1);
  EXPECT_EQ(a.GetDataItemRandomOneId(Cat::Cat, Use::Get), -1);
  EXPECT_FALSE(a.GetEquipAccesoryList());
  EXPECT_FALSE(a.GetInteriorDataList(1));
  // A successful insert would return the item number 4, so -1 cannot be confused with it.
  EXPECT_EQ(a.InsertDataItem(Cat::Cat, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, Use::Get), -1);
  EXPECT_EQ(a.InsertDataItem(Cat::Cat, 4, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "n"), -1);
  EXPECT_EQ(a.AddDataState(Cat::Cat, 4, 0, 1, 1), -1);
}

TEST_F(ORMAccessTest, NoManagerGivesAbsentResultsAndWritesNothing) {
  access->dbManager = nullptr;
  ExpectAbsentResults(*access);
  // These writes return nothing that is checked here, so their lack of effect is shown by counting
  // the rows afterwards.
  access->UpdateStage(0, 1, 1);
  access->UpdateOrInsertDataItem(Cat::Cat, 1, 0, Use::Get);
  access->InsertItemList({Tbl_User_Item()});
  access->dbManager = &db;
  EXPECT_EQ(Count("select count(*) from Tbl_Stage"), 0);
  EXPECT_EQ(Count("select count(*) from Tbl_User_Item"), 0);
}

TEST_F(ORMAccessTest, EngineErrorsAreLoggedAndGiveAbsentResults) {
  // The manager stays set, but each statement now fails for want of its table. The same helper is
  // used as for a missing manager, so both cases must give equal results.
  db.ExecuteScript(
      "DROP TABLE Tbl_Stage; DROP TABLE Tbl_Data_Int; DROP TABLE Tbl_Data_Str; "
      "DROP TABLE Tbl_Score; DROP TABLE Tbl_User_Item;");
  ExpectAbsentResults(*access);
  access->UpdateStage(0, 1, 1);
  EXPECT_TRUE(Logged("no such table"));
}

TEST_F(ORMAccessTest, ConvertToCategoryType) {
  // Grant categories 42 to 45 map to the four building kinds. 41 and 46 lie just outside that
  // range and, like -1, give Max.
  const std::pair<int, Cat> cases[] = {{42, Cat::Kitchen},    {43, Cat::Table}, {44, Cat::Obstacle},
                                       {45, Cat::Decoration}, {41, Cat::Max},   {46, Cat::Max},
                                       {-1, Cat::Max}};
  for (auto [grant, owned] : cases) EXPECT_EQ(ORMAccess::ConvertToCategoryType(grant), owned);
}

TEST_F(ORMAccessTest, FirstAccessObjectLivesOnAndLaterCopiesGo) {
  EXPECT_TRUE(ORMAccess::objCreated());
  auto* second = engine::GameObject::Create("DBManager2");
  // The later copy takes its whole game object with it, not just the component. The lookup comes
  // after a step, when the removal has been carried out.
  second->AddComponent<ORMAccess>();
  Step();
  EXPECT_EQ(engine::GameObject::Find("DBManager2"), nullptr);
  EXPECT_NE(engine::GameObject::Find("DBManager"), nullptr);
}

}  // namespace
