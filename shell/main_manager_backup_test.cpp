/*
 * Drives MainManager's backup merge and its uploads with canned server replies, then checks the
 * record in memory, the database rows and the forms sent. Make builds the objects, the test
 * prepares the local save, and the next Step starts the manager, which asks for the backup or,
 * once the first-download flag is cleared, uploads. Answer hands a reply to the pending request,
 * after which the merge and its follow-up upload can be read back. Local state that start-up
 * should see has to be in place before that first Step. The last tests call the manager directly
 * for identity numbers and compact item texts.
 */
#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "framework/global.h"
#include "platform/prefs.h"
#include "shell/main_manager.h"
#include "shell/shell_fixture.h"
#include "shell/shell_links.h"
#include "state/orm_access_mst.h"
#include "testing/loopback_server.h"

namespace {

using Category = ORMAccess::CategoryType;
using Pairs = std::vector<std::pair<std::string, std::string>>;

// The manager beside an owner with a master database, the pet half on, and
// the first download answered by the test.
class BackupTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    ASSERT_TRUE(mstDb.OpenMemory());
    // Captured from the start, so that a test can look up the lines logged for skipped texts.
    engine::log::SetCapture(true);
  }
  void TearDown() override {
    // Runs while mstDb is still open, because mst keeps a pointer to it.
    ShellTest::TearDown();
    mstDb.Close();
  }
  // Leaves the manager unstarted: tests fill the owner and the tables between this call and their
  // first Step. The master component is hooked up inside the callback, where owner already exists.
  void Make() {
    MakeShell([&](MainManager&) {
      mst = engine::GameObject::Create("DBManagerMst")->AddComponent<ORMAccessMst>();
      mst->dbManager = &mstDb;
      owner->oRMAccessMst = mst;
    });
    owner->mst_catList.resize(30);  // 30 pet kinds; the empty master loaded none
  }
  // Starts the manager (its start-up asks for the backup) and answers the
  // download with `reply`.
  void StartAndMerge(const std::string& reply) {
    Step();
    Answer("/user/loadUserStatusJoin", reply);
  }
  // Each form keeps its pairs in the order sent, so tests can compare whole uploads and rely on
  // positions such as device_id at index 1.
  std::vector<Pairs> Forms(const std::string& path) const {
    std::vector<Pairs> forms;
    for (const std::string& body : SentTo(path))
      forms.push_back(testkit::LoopbackServer::ParseForm(body));
    return forms;
  }
  // Sorted by mode and then by stage, so that tests can address rows by index.
  std::vector<Tbl_Stage> StageRows() {
    return db.Query<Tbl_Stage>(" SELECT * FROM Tbl_Stage order by Game_Mode, Stage_Id", {});
  }
  std::optional<Tbl_User_Item> ItemRow(Category c, int itemNo, int identity) {
    return access->GetDataItemOne(c, itemNo, identity);
  }
  // No owned rows and no town counts: the joined upload has nothing of its own.
  void NoTownLists() {
    // Empties the whole item table, so call this before adding the rows a test wants uploaded. The
    // lists below live in memory and are not touched by the DELETE.
    ASSERT_TRUE(db.ExecuteScript("DELETE FROM Tbl_User_Item;"));
    for (auto* list : {&owner->expandList, &owner->foodList, &owner->recipeList, &owner->menuList,
                       &owner->cookExpList, &owner->decorationSeedList, &owner->cityMissionList})
      list->clear();
  }
  // Strokes land in state01 and feedings in state02; the identity tells apart pets of the same
  // kind.
  void AddPet(int kind, int identity, int strokes, int feedings) {
    access->InsertDataItem(Category::Cat, kind, strokes, feedings, identity, 1, 0, 0, 0, 0, 0, 0,
                           ORMAccess::UseFlagType::Cage1);
  }

  platform::sql::Database mstDb;
  ORMAccessMst* mst = nullptr;
};

// The local values lie on both sides of the backup's, so that raising, replacing and adding each
// give a different result.
TEST_F(BackupTest, MergeRaisesStarsReplacesCountersAndAddsFeedings) {
  Make();
  owner->data.diamondPoint = 20;
  // Taken while the record says 20, before it moves to 500: ending at 20 shows that the backup's
  // counter wins even when it is the lower one.
  const std::string counters = owner->JoinUserItems();  // the backup holds 20 diamonds
  owner->data.diamondPoint = 500;
  owner->data.stageStars = {3, 1, 0, 2};
  owner->stageStarsData.eventStage1 = {3};
  AddPet(1, 0, 10, 30);
  AddPet(2, 0, 10, 10);
  StartAndMerge(R"({"status": true, "eof": true, "userAchieve": "2230", "userEvent": "31",
    "userItems": ")" +
                counters + R"(",
    "userCats": [{"name": "Mochi", "st01": 25, "st02": 25, "no": 1, "useFlag": 0},
                 {"name": "", "st01": 5, "st02": 25, "no": 2, "useFlag": 0},
                 {"name": "New", "st01": 1, "st02": 2, "st03": 0, "no": 7, "useFlag": -1}],
    "restaurant": "5_0_1_2_3_4_5_6_7_8_9_10_Guest&6_0_1_2_3_4_5_6_7_8_9_10",
    "kitchen": "1_0_0_-474_-260_1_1800_30_4_5",
    "userComment": "hello"})");

  // Position by position the larger digit wins: local 3,1,0,2 against 2230 gives 3,2,3,2. The
  // event text 31 is longer than the local list, so its second stage is appended.
  EXPECT_EQ(owner->data.stageStars, (std::vector<int>{3, 2, 3, 2}));
  EXPECT_EQ(owner->stageStarsData.eventStage1, (std::vector<int>{3, 1}));
  // Results stored for the raised and added stages only.
  const auto rows = StageRows();
  // Stages 1 and 4 already had more stars than the backup and get no row. Event stages are stored
  // under Game_Mode 2 and so sort last.
  ASSERT_EQ(rows.size(), 3u);
  EXPECT_EQ((std::vector<int>{rows[0].Game_Mode, rows[0].Stage_Id, rows[0].Stage_Data}),
            (std::vector<int>{0, 2, 2}));
  EXPECT_EQ((std::vector<int>{rows[1].Game_Mode, rows[1].Stage_Id, rows[1].Stage_Data}),
            (std::vector<int>{0, 3, 3}));
  EXPECT_EQ((std::vector<int>{rows[2].Game_Mode, rows[2].Stage_Id, rows[2].Stage_Data}),
            (std::vector<int>{2, 2, 1}));
  EXPECT_EQ(owner->data.diamondPoint, 20);
  EXPECT_EQ(IntRow(int(SaveData::tbl_data_int_index::diamondPoint)), 20) << "saved";

  auto first = ItemRow(Category::Cat, 1, 0);
  ASSERT_TRUE(first);
  // Strokes take the larger value, 25 over 10. Feedings stay at 30, since the local count is
  // already above the backup's 25; the next pet has only 10, below 25, and gets the sum, 35.
  EXPECT_EQ(first->state01, 25);
  EXPECT_EQ(first->state02, 30);
  EXPECT_EQ(first->name, "Mochi");
  EXPECT_EQ(ItemRow(Category::Cat, 2, 0)->state02, 35);
  EXPECT_EQ(ItemRow(Category::Cat, 2, 0)->state01, 10) << "strokes only raised";
  // Kind 7 was not owned before, so its row is inserted with the flag the backup gives.
  auto added = ItemRow(Category::Cat, 7, 0);
  ASSERT_TRUE(added);
  EXPECT_EQ(added->use_flag, -1);
  EXPECT_EQ(owner->tbl_user_catList.size(), 3u) << "pet list reloaded";

  // The fifth field is the identity number, hence the lookup with 3. The thirteenth is the name;
  // the record for item 6 stops after twelve fields and is still accepted, with an empty name.
  auto guest = ItemRow(Category::Restaurant, 5, 3);
  ASSERT_TRUE(guest);
  EXPECT_EQ(guest->name, "Guest");
  auto nameless = ItemRow(Category::Restaurant, 6, 3);
  ASSERT_TRUE(nameless);
  EXPECT_EQ(nameless->name.value_or(""), "");
  EXPECT_EQ(nameless->state10, 10);
  auto kitchen = ItemRow(Category::Kitchen, 1, 0);
  ASSERT_TRUE(kitchen);
  // The text order differs from the column order: state01 and state02 are followed by state08, and
  // only then by state06 and state07.
  EXPECT_EQ((std::vector<int>{kitchen->state01, kitchen->state02, kitchen->state08,
                              kitchen->state06, kitchen->state07}),
            (std::vector<int>{-474, -260, 1, 1800, 30}));
  EXPECT_EQ(owner->data.comment, "hello");

  // Done: the flag is stored and the status goes up.
  EXPECT_FALSE(MainManager::LoadUserStatusFirst());
  EXPECT_EQ(Forms("/user/updateUserStatus").size(), 1u);
}

TEST_F(BackupTest, ObstacleRemovalListClearsTheListedLayoutEntriesAndPlacesTheRest) {
  Make();
  const auto& layout = SaveData::ObstacleDataList;
  // One good entry, item&identity, is followed by x&1 and a trailing comma: neither the unreadable
  // entry nor the empty one may stop the rest from being applied.
  const std::string text =
      std::to_string(layout[0].itemNo) + "&" + std::to_string(layout[0].identityNo) + ",x&1,";
  StartAndMerge(R"({"status": true, "eof": true, "obstacle2": ")" + text + R"("})");
  // The listed entry gets flag -1, the unlisted one 0. The row count equals the layout's, so the
  // stray text added no row.
  EXPECT_EQ(ItemRow(Category::Obstacle, layout[0].itemNo, layout[0].identityNo)->use_flag, -1);
  EXPECT_EQ(ItemRow(Category::Obstacle, layout[1].itemNo, layout[1].identityNo)->use_flag, 0);
  EXPECT_EQ(access->GetDataItemList(Category::Obstacle).size(), layout.size());
}

TEST_F(BackupTest, BrokenTextsAreSkippedEachLoggedAndTheRestMerged) {
  Make();
  owner->data.stageStars = {1};
  owner->data.diamondPoint = 500;
  std::string counters = owner->JoinUserItems();
  // Puts an x in front of the second counter, as in 7_3 becoming 7_x3.
  counters.replace(counters.find('_'), 1, "_x");  // a non-decimal counter
  StartAndMerge(R"({"status": true, "eof": true, "userAchieve": "3a1", "userDifficult": "2",
    "userItems": ")" +
                counters + R"(",
    "kitchen": "1_0_0_1_2_0_0_0_0&2_0_0_10_20_0_0_0_0_0"})");
  EXPECT_EQ(owner->data.stageStars, std::vector<int>{1}) << "the star text is skipped";
  EXPECT_EQ(owner->stageStarsData.difficult, std::vector<int>{2}) << "the next one is merged";
  EXPECT_EQ(owner->data.diamondPoint, 500) << "the counters are skipped";
  // A kitchen record needs ten fields. Skipping works per record here, so item 2 behind the
  // separator still goes in.
  EXPECT_FALSE(ItemRow(Category::Kitchen, 1, 0)) << "the nine-field record is skipped";
  EXPECT_TRUE(ItemRow(Category::Kitchen, 2, 0));
  EXPECT_TRUE(engine::log::CapturedContains("backup star text skipped"));
  EXPECT_TRUE(engine::log::CapturedContains("backup counters skipped"));
  EXPECT_TRUE(engine::log::CapturedContains("backup item record skipped"));
  // Skipped texts do not count as a failed merge: the download is no longer due.
  EXPECT_FALSE(MainManager::LoadUserStatusFirst());
}

TEST_F(BackupTest, AFailingStatementMidMergeLeavesRowsRecordAndFlagAsTheyWere) {
  Make();
  owner->data.stageStars = {1};
  owner->data.diamondPoint = 20;
  const std::string counters = owner->JoinUserItems();
  owner->data.diamondPoint = 500;
  AddPet(1, 0, 10, 10);
  // Stores the 500, so that the saved row can be compared after the failure as well as the record
  // in memory.
  owner->Save();
  // Item 99 stands second in the kitchen text, behind item 2, which the trigger lets through. The
  // absence of item 2 afterwards therefore shows that the merge is taken back as a whole.
  ASSERT_TRUE(
      db.Execute("CREATE TRIGGER refuse BEFORE INSERT ON Tbl_User_Item WHEN NEW.item_id = 99 "
                 "BEGIN SELECT RAISE(ABORT, 'disk full'); END"));
  Step();
  // Copied after start-up, so that a change made by start-up is not mistaken for a trace of the
  // merge.
  const SaveData::Data before = owner->data;
  Answer("/user/loadUserStatusJoin",
         R"({"status": true, "eof": true, "userAchieve": "33", "userItems": ")" + counters +
             R"(", "userCats": [{"st01": 25, "st02": 25, "no": 1}],
    "kitchen": "2_0_0_10_20_0_0_0_0_0&99_0_0_10_20_0_0_0_0_0"})");
  EXPECT_TRUE(StageRows().empty());
  EXPECT_FALSE(ItemRow(Category::Kitchen, 2, 0));
  // A merge that went through would have made this 35, as 10 is below the backup's 25.
  EXPECT_EQ(ItemRow(Category::Cat, 1, 0)->state02, 10);
  EXPECT_EQ(owner->data.stageStars, before.stageStars);
  EXPECT_EQ(owner->data.diamondPoint, 500);
  EXPECT_EQ(owner->data.level, before.level);
  EXPECT_EQ(IntRow(int(SaveData::tbl_data_int_index::diamondPoint)), 500);
  EXPECT_TRUE(MainManager::LoadUserStatusFirst()) << "the download stays due";
  EXPECT_TRUE(SentTo("/user/updateUserStatus").empty());
}

class UnusableDownloadTest : public BackupTest, public testing::WithParamInterface<const char*> {};

TEST_P(UnusableDownloadTest, ChangesNothingAndLeavesTheDownloadDue) {
  Make();
  StartAndMerge(GetParam());
  EXPECT_TRUE(owner->data.stageStars.empty());
  EXPECT_TRUE(StageRows().empty());
  EXPECT_TRUE(MainManager::LoadUserStatusFirst());
  EXPECT_TRUE(SentTo("/user/updateUserStatus").empty());
}

// Text that does not parse, a reply with eof false, and a star field that is a number instead of a
// string. The wrong type spoils the whole reply, unlike a star string with a bad character, which
// is skipped alone.
INSTANTIATE_TEST_SUITE_P(Replies, UnusableDownloadTest,
                         testing::Values("not json",
                                         R"({"status": true, "eof": false, "userAchieve": "3"})",
                                         R"({"status": true, "eof": true, "userAchieve": 3})"));

TEST_F(BackupTest, WithoutTheMasterDatabaseTheMergeWaits) {
  // Without the callback no master component is attached; a well-formed reply is then left
  // unmerged and the download stays due.
  MakeShell();
  StartAndMerge(R"({"status": true, "eof": true, "userAchieve": "3"})");
  EXPECT_TRUE(owner->data.stageStars.empty());
  EXPECT_TRUE(MainManager::LoadUserStatusFirst());
}

// ---- uploads

TEST_F(BackupTest, JoinedUploadCarriesEveryNonEmptyTextInOrder) {
  Make();
  // Marks the first download as done, which is what lets uploads go out.
  MainManager::set_LoadUserStatusFirst(false);
  Global::deviceId = "dev-7";
  owner->data.stageStars = {3, 2};
  NoTownLists();
  AddPet(3, 0, 4, 5);
  access->InsertDataItem(Category::Kitchen, 1, 0, 10, 20, 0, 0, 0, 1800, 30, 1, 0, 0, "");
  // Two rows of item 21 with flag -1, identity 3 inserted before identity 0; the upload groups
  // them under the item in ascending order, 21&0_3.
  access->InsertDataItem(Category::Obstacle, 21, -1, 0, 0, 3, 0, 0, 0, 0, 0, 0, 0, "");
  access->InsertDataItem(Category::Obstacle, 21, -1, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, "");
  access->InsertDataItem(Category::Restaurant, 5, 0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, "");
  Step();  // start-up: the flag is done, so it uploads
  const auto joined = Forms("/user/updateJoinStatus");
  ASSERT_EQ(joined.size(), 1u);
  // The pet text starts with the empty name, hence the leading underscore, and has kind 3 as its
  // ninth field. The kitchen text puts state08 before state06, as the merge reads it. Stars 3 and
  // 2 become 32.
  EXPECT_EQ(joined[0], (Pairs{{"device_id", "dev-7"},
                              {"cat_state", "_4_5_0_1_0_0_0_3_0_0"},
                              {"kitchen", "1_0_0_10_20_1_1800_30_0_0"},
                              {"obstacle_2", "21&0_3"},
                              {"restaurant", "5_0_1_2_3_4_5_6_7_8_9_10"},
                              {"user_achieve", "32"}}));
  const auto status = Forms("/user/updateUserStatus");
  ASSERT_EQ(status.size(), 1u);
  EXPECT_EQ(status[0][1], (std::pair<std::string, std::string>{"device_id", "dev-7"}));
}

TEST_F(BackupTest, JoinedUploadWithTheIdAloneIsNotSent) {
  Make();
  MainManager::set_LoadUserStatusFirst(false);
  // With no rows, counts or stars, device_id would be the only pair; the joined request is then
  // dropped while the status one still goes out.
  NoTownLists();
  Step();
  EXPECT_EQ(SentTo("/user/updateUserStatus").size(), 1u);
  EXPECT_TRUE(SentTo("/user/updateJoinStatus").empty());
}

TEST_F(BackupTest, WhileTheFirstDownloadIsDueNothingIsSentAndTheCallersFailureRunsNextFrame) {
  Make();
  // Start-up asks for the backup, which stays unanswered for the rest of the test.
  Step();
  int successes = 0, failures = 0;
  manager->SaveUserStatus([&](JsonOperation&) { ++successes; },
                          [&](JsonOperation&) { ++failures; });
  EXPECT_EQ(failures, 0) << "not within the call";
  Step();
  EXPECT_EQ(failures, 1);
  EXPECT_EQ(successes, 0);
  // A pause must not slip an upload past the flag either.
  manager->ApplicationPause(true);
  Step();
  EXPECT_TRUE(SentTo("/user/updateUserStatus").empty());
  EXPECT_TRUE(SentTo("/user/updateJoinStatus").empty());
}

TEST_F(BackupTest, UploadReplyStoresTheAccountButNeverWipesIt) {
  Make();
  MainManager::set_LoadUserStatusFirst(false);
  owner->data.deviceId = "dev-1";
  owner->data.userName = "Mika";
  owner->data.resisteredId = "R1";
  Global::deviceId = "dev-1";
  Step();
  // An empty object parses but carries no account fields, so the record keeps its values instead
  // of taking blanks.
  Answer("/user/updateUserStatus", "{}");
  EXPECT_EQ(owner->data.deviceId, "dev-1");
  EXPECT_EQ(owner->data.userName, "Mika");
  EXPECT_EQ(owner->data.resisteredId, "R1");
  EXPECT_EQ(Global::deviceId, "dev-1");

  // A reply that names the account anew: stored, also with an empty name.
  manager->SaveUserStatus();
  Answer("/user/updateUserStatus",
         R"({"user_id": 9, "deviceId": "dev-2", "user_name": "", "resistered_id": "R2",
             "user_state09": 4, "isFirst": 1, "isSpAd": 2})");
  EXPECT_EQ(owner->data.deviceId, "dev-2");
  EXPECT_EQ(owner->data.user_id, 9);
  // The empty user_name does not overwrite the stored one, while the other fields of the same
  // reply are taken; user_state09 feeds badgeNum and isSpAd feeds adUser.
  EXPECT_EQ(owner->data.userName, "Mika");
  EXPECT_EQ(owner->data.resisteredId, "R2");
  EXPECT_EQ(owner->data.badgeNum, 4);
  EXPECT_EQ(owner->data.adUser, 2);
  EXPECT_TRUE(MainManager::FirstUserFlag());
  EXPECT_EQ(Global::deviceId, "dev-2");
  EXPECT_EQ(StrRow(int(SaveData::tbl_data_str_index::deviceId)), "dev-2") << "saved";
}

TEST_F(BackupTest, AfterQuitAnUploadReplyChangesNothing) {
  Make();
  MainManager::set_LoadUserStatusFirst(false);
  Step();
  // Set while the start-up upload still waits for its reply, so the reply comes in after the quit.
  manager->appEnd = true;
  Answer("/user/updateUserStatus", R"({"deviceId": "dev-3", "isFirst": 1, "user_state09": 5})");
  EXPECT_EQ(owner->data.deviceId.value_or(""), "");
  EXPECT_EQ(owner->data.badgeNum, 0);
  EXPECT_FALSE(MainManager::FirstUserFlag());
}

// ---- identity numbers

TEST_F(BackupTest, IdentityNumbersFollowTheLargestAndGiftsAreGot) {
  Make();
  // With no row of that kind the numbering starts at 0.
  EXPECT_EQ(manager->GetIdentityNo(Category::Cat, 4), 0);
  EXPECT_EQ(manager->GetIdentityNo(Category::Cat, 0), 0);
  manager->GetCatGift(Category::Cat, 4, 2);
  auto gift = ItemRow(Category::Cat, 4, 0);
  ASSERT_TRUE(gift);
  EXPECT_EQ(gift->use_flag, -1);
  EXPECT_EQ(gift->state04, 2);
  // Leaves a gap between 0 and 5: the next number is the largest plus one, 6, not the first free
  // one.
  AddPet(4, 5, 0, 0);
  EXPECT_EQ(manager->GetIdentityNo(Category::Cat, 4), 6);
  manager->GetCatGift(Category::Cat, 4, 1);
  EXPECT_TRUE(ItemRow(Category::Cat, 4, 6));
  manager->GetCatGift(Category::Cat, 31, 1);  // beyond the pet kinds
  EXPECT_FALSE(ItemRow(Category::Cat, 31, 0));
  access->UpdateDataItem(Category::Cat, 4, 5, ORMAccess::UseFlagType::Sell);
  // Gives the number of the row flagged Sell itself, 5, not a new one.
  EXPECT_EQ(manager->GetIdentityNoWithUseFlagSell(Category::Cat, 4), 5);
}

TEST_F(BackupTest, CompactBuildersListPlacedFurniture) {
  Make();
  NoTownLists();
  shell_links::Hooks().getItemPost = [](int category) { return "post" + std::to_string(category); };
  access->InsertDataItem(Category::Decoration, 35, 0, 10, 20, 0, 0, 1, 0, 0, 0, 0, 0, "");
  access->InsertDataItem(Category::Decoration, 43, 0, 5, 6, 0, 0, 0, 0, 0, 0, 0, 0, "");
  // Flag -1 keeps this row out of both compact forms below.
  access->InsertDataItem(Category::Decoration, 43, -1, 5, 6, 1, 0, 0, 0, 0, 0, 0, 0, "");
  // Three slots of item, x and y. Item 35 has state05 at 1 and gives its position; 43 has 0 there
  // and gives -9999 twice. The unused third slot has -1 as its item.
  EXPECT_EQ(manager->SetUseFurnitureData(Category::Decoration, true, 3),
            "35_10_20_43_-9999_-9999_-1_-9999_-9999");
  // Without positions only the item numbers are listed, and the count caps the list at one
  // although two items are placed.
  EXPECT_EQ(manager->SetUseFurnitureData(Category::Decoration, false, 1), "35");
  EXPECT_EQ(manager->SetUseFurnitureData(Category::Kitchen, false, 2), "-1_-1");
  MainManager::Pairs pairs;
  manager->UpdateItemStatusJoin(Category::Decoration, "", false, &pairs);
  // The pair's name is what the hook returned for 45, and each record ends in state05.
  EXPECT_EQ(pairs, (MainManager::Pairs{"post45", "35_1_10_20_1&43_1_5_6_0"}));
}

}  // namespace
