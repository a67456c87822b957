// The operator's options of pelorin-server: the start-up settings rows with
// a settings file's changes, and a present given from the command line that
// the player's present box then lists.

#include <httplib.h>

#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "platform/http.h"
#include "server/process_fixture.h"
#include "server/product_settings.h"
#include "testing/temp_data_dir.h"

namespace server::testing {
namespace {

// The row of `id` in a settings list; null when it has none.
nlohmann::json RowOf(const nlohmann::json& rows, int id) {
  // A row without an id is taken as id 0, and the first match wins.
  for (const auto& r : rows)
    if (r.value("id", 0) == id) return r;
  // The null pointer becomes a JSON null, which is what the is_null() checks look for.
  return nullptr;
}

TEST(SettingsRows, BuiltInRowsSwitchTheFeaturesOn) {
  const nlohmann::json rows = DefaultSettingsRows();
  // The prize wheel: on, its own wheel 3 (1 is the collection wheel's, 2 the
  // share spin's), an hour's wait, a diamond clears 30 minutes.
  const nlohmann::json wheel = RowOf(rows, 156);
  // This has to stop the test: wheel is const, and looking up a key in a const null JSON value
  // throws.
  ASSERT_FALSE(wheel.is_null());
  EXPECT_EQ(wheel["priceJp"], 1);
  EXPECT_EQ(wheel["volume"], 3600);
  EXPECT_EQ(wheel["descriptionJp"], "1800");
  EXPECT_EQ(wheel["name"], "3");
  // Events, weekly and battle events, invitations and the town's missions.
  for (int id : {109, 110, 131, 155}) EXPECT_FALSE(RowOf(rows, id).is_null()) << id;
  EXPECT_EQ(RowOf(rows, 110)["volume"], 0);
  EXPECT_EQ(RowOf(rows, 110)["priceJp"], 0);
  EXPECT_EQ(RowOf(rows, 155)["descriptionJp"], "1");
  // Life videos offered daily, five a day.
  EXPECT_EQ(RowOf(rows, 118)["volume"], 1);
  EXPECT_EQ(RowOf(rows, 118)["priceJp"], 5);
}

// One file shows the three outcomes: 156 is named by its id alone and goes, 143 and 118 come with
// values and take them, 109 is not named and stays.
TEST(SettingsRows, AFileReplacesAddsAndRemovesRowsById) {
  std::string why;
  const auto rows = SettingsRows(
      R"([{"id": 156}, {"id": 143, "volume": 20, "priceJp": 0, "deleteFlg": 2},
          {"id": 118, "volume": 3, "priceJp": 1}])",
      &why);
  // Stops here on failure, since rows is dereferenced from the next line on.
  ASSERT_TRUE(rows) << why;
  EXPECT_TRUE(RowOf(*rows, 156).is_null()) << "a row of its id alone takes it away";
  EXPECT_EQ(RowOf(*rows, 143)["volume"], 20);
  EXPECT_EQ(RowOf(*rows, 143)["deleteFlg"], 2);
  EXPECT_EQ(RowOf(*rows, 118)["volume"], 3);
  EXPECT_FALSE(RowOf(*rows, 109).is_null()) << "rows not named stay";
  // Starting from 0 with a strict comparison, the loop fails on a repeated id (equal), on a wrong
  // order (smaller) and on an id that is not positive.
  int last = 0;
  for (const auto& r : *rows) {
    EXPECT_GT(r["id"].get<int>(), last) << "in id order, each id once";
    last = r["id"].get<int>();
  }
}

TEST(SettingsRows, ABadFileIsRefusedWithItsReason) {
  // Each text breaks a different rule: an object instead of an array, an element that is no
  // object, a row without an id, an id given as a string, and text that is not JSON.
  for (const char* text : {"{}", "[1]", R"([{"volume": 3}])", R"([{"id": "156"}])", "not json"}) {
    std::string why;
    EXPECT_FALSE(SettingsRows(text, &why)) << text;
    EXPECT_FALSE(why.empty()) << text;
  }
  // An empty text is no error, unlike "not json" above; no reason is asked for here, so the
  // pointer is null.
  EXPECT_TRUE(SettingsRows("", nullptr)) << "no file: the built-in rows";
}

// Gives each test a data directory of its own and a server that is not yet started, so that a test
// can first write a settings file or run a command on the same directory. Members are destroyed in
// reverse order, so the server object goes before the directory it works in.
class OperatorOptions : public ::testing::Test {
 protected:
  // Sends one form to the running server and returns the parsed answer. A failed connection gives
  // a JSON null and an unreadable body a discarded value, so tests see a failed expectation rather
  // than a parse exception.
  nlohmann::json Post(const std::string& path, const platform::http::FormPairs& form) {
    httplib::Client client("127.0.0.1", server.port());
    auto r =
        client.Post(path, platform::http::EncodeForm(form), "application/x-www-form-urlencoded");
    EXPECT_TRUE(r) << path;
    // EXPECT_TRUE records the failure but does not leave the function, and r must not be
    // dereferenced without a response.
    if (!r) return nullptr;
    EXPECT_EQ(r->status, 200) << path << " " << r->body;
    return nlohmann::json::parse(r->body, nullptr, false);
  }

  testkit::TempDataDir dir;
  ServerProcess server;
};

TEST_F(OperatorOptions, TheSettingsFileChangesWhatTheGameIsSent) {
  dir.WriteFile("settings.json", R"([{"id": 131}, {"id": 156, "volume": 60, "priceJp": 1}])");
  ASSERT_TRUE(server.Start(dir.Path("server"), {"--settings", dir.Path("settings.json")}));
  const nlohmann::json others = Post("/user/loadProductInfo", {{"device_id", ""}})["othersList"];
  // The same merging as in the SettingsRows tests, now seen through the running server: 131 is
  // gone, 156 has the file's 60 in place of the built-in 3600, and 109 is untouched.
  EXPECT_TRUE(RowOf(others, 131).is_null());
  EXPECT_EQ(RowOf(others, 156)["volume"], 60);
  EXPECT_FALSE(RowOf(others, 109).is_null());
}

TEST_F(OperatorOptions, ABadSettingsFileStopsTheServerAtStart) {
  // A single row without the array around it, which the settings reader refuses.
  dir.WriteFile("settings.json", R"({"id": 156})");
  std::string out;
  // The server is run as a program that must end by itself with code 2; port 0 leaves the choice
  // of a port to the system.
  EXPECT_EQ(RunProgram(PELORIN_SERVER_BINARY,
                       {"--port", "0", "--data-dir", dir.Path("server"), "--settings",
                        dir.Path("settings.json")},
                       dir.Path("out.txt"), &out),
            2);
  EXPECT_NE(out.find("settings.json"), std::string::npos) << out;
  // A settings file that was named but does not exist is refused as well; it does not fall back to
  // the built-in rows.
  EXPECT_EQ(RunProgram(PELORIN_SERVER_BINARY,
                       {"--data-dir", dir.Path("server"), "--settings", dir.Path("missing.json")},
                       dir.Path("out.txt"), &out),
            2);
}

TEST_F(OperatorOptions, AGivenPresentWaitsInThePlayersBox) {
  ASSERT_TRUE(server.Start(dir.Path("server")));
  const nlohmann::json account =
      Post("/user/updateUserStatus", {{"app_ver", "45"}, {"device_id", ""}, {"user_name", "Aki"}});
  // Registering with an empty device_id makes the server hand out a new one, which is needed below
  // to open this player's box.
  const std::string device = account.value("deviceId", "");
  ASSERT_FALSE(device.empty());
  const std::string registered = account.value("resistered_id", "");
  ASSERT_FALSE(registered.empty()) << account.dump();

  // Both commands run as separate processes on the data directory of the server that is still
  // running, so the presents must reach it through the store, without a restart.
  std::string out;
  // 500 coins (category 1) to the player by the id the game shows.
  EXPECT_EQ(RunProgram(PELORIN_SERVER_BINARY,
                       {"--data-dir", dir.Path("server"), "--give-present", registered, "1", "500",
                        "--message", "Welcome"},
                       dir.Path("give.txt"), &out),
            0)
      << out;
  // Food 12, four of them, by the user id.
  const std::string userId = std::to_string(account.value("user_id", 0));
  // The part after the colon is the element: "48:12" arrives as presentType 48 and elementId 12,
  // while the plain "1" above names a category alone.
  EXPECT_EQ(RunProgram(PELORIN_SERVER_BINARY,
                       {"--data-dir", dir.Path("server"), "--give-present", userId, "48:12", "4"},
                       dir.Path("give.txt"), &out),
            0)
      << out;
  const nlohmann::json list =
      Post("/user/requestPresentList", {{"device_id", device}})["present_list"];
  // Stops on a wrong count because the lines below index both entries, in the order they were
  // given.
  ASSERT_EQ(list.size(), 2u) << list.dump();
  EXPECT_EQ(list[0]["presentType"], 1);
  EXPECT_EQ(list[0]["elementVolume"], 500);
  EXPECT_EQ(list[0]["userMessage"], "Welcome");
  EXPECT_EQ(list[1]["presentType"], 48);
  EXPECT_EQ(list[1]["elementId"], 12);
  EXPECT_EQ(list[1]["elementVolume"], 4);
}

TEST_F(OperatorOptions, APresentForNobodyOrOfNoAmountIsRefused) {
  ASSERT_TRUE(server.Start(dir.Path("server")));
  const std::string device =
      Post("/user/updateUserStatus", {{"app_ver", "45"}, {"device_id", ""}}).value("deviceId", "");
  ASSERT_FALSE(device.empty());
  // Code 1 means that the arguments were well formed but no player matched. Code 2 means that the
  // arguments themselves were refused: a category or an element that is no number, an amount of 0,
  // or no amount at all.
  const struct {
    std::vector<std::string> give;
    int code;
  } cases[] = {
      {{"no-such-player", "1", "500"}, 1},
      {{"1", "coins", "500"}, 2},
      {{"1", "1", "0"}, 2},
      {{"1", "1:x", "5"}, 2},
      {{"1", "1"}, 2},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"--data-dir", dir.Path("server"), "--give-present"};
    args.insert(args.end(), c.give.begin(), c.give.end());
    std::string out;
    EXPECT_EQ(RunProgram(PELORIN_SERVER_BINARY, args, dir.Path("give.txt"), &out), c.code) << out;
  }
  // The registered player's box is still empty after all the refused commands.
  EXPECT_TRUE(Post("/user/requestPresentList", {{"device_id", device}})["present_list"].empty());
}

TEST_F(OperatorOptions, ASetEventIsTheKindsCurrentEvent) {
  std::string out;
  // The event is stored before any server runs on this directory; the server started afterwards
  // has to find it there.
  EXPECT_EQ(RunProgram(PELORIN_SERVER_BINARY,
                       {"--data-dir", dir.Path("server"), "--set-event", "weekly", "7",
                        R"({"eventName": "なつ", "rankingType02": 0, "isSunday": 0})"},
                       dir.Path("event.txt"), &out),
            0)
      << out;
  ASSERT_TRUE(server.Start(dir.Path("server")));
  const nlohmann::json weekly = Post("/battle_w/loadEventInfo", {{"device_id", ""}});
  EXPECT_EQ(weekly["eventInfoBean"]["eventId"], 7) << weekly.dump();
  EXPECT_EQ(weekly["eventInfoBean"]["eventName"], "なつ");
  // The JSON given above has no isTtlStart, so this 1 is a default, whereas isSunday repeats the 0
  // that was given.
  EXPECT_EQ(weekly["isTtlStart"], 1) << "started unless told";
  EXPECT_EQ(weekly["isSunday"], 0);
  // This answer's key starts with a capital E, unlike the weekly eventInfoBean. A misspelt key
  // would make the check pass without testing anything.
  EXPECT_FALSE(Post("/battle/LoadCurrentEvent", {{"device_id", ""}}).contains("EventInfoBean"))
      << "the other kinds have none";
}

TEST_F(OperatorOptions, AnEventOfNoKindNumberOrObjectIsRefused) {
  // In turn: an unknown kind, event number 0, a number that is not one, an array instead of an
  // object, JSON cut short, and the JSON argument left out.
  const std::vector<std::string> cases[] = {
      {"daily", "1", "{}"},   {"normal", "0", "{}"}, {"normal", "x", "{}"},
      {"normal", "1", "[1]"}, {"normal", "1", "{"},  {"normal", "1"},
  };
  for (const auto& c : cases) {
    std::vector<std::string> args = {"--data-dir", dir.Path("server"), "--set-event"};
    args.insert(args.end(), c.begin(), c.end());
    std::string out;
    EXPECT_EQ(RunProgram(PELORIN_SERVER_BINARY, args, dir.Path("event.txt"), &out), 2) << out;
  }
  // Started only after the refused commands, on the same directory, so that a battle event one of
  // them had stored would show up here.
  ASSERT_TRUE(server.Start(dir.Path("server")));
  EXPECT_FALSE(Post("/battle/LoadCurrentEvent", {{"device_id", ""}}).contains("EventInfoBean"));
}

}  // namespace
}  // namespace server::testing
