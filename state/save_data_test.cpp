/*
 * Takes the SaveData component through its life: first and later owners, pause, quit, engine reset
 * and a start after time away, with its dialog counters and small nested types beside that. The
 * first MakeOwner loads the record before it returns, so rows a test wants loaded go in through
 * `access` beforehand; results are read back with IntRow, StrRow and Count. The instance pointer
 * and the first-load flag are static, and Engine::Reset returns them to their start values.
 */
#include "state/save_data.h"

#include <filesystem>

#include "framework/global.h"
#include "framework/serialize.h"
#include "platform/json_map.h"
#include "platform/prefs.h"
#include "state/save_data_fixture.h"

#ifndef PELORIN_MASTER_DB_TEST
#error "the state tests need the built master database"
#endif

namespace {

using IntRowId = SaveData::tbl_data_int_index;
using StrRowId = SaveData::tbl_data_str_index;
constexpr int I(IntRowId i) {
  return static_cast<int>(i);
}
constexpr int S(StrRowId i) {
  return static_cast<int>(i);
}

class SaveDataLifecycleTest : public SaveDataTest {};

TEST_F(SaveDataLifecycleTest, FirstOwnerLoadsOnceAndASecondRemovesOnlyItself) {
  access->InsertDataInt2(I(IntRowId::coinNum), 777);
  access->InsertDataStr2(S(StrRowId::deviceId), "device-42");
  int starSteps = 0;
  int coinsSeenByStarStep = 0;
  // The hook reads through instance(), so the instance must be set and the rows decoded before
  // this step runs.
  record_links::Hooks().loadStageStars = [&] {
    ++starSteps;
    coinsSeenByStarStep = SaveData::instance()->data.coinNum;
  };
  ASSERT_TRUE(SaveData::initFlag());

  SaveData* first = MakeOwner();
  EXPECT_EQ(SaveData::instance(), first);
  EXPECT_FALSE(SaveData::initFlag());
  EXPECT_EQ(first->data.coinNum, 777);
  EXPECT_EQ(starSteps, 1);
  EXPECT_EQ(coinsSeenByStarStep, 777);  // the star step works on the loaded record
  EXPECT_EQ(Global::owner.get(), first);
  EXPECT_EQ(Global::deviceId, "device-42");
  EXPECT_TRUE(Logged("deviceId = "));
  EXPECT_FALSE(Logged("device-42"));  // the id is never logged

  // Changed behind the first owner's back, so that a second load would show up as 1 instead of
  // 777.
  access->UpdateDataInt2(I(IntRowId::coinNum), 1);
  SaveData* second = MakeOwner();
  // Taken now because the second component is gone after Step, while its object stays.
  engine::GameObject* secondObject = second->gameObject();
  Step();
  EXPECT_EQ(SaveData::instance(), first);
  EXPECT_EQ(starSteps, 1);
  EXPECT_EQ(first->data.coinNum, 777);
  EXPECT_EQ(secondObject->GetComponent<SaveData>(), nullptr);  // the component only
  EXPECT_EQ(engine::GameObject::Find("SaveData"), first->gameObject());

  // A later owner that replaces a destroyed one loads nothing either.
  engine::DestroyImmediate(first->gameObject());
  // initFlag is still false, so this owner becomes the instance but keeps the new-player values
  // although a coin row exists.
  SaveData* third = MakeOwner();
  EXPECT_EQ(SaveData::instance(), third);
  EXPECT_EQ(third->data.coinNum, SaveData::Data{}.coinNum);
}

TEST_F(SaveDataLifecycleTest, EngineResetPutsTheStaticsBack) {
  MakeOwner();
  SaveData::StageFreePlay() = true;
  ASSERT_FALSE(SaveData::initFlag());
  engine::Engine::Reset();
  EXPECT_TRUE(SaveData::initFlag());
  EXPECT_FALSE(SaveData::StageFreePlay());
  EXPECT_EQ(SaveData::instance(), nullptr);
}

TEST_F(SaveDataLifecycleTest, PauseSavesResumeDoesNotQuitSaves) {
  SaveData* owner = MakeOwner();
  // Making an owner writes nothing; the rows first appear with the pause below.
  ASSERT_EQ(Count("select count(*) from Tbl_Data_Int"), 0);

  owner->data.coinNum = 1234;
  engine::Engine::SetApplicationPause(true);
  EXPECT_EQ(Count("select count(*) from Tbl_Data_Int"), 141);
  EXPECT_EQ(Count("select count(*) from Tbl_Data_Str"), 31);
  EXPECT_EQ(IntRow(I(IntRowId::coinNum)), 1234);

  // 55 stays in memory across the resume, and Quit is what stores it.
  owner->data.coinNum = 55;
  engine::Engine::SetApplicationPause(false);
  EXPECT_EQ(IntRow(I(IntRowId::coinNum)), 1234);

  engine::Engine::Quit();
  EXPECT_EQ(IntRow(I(IntRowId::coinNum)), 55);
  EXPECT_EQ(Count("select count(*) from Tbl_Data_Int"), 141);
  EXPECT_EQ(Count("select count(*) from Tbl_Data_Str"), 31);
}

TEST_F(SaveDataLifecycleTest, SaveWritesTheCollectibleCountsAndTheSaveTime) {
  SaveData* owner = MakeOwner();
  // The counts are joined with underscores into the text field, zeros included.
  owner->collectionNumList = {1, 0, 3};
  owner->data.logoutTime = 5;
  owner->Save(true);
  EXPECT_EQ(StrRow(S(StrRowId::collectionNum)), "1_0_3");
  EXPECT_EQ(StrRow(S(StrRowId::logoutTime)), std::to_string(engine::Clock::NowTicks()));
  // An empty list leaves the text as it was.
  owner->collectionNumList.clear();
  // Set after the clear, so a save that rebuilt the text from the empty list would lose the 9.
  owner->data.collectionNum = "9";
  owner->Save();
  EXPECT_EQ(StrRow(S(StrRowId::collectionNum)), "9");
}

struct Stored {
  int n = 0;
  static constexpr auto Members() {
    return platform::MemberList(platform::Member("n", &Stored::n));
  }
};

TEST_F(SaveDataLifecycleTest, CommitWritesTheKeyValueStoresPendingChanges) {
  SaveData* owner = MakeOwner();
  const Stored value{41};
  ASSERT_TRUE(Serialize::Save("stored", &value));
  ASSERT_TRUE(owner->Commit());
  engine::Engine::Reset();  // the store is read again from its file
  auto back = Serialize::Load<Stored>("stored");
  // The result is an optional inside another, and both have to be filled before n may be read.
  ASSERT_TRUE(back && back->has_value());
  EXPECT_EQ((*back)->n, 41);
}

TEST_F(SaveDataLifecycleTest, InsertAndUpdateTakeAFoundRowOutOfTheWorkingIds) {
  SaveData* owner = MakeOwner();
  access->InsertDataInt2(3, 1);
  // The set tells which ids have a row. 3 is in it, so its row is updated and the id leaves; 7 is
  // not, so a text row is inserted.
  std::set<int> working{3};
  ASSERT_TRUE(owner->InsertAndUpdateInt(working, 3, 30));
  EXPECT_TRUE(working.empty());
  EXPECT_EQ(IntRow(3), 30);
  ASSERT_TRUE(owner->InsertAndUpdateStr(working, 7, "seven"));
  EXPECT_EQ(StrRow(7), "seven");
  EXPECT_EQ(Count("select count(*) from Tbl_Data_Int"), 1);
}

TEST_F(SaveDataLifecycleTest, WithoutTheUserDatabaseNothingLoadsOrSaves) {
  SaveData* owner = MakeOwner(&shell, nullptr);
  owner->data.coinNum = 3;
  owner->Save();
  owner->StageSave(0, 1, 3);
  // The default of 5 becomes 7 in memory even though no row can be written.
  SaveData::AddChancePoint(2);
  EXPECT_EQ(owner->data.chancePoint, 7);
  EXPECT_EQ(owner->data.coinNum, 3);
  EXPECT_EQ(Count("select count(*) from Tbl_Data_Int"), 0);
  EXPECT_EQ(Count("select count(*) from Tbl_Stage"), 0);
}

TEST_F(SaveDataLifecycleTest, StageResultsAndLives) {
  SaveData* owner = MakeOwner();
  owner->StageSave(1, 12, 3);
  // The later result replaces the better one: 3, then 2, leaves 2.
  owner->StageSave(1, 12, 2);
  EXPECT_EQ(access->GetStage(1, 12).Stage_Data, 2);
  // 5 + 3 = 8, and the row follows at once without a call to Save.
  SaveData::AddChancePoint(3);
  EXPECT_EQ(owner->data.chancePoint, 8);
  EXPECT_EQ(IntRow(I(IntRowId::chancePoint)), 8);
}

TEST_F(SaveDataLifecycleTest, MissingMasterDatabaseIsASetUpErrorAndTheRecordStillLoads) {
  access->InsertDataInt2(I(IntRowId::coinNum), 99);
  SaveData* owner = MakeOwner(&shell, access, nullptr);
  EXPECT_EQ(owner->data.coinNum, 99);
  EXPECT_TRUE(owner->mstRecipeList.empty());
  EXPECT_TRUE(Logged("no oRMAccessMst"));
}

TEST_F(SaveDataLifecycleTest, MissingAppShellIsASetUpErrorAtStartUp) {
  access->InsertDataInt2(I(IntRowId::coinNum), 99);
  SaveData* owner = MakeOwner(nullptr, access);
  EXPECT_EQ(owner->data.coinNum, 99);
  EXPECT_TRUE(Logged("no mainManager (scene set-up); skipped: pet data"));
}

TEST_F(SaveDataLifecycleTest, LoadFillsTheMasterListsAndTheCollectionsFromThem) {
  const std::string copy = dataDir().Path("database.bytes");
  // Works on a copy, so opening it here cannot alter the built master database.
  std::filesystem::copy_file(PELORIN_MASTER_DB_TEST, copy);
  platform::sql::Database master;
  ASSERT_TRUE(master.Open(copy));
  auto* mst = engine::GameObject::Create("DBManagerMst")->AddComponent<ORMAccessMst>();
  mst->dbManager = &master;

  SaveData* owner = MakeOwner(&shell, access, mst);
  EXPECT_EQ(owner->mstRecipeList.size(), mst->GetMstRecipeAll().size());
  EXPECT_EQ(owner->buildingList.size(), mst->GetMstBuildingAll().size());
  EXPECT_FALSE(owner->kitchenList.empty());
  EXPECT_FALSE(owner->userLevelList.empty());
  EXPECT_FALSE(owner->mstFoodList.empty());
  EXPECT_EQ(owner->mstStageItemList.size(), mst->GetMstStageItemAll().size());
  // One zero per master entry: the list takes its length from the master list when no text is
  // stored yet.
  EXPECT_EQ(owner->collectionFoodList, std::vector<int>(owner->mstFoodList.size(), 0));
  EXPECT_EQ(owner->collectionRestaurantRankList, std::vector<int>(owner->kitchenList.size(), 0));
  EXPECT_EQ(owner->collectionCookingRankList, std::vector<int>(6, 0));
  EXPECT_FALSE(owner->data.collectionFood.has_value());  // texts wait for the first change
  // `mst` points at the local `master`, so the engine is reset before the database is closed and
  // leaves scope.
  engine::Engine::Reset();
  master.Close();
}

TEST_F(SaveDataLifecycleTest, CatchUpFromTheLogoutTimeOfTheLastSave) {
  SaveData* owner = MakeOwner();
  // The values are set against an absence of 90 seconds: 100 outlasts it, while 60, 80, 50 and 30
  // run out.
  owner->data.fortuneTellingTime = 100;
  owner->data.fortuneTellingCoolTime = 60;
  owner->data.emergencyOrderInTimer = 0;
  owner->data.emergencyOrderOutTimer = 80;
  owner->data.emergencyOrderAnimalId = 4;
  owner->data.babySeedNum = 3;
  owner->data.babyCoolTime = 50;
  owner->data.babyEatTime = 30;
  owner->Save();  // at T

  engine::Engine::Reset();
  // The integer division below has to drop the half second: 90.5 s counts as 90.
  engine::Clock::Set(engine::Clock::TicksFromDate(kStartDate) +
                     90 * engine::Clock::kTicksPerSecond + engine::Clock::kTicksPerSecond / 2);
  // The reset removed the earlier objects, so a new access is built on the database, which still
  // holds the saved rows.
  access = engine::GameObject::Create("DBManager")->AddComponent<ORMAccess>();
  access->dbManager = &db;
  record_links::Hooks().babyCareCoolTimeSecond = [](int) { return 20; };
  owner = MakeOwner();  // at T + 90.5 s
  const int64_t elapsed =
      (engine::Clock::NowTicks() - owner->data.logoutTime) / engine::Clock::kTicksPerSecond;
  ASSERT_EQ(elapsed, 90);
  const float m = static_cast<float>(elapsed);
  owner->InitFortuneTelling(m);
  owner->MinusEmergencyOrder(m);
  owner->InitBabyCare(m);

  // 100 - 90 = 10. The cool-down of 60 runs out, stops at 0 and raises the flag.
  EXPECT_FLOAT_EQ(owner->data.fortuneTellingTime, 10);
  EXPECT_FLOAT_EQ(owner->data.fortuneTellingCoolTime, 0);
  EXPECT_TRUE(owner->data.FortuneTellingFlag());
  EXPECT_FLOAT_EQ(owner->data.emergencyOrderInTimer, 1080);  // the order ran out and re-armed
  EXPECT_EQ(owner->data.emergencyOrderAnimalId, 0);
  // 50 - 90 = -40: two periods of 20 bring it to 0, a third to 20.
  EXPECT_EQ(owner->data.babySeedNum, 0);
  EXPECT_FLOAT_EQ(owner->data.babyCoolTime, 20);
  EXPECT_TRUE(owner->data.babyCareFinish);
  EXPECT_FLOAT_EQ(owner->data.babyEatTime, 0);
}

TEST_F(SaveDataLifecycleTest, InformationDialogCounters) {
  SaveData* owner = MakeOwner();
  // Asking is not read-only: the first question stores the key with 0. The default of -1 below
  // tells a stored 0 from a missing key.
  EXPECT_FALSE(owner->GetDialogOkIdList(7));
  EXPECT_TRUE(platform::PlayerPrefs::HasKey("dialog_ok_id_list_Key7"));
  EXPECT_EQ(platform::PlayerPrefs::GetInt("dialog_ok_id_list_Key7", -1), 0);
  owner->SaveDialogOkIdList(7, true);
  EXPECT_TRUE(owner->GetDialogOkIdList(7));
  owner->SaveDialogOkIdList(7, false);
  EXPECT_FALSE(owner->GetDialogOkIdList(7));

  EXPECT_EQ(owner->GetDialogNo(3), 0);
  // Refusals are counted: four are not enough, the fifth turns the answer to true.
  for (int i = 0; i < 4; ++i) owner->SaveDialogNoIdList(3);
  EXPECT_FALSE(owner->GetDialogNoIdList(3));
  owner->SaveDialogNoIdList(3);
  EXPECT_TRUE(owner->GetDialogNoIdList(3));
  EXPECT_EQ(platform::PlayerPrefs::GetInt("dialog_no_id_list_Key3"), 5);
}

TEST(SaveDataCatGetData, ReadsItsWireKeys) {
  auto reply = platform::FromJson<SaveData::CatGetData>(
      R"({"action_state02": 3, "user_state05": 9, "other": 1})");
  // The unknown key is ignored, and a key missing from the reply leaves its field at 0.
  ASSERT_TRUE(reply);
  EXPECT_EQ(reply->action_state02, 3);
  EXPECT_EQ(reply->user_state05, 9);
  EXPECT_EQ(reply->user_state01, 0);
}

TEST(SaveDataMix, PairsAndAdd) {
  // The flat list is read in pairs of probability and born id; the odd 99 at the end has no
  // partner and is dropped.
  SaveData::Mix mix({10, 1, 20, 2, 99});
  ASSERT_EQ(mix.born.size(), 2u);
  EXPECT_EQ(mix.born[1]->probability, 20);
  EXPECT_EQ(mix.born[1]->born_id, 2);
  SaveData::Mix other({5, 7});
  other.born.push_back(std::nullopt);
  mix.Add(&other);
  mix.Add(nullptr);
  // 2 + 1 = 3: the empty entry of `other` and the null pointer add nothing.
  ASSERT_EQ(mix.born.size(), 3u);
  EXPECT_EQ(mix.born[2]->born_id, 7);
}

}  // namespace
