// The game against the real server program on loopback: a new player's
// first run reaches the map with nothing sent before its registration, and a run with no server
// still does, the registration following on the next start once the server is back.

#include <netinet/in.h>
#include <sys/socket.h>

#include "platform/sql.h"
#include "server/process_fixture.h"
#include "testing/temp_data_dir.h"

namespace server::testing {
namespace {

const std::vector<std::string> kToTheMap = {
    "--headless", "--tap", "TouchArea@60", "--tap", "btn_scene_move@200", "--frames", "300"};

std::vector<std::string> Game(const std::string& dataDir) {
  std::vector<std::string> args = kToTheMap;
  args.insert(args.end(), {"--data-dir", dataDir});
  return args;
}

struct TextRow {
  std::string Data;
  static constexpr auto Members() {
    return platform::MemberList(platform::Member("Data", &TextRow::Data));
  }
};

// The first text of a query on a database file ("" when none).
std::string FirstText(const std::string& file, const char* sql) {
  platform::sql::Database db;
  if (!db.Open(file)) return "";
  auto row = db.QueryFirst<TextRow>(sql);
  return row ? row->Data : "";
}

// The device id the game keeps in its record ("" when none).
std::string GameDeviceId(const std::string& dataDir) {
  return FirstText(dataDir + "/user.db",
                   "SELECT Data FROM Tbl_Data_Str WHERE Id = 0 AND Data IS NOT NULL;");
}

int64_t ServerAccounts(const std::string& serverDir, const std::string& deviceId) {
  platform::sql::Database db;
  if (!db.Open(serverDir + "/server.db")) return -1;
  return db.QueryInt("SELECT count(*) FROM accounts WHERE device_id = ?;", {deviceId}).value_or(-1);
}

// A loopback port that refuses every connection: bound, never listening,
// so no other test's server can take it while it lives.
class RefusingPort {
 public:
  RefusingPort() : fd_(socket(AF_INET, SOCK_STREAM, 0)) {
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    bind(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a);
    socklen_t n = sizeof a;
    getsockname(fd_, reinterpret_cast<sockaddr*>(&a), &n);
    port_ = ntohs(a.sin_port);
  }
  ~RefusingPort() { close(fd_); }
  int port() const { return port_; }

 private:
  int fd_;
  int port_ = 0;
};

TEST(GameServerGame, AFreshRunReachesTheMapAsANewPlayer) {
  testkit::TempDataDir dir;
  ServerProcess server;
  ASSERT_TRUE(server.Start(dir.Path("server")));
  std::string out;
  EXPECT_EQ(
      RunProgram(PELORIN_BINARY, Game(dir.Path("game")), dir.Path("out"), &out, server.GameEnv()),
      0)
      << out;
  EXPECT_NE(out.find("scene StageSelect000"), std::string::npos) << out;
  server.Stop();
  platform::sql::Database db;
  ASSERT_TRUE(db.Open(dir.Path("server") + "/server.db"));
  EXPECT_EQ(db.QueryInt("SELECT count(*) FROM accounts;"), 1);
  const std::string device = GameDeviceId(dir.Path("game"));
  ASSERT_FALSE(device.empty()) << server.Log();
  EXPECT_EQ(ServerAccounts(dir.Path("server"), device), 1);
  EXPECT_NE(server.Log().find("POST /user/updateUserStatus 200 "), std::string::npos);
  // Nothing went out before registration gave the id; the town is backed up.
  EXPECT_EQ(server.Log().find(" 403 "), std::string::npos) << server.Log();
  EXPECT_NE(server.Log().find("POST /user/updateJoinStatus 200 "), std::string::npos)
      << server.Log();
  EXPECT_EQ(db.QueryInt("SELECT count(*) FROM joined;"), 1);
  const std::string issued =
      FirstText(dir.Path("server") + "/server.db", "SELECT device_id AS Data FROM accounts;");
  ASSERT_FALSE(issued.empty());
  EXPECT_EQ(server.Log().find(issued), std::string::npos) << "no device id in the log";
}

TEST(GameServerGame, WithTheServerDownTheMapIsReachedAndTheNextStartRegisters) {
  testkit::TempDataDir dir;
  RefusingPort refusing;
  const std::string host = "127.0.0.1:" + std::to_string(refusing.port());
  const Env nothing = {{"PELORIN_SETTING_NET_API_HOST", host},
                       {"PELORIN_SETTING_NET_FILE_HOST", host},
                       {"PELORIN_SETTING_NET_PATH_ONLY_BASE", "http://" + host}};
  std::string out;
  EXPECT_EQ(RunProgram(PELORIN_BINARY, Game(dir.Path("game")), dir.Path("out1"), &out, nothing), 0)
      << out;
  EXPECT_NE(out.find("scene StageSelect000"), std::string::npos) << out;
  EXPECT_EQ(GameDeviceId(dir.Path("game")), "");

  ServerProcess server;
  ASSERT_TRUE(server.Start(dir.Path("server")));
  EXPECT_EQ(
      RunProgram(PELORIN_BINARY, {"--headless", "--frames", "600", "--data-dir", dir.Path("game")},
                 dir.Path("out2"), &out, server.GameEnv()),
      0)
      << out;
  server.Stop();
  EXPECT_EQ(FirstText(dir.Path("server") + "/server.db",
                      "SELECT CAST(count(*) AS TEXT) AS Data FROM accounts;"),
            "1")
      << server.Log();
  const std::string device = GameDeviceId(dir.Path("game"));
  ASSERT_FALSE(device.empty()) << server.Log();
  EXPECT_EQ(ServerAccounts(dir.Path("server"), device), 1);
}

// A pet of another player that comes to the restaurant carries its
// player's name: one player takes a name in its first start, and the guest
// in another player's restaurant is that name.
TEST(GameServerGame, ARestaurantGuestComesWithItsPlayersName) {
  testkit::TempDataDir dir;
  ServerProcess server;
  ASSERT_TRUE(server.Start(dir.Path("server")));
  std::string out;
  const std::vector<std::string> firstStart = {"--headless",
                                               "--frames",
                                               "900",
                                               "--data-dir",
                                               dir.Path("named"),
                                               "--tap",
                                               "TouchArea@60",
                                               "--tap",
                                               "NameInputWindow/NameWindow/Window/OkButton@400",
                                               "--tap",
                                               "InitialAnimalWindow/Window/Animal1@520",
                                               "--tap",
                                               "InitialAnimalCheckWindow/Window/YesButton@580"};
  ASSERT_EQ(RunProgram(PELORIN_BINARY, firstStart, dir.Path("out1"), &out, server.GameEnv()), 0)
      << out;
  const std::string name =
      FirstText(dir.Path("named") + "/user.db", "SELECT Data FROM Tbl_Data_Str WHERE Id = 1;");
  ASSERT_FALSE(name.empty()) << "the first start names the player";
  const std::vector<std::string> house = {"--headless",
                                          "--frames",
                                          "1500",
                                          "--data-dir",
                                          dir.Path("host"),
                                          "--record",
                                          "tutorial=21",
                                          "--tap",
                                          "TouchArea@60",
                                          "--tap",
                                          "LoginBonusWindow/Window/CloseButton@400"};
  ASSERT_EQ(RunProgram(PELORIN_BINARY, house, dir.Path("out2"), &out, server.GameEnv()), 0) << out;
  server.Stop();
  // The restaurant's open orders (category 9), each dish named by its guest.
  EXPECT_EQ(FirstText(dir.Path("host") + "/user.db",
                      "SELECT name AS Data FROM Tbl_User_Item WHERE category_id = 9;"),
            name)
      << server.Log();
}

}  // namespace
}  // namespace server::testing
