// The status backup against the game server stand-in, from a fresh install.

#include <gtest/gtest.h>

#include "framework/java_stand_ins.h"
#include "shell/game_server_fixture.h"
#include "shell/main_manager.h"
#include "shell/shell_links.h"
#include "state/orm_access_mst.h"

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

class BackupServerTest : public GameServerTest {
 protected:
  void SetUp() override {
    GameServerTest::SetUp();
    JavaStandIns::Install();
    ASSERT_TRUE(mstDb.OpenMemory());
    Global::country = "JP";
  }
  void TearDown() override {
    Global::country.clear();
    GameServerTest::TearDown();
    mstDb.Close();
  }
  void Make() {
    MakeParts();
    owner->mst_catList.resize(30);  // 30 pet kinds; the empty master loaded none
  }
  void MakeParts() {
    engine::CreationBatch batch;
    owner = MakeOwner(nullptr, access);
    auto* mst = engine::GameObject::Create("DBManagerMst")->AddComponent<ORMAccessMst>();
    mst->dbManager = &mstDb;
    owner->oRMAccessMst = mst;
    manager = engine::GameObject::Create("MainManager")->AddComponent<MainManager>();
    owner->mainManager = manager;
    // Kept through scene loads as the first scene keeps them: the forced
    // restore goes back to the title.
    for (engine::Component* c :
         {static_cast<engine::Component*>(owner), static_cast<engine::Component*>(mst),
          static_cast<engine::Component*>(manager), static_cast<engine::Component*>(access)})
      engine::DontDestroyOnLoad(c->gameObject());
  }
  size_t Count(const std::string& path) { return game.server().RequestsTo(path).size(); }
  bool JoinedHas(const std::string& key) {
    const auto account = game.AccountOf("dev-1");
    if (!account) return false;
    for (const auto& [k, v] : account->joined)
      if (k == key) return true;
    return false;
  }
  std::vector<std::string> Paths() {
    std::vector<std::string> paths;
    for (const auto& r : game.server().Requests())
      if (r.path.starts_with("/user/")) paths.push_back(r.path);
    return paths;
  }

  platform::sql::Database mstDb;
  SaveData* owner = nullptr;
  MainManager* manager = nullptr;
};

TEST_F(BackupServerTest, ANewPlayerGetsItsIdIntoTheRecordAndTheGlobalId) {
  Make();
  StepUntil([&] { return Count("/user/updateUserStatus") == 1 && Global::deviceId == "dev-1"; });
  EXPECT_FALSE(MainManager::LoadUserStatusFirst());
  EXPECT_EQ(game.server().RequestsTo("/user/loadUserStatusJoin").front().form,
            (Pairs{{"device_id", ""}}));
  EXPECT_EQ(game.server().RequestsTo("/user/updateUserStatus").front().form[1],
            (std::pair<std::string, std::string>{"device_id", ""}));
  EXPECT_EQ(owner->data.deviceId, "dev-1");
  EXPECT_EQ(owner->data.resisteredId, "R100001");
  EXPECT_EQ(owner->data.newUser, 1);
  EXPECT_TRUE(MainManager::FirstUserFlag());
  auto account = game.AccountOf("dev-1");
  ASSERT_TRUE(account);
  EXPECT_EQ(account->userComment, "") << "the comment pair is the SIM country";
}

TEST_F(BackupServerTest, DeleteFlagRestoresFromTheBackupResetsTheFlagAndUploadsAgain) {
  Make();
  // The first run's joined upload waits for the id and is kept before the
  // test goes on, so it cannot land after the upload below.
  StepUntil([&] { return Global::deviceId == "dev-1" && JoinedHas("user_achieve"); });
  // The backup holds two stages; the phone then plays a third, and pets.
  owner->data.stageStars = {3, 2};
  owner->StageSave(0, 1, 3);
  owner->StageSave(0, 2, 2);
  access->InsertDataItem(ORMAccess::CategoryType::Cat, 4, 7, 8, 0, 1, 0, 0, 0, 0, 0, 0,
                         ORMAccess::UseFlagType::Cage1);
  // Both uploads are kept by the server before the flag is set: the status
  // one answered, the joined one holding the pet. (The server logs a request
  // before it handles it, so a count of requests would not tell.)
  bool statusAnswered = false;
  manager->SaveUserStatus([&](JsonOperation&) { statusAnswered = true; }, nullptr);
  StepUntil([&] {
    return statusAnswered && JoinedHas("cat_state") && Count("/user/updateJoinStatus") == 2;
  });
  owner->data.stageStars = {3, 2, 1};
  owner->StageSave(0, 3, 1);
  access->InsertDataItem(ORMAccess::CategoryType::Cat, 9, 1, 1, 0, 1, 0, 0, 0, 0, 0, 0,
                         ORMAccess::UseFlagType::Cage1);
  game.SetDeleteFlag("dev-1");

  const size_t before = Paths().size();
  manager->SaveUserStatus();
  StepUntil(
      [&] { return Count("/user/updateJoinStatus") >= 4 && owner->data.deviceId == "dev-1"; });
  const auto paths = Paths();
  const std::vector<std::string> after(paths.begin() + long(before), paths.end());
  // The joined uploads go out in the same frames as the status ones, in
  // either order; a start-up request may still be arriving.
  std::vector<std::string> status;
  int joined = 0;
  for (const auto& p : after) {
    if (p == "/user/updateJoinStatus")
      ++joined;
    else if (p == "/user/updateUserStatus" || p == "/user/loadUserStatusJoin")
      status.push_back(p);
  }
  EXPECT_EQ(status, (std::vector<std::string>{"/user/updateUserStatus", "/user/loadUserStatusJoin",
                                              "/user/updateUserStatus", "/user/updateUserStatus"}));
  EXPECT_EQ(joined, 2);
  const auto uploads = game.server().RequestsTo("/user/updateUserStatus");
  EXPECT_EQ(uploads[uploads.size() - 2].form, (Pairs{{"device_id", "dev-1"}, {"delete_flg", "0"}}));
  // The local save was replaced by the backup.
  EXPECT_EQ(owner->data.stageStars, (std::vector<int>{3, 2}));
  EXPECT_FALSE(access->GetDataItemOne(ORMAccess::CategoryType::Cat, 9, 0));
  auto pet = access->GetDataItemOne(ORMAccess::CategoryType::Cat, 4, 0);
  ASSERT_TRUE(pet);
  EXPECT_EQ(pet->state01, 7);
  EXPECT_EQ(owner->data.deviceId, "dev-1");
  EXPECT_FALSE(MainManager::LoadUserStatusFirst());
  EXPECT_FALSE(manager->overwrite);
}

}  // namespace
