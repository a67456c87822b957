// The server on HTTP: the program's start and check, the health answer,
// the bundle files, httplib's own refusals as JSON, and the request log.

#include <httplib.h>

#include <algorithm>
#include <mutex>
#include <thread>

#include "server/http_server.h"
#include "server/process_fixture.h"
#include "server/server_fixture.h"
#include "testing/temp_data_dir.h"

namespace server::testing {
namespace {

// Puts an HttpServer on a free loopback port in front of the fixture's game and talks to it with
// an httplib client; the last test runs the server program as a process of its own instead. Listen
// blocks, so it has its own thread, and the log callback fills `lines` from the server's side
// while the tests read copies under the same mutex. SetUp opens the game, binds, then listens;
// TearDown must stop the server before it joins the thread.
class GameServerHttp : public ServerTest {
 protected:
  void SetUp() override {
    ServerTest::SetUp();
    // A skip or failed ASSERT in the base SetUp only returns from that function, so without this
    // check the server would start on a game that is not open.
    if (IsSkipped() || HasFatalFailure()) return;
    std::filesystem::create_directories(dir.Path("bundles"));
    dir.WriteFile("bundles/chara_2", "zip bytes");
    // Lies one level above the bundle directory, where the "../" paths of the first test point.
    dir.WriteFile("secret.txt", "not a bundle");
    http = std::make_unique<HttpServer>(
        game, HttpServer::Config{"127.0.0.1", 0, dir.Path("bundles"), [this](const std::string& l) {
                                   std::lock_guard lock(mutex);
                                   lines.push_back(l);
                                 }});
    // Binding comes before the thread starts, so the port chosen for 0 is known when the client is
    // made.
    ASSERT_TRUE(http->Bind());
    thread = std::thread([this] { http->Listen(); });
    client = std::make_unique<httplib::Client>("127.0.0.1", http->port());
  }
  // Runs after a skipped or failed SetUp too, when `http` may be null and the thread not started.
  // Stop goes first because join waits for Listen to return, and a thread still joinable at
  // destruction would end the whole program.
  void TearDown() override {
    if (http) http->Stop();
    if (thread.joinable()) thread.join();
  }
  std::vector<std::string> Lines() {
    std::lock_guard lock(mutex);
    return lines;
  }

  testkit::TempDataDir dir;
  std::unique_ptr<HttpServer> http;
  std::thread thread;
  std::unique_ptr<httplib::Client> client;
  // Guards `lines`. Both are destroyed before `http`, so no log callback may still run once
  // TearDown is done.
  std::mutex mutex;
  std::vector<std::string> lines;
};

INSTANTIATE_TEST_SUITE_P(ServerStore, GameServerHttp, ::testing::ValuesIn(kStores), StoreName);

TEST_P(GameServerHttp, AnswersHealthBundlesAndRefusalsAsJson) {
  auto health = client->Get("/health");
  ASSERT_TRUE(health);
  EXPECT_EQ(health->status, 200);
  EXPECT_EQ(health->body, R"({"eof":true,"status":true})");

  auto bundle = client->Get("/Pelorin/AssetBundles/Android/chara_2");
  ASSERT_TRUE(bundle);
  EXPECT_EQ(bundle->status, 200);
  EXPECT_EQ(bundle->body, "zip bytes");
  // A bundle that does not exist, a parent path with an encoded slash, the same with a plain one,
  // and a path outside the bundle prefix: each gets the same JSON 404.
  for (const char* path :
       {"/Pelorin/AssetBundles/Android/chara_9", "/Pelorin/AssetBundles/Android/..%2Fsecret.txt",
        "/Pelorin/AssetBundles/Android/../secret.txt", "/secret.txt"}) {
    auto r = client->Get(path);
    ASSERT_TRUE(r) << path;
    EXPECT_EQ(r->status, 404) << path;
    EXPECT_EQ(Body(Reply{r->status, r->body})["eof"], false) << path;
  }

  // One byte over the limit.
  auto oversized =
      client->Post("/user/updateUserStatus", std::string(GameServer::kMaxBodyBytes + 1, 'a'),
                   "application/x-www-form-urlencoded");
  ASSERT_TRUE(oversized);
  EXPECT_EQ(oversized->status, 413);
  EXPECT_EQ(Body(Reply{oversized->status, oversized->body})["error"], "body too large");
  // The refused body must not have registered a player.
  EXPECT_EQ(game.AccountCount(), 0);
}

TEST_P(GameServerHttp, LogsOneLinePerRequestWithoutSecrets) {
  auto first = client->Post("/user/updateUserStatus", "device_id=&user_name=Taro",
                            "application/x-www-form-urlencoded");
  ASSERT_TRUE(first);
  const std::string device = Body(Reply{200, first->body})["deviceId"];
  auto code = client->Post("/device/loadChangeCode", "device_id=" + device,
                           "application/x-www-form-urlencoded");
  ASSERT_TRUE(code);
  const std::string changeCode = Body(Reply{200, code->body})["newDeviceChangeCode"];
  // An unknown path that still carries the device id, so the log line of a refused request is
  // checked for it as well.
  client->Post("/nothing/here", "device_id=" + device, "application/x-www-form-urlencoded");

  // A line is written once its reply has gone out.
  for (int i = 0; i < 500 && Lines().size() < 3; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  // The wait above gives up after about a second (500 times 2 ms), and the count below then fails
  // instead of hanging.
  const auto lines = Lines();
  ASSERT_EQ(lines.size(), 3u);
  // Each line is written after its reply, so they may come in any order.
  for (const char* start : {"POST /user/updateUserStatus 200 ", "POST /device/loadChangeCode 200 ",
                            "POST /nothing/here 404 "})
    EXPECT_EQ(std::count_if(
                  lines.begin(), lines.end(),
                  [&](const std::string& l) { return l.starts_with(start) && l.ends_with("ms"); }),
              1)
        << start;
  for (const std::string& line : lines) {
    EXPECT_EQ(line.find(device), std::string::npos) << line;
    EXPECT_EQ(line.find(changeCode), std::string::npos) << line;
    EXPECT_EQ(line.find("Taro"), std::string::npos) << line;
  }
}

TEST(GameServerProgram, PortZeroPrintsThePortAndCheckRunsTheIntegrityCheck) {
  testkit::TempDataDir dir;
  const std::string data = dir.Path("server");
  std::string out;
  EXPECT_EQ(
      RunProgram(PELORIN_SERVER_BINARY, {"--check", "--data-dir", data}, dir.Path("o1"), &out), 1)
      << "nothing to check yet";
  {
    // The inner block ends the server process before the second check opens the same data
    // directory.
    ServerProcess server;
    ASSERT_TRUE(server.Start(data));
    EXPECT_GT(server.port(), 0);
    httplib::Client client("127.0.0.1", server.port());
    auto r = client.Get("/health");
    ASSERT_TRUE(r);
    EXPECT_EQ(r->status, 200);
    EXPECT_EQ(server.Stop(), 0);
    EXPECT_NE(server.Log().find("GET /health 200 "), std::string::npos) << server.Log();
  }
  EXPECT_EQ(
      RunProgram(PELORIN_SERVER_BINARY, {"--check", "--data-dir", data}, dir.Path("o2"), &out), 0);
  EXPECT_EQ(out, "ok\n");
  // Exit codes differ: 2 for a bad argument, 1 above for a check with no data.
  EXPECT_EQ(RunProgram(PELORIN_SERVER_BINARY, {"--port", "x"}, dir.Path("o3"), &out), 2);
  EXPECT_EQ(RunProgram(PELORIN_SERVER_BINARY, {"--help"}, dir.Path("o4"), &out), 0);
  EXPECT_NE(out.find("--data-dir"), std::string::npos);
}

}  // namespace
}  // namespace server::testing
