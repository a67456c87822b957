// Every endpoint the game sends answers a well-formed request with a reply
// its record reads; what is not well-formed gets an error and changes
// nothing.

#include <map>
#include <set>

#include "net/endpoint_table.h"
#include "net/json_controller.h"
#include "net/json_objects.h"
#include "platform/json_map.h"
#include "ranking/rank_list.h"
#include "select/user_stage_manager.h"
#include "server/endpoints.h"
#include "server/server_fixture.h"
#include "shell/device_change_code.h"
#include "shell/news_manager.h"
#include "shell/server_replies.h"
#include "shell/takeover_json.h"
#include "state/save_data.h"
#include "town/exhibition_sale_manager.h"

namespace server::testing {
namespace {

using ServerEndpoints = ServerTest;

// Each TEST_P below runs once for every store in kStores, so the stores are held to the same
// replies.
INSTANTIATE_TEST_SUITE_P(ServerStore, ServerEndpoints, ::testing::ValuesIn(kStores), StoreName);

// Whether the reply reads as the record of its callers.
using Reader = bool (*)(const std::string&);
// A plain function for each record type, so that its address fits Reader and readers of different
// types can share one map.
template <class R>
bool Reads(const std::string& body) {
  return platform::FromJson<R>(body).has_value();
}

// The paths whose reply has a record of its own. A path left out is read as CommonJsonObject
// instead and must also say "eof" true, so a new endpoint with its own record needs a row here.
// The keys are views of string literals, which outlive the static map.
const std::map<std::string_view, Reader>& Records() {
  static const std::map<std::string_view, Reader> records = {
      {"/user/updateUserStatus", &Reads<MainManagerUserStatus>},
      {"/user/loadUserStatusJoin", &Reads<MainManagerUserStatusItems>},
      {"/user/loadIncentiveFlgResource", &Reads<MainManagerIncentiveFlag>},
      {"/ExhibitionSale/GetExhibitionSale", &Reads<ExhibitionSaleManager::ExhibitionSaleJson>},
      {"/user/loadAdStatus", &Reads<MainManagerAdList>},
      {"/referrer/loadAdReferrerType", &Reads<MainManagerAdReferrerType>},
      {"/device/loadChangeCode", &Reads<DeviceChangeCode::ChangeCode>},
      {"/device/executeDeviceChange", &Reads<DeviceChangeCode::IsComplete>},
      {"/Takeover/SetTakeoverId", &Reads<JsonBase>},
      {"/Takeover/GetUserFromTakeoverId", &Reads<TakeoverJson>},
      {"/Takeover/ChangeGenerateId", &Reads<TakeoverJson>},
      {"/News/GetNews", &Reads<NewsManager::NewsJson>},
      {"/history/insertUserAction2", &Reads<SaveData::CatGetData>},
      {"/user/losdPostingStageList", &Reads<UserStageManager::StageDataList>},
      {"/battle/loadUserRank2", &Reads<ranking_records::RankList>},
      {"/battle/loadRankingList", &Reads<ranking_records::RankList>},
      {"/battle/loadBadgeRankingList", &Reads<ranking_records::RankList>},
      {"/battle/loadNadeEsaRank", &Reads<ranking_records::RankList>},
  };
  return records;
}

// The forms the game sends where an endpoint needs more than the id.
Pairs FormFor(const Endpoint& e, const std::string& deviceId) {
  Pairs form;
  // An endpoint with an empty idKey gets no id field at all, rather than one with an empty name,
  // which would be a malformed form.
  if (!e.idKey.empty()) form.emplace_back(std::string(e.idKey), deviceId);
  const std::string path(e.path);
  // R100001 is the invitation code of account 1: "R" followed by 100000 plus the user id.
  if (path == "/device/executeDeviceChange")
    form.insert(form.end(), {{"invitation_code", "R100001"}, {"change_code", "000000000"}});
  if (path.starts_with("/Takeover/"))
    form.insert(form.end(), {{"takeoverType", "1"}, {"takeoverId", "g-1"}});
  if (path == "/News/SetRead") form.emplace_back("mstId", "3");
  if (path == "/Friend/GetCityData") form.emplace_back("userId", "1");
  if (path == "/friend/loadUserOuchiInfo") form.emplace_back("ouchi_user_id", "1");
  if (path == "/Post/InsertRequest") form.insert(form.end(), {{"mstId", "3"}, {"slotId", "1"}});
  if (path == "/user/requestPresentItem") form.emplace_back("present_id", "1");
  // Account 2 is the second player the test registers, so this id holds only while that order is
  // kept.
  if (path == "/Friend/FinishVisitor") form.emplace_back("visitorId", "2");
  if (path == "/battle/updateUserScore2")
    form.insert(form.end(), {{"category_id", "2"}, {"user_score", "6"}, {"user_score2", "3"}});
  if (path == "/user/insertPostingStage") form.emplace_back("stage_data", "5,20,0,0,0,0");
  // The apostrophe would end a string literal if the name were pasted into an SQL statement.
  if (path == "/guild_2/gen") form.insert(form.end(), {{"name", "Taro's"}, {"nade_needed", "0"}});
  if (path == "/guild_2/inj" || path == "/guild_2/guild") form.emplace_back("guild_id", "1");
  if (path == "/user/submitInviteCode") form.emplace_back("invite_code", "R100001");
  if (path == "/user/updatePostingStage")
    form.insert(form.end(), {{"psId", "1"}, {"star", "2"}, {"good", "1"}});
  return form;
}

// Compares the two tables in both directions: each address of the game must have a row here with
// the same id key, and the sizes then show that no row is left over.
TEST(ServerEndpointTable, CoversEveryAddressTheGameSends) {
  std::set<std::string_view> paths;
  for (const Endpoint& e : Endpoints()) paths.insert(e.path);
  for (const net::Endpoint& e : net::kEndpoints) {
    const Endpoint* row = FindEndpoint(e.path);
    // Ends the test here when the row is missing, since the next line reads through the pointer.
    ASSERT_TRUE(row) << e.path;
    EXPECT_EQ(row->idKey, e.idKey) << e.path;
  }
  for (const char* path : {"/Purchase/GetMstProduct", "/Takeover/SetTakeoverId",
                           "/Takeover/GetUserFromTakeoverId", "/Takeover/ChangeGenerateId"})
    EXPECT_TRUE(paths.count(path)) << path;
  // With the game's addresses and the four above all found, an equal count leaves no room for
  // another path. The set holds a path once even if two rows name it.
  EXPECT_EQ(paths.size(), std::size(net::kEndpoints) + 4) << "a row the game never sends";
}

// The requests run in table order against one game, so what an earlier endpoint wrote is there for
// the later ones. The fixed ids in FormFor rely on Taro being account 1 and Hana account 2.
TEST_P(ServerEndpoints, AnswerWellFormedRequestsWithTheirRecords) {
  const std::string device = Register("Taro");
  Register("Hana");                                  // the visitor of an urgent order
  ASSERT_TRUE(game.GivePresent(1, {1, 0, 10, ""}));  // present 1, to be taken
  // Kinds 0 to 3 are normal, weekly, guild and battle. Without a current event a score upload
  // answers 409 and would fail the status check below. The empty object leaves each optional field
  // at its fallback.
  for (int kind = 0; kind < 4; ++kind) ASSERT_TRUE(game.SetRankingEvent(kind, 1, "{}"));
  for (const Endpoint& e : Endpoints()) {
    const Reply r = Post(std::string(e.path), FormFor(e, device));
    EXPECT_EQ(r.status, 200) << e.path << " " << r.body;
    const auto body = Body(r);
    // On a body that is not an object, value() below would throw, so the test stops here first.
    ASSERT_TRUE(body.is_object()) << e.path;
    auto record = Records().find(e.path);
    // A reply with its own record is only checked for being readable by it; "eof" is not asked of
    // it.
    if (record != Records().end()) {
      EXPECT_TRUE(record->second(r.body)) << e.path << " " << r.body;
    } else {
      EXPECT_TRUE(Reads<CommonJsonObject>(r.body)) << e.path;
      EXPECT_TRUE(body.value("eof", false)) << e.path << " " << r.body;
      // An Empty endpoint must answer exactly these two fields: one more, even a harmless one,
      // fails the comparison.
      if (e.state == Endpoint::State::Empty) {
        EXPECT_EQ(body, nlohmann::json({{"status", true}, {"eof", true}})) << e.path;
      }
    }
  }
}

// What a refused request must leave as it was.
std::vector<int64_t> Counts(GameServer& game, const std::string& device) {
  // For a device without an account the user id falls back to 0, so the counts can still be taken.
  const auto a = game.AccountOf(device);
  // A registration made for dev-99 would raise the first number, and a login logged from a refused
  // request the last.
  return {game.AccountCount(), int64_t(game.StatusOf(a ? a->user_id : 0).size()),
          int64_t(game.JoinedOf(a ? a->user_id : 0).size()),
          int64_t(game.Logs("/history/insertUserLogin").size())};
}

// Examples of the limits: %zz is not a hex escape, %C3%28 is a lead byte without its continuation,
// %ED%A0%80 encodes the surrogate U+D800, and 9223372036854775808 is 2^63, one above the largest
// int64_t. In the oversized case the value of x alone fills kMaxBodyBytes, so the field names put
// the body over it.
TEST_P(ServerEndpoints, RefuseWhatIsNotWellFormedAndChangeNothing) {
  const std::string device = Register();
  struct Case {
    const char* what;
    Request request;
    int status;
  } cases[] = {
      {"broken escape",
       {"POST", "/user/updateJoinStatus", "device_id=" + device + "&cat=%zz"},
       400},
      {"field without a key", {"POST", "/user/updateJoinStatus", "=1&device_id=" + device}, 400},
      {"field without =", {"POST", "/history/insertUserLogin", "device_id"}, 400},
      {"no device id", {"POST", "/user/updateJoinStatus", "cat_state=x"}, 400},
      {"unknown device", {"POST", "/user/updateJoinStatus", "device_id=dev-99&kitchen=1"}, 403},
      {"unknown device registers nothing",
       {"POST", "/user/updateUserStatus", "device_id=dev-99&user_name=x"},
       403},
      {"empty id where an account is needed",
       {"POST", "/user/updateJoinStatus", "device_id="},
       403},
      {"unknown path", {"POST", "/user/noSuchThing", "device_id=" + device}, 404},
      {"get", {"GET", "/user/updateUserStatus", ""}, 405},
      {"oversized",
       {"POST", "/history/insertUserLogin",
        "device_id=" + device + "&x=" + std::string(GameServer::kMaxBodyBytes, 'a')},
       413},
      {"bad news id", {"POST", "/News/SetRead", "deviceId=" + device + "&mstId=x"}, 400},
      {"broken UTF-8 in a text",
       {"POST", "/User/SetComment", "deviceId=" + device + "&comment=ok%C3%28"},
       400},
      {"a surrogate in a text",
       {"POST", "/user/updateUserStatus", "device_id=" + device + "&user_name=%ED%A0%80"},
       400},
      {"NUL in an id", {"POST", "/user/updateJoinStatus", "device_id=" + device + "%00&k=1"}, 400},
      {"negative count",
       {"POST", "/Post/ExecuteRequest", "deviceId=" + device + "&requestId=1&slotCount=-1"},
       400},
      {"count beyond 64 bits",
       {"POST", "/Post/ExecuteRequest",
        "deviceId=" + device + "&requestId=1&slotCount=9223372036854775808"},
       400},
      {"number with a fraction",
       {"POST", "/Friend/BuyFriendShop", "deviceId=" + device + "&mstShopId=1.5"},
       400},
  };
  // Taken after the registration, so the account's own rows are already counted.
  const auto before = Counts(game, device);
  for (const Case& c : cases) {
    // The bodies are written out by hand, as a list of key and value pairs could not express a
    // field without "=".
    const Reply r = game.Handle(c.request);
    EXPECT_EQ(r.status, c.status) << c.what;
    const auto body = Body(r);
    ASSERT_TRUE(body.is_object()) << c.what;
    // The fallback is true, so a reply that lacks "eof" fails as well.
    EXPECT_FALSE(body.value("eof", true)) << c.what;
    EXPECT_FALSE(body.value("error", "").empty()) << c.what;
  }
  // Compared once after all the cases, so a difference tells that one of them wrote something but
  // not which.
  EXPECT_EQ(Counts(game, device), before);
}

}  // namespace
}  // namespace server::testing
