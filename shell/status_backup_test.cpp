/*
 * Checks what a status upload sends, what the test server keeps of it and how the replies are read
 * back. The tests fill the live record, turn it into upload arguments and compare the form pairs
 * in order, since Pairs is a vector. Others follow the delete flag, the download and the device
 * change requests by their paths, and the last parses reply texts without any request.
 */
#include "framework/utility.h"
#include "net/service.h"
#include "shell/game_server_fixture.h"
#include "shell/main_manager.h"
#include "shell/status_upload.h"
#include "stages/world_manager.h"
#include "state/cage_cats.h"

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;

// Gives each test a live record and a known country. Upload sends the record and steps until the
// reply is in; LastUpload then reads the form the server received, so it needs at least one
// earlier request to that path.
class StatusBackupTest : public GameServerTest {
 protected:
  void SetUp() override {
    GameServerTest::SetUp();
    owner = MakeOwner();
    ASSERT_EQ(SaveData::instance(), owner);
    Global::country = "JP";
  }
  void TearDown() override {
    // Global outlives the test, so the country is cleared for the next one.
    Global::country.clear();
    GameServerTest::TearDown();
  }
  // Uploads the live record as the app-wide manager does; the reply read
  // as its record.
  std::shared_ptr<MainManager::UserStatus> Upload() {
    auto op = Service::UpdateUserStatus(nullptr, nullptr, nullptr, StatusUploadArgs(*owner));
    // The operation finishes only as frames are stepped; its reply is read after that.
    StepUntil([&] { return op->isComplete(); });
    return op->GetJson<MainManager::UserStatus>();
  }
  Pairs LastUpload() { return game.server().RequestsTo("/user/updateUserStatus").back().form; }

  SaveData* owner = nullptr;
};

TEST_F(StatusBackupTest, NewPlayerOpensAnAccountWithoutOptionalPairs) {
  // Starts from the default values, which the golden pairs below rely on.
  owner->data = SaveData::Data{};
  owner->data.userName = "";
  owner->data.stageStars = {3, 2};
  // Sent as "59": the fraction is cut off, not rounded.
  owner->data.playTime = 59.9;
  // The record's clocks run while the request is out.
  const std::string items = owner->JoinUserItems();
  auto reply = Upload();
  const std::string sim = Utility::CountryCodeSim();
  // An empty name gives no user_name pair, and user_state08, user_state13 and user_state14 are
  // left out as well. The device id is sent empty, as the player has none until the reply.
  const Pairs golden = {{"app_ver", "45"},      {"device_id", ""},        {"country_code", "JP"},
                        {"user_state01", "2"},  {"user_state02", "59"},   {"user_state03", "0"},
                        {"user_state04", "5"},  {"user_state05", "1"},    {"user_state06", "2"},
                        {"user_state07", "0"},  {"user_state10", "20"},   {"user_state11", "5000"},
                        {"user_state12", "0"},  {"user_achieve", "32"},   {"user_event", ""},
                        {"user_difficult", ""}, {"user_items", items},    {"push_flag", "1"},
                        {"comment", sim},       {"extension_floor", "2"}, {"icon_id", "1"}};
  EXPECT_EQ(LastUpload(), golden);
  ASSERT_TRUE(reply);
  // This upload opened the account, and the reply brings the new device id.
  EXPECT_EQ(reply->isFirst, 1);
  EXPECT_EQ(reply->deviceId, "dev-1");
  EXPECT_FALSE(reply->resistered_id.empty());
  auto account = game.AccountOf("dev-1");
  ASSERT_TRUE(account);
  // The server keeps the pairs just as they were sent, the empty device_id included.
  EXPECT_EQ(account->status, golden);
}

TEST_F(StatusBackupTest, OptionalPairsInTheirPlaces) {
  Global::deviceId = "dev-1";
  owner->data.userName = "Mika";
  // The event stars are summed: 1 + 3 is the "4" expected below.
  owner->stageStarsData.eventStage1 = {1, 3};
  WorldManager::Hooks().eventId = [] { return 12; };
  CatManager::StrokeNum() = 3;
  CatManager::EatNum() = 4;
  owner->data.pushNotificationFlag = false;
  const Service::UserStatusArgs args = StatusUploadArgs(*owner);
  // With -1 there is no user_level pair in the expected keys.
  EXPECT_EQ(args.bedId, -1);
  const auto pairs = Service::UserStatusPairs(args);
  std::vector<std::string> keys;
  // Keys and values alternate in one flat list, so the value of key k is at 2k + 1: user_state08
  // is key 11 and its value sits at index 23.
  for (size_t i = 0; i < pairs.size(); i += 2) keys.push_back(*pairs[i]);
  const std::vector<std::string> expected = {
      "app_ver",      "device_id",    "country_code", "user_name",       "user_state01",
      "user_state02", "user_state03", "user_state04", "user_state05",    "user_state06",
      "user_state07", "user_state08", "user_state10", "user_state11",    "user_state12",
      "user_state13", "user_state14", "user_achieve", "user_event",      "user_difficult",
      "user_items",   "push_flag",    "comment",      "extension_floor", "icon_id"};
  EXPECT_EQ(keys, expected);
  EXPECT_EQ(*pairs[7], "Mika");
  EXPECT_EQ(*pairs[13], "4");   // event stars
  EXPECT_EQ(*pairs[23], "12");  // event id
  EXPECT_EQ(*pairs[43], "0");   // push flag off

  Service::UserStatusArgs bed = args;
  bed.bedId = 2;
  const auto withBed = Service::UserStatusPairs(bed);
  // The bed's pair goes to the end, which makes its key the last entry but one.
  EXPECT_EQ(*withBed[withBed.size() - 2], "user_level");

  WorldManager::DebugUser = true;  // a tester sends no star total
  EXPECT_EQ(StatusUploadArgs(*owner).star, 0);
}

TEST_F(StatusBackupTest, DeleteFlagAndDownloadAtTheServer) {
  const std::string sent = owner->JoinUserItems();
  // The upload comes first because it opens the account "dev-1" that the next two requests name.
  ASSERT_TRUE(Upload());
  Global::deviceId = "dev-1";
  auto flag = Service::UpdateUserStatusDeleteFlg(nullptr, nullptr, nullptr, Global::deviceId);
  StepUntil([&] { return flag->isComplete(); });
  // The flag goes to the same path as the full upload, which is why LastUpload sees it.
  EXPECT_EQ(LastUpload(), (Pairs{{"device_id", "dev-1"}, {"delete_flg", "0"}}));

  bool loaded = false;
  auto load = Service::LoadUserStatusZephyl12([&](JsonOperation&) { loaded = true; }, nullptr,
                                              nullptr, Global::deviceId);
  StepUntil([&] { return load->isComplete(); });
  // Shows that the callback ran, which completion alone does not tell.
  EXPECT_TRUE(loaded);
  auto items = load->GetJson<MainManager::UserStatusItems>();
  ASSERT_TRUE(items);
  EXPECT_TRUE(items->status);
  // The joined items come back from the server unchanged.
  EXPECT_EQ(items->userItems, sent);
  EXPECT_EQ(items->userComment, "");  // the "comment" pair is the SIM country
  EXPECT_EQ(game.server().RequestsTo("/user/loadUserStatusJoin").back().form,
            (Pairs{{"device_id", "dev-1"}}));
}

TEST_F(StatusBackupTest, ChangeCodeRequests) {
  auto code = Service::DeviceLoadChangeCode(nullptr, nullptr, nullptr, "dev-9");
  auto change = Service::DeviceExecuteDeviceChange(nullptr, nullptr, nullptr, "dev-2", "R1", "C1");
  // Both requests are out at once; each is checked under its own path, so the order of the replies
  // doesn't matter.
  StepUntil([&] { return code->isComplete() && change->isComplete(); });
  EXPECT_EQ(game.server().RequestsTo("/device/loadChangeCode").back().form,
            (Pairs{{"device_id", "dev-9"}}));
  EXPECT_EQ(game.server().RequestsTo("/device/executeDeviceChange").back().form,
            (Pairs{{"device_id", "dev-2"}, {"invitation_code", "R1"}, {"change_code", "C1"}}));
}

TEST_F(StatusBackupTest, ReplyRecordsReadTheServerKeys) {
  auto status = platform::FromJson<MainManager::UserStatus>(
      R"({"user_id": 7, "deviceId": "d", "user_state09": 3, "resistered_id": "R7",
          "delete_flg": 1, "isFirst": 1, "isSpAd": 2, "status": true, "eof": true})");
  ASSERT_TRUE(status);
  EXPECT_EQ(status->user_state09, 3);
  EXPECT_EQ(status->isSpAd, 2);
  auto items = platform::FromJson<MainManager::UserStatusItems>(
      R"({"userCats": [{"name": "Tama", "st01": 4, "no": 12, "useFlag": -1}],
          "c1Array": ["a"], "c2Array": [1, 2], "cityItem": {"cityFood": "1_2"},
          "cityCollection": {"collectionLoveRank": "3"}, "eof": true})");
  ASSERT_TRUE(items);
  ASSERT_EQ(items->userCats.size(), 1u);
  EXPECT_EQ(items->userCats[0].no, 12);
  EXPECT_EQ(items->userCats[0].useFlag, -1);
  // The nested records can be absent, so they are tested before their fields are read.
  ASSERT_TRUE(items->cityItem && items->cityCollection);
  EXPECT_EQ(items->cityItem->cityFood, "1_2");
  EXPECT_EQ(items->cityCollection->collectionLoveRank, "3");
}

}  // namespace
