/*
 * Drives the clocks that a SaveData owner keeps and checks both the lists in memory and the rows
 * they leave in the database. Most tests put entries straight into the owner's lists, advance them
 * with an Update call or with whole frames, save, and read the rows back through ItemRow or Row.
 * Remaining times are floats in memory but whole seconds in the rows, so many expected numbers are
 * cut-off values such as 44 for 44.7. Tests that check a written row insert that row first, with
 * the same item and identity numbers as the entry. Some tests add a database trigger that refuses
 * one update, to show that a failed save is undone as a whole.
 */
#include <cmath>

#include "engine/core/scenes.h"
#include "state/save_data_fixture.h"

namespace {

using Category = ORMAccess::CategoryType;
using Order = SaveData::RestaurantOrder;
using Course = SaveData::RestaurantItem;

// The fixed 7, 8, 99 and "Mika" come back as the order's cheese, expand, userId and name, so
// changing them here breaks the tests that expect those values.
Course MakeCourse(int groupId, int indexId, int foodId, int maxTime, int restTime, int table = 13) {
  return Course(groupId, 0, table, 0, indexId, 5, foodId, maxTime, restTime, 7, 8, 99, "Mika");
}

// With no match this returns a default-built row instead of failing, so a missing row shows up as
// a wrong field value in the caller's expectation.
Tbl_User_Item Row(const std::string& sql, const platform::sql::Params& p,
                  platform::sql::Database& db) {
  return db.QueryFirst<Tbl_User_Item>(sql, p).value_or(Tbl_User_Item{});
}

class SaveDataTimersTest : public SaveDataTest {
 protected:
  // The scenes get empty builders because the tests need just their names. The owner is marked to
  // outlive scene loads, since EnterScene replaces the active scene while the test still holds the
  // pointer.
  void SetUp() override {
    SaveDataTest::SetUp();
    engine::Scenes::Register("Cage", [] {});
    engine::Scenes::Register("Title", [] {});
    owner = MakeOwner();
    engine::DontDestroyOnLoad(owner->gameObject());
  }
  // The load is followed by one frame, and the name is checked after it. A failed ASSERT here
  // marks the test as failed but returns from this helper alone, so the calling test carries on.
  void EnterScene(const std::string& name) {
    engine::Scenes::LoadScene(name);
    Step();
    ASSERT_EQ(engine::Scenes::GetActiveSceneName(), name);
  }
  // The identity is matched against state03 for sales and buildings, so a sale that has moved to
  // its next generation must be looked up with the new number.
  Tbl_User_Item ItemRow(Category c, int itemId, int identity) {
    return access->GetDataItemOne(c, itemId, identity).value_or(Tbl_User_Item{});
  }
  SaveData* owner = nullptr;
};

TEST_F(SaveDataTimersTest, KitchenSoundPlaysOnceAndOnlyInTheHouse) {
  struct Case {
    const char* scene;
    int createNo;
    size_t sounds;
  };
  // The first case differs from each of the others in one value: the second changes the scene, the
  // third has no food. A sound therefore needs both the house scene and a createNo above 0.
  for (const Case& c : {Case{"Cage", 5, 1}, Case{"Title", 5, 0}, Case{"Cage", 0, 0}}) {
    SCOPED_TRACE(std::string(c.scene) + " food " + std::to_string(c.createNo));
    EnterScene(c.scene);
    // The recorded sounds outlive a case, so they are emptied after the scene change and before
    // the timer runs.
    shell.sounds.clear();
    owner->buildingItemList = {
        std::make_shared<SaveData::BuildingItem>(Category::Kitchen, 1, 0, 0.4f, c.createNo, 3, 1)};
    // 0.4 seconds less 0.5 would be -0.1; the kitchen timer stops at 0 instead.
    owner->UpdateBuildingItem(0.5f);
    EXPECT_FLOAT_EQ(owner->buildingItemList[0]->restTime, 0);
    owner->UpdateBuildingItem(0.5f);  // already at 0: no second sound
    EXPECT_EQ(shell.sounds.size(), c.sounds);
    if (c.sounds) {
      EXPECT_EQ(shell.sounds[0], RecordShell::BuildingComplete);
    }
  }
}

TEST_F(SaveDataTimersTest, MissingAppShellIsASetUpErrorAndPlaysNothing) {
  // Without the manager the shell can't be reached: the timer update logs the error, and an order
  // without a visitor falls back to the English name.
  owner->mainManager = nullptr;
  EnterScene("Cage");
  owner->buildingItemList = {
      std::make_shared<SaveData::BuildingItem>(Category::Kitchen, 1, 0, 0.1f, 5, 3, 1)};
  owner->UpdateBuildingItem(1);
  EXPECT_TRUE(Logged("no mainManager"));
  EXPECT_EQ(Order().GetName(), "No Name");
}

TEST_F(SaveDataTimersTest, KitchenTimerTakesItsLengthFromTheRecipe) {
  Mst_Recipe recipe;
  recipe.item_id = 5;
  recipe.time = 120;
  owner->mstRecipeList = {recipe};
  // The length is the recipe's 120, not the 30 seconds left that are passed in. Food 6 has no
  // recipe and a table doesn't use one, so both get 0.
  EXPECT_FLOAT_EQ(SaveData::BuildingItem(Category::Kitchen, 1, 0, 30, 5, 0, 0).maxTime, 120);
  EXPECT_FLOAT_EQ(SaveData::BuildingItem(Category::Kitchen, 1, 0, 30, 6, 0, 0).maxTime, 0);
  EXPECT_FLOAT_EQ(SaveData::BuildingItem(Category::Table, 1, 0, 30, 5, 0, 0).maxTime, 0);
}

TEST_F(SaveDataTimersTest, AngerPausesEating) {
  auto order = std::make_shared<Order>(std::vector<Course>{MakeCourse(1, 0, 3, 10, 10)});
  order->angryTime = 3;
  owner->restaurantOrderList = {order, std::make_shared<Order>()};  // the second is not running
  // Anger goes 3, 2, 1, 0 over these frames. Even the frame that uses up its last second takes
  // nothing from restTime, which starts to fall with the next update: 10 - 4 = 6.
  for (int i = 0; i < 3; ++i) owner->UpdateRestaurantOrder(1);
  EXPECT_FLOAT_EQ(order->angryTime, 0);
  EXPECT_FLOAT_EQ(order->restTime, 10);
  owner->UpdateRestaurantOrder(4);
  EXPECT_FLOAT_EQ(order->restTime, 6);
  // A step far longer than the time left ends at 0 and not below.
  owner->UpdateRestaurantOrder(100);
  EXPECT_FLOAT_EQ(order->restTime, 0);
}

TEST_F(SaveDataTimersTest, CoursesSortByIndexAndTheLastCourseNamesTheOrder) {
  // The courses are given in index order 2, 0, 1, each with its own table, so that sorting and the
  // choice of the table can be told apart.
  Order order({MakeCourse(4, 2, 30, 30, 0, 13), MakeCourse(4, 0, 10, 10, 10, 14),
               MakeCourse(4, 1, 20, 20, 5, 15)});
  ASSERT_EQ(order.restaurantItemList.size(), 3u);
  EXPECT_EQ(order.restaurantItemList[0].foodId, 10);
  EXPECT_EQ(order.restaurantItemList[2].foodId, 30);
  // Both times are sums over the courses: 30 + 10 + 20 = 60 for the total and 0 + 10 + 5 = 15 for
  // the rest.
  EXPECT_FLOAT_EQ(order.totalTime, 60);
  EXPECT_FLOAT_EQ(order.restTime, 15);
  EXPECT_EQ(order.buildingId, 15);  // the last course in list order before sorting
  EXPECT_EQ(order.groupId, 4);
  EXPECT_EQ(order.cheese, 7);
  EXPECT_EQ(order.expand, 8);
  EXPECT_EQ(order.userId, 99);
}

TEST_F(SaveDataTimersTest, FoodInfoFindsTheCourseBeingEaten) {
  // The courses take 10, 20 and 30 seconds, 60 together. Their own rest times are 0 because the
  // loop sets the order's restTime by hand.
  Order order(
      {MakeCourse(1, 0, 10, 10, 0), MakeCourse(1, 1, 20, 20, 0), MakeCourse(1, 2, 30, 30, 0)});
  struct Case {
    float restTime;
    int foodId;
    float rate;
  };
  // The rate is the share of the current course still left. At 45 of 60, 15 seconds have passed:
  // the first course took 10, and 5 are gone from the second, so 15 / 20 = 0.75. At 15, 45 have
  // passed, 15 of them in the third course, giving 15 / 30 = 0.5.
  for (const Case& c :
       {Case{60, 10, 1.0f}, Case{45, 20, 0.75f}, Case{15, 30, 0.5f}, Case{61, -1, -1.0f}}) {
    SCOPED_TRACE(c.restTime);
    order.restTime = c.restTime;
    // The outputs start at -1 because GetFoodInfo leaves them alone when no course fits, as with
    // 61 seconds left of 60.
    int foodId = -1;
    float rate = -1;
    order.GetFoodInfo(foodId, rate);
    EXPECT_EQ(foodId, c.foodId);
    EXPECT_FLOAT_EQ(rate, c.rate);
  }
}

TEST_F(SaveDataTimersTest, VisitorName) {
  Order named({MakeCourse(1, 0, 10, 10, 0)});
  EXPECT_EQ(named.GetName(), "Mika");
  Order anonymous;
  EXPECT_EQ(anonymous.GetName(), "No Name");
  // The language is looked up at each call, so the same order changes its placeholder name. An
  // empty visitor name counts the same as none.
  shell.japanese = true;
  EXPECT_EQ(anonymous.GetName(), "ななし");
  anonymous.visitorName = "";
  EXPECT_EQ(anonymous.GetName(), "ななし");
}

TEST_F(SaveDataTimersTest, OrderSavedAt44Point7ReloadsAs44) {
  // Three courses of group 8 share item_id and differ in state03, their index. Each has 20 seconds
  // left, which gives the loaded order 60.
  for (int i = 0; i < 3; ++i)
    access->InsertDataItem(Category::Restaurant, 8, 0, 13, 0, i, 5, 10 + i, 20, 20, 1, 2, 3, "Ko");
  access->InsertDataItem(Category::Restaurant, 9, 0, 14, 0, 0, 5, 11, 20, 20, 1, 2, 3, "Mo");
  access->InsertDataItem(Category::Restaurant, 10, 1, 14, 0, 0, 5, 11, 20, 20, 1, 2, 3, "done");
  owner->LoadRestaurantOrder();
  ASSERT_EQ(owner->restaurantOrderList.size(), 2u);  // the finished course is not loaded
  EXPECT_EQ(owner->restaurantOrderList[0]->groupId, 8);
  EXPECT_EQ(owner->restaurantOrderList[0]->restaurantItemList.size(), 3u);
  EXPECT_FLOAT_EQ(owner->restaurantOrderList[0]->restTime, 60);

  // The time left is saved for the order as a whole: 44.7 is cut to 44 and stored with course 0,
  // even though that course lasts 20 seconds, and the other courses get 0. As loading adds up the
  // courses, 44 + 0 + 0 comes back as 44.
  owner->restaurantOrderList[0]->restTime = 44.7f;
  ASSERT_TRUE(owner->SaveRestaurantOrderTransaction());
  // ItemRow can't pick out a single course here, so this reads the row by its index in state03.
  auto state07 = [&](int index) {
    return Row(" SELECT * FROM Tbl_User_Item WHERE category_id = 9 and item_id = 8 and state03 = ?",
               {index}, db)
        .state07;
  };
  EXPECT_EQ(state07(0), 44);
  EXPECT_EQ(state07(1), 0);
  EXPECT_EQ(state07(2), 0);

  owner->restaurantOrderList[0]->restTime = 1;  // written over by the reload's write-back
  // A plain reload first writes the open orders and then reads the rows. The 1 set in memory
  // therefore survives, although the row held 44.
  owner->LoadRestaurantOrder();
  EXPECT_FLOAT_EQ(owner->restaurantOrderList[0]->restTime, 1);
  owner->restaurantOrderList[0]->restTime = 30;
  owner->SaveRestaurantOrderTransaction();
  // With the list emptied, the next load has nothing to write back, so the 30 can come from the
  // saved rows alone.
  owner->restaurantOrderList.clear();
  owner->LoadRestaurantOrder();
  EXPECT_FLOAT_EQ(owner->restaurantOrderList[0]->restTime, 30);
}

TEST_F(SaveDataTimersTest, RestoredOrdersAreNotOverwrittenByTheOldOnes) {
  access->InsertDataItem(Category::Restaurant, 8, 0, 13, 0, 0, 5, 10, 20, 20, 1, 2, 3, "Ko");
  owner->LoadRestaurantOrder();
  owner->restaurantOrderList[0]->restTime = 3;
  // The server restore rewrites the row, then reloads the orders.
  access->UpdateRestaurantItem(8, 0, 13, 0, 0, 5, 10, 20, 17, 1, 2, 3, "Ko");
  // Drop leaves out the write-back. With it, the 3 seconds of the open order would replace the
  // restored 17 before the rows are read.
  owner->LoadRestaurantOrder(SaveData::OpenOrders::Drop);
  EXPECT_FLOAT_EQ(owner->restaurantOrderList[0]->restTime, 17);
}

TEST_F(SaveDataTimersTest, RemoveOrderWritesItFirst) {
  // The 13 and 2 are the table and the place at it; GetRestaurantOrder has to match both, so (13,
  // 3) finds nothing.
  access->InsertDataItem(Category::Restaurant, 8, 0, 13, 2, 0, 5, 10, 20, 20, 1, 2, 3, "Ko");
  owner->LoadRestaurantOrder();
  owner->AddRestaurantOrder(
      std::make_shared<Order>(std::vector<Course>{MakeCourse(8, 0, 1, 1, 1)}));
  ASSERT_EQ(owner->restaurantOrderList.size(), 1u);  // same group: not added
  EXPECT_EQ(owner->GetRestaurantOrder(13, 2), owner->restaurantOrderList[0]);
  EXPECT_EQ(owner->GetRestaurantOrder(13, 3), nullptr);
  // The row held 20 until now, so a 6 after the removal shows that the time was written, cut from
  // 6.9, before the entry left the list.
  owner->restaurantOrderList[0]->restTime = 6.9f;
  owner->RemoveRestaurantOrder(8);
  EXPECT_TRUE(owner->restaurantOrderList.empty());
  EXPECT_EQ(ItemRow(Category::Restaurant, 8, 0).state07, 6);
}

TEST_F(SaveDataTimersTest, SaleTimerGenerations) {
  struct Case {
    int generation;
    float restTime;
    bool buy;
    bool over;
    int state01;
    int state03;
  };
  // In each row the last three values are the expected outcome: whether the sale is over, then
  // state01 (-1 or the whole seconds) and state03 (the generation) of its row.
  const Case cases[] = {
      {0, 0, false, true, -1, 0},     // ran out: generation kept
      {2, 0, false, true, -1, 3},     // ran out: next generation
      {0, 0.6f, false, true, -1, 0},  // under one whole second counts as over
      {2, 5.5f, false, false, 5, 2},  // still running: whole seconds kept
      {2, 5.5f, true, true, -1, 3},   // bought
      {0, 5.5f, true, true, 5, 0},    // bought in generation 0: the time stays
  };
  // Each case gets an id of its own, since the rows of earlier cases stay in the table.
  int id = 100;
  for (const Case& c : cases) {
    SCOPED_TRACE(id);
    access->InsertDataItem(Category::Sale, id, 0, 0, 0, c.generation, 0, 0, 0, 0, 0, 0, 0, "");
    SaveData::SaleRestTime sale(id, c.generation, c.restTime);
    EXPECT_EQ(sale.SaveSaleRestTime(c.buy), c.over);
    // The lookup leaves out the generation because the save may just have changed it.
    const Tbl_User_Item row =
        Row(" SELECT * FROM Tbl_User_Item WHERE category_id = 8 and item_id = ?", {id}, db);
    EXPECT_EQ(row.state01, c.state01);
    EXPECT_EQ(row.state03, c.state03);
    // The entry must follow its row to the new generation, or a later save would look for a row
    // that no longer has the old number.
    EXPECT_EQ(sale.identityNo, c.state03);
    ++id;
  }
}

TEST_F(SaveDataTimersTest, SaleTimersLeaveTheListWhenOver) {
  access->InsertDataItem(Category::Sale, 1, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, "");
  access->InsertDataItem(Category::Sale, 2, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, "");
  // Sale 1 falls to -0.5 and is over: its row moves from generation 1 to 2 with state01 at -1, and
  // the entry goes. Sale 2 has 99 seconds left and stays.
  owner->saleRestTimeList = {{1, 1, 0.5f}, {2, 1, 100}};
  owner->UpdateSaleRestTime(1);
  ASSERT_EQ(owner->saleRestTimeList.size(), 1u);
  EXPECT_EQ(owner->saleRestTimeList[0].id, 2);
  EXPECT_EQ(ItemRow(Category::Sale, 1, 2).state01, -1);

  // Saving also ends sales, as 0.6 is under one whole second. Sale 3 has time left and stays in
  // the list.
  owner->saleRestTimeList = {{2, 1, 0.6f}, {3, 1, 50}};
  owner->SaveSaleRestTimeAll();
  ASSERT_EQ(owner->saleRestTimeList.size(), 1u);
  EXPECT_EQ(owner->saleRestTimeList[0].id, 3);
}

TEST_F(SaveDataTimersTest, RequestSlotsAreWrittenOnlyAtTheirOwnPosition) {
  for (int i = 0; i < 3; ++i)
    access->InsertDataItem(Category::RequestItem, i, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "");
  // Slots 42 and 43 both carry index 2, but just 43 stands at position 2. A slot is written when
  // its index equals its place in the list, so 42 reaches neither row 1 nor row 2.
  owner->requestItemDataList = {RequestItem::Data(41, 0, 30.9f), RequestItem::Data(42, 2, 20),
                                RequestItem::Data(43, 2, 10)};
  owner->UpdateRequestItemData(0.5f);
  EXPECT_TRUE(owner->requestItemDataList[0].change);
  EXPECT_FLOAT_EQ(owner->requestItemDataList[0].time, 30.4f);
  owner->SaveRequestItemData();
  EXPECT_EQ(ItemRow(Category::RequestItem, 0, 0).state06, 41);
  EXPECT_EQ(ItemRow(Category::RequestItem, 0, 0).state07, 30);
  EXPECT_EQ(ItemRow(Category::RequestItem, 1, 0).state06, 0);  // slot 2 sits at position 1
  EXPECT_EQ(ItemRow(Category::RequestItem, 2, 0).state06, 43);

  owner->requestItemDataList = {RequestItem::Data(41, 0, 0.2f)};
  owner->UpdateRequestItemData(1);
  EXPECT_FLOAT_EQ(owner->requestItemDataList[0].time, 0);
  // A slot with no time left isn't marked as changed by the update, so an idle slot causes no
  // write.
  RequestItem::Data idle(1, 0, 0);
  owner->requestItemDataList = {idle};
  owner->UpdateRequestItemData(1);
  EXPECT_FALSE(owner->requestItemDataList[0].change);
}

TEST_F(SaveDataTimersTest, BuildingTimerRows) {
  access->InsertDataItem(Category::Kitchen, 1, 0, 0, 0, 2, 0, 0, 0, 0, 0, 0, 0, "");
  access->InsertDataItem(Category::Decoration, 35, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "");
  access->InsertDataItem(Category::Obstacle, 21, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "");
  // The last three numbers are createNo, animalId and animalIdentityNo; they land in state09,
  // state10 and state06. The obstacle's row must stay as it is, and the null entry must be
  // skipped.
  owner->buildingItemList = {
      std::make_shared<SaveData::BuildingItem>(Category::Kitchen, 1, 2, 12.8f, 5, 6, 7),
      std::make_shared<SaveData::BuildingItem>(Category::Decoration, 35, 0, 3.5f, 0, 6, 7),
      std::make_shared<SaveData::BuildingItem>(Category::Obstacle, 21, 0, 3.5f, 0, 6, 7), nullptr};
  owner->SaveBuildingItem();
  const Tbl_User_Item kitchen = ItemRow(Category::Kitchen, 1, 2);
  EXPECT_EQ(kitchen.state06, 7);
  EXPECT_EQ(kitchen.state07, 12);
  EXPECT_EQ(kitchen.state09, 5);
  EXPECT_EQ(kitchen.state10, 6);
  const Tbl_User_Item deco = ItemRow(Category::Decoration, 35, 0);
  EXPECT_EQ(deco.state06, 7);
  EXPECT_EQ(deco.state07, 3);
  EXPECT_EQ(deco.state09, 0);
  EXPECT_EQ(ItemRow(Category::Obstacle, 21, 0).state07, 0);
}

TEST_F(SaveDataTimersTest, AFailedClockSaveLeavesRowsAndListsAsTheyWere) {
  access->InsertDataItem(Category::Kitchen, 1, 0, 0, 0, 0, 0, 0, 0, 50, 0, 0, 0, "");
  access->InsertDataItem(Category::Sale, 4, 0, 0, 0, 1, 0, 0, 0, 0, 0, 0, 0, "");
  // The trigger refuses updates to request slots, category 10, but not inserts, so the slot row
  // can still be added below. The kitchen and sale updates are allowed by themselves and can be
  // undone only through the shared transaction.
  ASSERT_TRUE(
      db.Execute("CREATE TRIGGER refuse BEFORE UPDATE ON Tbl_User_Item WHEN "
                 "NEW.category_id = 10 BEGIN SELECT RAISE(ABORT, 'refused'); END"));
  access->InsertDataItem(Category::RequestItem, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "");
  owner->buildingItemList = {
      std::make_shared<SaveData::BuildingItem>(Category::Kitchen, 1, 0, 9, 5, 6, 7)};
  owner->saleRestTimeList = {{4, 1, 0.2f}};
  // Change(1) takes the slot from 5 to 4 seconds, the value its row must hold after the save that
  // succeeds.
  owner->requestItemDataList = {RequestItem::Data(41, 0, 5).Change(1)};
  owner->SaveOtherData();
  EXPECT_EQ(ItemRow(Category::Kitchen, 1, 0).state07, 50);
  EXPECT_EQ(ItemRow(Category::Sale, 4, 1).state01, 0);
  // At 0.2 seconds the sale counts as over and would leave the list during the save. The entry has
  // to return with generation 1, because the rolled-back row has that number too.
  ASSERT_EQ(owner->saleRestTimeList.size(), 1u);  // back with its row
  EXPECT_EQ(owner->saleRestTimeList[0].identityNo, 1);
  EXPECT_TRUE(Logged("running timers not saved"));

  ASSERT_TRUE(db.Execute("DROP TRIGGER refuse"));
  // The same lists are saved again without being refilled, which works only because the failed
  // attempt kept them.
  owner->SaveOtherData();
  EXPECT_EQ(ItemRow(Category::Kitchen, 1, 0).state07, 9);
  EXPECT_EQ(ItemRow(Category::Sale, 4, 2).state01, -1);
  EXPECT_TRUE(owner->saleRestTimeList.empty());
  EXPECT_EQ(ItemRow(Category::RequestItem, 0, 0).state07, 4);
}

TEST_F(SaveDataTimersTest, AFailedOrderSaveLeavesEveryCourse) {
  access->InsertDataItem(Category::Restaurant, 8, 0, 13, 0, 0, 5, 10, 20, 20, 1, 2, 3, "Ko");
  access->InsertDataItem(Category::Restaurant, 8, 0, 13, 0, 1, 5, 10, 20, 20, 1, 2, 3, "Ko");
  owner->LoadRestaurantOrder();
  owner->restaurantOrderList[0]->restTime = 5;
  // The trigger hits the course with index 1, after which the row of course 0 must still show 20
  // and not the order's 5.
  ASSERT_TRUE(
      db.Execute("CREATE TRIGGER refuse BEFORE UPDATE ON Tbl_User_Item WHEN "
                 "NEW.state03 = 1 BEGIN SELECT RAISE(ABORT, 'refused'); END"));
  EXPECT_FALSE(owner->SaveRestaurantOrderTransaction());
  EXPECT_EQ(ItemRow(Category::Restaurant, 8, 0).state07, 20);  // the first course rolled back
}

TEST_F(SaveDataTimersTest, StrokeCoolDownsRunOnlyForPetsInTheHouse) {
  owner->cageNo = 1;
  owner->tbl_user_catList = {Tbl_User_Item(1, 7, 1, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, ""),
                             Tbl_User_Item(1, 8, 2, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, "")};
  // Each entry starts with pet number, identity and time left. Only 7/3 matches a pet whose use
  // flag equals cageNo 1: pet 8 lives in house 2, and no pet 7 has identity 4.
  owner->strokeCoolTimeCatList = {{7, 3, 0.5f, 0}, {8, 3, 10, 0}, {7, 4, 10, 0}};
  owner->UpdateStrokeCoolTimeCat(1);
  EXPECT_FLOAT_EQ(owner->strokeCoolTimeCatList[0].restTime, -0.5f);  // no clamp
  EXPECT_FLOAT_EQ(owner->strokeCoolTimeCatList[1].restTime, 10);     // another house
  EXPECT_FLOAT_EQ(owner->strokeCoolTimeCatList[2].restTime, 10);     // another pet
  // The entry is already below 0, so a second update doesn't lower it further.
  owner->UpdateStrokeCoolTimeCat(1);
  EXPECT_FLOAT_EQ(owner->strokeCoolTimeCatList[0].restTime, -0.5f);
}

TEST_F(SaveDataTimersTest, FortuneBecomesReadyOnce) {
  struct Case {
    float coolTime;
    bool ready;
  };
  // Readiness comes from the step in which the time runs out: 0.01 is less than one frame of 1/60.
  // A cool time that is already 0 doesn't raise the flag again.
  for (const Case& c : {Case{0.01f, true}, Case{0, false}, Case{5, false}}) {
    SCOPED_TRACE(c.coolTime);
    owner->data.fortuneTellingCoolTime = c.coolTime;
    owner->data.set_FortuneTellingFlag(false);
    owner->data.fortuneTellingTime = 1;
    owner->UpdateFortuneTelling(1.0f / 60);
    EXPECT_EQ(owner->data.FortuneTellingFlag(), c.ready);
    EXPECT_GE(owner->data.fortuneTellingCoolTime, 0);
    EXPECT_LT(owner->data.fortuneTellingTime, 1);
  }
}

TEST_F(SaveDataTimersTest, EmergencyOrderOfANewPlayerRunsOutAndReArms) {
  ASSERT_FLOAT_EQ(owner->data.emergencyOrderOutTimer, 1);
  owner->data.emergencyOrderAnimalId = 3;
  owner->data.emergencyOrderNeedNum2 = 4;
  // The order is still open after 0.9 seconds and closes at about 1.0, during the next step.
  // Closing clears the animal and the amount and sets the wait for the next order to 1080 seconds.
  StepSeconds(0.9f);
  EXPECT_FLOAT_EQ(owner->data.emergencyOrderInTimer, 0);
  StepSeconds(0.2f);
  EXPECT_FLOAT_EQ(owner->data.emergencyOrderOutTimer, 0);
  EXPECT_EQ(owner->data.emergencyOrderAnimalId, 0);
  EXPECT_EQ(owner->data.emergencyOrderNeedNum2, 0);
  // About 0.1 seconds of the wait have already run by now, which the tolerance of 0.2 allows for.
  EXPECT_NEAR(owner->data.emergencyOrderInTimer, 1080, 0.2);
  StepSeconds(1);
  EXPECT_NEAR(owner->data.emergencyOrderInTimer, 1079, 0.2);
}

TEST_F(SaveDataTimersTest, NurseryCareEachFrame) {
  std::vector<int> askedSteps;
  // Stands in for the care table: it notes each step asked for, answers 300 seconds, and has no
  // entry for step 9.
  record_links::Hooks().babyCareCoolTimeSecond = [&](int babyCount) -> std::optional<int> {
    askedSteps.push_back(babyCount);
    if (babyCount == 9) return std::nullopt;
    return 300;
  };
  owner->data.babyCount = 2;
  owner->data.babySeedNum = 2;
  owner->data.babyCoolTime = 0.01f;
  owner->data.babyEatTime = 0.5f;
  // 0.01 seconds less 0.02 ends the period: one seed is used up, the finish flag goes up, and a
  // new period of 300 starts because a seed is left. The eating time runs separately, 0.5 - 0.02 =
  // 0.48.
  owner->UpdateBabyCare(0.02f);
  EXPECT_EQ(owner->data.babySeedNum, 1);
  EXPECT_TRUE(owner->data.babyCareFinish);
  EXPECT_FLOAT_EQ(owner->data.babyCoolTime, 300);
  EXPECT_FLOAT_EQ(owner->data.babyEatTime, 0.48f);
  EXPECT_EQ(askedSteps, std::vector<int>{2});

  owner->data.babyCoolTime = 0.01f;
  owner->UpdateBabyCare(0.02f);
  EXPECT_EQ(owner->data.babySeedNum, 0);
  EXPECT_FLOAT_EQ(owner->data.babyCoolTime, 0);  // the last seed leaves no period

  owner->data.babyCount = 9;  // a step the care table lacks
  owner->data.babySeedNum = 1;
  owner->data.babyCareFinish = false;
  // Without a period for the step, no seed is used and the finish flag stays down, though no cool
  // time is left.
  owner->UpdateBabyCare(1);
  EXPECT_EQ(owner->data.babySeedNum, 1);
  EXPECT_FALSE(owner->data.babyCareFinish);
}

TEST_F(SaveDataTimersTest, FrameStepRunsTheClocks) {
  owner->data.fortuneTellingTime = 10;
  owner->saleRestTimeList = {{1, 0, 10}};
  // No Update method is called by hand here, so the times fall only if the owner's own frame step
  // runs the clocks. The tolerance covers about one frame.
  StepSeconds(1);
  EXPECT_NEAR(owner->data.fortuneTellingTime, 9, 0.02);
  EXPECT_NEAR(owner->saleRestTimeList[0].restTime, 9, 0.02);
}

TEST(SaveDataTimeText, HoursDoNotWrap) {
  struct Case {
    int seconds;
    const char* text;
  };
  // 3725 is 1 * 3600 + 2 * 60 + 5. Hours have at least two digits and grow past 99 instead of
  // starting again, so 360000 gives 100.
  for (const Case& c : {Case{0, "00:00:00"}, Case{3725, "01:02:05"}, Case{216000, "60:00:00"},
                        Case{359999, "99:59:59"}, Case{360000, "100:00:00"}})
    EXPECT_EQ(SaveData::TimeConvertToString(c.seconds), c.text);
}

}  // namespace
