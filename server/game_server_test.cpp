// The accounts: registration, uploads and the download, change codes and
// the device change, the takeover links; on each store.

#include "server/server_fixture.h"

namespace server::testing {
namespace {

using GameServerAccounts = ServerTest;

// Runs each test below once for every store in kStores, so both the expected replies and the data
// left behind must agree between them.
INSTANTIATE_TEST_SUITE_P(ServerStore, GameServerAccounts, ::testing::ValuesIn(kStores), StoreName);

// An empty id creates the account and a known id updates it. The second upload must leave the
// count alone: with Register's account there are two, and user 1 now carries the later name.
TEST_P(GameServerAccounts, RegistersANewPlayerOnTheFirstUploadOnly) {
  const Reply first = Post("/user/updateUserStatus", {{"device_id", ""}, {"user_name", "Taro"}});
  const auto reply = Body(first);
  EXPECT_EQ(reply["deviceId"], "dev-1");
  EXPECT_EQ(reply["isFirst"], 1);
  EXPECT_EQ(reply["user_id"], 1);
  EXPECT_EQ(reply["resistered_id"], "R100001");
  EXPECT_EQ(reply["status"], true);
  const Reply again =
      Post("/user/updateUserStatus", {{"device_id", "dev-1"}, {"user_name", "Jiro"}});
  EXPECT_EQ(Body(again)["isFirst"], 0);
  EXPECT_EQ(Body(again)["deviceId"], "dev-1");
  EXPECT_EQ(Register(), "dev-2") << "an empty id is always a new player";
  EXPECT_EQ(game.AccountCount(), 2);
  EXPECT_EQ(game.AccountOf("dev-1")->user_name, "Jiro");
  EXPECT_EQ(Value(game.StatusOf(1), "user_name"), "Jiro");
}

TEST_P(GameServerAccounts, DownloadsTheLastUploadsAndKeepsThemWhileARestoreIsAsked) {
  const std::string device = Register();
  // An empty id is answered here by a body with status false, whereas an id that names no account
  // gets a 403, as the device change test shows.
  EXPECT_EQ(Body(Post("/user/loadUserStatusJoin", {{"device_id", ""}}))["status"], false);
  Post("/user/updateUserStatus",
       {{"device_id", device}, {"user_items", "1_2_3"}, {"extension_floor", "2"}});
  // Records are split at "&" and fields at "_". The values tell the positions apart: after the
  // name and 1 to 8 come 0, read as useFlag, and 9, read as st08, so the flag sits before the last
  // number.
  Post("/user/updateJoinStatus", {{"device_id", device},
                                  {"cat_state", "Mimi_1_2_3_4_5_6_7_8_0_9&Bad"},
                                  {"kitchen", "k"},
                                  {"obstacle_2", "o"},
                                  {"cityExpand", "1_1"},
                                  {"cityFood", "2"}});
  auto down = Body(Post("/user/loadUserStatusJoin", {{"device_id", device}}));
  EXPECT_EQ(down["status"], true);
  // Uploaded and downloaded names differ: user_items comes back as userItems, obstacle_2 as
  // obstacle2.
  EXPECT_EQ(down["userItems"], "1_2_3");
  EXPECT_EQ(down["extensionFloor"], "2");
  EXPECT_EQ(down["kitchen"], "k");
  EXPECT_EQ(down["obstacle2"], "o");
  ASSERT_EQ(down["userCats"].size(), 1u) << "a short record is left out";
  EXPECT_EQ(down["userCats"][0]["name"], "Mimi");
  EXPECT_EQ(down["userCats"][0]["useFlag"], 0);
  EXPECT_EQ(down["userCats"][0]["st08"], 9);
  EXPECT_EQ(down["cityItem"]["cityExpand"], "1_1");
  // cityMission wasn't sent either, but inside cityItem it comes as an empty string, while
  // cityCollection is left out altogether.
  EXPECT_EQ(down["cityItem"]["cityMission"], "");
  EXPECT_FALSE(down.contains("cityCollection")) << "not uploaded: the phone keeps its own";

  // From here the uploads carry new values on purpose. Both the status and the joined form must
  // keep the old ones until the phone sends delete_flg 0, which clears the flag on the account.
  game.SetDeleteFlag(device);
  const auto asked =
      Body(Post("/user/updateUserStatus", {{"device_id", device}, {"user_items", "0"}}));
  EXPECT_EQ(asked["delete_flg"], 1);
  Post("/user/updateJoinStatus", {{"device_id", device}, {"kitchen", "changed"}});
  down = Body(Post("/user/loadUserStatusJoin", {{"device_id", device}}));
  EXPECT_EQ(down["userItems"], "1_2_3") << "the backup stays while a restore is asked";
  EXPECT_EQ(down["kitchen"], "k");
  EXPECT_EQ(
      Body(Post("/user/updateUserStatus", {{"device_id", device}, {"delete_flg", "0"}}))["status"],
      true);
  EXPECT_EQ(game.AccountOf(device)->delete_flg, 0);
}

// Accounts A, B and C get user ids 1, 2 and 3, so R100001 is A's invitation code. A move needs
// that code and the change code together, and works once.
TEST_P(GameServerAccounts, MovesAnAccountOnceWithItsChangeCode) {
  const std::string a = Register("A");
  Post("/user/updateUserStatus", {{"device_id", a}, {"user_items", "from A"}});
  const auto issued = Body(Post("/device/loadChangeCode", {{"device_id", a}}));
  const std::string code = issued["newDeviceChangeCode"];
  EXPECT_EQ(code.size(), 9u);
  EXPECT_EQ(issued["expirationDatetime"], "2023-11-15 22:13:20 UTC");  // now + 24 h
  const std::string b = Register("B");
  const std::string c = Register("C");
  auto change = [&](const std::string& device, const std::string& invitation,
                    const std::string& changeCode) {
    return Body(Post(
        "/device/executeDeviceChange",
        {{"device_id", device}, {"invitation_code", invitation}, {"change_code", changeCode}}));
  };
  EXPECT_EQ(change(b, "R100002", code)["errorCode"], 1) << "another account's invitation code";
  // As long as a real code, so it is refused for its value and not its length. The two failed
  // tries must not use up the real code, which still works next.
  EXPECT_EQ(change(b, "R100001", "123456789")["errorCode"], 1);
  const auto moved = change(b, "R100001", code);
  EXPECT_EQ(moved["isComplete"], true);
  EXPECT_EQ(moved["errorCode"], 0);
  EXPECT_EQ(Body(Post("/user/loadUserStatusJoin", {{"device_id", b}}))["userItems"], "from A");
  // B's device id now leads to user 1. The count of 3 at the end shows that no account row is
  // removed by the move, though A's device id stops working.
  EXPECT_EQ(game.AccountOf(b)->user_id, 1);
  EXPECT_EQ(Post("/user/loadUserStatusJoin", {{"device_id", a}}).status, 403)
      << "the old phone's id names nothing now";

  // The right pair of codes again, from a third phone: the code is spent, and C stays with its own
  // account.
  const auto replay = change(c, "R100001", code);
  EXPECT_EQ(replay["isComplete"], false);
  EXPECT_EQ(replay["errorCode"], 1);
  EXPECT_EQ(game.AccountOf(c)->user_id, 3);
  EXPECT_EQ(game.AccountCount(), 3);
}

TEST_P(GameServerAccounts, RefusesAnExpiredCodeAndANewCodeReplacesTheOld) {
  const std::string a = Register();
  const std::string first =
      Body(Post("/device/loadChangeCode", {{"device_id", a}}))["newDeviceChangeCode"];
  const std::string second =
      Body(Post("/device/loadChangeCode", {{"device_id", a}}))["newDeviceChangeCode"];
  const std::string b = Register();
  auto change = [&](const std::string& code) {
    return Body(Post("/device/executeDeviceChange",
                     {{"device_id", b}, {"invitation_code", "R100001"}, {"change_code", code}}));
  };
  // Tried before the clock moves, so error 1 can only come from the replacement, not from age.
  EXPECT_EQ(change(first)["errorCode"], 1);
  // One second past the code's life of 86400 seconds. An expired code has its own error, 2, and
  // the account stays where it was.
  now += 24 * 3600 + 1;
  EXPECT_EQ(change(second)["errorCode"], 2);
  EXPECT_EQ(game.AccountOf(b)->user_id, 2);
}

TEST_P(GameServerAccounts, TakeoverNamesNoAccountWithoutASignInProvider) {
  const std::string a = Register();
  const std::string b = Register();
  const Pairs link = {{"takeoverType", "1"}, {"takeoverId", "g-7"}, {"generateId", a}};
  EXPECT_EQ(Body(Post("/Takeover/SetTakeoverId", link))["error"], "no sign-in provider");
  EXPECT_EQ(Body(Post("/Takeover/GetUserFromTakeoverId", link))["deviceId"], "");
  const auto taken = Body(Post("/Takeover/ChangeGenerateId",
                               {{"takeoverType", "1"}, {"takeoverId", "g-7"}, {"generateId", b}}));
  EXPECT_EQ(taken["error"], "not linked");
  // The default lets the reply either leave deviceId out or send it empty; what matters is that no
  // id is handed over.
  EXPECT_EQ(taken.value("deviceId", ""), "");
  EXPECT_EQ(game.AccountOf(a)->user_id, 1) << "no account changes hands";
  EXPECT_EQ(game.AccountOf(b)->user_id, 2);
}

TEST_P(GameServerAccounts, KeepsLogsWithoutTheDeviceId) {
  const std::string a = Register();
  Post("/history/insertUserLogin", {{"device_id", a}, {"total_playtime", "12"}});
  // A log is accepted from a phone that has no account yet, and is kept in the same list.
  Post("/history/insertUserLogin", {{"device_id", ""}, {"total_playtime", "3"}});
  // This path spells the key deviceId, and it must be stripped just like device_id. The comparison
  // of whole forms below would show any key left over.
  Post("/User/SendCrashLog", {{"deviceId", a}, {"span", "2"}});
  const auto logs = game.Logs("/history/insertUserLogin");
  ASSERT_EQ(logs.size(), 2u);
  EXPECT_EQ(logs[0], (Form{{"total_playtime", "12"}}));
  EXPECT_EQ(logs[1], (Form{{"total_playtime", "3"}}));
  EXPECT_EQ(game.Logs("/User/SendCrashLog"), (std::vector<Form>{{{"span", "2"}}}));
}

TEST_P(GameServerAccounts, ListsPostedStagesWithTheirPlays) {
  const std::string a = Register("Maker");
  Post("/user/insertPostingStage", {{"device_id", a}, {"stage_data", "5,20,0"}});
  Post("/user/insertPostingStage", {{"device_id", a}, {"stage_data", "6,30,1"}});
  // psId 1 is the stage posted first, which the newest-first list puts at index 1. One play with 3
  // stars raises play_count, star3 and good to 1 and leaves star1 at 0.
  Post("/user/updatePostingStage",
       {{"device_id", a}, {"psId", "1"}, {"star", "3"}, {"play_time", "9"}, {"good", "1"}});
  // The list is open to a caller with an empty id.
  const auto list = Body(Post("/user/losdPostingStageList", {{"device_id", ""}}))["stageList"];
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(list[0]["stage_data"], "6,30,1") << "newest first";
  EXPECT_EQ(list[1]["user_name"], "Maker");
  EXPECT_EQ(list[1]["play_count"], 1);
  EXPECT_EQ(list[1]["star3"], 1);
  EXPECT_EQ(list[1]["star1"], 0);
  EXPECT_EQ(list[1]["good"], 1);
}

}  // namespace
}  // namespace server::testing
