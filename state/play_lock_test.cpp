/*
 * Checks the owner's play-lock, pet log, stamina, coin, star, level, capacity and use-flag rules.
 * The tests write the live owner's record directly, call a method and compare its result, the
 * record or a database row. Several of these methods are static and find the owner through
 * SaveData::instance(), so the fixture first makes sure that its own owner is the live one. The
 * log fixture adds a scripted server, and there Step(2) has to run before a request or the effect
 * of a reply can be seen.
 */
#include "framework/global.h"
#include "net/json_manager.h"
#include "net/scripted_server.h"
#include "platform/http.h"
#include "state/save_data_fixture.h"

namespace {

class PlayLockTest : public SaveDataTest {
 protected:
  void SetUp() override {
    SaveDataTest::SetUp();
    owner = MakeOwner();
    // The static lookups read instance(), and Awake keeps the first owner. If another owner were
    // live, values written through `owner` would not reach them.
    ASSERT_EQ(SaveData::instance(), owner);
  }
  SaveData* owner = nullptr;
};

TEST_F(PlayLockTest, BlockOfStarsByLockStage) {
  // Locks 35 and 60 still belong to the block that ends just before them. The count is a number of
  // stages, not the last stage: first 35 with count 25 covers stages 35 to 59. The need is 2.4
  // stars a stage with the fraction dropped, so 34 stages give 81.6 and need 81.
  struct Case {
    int lock, first, count, need;
  } cases[] = {
      {1, 1, 34, 81},   {35, 1, 34, 81},  {36, 35, 25, 60},
      {60, 35, 25, 60}, {61, 46, 15, 36}, {75, 60, 15, 36},
  };
  for (const Case& c : cases) {
    owner->data.playLockStage = c.lock;
    EXPECT_EQ(SaveData::CheckPlayLockStageMinNum(), c.first) << c.lock;
    EXPECT_EQ(SaveData::CheckPlayLockStageMaxNum(), c.count) << c.lock;
    EXPECT_EQ(SaveData::CalcNeedPlayLockStageStarNum(), c.need) << c.lock;
  }
}

TEST_F(PlayLockTest, StarsHeldCountOnlyStagesPlayed) {
  owner->data.stageStars.assign(40, 1);
  owner->data.stageStars[33] = 3;  // stage 34, the block's last
  owner->data.stageStars[34] = 3;  // stage 35, outside
  owner->data.playLockStage = 35;
  EXPECT_EQ(owner->CalcPlayLockStageStarNum(), 33 + 3);
  owner->data.playLockStage = 60;  // stages 35 to 59, only 35 to 40 played
  EXPECT_EQ(owner->CalcPlayLockStageStarNum(), 3 + 5);
  owner->data.stageStars.clear();
  EXPECT_EQ(owner->CalcPlayLockStageStarNum(), 0);
}

class PlayLockLogTest : public PlayLockTest {
 protected:
  void SetUp() override {
    PlayLockTest::SetUp();
    server.emplace();
    engine::GameObject::Create("JsonManager")->AddComponent<JsonManager>();
    // Set after the owner exists, because an owner's first start-up empties Global::deviceId.
    Global::deviceId = "dev-1";
  }
  void TearDown() override {
    server.reset();
    Global::deviceId.clear();
    PlayLockTest::TearDown();
  }
  std::string Sent(size_t i) { return server->sent.at(i)->body; }
  // An optional lets the server start after the base set-up and end before the base tear-down,
  // instead of living as long as the fixture object.
  std::optional<net::ScriptedServer> server;
};

TEST_F(PlayLockLogTest, OpeningABlockAdvancesLogsAndSaves) {
  // Lock 35 jumps 25 stages to 60; the other locks here move by 15, so 36 gives 51. Of these types
  // only Stroke counts a stroke, 2 to 3, and sends the new count as state03; Diamond keeps its 1
  // and sends "0".
  struct Case {
    int lock;
    SaveData::PlayUnlockType type;
    int strokesBefore;
    int lockAfter;
    int strokesAfter;
    const char* state03;
  } cases[] = {
      {35, SaveData::PlayUnlockType::Star, 0, 60, 0, "0"},
      {60, SaveData::PlayUnlockType::Time, 0, 75, 0, "0"},
      {75, SaveData::PlayUnlockType::Stroke, 2, 90, 3, "3"},
      {36, SaveData::PlayUnlockType::Diamond, 1, 51, 1, "0"},
  };
  size_t sent = 0;
  for (const Case& c : cases) {
    owner->data.playLockStage = c.lock;
    owner->data.unlockStroke = c.strokesBefore;
    owner->data.playLockTimer = 500.0f;  // a wait was running
    owner->playLockFlag = true;
    owner->playUnlockFlag = false;
    owner->AddPlayLockStage(c.type);
    Step(2);
    EXPECT_EQ(owner->data.playLockStage, c.lockAfter);
    EXPECT_EQ(owner->data.unlockStroke, c.strokesAfter);
    EXPECT_EQ(owner->data.playLockTimer, -1.0f);
    EXPECT_FALSE(owner->playLockFlag);
    EXPECT_TRUE(owner->playUnlockFlag);
    EXPECT_EQ(IntRow(int(SaveData::tbl_data_int_index::playLockStage)), c.lockAfter);
    ASSERT_EQ(server->sent.size(), ++sent);
    EXPECT_NE(server->last().url.find("/history/insertUserAction"), std::string::npos);
    // The first address is a prefix of the second, so the find above would also accept the pet
    // log's address.
    EXPECT_EQ(server->last().url.find("insertUserAction2"), std::string::npos);
    EXPECT_EQ(Sent(sent - 1),
              platform::http::EncodeForm({{"device_id", "dev-1"},
                                          {"action_category", "9"},
                                          {"action_state01", std::to_string(c.lock)},
                                          {"action_state02", std::to_string(int(c.type))},
                                          {"action_state03", c.state03},
                                          {"app_ver", "3"}}));
  }
}

TEST_F(PlayLockLogTest, PetGotLogPairsAndHeldAction) {
  owner->SendGetCatData(12, 1, 2, ORMAccess::CategoryType::Cat);
  Step(2);
  ASSERT_EQ(server->sent.size(), 1u);
  EXPECT_NE(server->last().url.find("/history/insertUserAction2"), std::string::npos);
  // The pet number 12 travels in action_state02 and the scale 2 in user_state01.
  EXPECT_EQ(Sent(0), platform::http::EncodeForm({{"device_id", "dev-1"},
                                                 {"action_state01", "1"},
                                                 {"action_state02", "12"},
                                                 {"action_state03", "1"},
                                                 {"user_state01", "2"},
                                                 {"action_category", "6"},
                                                 {"app_ver", "3"}}));

  int called = 0;
  EXPECT_TRUE(owner->SendGetCatData(3, 0, 0, ORMAccess::CategoryType::Cat, [&](int) { ++called; }));
  // Refused while the first action is held; the request count of 2 below shows that nothing was
  // sent for it.
  EXPECT_FALSE(owner->SendGetCatData(4, 0, 0, ORMAccess::CategoryType::Cat, [](int) {}));
  Step(2);
  ASSERT_EQ(server->sent.size(), 2u);
  server->last().Reply(R"({"action_state01": 1, "eof": true})");
  Step(2);
  EXPECT_TRUE(owner->successAction);  // a success keeps it, uncalled
  EXPECT_EQ(called, 0);
  EXPECT_FALSE(owner->SendGetCatData(4, 0, 0, ORMAccess::CategoryType::Cat, [](int) {}));
  // FinallyCat frees the held action, which is what lets the next request through.
  owner->FinallyCat(3);
  EXPECT_TRUE(owner->SendGetCatData(5, 0, 0, ORMAccess::CategoryType::Cat, [](int) {}));
  Step(2);
  server->last().Fail("HTTP 500");
  Step(2);
  EXPECT_FALSE(owner->successAction);  // a failure clears it
}

TEST_F(PlayLockTest, ContinueCountersClampAndStayApart) {
  struct Case {
    int num, stored;
  } cases[] = {{7, 5}, {-2, 0}, {3, 3}, {5, 5}, {0, 0}};
  for (const Case& c : cases) {
    owner->SetPlusContinue(true, c.num);
    EXPECT_EQ(owner->GetPlusContinue(true), c.stored);
  }
  owner->SetPlusContinue(false, 2);
  owner->SetPlusContinue(true, 4);
  EXPECT_EQ(owner->GetPlusContinue(false), 2);
  EXPECT_EQ(owner->GetPlusContinue(true), 4);
}

TEST_F(PlayLockTest, StaminaFromTheLiveRecord) {
  // 539.9 / 180 is just under 3, and the fraction is dropped.
  owner->data.trainingStaminaTimer = 539.9f;
  owner->data.staminaTime = 180;
  EXPECT_EQ(owner->TrainingStamina(), 2);
  owner->data.staminaTime = 0;
  EXPECT_EQ(owner->TrainingStamina(), 0);
  // The record held 0 at this point, so the 180 comes from the default used without a live owner.
  engine::Destroy(owner->gameObject());
  Step();
  EXPECT_EQ(SaveData::StaminaTime(), 180);
}

TEST_F(PlayLockTest, StageCoins) {
  EXPECT_FALSE(owner->GetStageCoin(1));
  EXPECT_EQ(SaveData::GetStageCoinNum(std::nullopt, 1), 0);
  owner->stageCoinList = {{1, 10, 20, 30}, {2, 11, 21, 31}, {3, 12, 22, 32}};
  struct Case {
    // With three rows, 0, 4 and -5 lie outside 1 to 3 and land on row 3.
    int stageNo, id;
  } cases[] = {{1, 1}, {2, 2}, {3, 3}, {0, 3}, {4, 3}, {-5, 3}};
  for (const Case& c : cases) EXPECT_EQ(owner->GetStageCoin(c.stageNo)->id, c.id) << c.stageNo;
  const auto coin = owner->GetStageCoin(2);
  // Indexed by star total: 1 to 3 pick the row's three amounts, while 0 and 4 pay nothing.
  const int byStars[] = {0, 11, 21, 31, 0};
  for (int stars = 0; stars <= 4; ++stars)
    EXPECT_EQ(SaveData::GetStageCoinNum(coin, stars), byStars[stars]);
}

TEST_F(PlayLockTest, StarTexts) {
  EXPECT_EQ(owner->JoinNormalStageStars(), "");
  // One digit a stage, in stage order and without a separator. The sum is 3 + 2 + 0 + 1 = 6; the
  // event and difficult stars stay out of it.
  owner->data.stageStars = {3, 2, 0, 1};
  owner->stageStarsData.eventStage1 = {1, 1};
  owner->stageStarsData.difficult = {0, 3};
  EXPECT_EQ(owner->JoinNormalStageStars(), "3201");
  EXPECT_EQ(owner->JoinEventStageStars(), "11");
  EXPECT_EQ(owner->JoinDifficultStageStars(), "03");
  EXPECT_EQ(SaveData::StageStarsNumAll(), 6);
}

TEST_F(PlayLockTest, LevelFromStars) {
  platform::sql::Database mstDb;
  ASSERT_TRUE(mstDb.OpenMemory());
  ASSERT_TRUE(mstDb.ExecuteScript(
      "CREATE TABLE mst_level (id INTEGER, star INTEGER, item_type INTEGER, item_num INTEGER);"
      "INSERT INTO mst_level VALUES (1, 0, 0, 0), (2, 10, 0, 0), (3, 30, 0, 0);"));
  auto* mst = engine::GameObject::Create("DBManagerMst")->AddComponent<ORMAccessMst>();
  mst->dbManager = &mstDb;
  owner->oRMAccessMst = mst;

  owner->data.stageStars = {3, 3, 3, 3, 3, 3, 3, 3, 1};  // 25
  owner->SetLevelFromStar(false);
  EXPECT_EQ(owner->data.level, 2);
  ASSERT_TRUE(owner->currentLevel && owner->nextLevel);
  EXPECT_EQ(owner->nextLevel->id, 3);
  EXPECT_FALSE(owner->levelMax);

  owner->data.stageStars.push_back(3);
  owner->data.stageStars.push_back(2);  // 30
  // 30 stars reach the last row exactly. No row follows, so nextLevel stays on row 3 and levelMax
  // is set; passing true also writes the level to its row.
  owner->SetLevelFromStar(true);
  EXPECT_EQ(owner->data.level, 3);
  EXPECT_TRUE(owner->levelMax);
  EXPECT_EQ(owner->nextLevel->id, 3);
  EXPECT_EQ(IntRow(int(SaveData::tbl_data_int_index::level)), 3);

  ASSERT_TRUE(mstDb.ExecuteScript("DELETE FROM mst_level;"));
  owner->SetLevelFromStar(false);
  EXPECT_EQ(owner->data.level, 1);
  EXPECT_FALSE(owner->currentLevel);
  EXPECT_TRUE(owner->levelMax);
  // mstDb is local to this test while the owner lives on until later, so the owner loses its
  // master access before the database closes.
  owner->oRMAccessMst = nullptr;
  mstDb.Close();
}

}  // namespace

namespace {

TEST_F(PlayLockTest, CapacityOfTheHouses) {
  owner->data.catCapacityCurrent = 5;
  owner->data.catCapacityBuy = 2;
  owner->data.catCapacityMission = 1;
  // 5 base places, 2 bought and 1 granted.
  EXPECT_EQ(SaveData::GetCatCapacity(), 8);
}

}  // namespace

namespace {

TEST_F(PlayLockTest, UseFlagOfAPetReloadsTheListOtherRowsTakeState05) {
  using Cat = ORMAccess::CategoryType;
  access->InsertDataItem(Cat::Cat, 5, 0, 0, 0, 1, 0, 2, 0, 0, 0, 0, 0, "");
  access->InsertDataItem(Cat::Kitchen, 3, 0, 0, 0, 0, 0, 1, 0, 0, 0, 0, 0, "");
  // Fills the list with the old flag, so that the -1 seen later proves a reload.
  owner->LoadUserCat();
  owner->UpdateItemUseFlag(Cat::Cat, 5, 1, ORMAccess::UseFlagType::Get);
  const auto pet = access->GetDataItemOne(Cat::Cat, 5, 1);
  ASSERT_TRUE(pet);
  EXPECT_EQ(pet->use_flag, -1);
  EXPECT_EQ(pet->state05, 2);  // left alone
  ASSERT_EQ(owner->tbl_user_catList.size(), 1u);
  EXPECT_EQ(owner->tbl_user_catList[0].use_flag, -1);

  // A row that is not a pet also gets state05 written, here from 1 to 0.
  owner->UpdateItemUseFlag(Cat::Kitchen, 3, 0, ORMAccess::UseFlagType::Get);
  const auto kitchen = access->GetDataItemOne(Cat::Kitchen, 3, 0);
  ASSERT_TRUE(kitchen);
  EXPECT_EQ(kitchen->use_flag, -1);
  EXPECT_EQ(kitchen->state05, 0);
}

}  // namespace
