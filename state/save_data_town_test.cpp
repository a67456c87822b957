/*
 * Runs SaveData's handling of town, pet, sale and request rows against a user database and a
 * private copy of the master database. A test usually makes an owner with MakeOwner, writes rows
 * through access or raw SQL, calls one of the loads, and compares the lists in memory with the
 * rows. Time is passed in as elapsed seconds, so no test waits for a clock. Tests that need
 * building, pet or breeding masters hand mst to MakeOwner; the others leave it out.
 */
#include <filesystem>

#include "state/cage_cats.h"
#include "state/save_data_fixture.h"

#ifndef PELORIN_MASTER_DB_TEST
#error "the state tests need the built master database"
#endif

namespace {

using Cat = ORMAccess::CategoryType;
using Use = ORMAccess::UseFlagType;

class SaveDataTownTest : public SaveDataTest {
 protected:
  // The base set-up comes first because the copy goes into the directory that dataDir() names.
  // Tests work on a copy since some of them delete from Mst_Cat, which would otherwise change the
  // built database for later tests.
  void SetUp() override {
    SaveDataTest::SetUp();
    const std::string copy = dataDir().Path("database.bytes");
    std::filesystem::copy_file(PELORIN_MASTER_DB_TEST, copy);
    ASSERT_TRUE(mstDb.Open(copy));
    mst = engine::GameObject::Create("DBManagerMst")->AddComponent<ORMAccessMst>();
    mst->dbManager = &mstDb;
  }
  // The master database is closed last, so anything the base teardown still runs finds it open.
  void TearDown() override {
    SaveDataTest::TearDown();
    mstDb.Close();
  }
  int64_t Rows(Cat category) {
    return Count("select count(*) from Tbl_User_Item where category_id = " +
                 std::to_string(static_cast<int>(category)));
  }
  // An absent row comes back as a default-constructed Tbl_User_Item. A field that equals its
  // default therefore does not prove that the row exists; use Rows() or a field with another value
  // for that.
  Tbl_User_Item Row(Cat category, int itemNo, int identityNo) {
    return access->GetDataItemOne(category, itemNo, identityNo).value_or(Tbl_User_Item{});
  }
  // The order of the parameters is not the order of the columns: state08 and state01 come last
  // because few rows need them. The identity is stored in state03, while state02 and state05 are
  // fixed at 0.
  void Insert(Cat category, int itemNo, int useFlag, int identity, int state04, int state06,
              int state07, int state09 = 0, int state10 = 0, int state08 = 0, int state01 = 0) {
    access->InsertDataItem(category, itemNo, useFlag, state01, 0, identity, state04, 0, state06,
                           state07, state08, state09, state10, "");
  }

  // mst keeps a pointer to this member, so it has to stay in place for as long as the component is
  // used.
  platform::sql::Database mstDb;
  ORMAccessMst* mst = nullptr;
};

TEST_F(SaveDataTownTest, FreshStartMakesTheDefaultRowsOnceAndKeepsMovedOnes) {
  SaveData* owner = MakeOwner(&shell, access, mst);
  EXPECT_EQ(Rows(Cat::Kitchen), 1);
  EXPECT_EQ(Rows(Cat::Table), 1);
  EXPECT_EQ(Rows(Cat::Obstacle), 280);
  EXPECT_EQ(Rows(Cat::Decoration), 5);
  EXPECT_EQ(Rows(Cat::RequestItem), 4);
  const Tbl_User_Item kitchen = Row(Cat::Kitchen, 1, 0);
  EXPECT_EQ(kitchen.state01, -474);
  EXPECT_EQ(kitchen.state02, -260);
  EXPECT_EQ(kitchen.state08, 1);
  EXPECT_EQ(kitchen.use_flag, 0);
  const Tbl_User_Item table = Row(Cat::Table, 13, 0);
  EXPECT_EQ(table.state01, -632);
  EXPECT_EQ(table.state08, 0);
  // 264 of the layout: kind 24, identity 51, mirrored.
  EXPECT_EQ(Row(Cat::Obstacle, 24, 51).state08, 1);
  EXPECT_EQ(Row(Cat::Obstacle, 24, 51).state01, 1422);
  // The load made one entry per standing building; the decorations come
  // after it, so their entries wait for the next load.
  EXPECT_EQ(owner->buildingItemList.size(), 282u);

  // A moved kitchen and a cleared obstacle stay as they are at the next start.
  access->UpdateDataItem(Cat::Kitchen, 1, 0, Use::Cage1, 10, 20, 0);
  access->UpdateDataItem(Cat::Obstacle, 21, 3, Use::Get);
  // These three calls repeat the start on the same owner, now with rows already present. Unchanged
  // counts show that defaults are added only where a row is lacking.
  owner->LoadCat();
  owner->Load();
  owner->GetDefaultItems();
  EXPECT_EQ(Rows(Cat::Kitchen), 1);
  EXPECT_EQ(Rows(Cat::Obstacle), 280);
  EXPECT_EQ(Rows(Cat::Decoration), 5);
  EXPECT_EQ(Rows(Cat::RequestItem), 4);
  EXPECT_EQ(Row(Cat::Kitchen, 1, 0).state01, 10);
  EXPECT_EQ(Row(Cat::Kitchen, 1, 0).state08, 0);
  EXPECT_EQ(Row(Cat::Obstacle, 21, 3).use_flag, -1);
  // 282 from the first load, less the cleared obstacle, plus the 5 decorations that now have rows:
  // 282 - 1 + 5 = 286.
  EXPECT_EQ(owner->buildingItemList.size(), 286u);  // the cleared one makes no entry
}

// The passes must run in this order. The first has a full pet master and pets switched off; the
// second switches them on but empties Mst_Cat, and that deletion lasts for the rest of the test.
TEST_F(SaveDataTownTest, PetsOffOrNoPetMasterMakesNoDefaultTownRows) {
  for (bool petsOn : {false, true}) {
    SCOPED_TRACE(petsOn);
    shell.pets = petsOn;
    if (petsOn) {
      ASSERT_TRUE(mstDb.Execute("delete from Mst_Cat"));
    }
    SaveData* owner = MakeOwner(&shell, access, mst);
    EXPECT_EQ(Rows(Cat::Kitchen), 0);
    EXPECT_EQ(Rows(Cat::Table), 0);
    EXPECT_EQ(Rows(Cat::Obstacle), 0);
    EXPECT_TRUE(owner->tbl_user_catList.empty());
    engine::DestroyImmediate(owner->gameObject());
    // The flag is static and outlives the destroyed owner, so it is set back by hand before the
    // next pass makes a new one.
    SaveData::initFlag() = true;
  }
}

// Commas part the groups, "&" parts a kind from its identities, and "_" parts the identities. So
// "21&3_7,23&0" gives (21, 3), (21, 7) and (23, 0). In "22&1&5" only the piece after the first "&"
// counts.
TEST_F(SaveDataTownTest, RemovalTextSplitsTheLayout) {
  struct Case {
    const char* text;
    std::vector<std::pair<int, int>> removed;
  };
  const Case cases[] = {
      {"21&3_7,23&0", {{21, 3}, {21, 7}, {23, 0}}},
      {"21&3_3", {{21, 3}, {21, 3}}},
      {"21_3,x&1,22&,&4", {}},  // no "&", kind not a number, nothing after "&", no kind
      {"24&66_x_999,,22&1&5", {{24, 66}, {22, 1}}},  // bad and unknown identities skipped
      {"", {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.text);
    std::vector<const SaveData::ObstacleData*> removed, remaining;
    SaveData::GetObstacleDataList(c.text, removed, remaining);
    // This must stop the test on a mismatch, because the loop below indexes the expected list by
    // the size of the result.
    ASSERT_EQ(removed.size(), c.removed.size());
    for (size_t i = 0; i < removed.size(); ++i) {
      EXPECT_EQ(removed[i]->itemNo, c.removed[i].first);
      EXPECT_EQ(removed[i]->identityNo, c.removed[i].second);
      EXPECT_GE(removed[i], SaveData::ObstacleDataList.data());  // entries of the layout itself
      EXPECT_LT(removed[i], SaveData::ObstacleDataList.data() + 280);
    }
    // A repeated identity is listed twice as removed but leaves the layout once: "21&3_3" gives 2
    // removed and 280 - 1 = 279 remaining.
    std::set<const SaveData::ObstacleData*> distinct(removed.begin(), removed.end());
    EXPECT_EQ(remaining.size(), 280 - distinct.size());
    // Rising addresses within the one layout array mean that the remaining entries keep the
    // layout's order and none appears twice.
    for (size_t i = 1; i < remaining.size(); ++i) EXPECT_LT(remaining[i - 1], remaining[i]);
  }
}

TEST_F(SaveDataTownTest, DefaultRowRepairAndTutorialOrder) {
  SaveData* owner = MakeOwner(&shell, access);
  // Positions are cut toward zero, not rounded or floored: -355.5 becomes -355 and 20.9 becomes
  // 20.
  owner->GetDefaultItem(Cat::Obstacle, 22, 4, {-355.5f, 20.9f}, false);
  EXPECT_EQ(Row(Cat::Obstacle, 22, 4).state01, -355);
  EXPECT_EQ(Row(Cat::Obstacle, 22, 4).state02, 20);
  // With the row already there, GetDefaultItem changes nothing, so the new position is ignored.
  owner->GetDefaultItem(Cat::Obstacle, 22, 4, {100, 100}, true);
  EXPECT_EQ(Row(Cat::Obstacle, 22, 4).state01, -355);

  access->UpdateDataState(Cat::Obstacle, 22, 4, 5, 2);
  access->UpdateDataItem(Cat::Obstacle, 22, 4, Use::Cage1, -355, 20, 1);
  // Unlike GetDefaultItem, this overwrites an existing row's position, mirroring and use flag. It
  // leaves other columns alone, which is why state05 is set to 2 beforehand and checked
  // afterwards.
  owner->UpdateOrInsertDefaultItem(Cat::Obstacle, 22, 4, {39, 40}, false, Use::Get);
  const Tbl_User_Item row = Row(Cat::Obstacle, 22, 4);
  EXPECT_EQ(row.use_flag, -1);
  EXPECT_EQ(row.state01, 39);
  EXPECT_EQ(row.state08, 0);
  EXPECT_EQ(row.state05, 2);
  owner->UpdateOrInsertDefaultItem(Cat::Obstacle, 23, 9, {79, 60}, true, Use::Get);
  EXPECT_EQ(Row(Cat::Obstacle, 23, 9).use_flag, -1);
  EXPECT_EQ(Row(Cat::Obstacle, 23, 9).state08, 1);

  // The second call must find the row of the first and add no other.
  owner->GetTutorialOrder(Cat::Order, 3);
  owner->GetTutorialOrder(Cat::Order, 3);
  EXPECT_EQ(Rows(Cat::Order), 1);
}

TEST_F(SaveDataTownTest, BuildingEntriesFromRowsAndTheirClocks) {
  SaveData* owner = MakeOwner(&shell, access, mst);
  // Both the entries and the rows are emptied, so the 4 entries counted below can come only from
  // the rows inserted here.
  owner->buildingItemList.clear();
  ASSERT_TRUE(db.Execute("delete from Tbl_User_Item"));
  Insert(Cat::Kitchen, 1, -1, 0, 0, 0, 100);      // in the box: no entry
  // The load takes animalIdentityNo from state06 (7), restTime from state07 (30), createNo from
  // state09 (5) and animalId from state10 (9).
  Insert(Cat::Kitchen, 2, 0, 0, 0, 7, 30, 5, 9);  // cooking food 5 for pet 9
  Insert(Cat::Kitchen, 2, 0, 1, 0, 0, 50, 6, 9);
  Insert(Cat::Kitchen, 3, 0, 0, 0, 0, 80);        // idle
  Insert(Cat::Decoration, 40, -6, 0, 0, 0, 200);  // a growing seed
  Insert(Cat::Decoration, 41, -5, 0, 0, 0, 60);   // sold: no entry
  owner->LoadBuildingItem();
  ASSERT_EQ(owner->buildingItemList.size(), 4u);
  auto cooking = owner->GetBuildingItem(Cat::Kitchen, 2, 0);
  ASSERT_TRUE(cooking);
  EXPECT_EQ(cooking->createNo, 5);
  EXPECT_EQ(cooking->animalId, 9);
  EXPECT_EQ(cooking->animalIdentityNo, 7);
  EXPECT_FALSE(owner->GetBuildingItem(Cat::Kitchen, 1, 0));
  // With true only the cooking kitchens count, so the answer is 50, the larger of 30 and 50. With
  // false the idle kitchen's 80 is given. The decoration's 200 enters neither.
  EXPECT_FLOAT_EQ(owner->GetCareBuildingItemRestTime(true), 50);
  EXPECT_FLOAT_EQ(owner->GetCareBuildingItemRestTime(false), 80);
  EXPECT_FLOAT_EQ(owner->GetTableRestCoolTime(), 0);
  EXPECT_TRUE(owner->CheckRunKitchen(9, 7));
  // A pet is matched by id and identity together, so pet 9 with identity 8 is not the one being
  // cooked for.
  EXPECT_FALSE(owner->CheckRunKitchen(9, 8));
  EXPECT_TRUE(owner->CheckCookingFood(6));
  EXPECT_TRUE(owner->CheckExistCare(Cat::Kitchen, 1));  // kitchens 2 and 3 are master kitchens
  // The second argument is a master category, not an item number: kitchen 2 has entries, yet 2
  // finds nothing.
  EXPECT_FALSE(owner->CheckExistCare(Cat::Kitchen, 2));

  owner->AddBuildingItem(Cat::Table, 13, 0, 40, 0, 0, 0);
  // A second add under the same category, item and identity leaves the first entry's 40 in force.
  owner->AddBuildingItem(Cat::Table, 13, 0, 99, 0, 0, 0);
  EXPECT_FLOAT_EQ(owner->GetTableRestCoolTime(), 40);
  // An entry whose item has no master building passes no master-category test.
  owner->AddBuildingItem(Cat::Kitchen, 9999, 0, 0, 0, 0, 0);
  EXPECT_FALSE(owner->CheckUnuseCare(Cat::Kitchen, 0));
  EXPECT_TRUE(owner->CheckExistBuildingItem(Cat::Kitchen, 9999));

  // The elapsed 90 seconds come off every entry and stop at zero: 200 - 90 = 110, while 50 - 90
  // gives 0. With true, as in the call further down, the clock goes to 0 whatever the elapsed
  // time.
  owner->InitBuildingItem(90, false);
  EXPECT_FLOAT_EQ(owner->GetBuildingItem(Cat::Decoration, 40, 0)->restTime, 110);
  EXPECT_FLOAT_EQ(owner->GetBuildingItem(Cat::Kitchen, 2, 1)->restTime, 0);
  owner->InitBuildingItem(0, true);
  EXPECT_FLOAT_EQ(owner->GetBuildingItem(Cat::Decoration, 40, 0)->restTime, 0);

  auto running = std::make_shared<SaveData::RestaurantOrder>();
  running->totalTime = 100;
  running->restTime = 60;
  // totalTime is left at its default here, which marks an order that is not running; its restTime
  // must not be counted down.
  auto idle = std::make_shared<SaveData::RestaurantOrder>();
  idle->restTime = 60;
  owner->restaurantOrderList = {running, idle};
  owner->InitRestaurantOrder(90, false);
  EXPECT_FLOAT_EQ(running->restTime, 0);
  EXPECT_FLOAT_EQ(idle->restTime, 60);
}

TEST_F(SaveDataTownTest, RebuildWritesRunningEntriesFirstUnlessRowsWereRestored) {
  SaveData* owner = MakeOwner(&shell, access, mst);
  owner->buildingItemList.clear();
  ASSERT_TRUE(db.Execute("delete from Tbl_User_Item"));
  Insert(Cat::Kitchen, 2, 0, 0, 0, 1, 300, 5, 9);
  owner->LoadBuildingItem();
  // The entry's clock now differs from its row, 120 against 300, so the checks below can tell
  // which of the two was kept.
  owner->GetBuildingItem(Cat::Kitchen, 2, 0)->restTime = 120;

  // A restore writes the server's row; the rebuild after it keeps that row.
  access->UpdateDataItem(Cat::Kitchen, 2, 0, Use::Cage1, 0, 0, 0, 0, 500, 0, 0);
  // Drop discards the open entries unwritten. With the default argument the old clock would be
  // written over the restored 500.
  owner->LoadBuildingItem(SaveData::OpenEntries::Drop);
  EXPECT_EQ(Row(Cat::Kitchen, 2, 0).state07, 500);
  EXPECT_FLOAT_EQ(owner->GetBuildingItem(Cat::Kitchen, 2, 0)->restTime, 500);

  // The load's rebuild writes the running clock first.
  owner->GetBuildingItem(Cat::Kitchen, 2, 0)->restTime = 120;
  owner->LoadBuildingItem();
  EXPECT_EQ(Row(Cat::Kitchen, 2, 0).state07, 120);

  owner->RemoveBuildingItem(Cat::Kitchen, 2, 0);
  EXPECT_FALSE(owner->GetBuildingItem(Cat::Kitchen, 2, 0));
}

TEST_F(SaveDataTownTest, OwnedPetsSizesAndLove) {
  SaveData* owner = MakeOwner(&shell, access, mst);
  const int kind = owner->mst_catList.at(0).image_id;
  struct Case {
    int useFlag, size;
    bool owned;
    int babies;
  };
  // The size goes into state04. Both 0 and 100 count as full size, and values between them as
  // growing. A growing pet is not owned yet, and is counted as a baby unless it was given away.
  const Case cases[] = {
      {0, 0, true, 0},     // full size from the start
      {0, 40, false, 1},   // a growing baby
      {-5, 50, false, 0},  // a baby given away
      {0, 100, true, 0},   // grown
      {-5, 100, true, 0},  // a grown pet given away still counts as owned
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.size);
    ASSERT_TRUE(db.Execute("delete from Tbl_User_Item where category_id = 1"));
    Insert(Cat::Cat, kind, c.useFlag, 0, c.size, 0, 0);
    owner->LoadUserCat();
    EXPECT_EQ(owner->CheckHaveCat(kind), c.owned);
    EXPECT_EQ(owner->GetBabyCatNum(), c.babies);
  }

  ASSERT_TRUE(db.Execute("delete from Tbl_User_Item where category_id = 1"));
  // Love points are in state06 and count as full at 100, so of 99 and 100 only the second adds to
  // LoveMaxNum. Strokes are in state01: 3 + 4 = 7. The row without a master kind stays out of
  // both; its -2 would make the sum 5.
  Insert(Cat::Cat, kind, 0, 0, 0, 99, 0, 0, 0, 0, 3);
  Insert(Cat::Cat, kind, 0, 1, 0, 100, 0, 0, 0, 0, 4);
  Insert(Cat::Cat, 99999, 0, 0, 0, 100, 0, 0, 0, 0, -2);  // no master kind
  owner->LoadUserCat();
  EXPECT_EQ(CatManager::LoveMaxNum(), 1);
  EXPECT_EQ(CatManager::StrokeNum(), 7);
  EXPECT_EQ(owner->GetCatName(99999), "");

  // A skill use leaves the love points alone and its cool time survives a reload.
  access->UpdateSkillRestTime(Cat::Cat, kind, 1, 600);
  owner->LoadUserCat();
  EXPECT_EQ(CatManager::LoveMaxNum(), 1);
  EXPECT_EQ(owner->tbl_user_catList.at(1).state06, 100);
  EXPECT_EQ(owner->tbl_user_catList.at(1).state09, 600);
  EXPECT_EQ(owner->strokeCoolTimeCatList.size(), 0u);  // built at start only
  owner->LoadStrokeCoolTimeCat();
  ASSERT_EQ(owner->strokeCoolTimeCatList.size(), 3u);
  // Entry 0 here is the pet at index 1 of tbl_user_catList, so indexes cannot be carried from one
  // list to the other.
  EXPECT_FLOAT_EQ(owner->strokeCoolTimeCatList[0].restTime, 600);
}

TEST_F(SaveDataTownTest, SaleRowsAndTheirTimers) {
  SaveData* owner = MakeOwner(&shell, access);
  struct SaleRow {
    int id, state01, state03, state08;
  };
  // Rows 1, 3 and 5 get timers. Row 4 has no running time (-1). A state08 of 1 shuts out row 2,
  // whose state03 is 0, but not row 3, whose state03 is 2.
  for (const SaleRow& r : {SaleRow{1, 500, 0, 0}, SaleRow{2, 500, 0, 1}, SaleRow{3, 500, 2, 1},
                           SaleRow{4, -1, 3, 0}, SaleRow{5, 60, 1, 0}})
    access->InsertDataItem(Cat::Sale, r.id, 0, r.state01, 0, r.state03, 0, 0, 0, 0, r.state08, 0, 0,
                           "");
  owner->LoadSaleRestTime();
  ASSERT_EQ(owner->saleRestTimeList.size(), 3u);
  EXPECT_EQ(owner->saleRestTimeList[0].id, 1);
  EXPECT_EQ(owner->saleRestTimeList[1].id, 3);

  owner->InitSaleRestTime(100);  // the 60 s sale ends and is written
  ASSERT_EQ(owner->saleRestTimeList.size(), 2u);
  EXPECT_FLOAT_EQ(owner->GetSaleRestTime(1)->restTime, 400);
  EXPECT_EQ(owner->GetSaleRestTime(5), nullptr);
  // The sale was inserted with state03 at 1 and is looked up under 2: ending a run moves a
  // repeating sale to the next number, with -1 as the time not yet started.
  EXPECT_EQ(Row(Cat::Sale, 5, 2).state01, -1);  // a repeating sale starts its next run

  // An id that already has a timer is refused and keeps its 400 seconds.
  EXPECT_FALSE(owner->CheckAndAddSaleRestTime(1, 0, 5));
  EXPECT_FLOAT_EQ(owner->GetSaleRestTime(1)->restTime, 400);
  EXPECT_TRUE(owner->CheckAndAddSaleRestTime(7, 0, 5));
  owner->RemoveSaleRestTime(7, false);
  EXPECT_EQ(owner->GetSaleRestTime(7), nullptr);
}

TEST_F(SaveDataTownTest, RequestSlots) {
  SaveData* owner = MakeOwner(&shell, access);
  ASSERT_EQ(owner->requestItemDataList.size(), 4u);
  EXPECT_EQ(Rows(Cat::RequestItem), 4);
  owner->SetRequestItemData(2, 15);
  // The overload is chosen by the argument's type: an int sets the master id, a float sets the
  // time. Writing 20 for 20.0f below would set the id instead.
  owner->SetRequestItemData(2, 40.5f);
  owner->SetRequestItemData(1, 20.0f);
  owner->SetRequestItemData(9, 3);  // no such slot
  const RequestItem::Data slot = owner->GetRequestItemData(2);
  EXPECT_EQ(slot.mstId, 15);
  EXPECT_FLOAT_EQ(slot.time, 40.5f);
  EXPECT_TRUE(slot.change);
  // Asking for an unknown slot gives a blank record that carries the requested index, and creates
  // nothing.
  EXPECT_EQ(owner->GetRequestItemData(9).index, 9);
  EXPECT_EQ(owner->GetRequestItemData(9).mstId, 0);
  ASSERT_TRUE(owner->SaveRequestItemDataTransaction());
  EXPECT_EQ(Row(Cat::RequestItem, 2, 0).state06, 15);
  // The column holds whole seconds, so 40.5 is stored as 40, and the reload below starts from
  // that.
  EXPECT_EQ(Row(Cat::RequestItem, 2, 0).state07, 40);

  owner->LoadRequestItemData();  // from the rows now
  EXPECT_EQ(Rows(Cat::RequestItem), 4);
  EXPECT_FALSE(owner->GetRequestItemData(1).change);
  // Slot 1 goes from 20 to 0 and is marked changed. Slot 2 has 40 - 30 = 10 left. Slot 0 was never
  // given a time, so it must stay unmarked.
  owner->InitRequestItemData(30);
  EXPECT_FLOAT_EQ(owner->GetRequestItemData(1).time, 0);
  EXPECT_TRUE(owner->GetRequestItemData(1).change);
  EXPECT_FLOAT_EQ(owner->GetRequestItemData(2).time, 10);
  EXPECT_FALSE(owner->GetRequestItemData(0).change);
}

}  // namespace

namespace {

TEST_F(SaveDataTownTest, BreedingTableInPairs) {
  SaveData* owner = MakeOwner(&shell, access, mst);
  EXPECT_TRUE(owner->mixList.empty());  // nothing loads it at start
  owner->LoadMix();
  ASSERT_EQ(owner->mixList.size(), owner->mstMixList.size());
  ASSERT_FALSE(owner->mixList.empty());
  const Mst_Mix& row = owner->mstMixList[0];
  const SaveData::Mix& mix = owner->mixList[0];
  // The master row's five numbered column pairs become born[0] to born[4]. Checking the first and
  // last pair catches a list that is shifted or reversed.
  ASSERT_EQ(mix.born.size(), 5u);
  EXPECT_EQ(mix.born[0]->probability, row.probability1);
  EXPECT_EQ(mix.born[0]->born_id, row.born_id1);
  EXPECT_EQ(mix.born[4]->probability, row.probability5);
  EXPECT_EQ(mix.born[4]->born_id, row.born_id5);
}

}  // namespace

namespace {

using CatMaxTest = SaveDataTownTest;

// The pet kinds are the rows of the shipped pet master; none before it loads.
TEST_F(CatMaxTest, PetKindsAreTheRowsOfThePetMaster) {
  EXPECT_EQ(CatManager::CatMax(), 0);  // no record yet
  SaveData* owner = MakeOwner(&shell, access, mst);
  owner->LoadCat();
  EXPECT_EQ(CatManager::CatMax(), 60);
  ASSERT_TRUE(mstDb.Execute("delete from Mst_Cat where id > 50"));
  // The second load has to replace the pet master list; appending to it would give 110 instead of
  // 50.
  owner->LoadCat();
  EXPECT_EQ(CatManager::CatMax(), 50);
}

TEST(CatIconNameTest, IsCharaKindOne) {
  EXPECT_EQ(CatManager::GetImageNameNGUI(12), "chara_12_1");
  EXPECT_EQ(CatManager::GetImageNameNGUI(1), "chara_1_1");
}

}  // namespace
