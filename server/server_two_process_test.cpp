// Two pelorin-server processes on one PostgreSQL database: whatever one
// keeps, the other answers with; a one-time change made through both at
// once happens once; one of them killed mid-load loses nothing it
// acknowledged while the other goes on answering.

#include <httplib.h>

#include <nlohmann/json.hpp>

#include <atomic>
#include <barrier>
#include <cstdlib>
#include <map>
#include <set>
#include <thread>

#include "server/process_fixture.h"
#include "server/store_fixture.h"
#include "testing/temp_data_dir.h"

namespace server::testing {
namespace {

// Runs two server processes against one PostgreSQL database and talks to them over HTTP, as phones
// would. Each process has its own data directory but the same store URI, so accounts and change
// codes pass between them through the database. The helpers post a form to a chosen port and pick
// fields out of the JSON reply, which lets a test register on one process and continue on the
// other. Races come from threads posting to both ports, and their results are read after the
// threads are joined.
class ServerTwoProcesses : public ::testing::Test {
 protected:
  void SetUp() override {
    if (!db.ready()) GTEST_SKIP() << db.why();
    ASSERT_TRUE(one.Start(dir.Path("one"), {"--store", db.uri()})) << one.Log();
    ASSERT_TRUE(two.Start(dir.Path("two"), {"--store", db.uri()})) << two.Log();
  }
  std::string Register(int port) {
    return PostTo(port, "/user/updateUserStatus", "device_id=").value("deviceId", "");
  }
  // A new player: its device id and invitation code.
  std::pair<std::string, std::string> NewPlayer(int port) {
    // An empty device_id asks for a new account; the reply's resistered_id is what Change later
    // sends as the invitation code.
    const auto r = PostTo(port, "/user/updateUserStatus", "device_id=");
    return {r.value("deviceId", ""), r.value("resistered_id", "")};
  }
  std::string Code(int port, const std::string& device) {
    return PostTo(port, "/device/loadChangeCode", "device_id=" + device)
        .value("newDeviceChangeCode", "");
  }
  nlohmann::json Change(int port, const std::string& device, const std::string& invitation,
                        const std::string& code) {
    return PostTo(
        port, "/device/executeDeviceChange",
        "device_id=" + device + "&invitation_code=" + invitation + "&change_code=" + code);
  }

  testkit::TempDataDir dir;
  TestDatabase db;
  // Declared after dir and db, so both process objects are destroyed before the directory and
  // database they use.
  ServerProcess one, two;
};

TEST_F(ServerTwoProcesses, AChangeCodeMadeThroughOneIsUsedThroughTheOtherOnce) {
  const auto [a, invitation] = NewPlayer(one.port());
  // The items mark the account, so it can be recognised once it belongs to another phone.
  PostTo(one.port(), "/user/updateUserStatus", "device_id=" + a + "&user_items=7_7_7");
  const std::string code = Code(one.port(), a);
  ASSERT_EQ(code.size(), 9u);
  const std::string b = Register(two.port());
  const std::string c = Register(one.port());

  EXPECT_EQ(Change(two.port(), b, invitation, code)["isComplete"], true);
  EXPECT_EQ(PostTo(one.port(), "/user/loadUserStatusJoin", "device_id=" + b)["userItems"], "7_7_7");
  int status = 0;
  PostTo(one.port(), "/user/loadUserStatusJoin", "device_id=" + a, &status);
  EXPECT_EQ(status, 403) << "the old phone's id names nothing on either process";
  // A third phone tries the spent code with the right invitation, so the refusal comes from the
  // code having been used.
  const auto again = Change(one.port(), c, invitation, code);
  EXPECT_EQ(again["isComplete"], false);
  EXPECT_EQ(again["errorCode"], 1);
}

TEST_F(ServerTwoProcesses, AChangeCodeUsedThroughBothAtOnceMovesTheAccountOnce) {
  for (int round = 0; round < 20; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const auto [a, invitation] = NewPlayer(one.port());
    // The account's own device id serves as its items, which gives each round a different marker
    // to look for.
    PostTo(one.port(), "/user/updateUserStatus", "device_id=" + a + "&user_items=" + a);
    const std::string code = Code(two.port(), a);
    const std::string phones[2] = {Register(one.port()), Register(two.port())};
    nlohmann::json answers[2];
    // Holds both threads until each is ready, so the two requests leave together; the twenty
    // rounds give them more chances to overlap.
    std::barrier meet(2);
    std::thread racers[2];
    for (int i = 0; i < 2; ++i)
      racers[i] = std::thread([&, i] {
        meet.arrive_and_wait();
        answers[i] = Change(i == 0 ? one.port() : two.port(), phones[i], invitation, code);
      });
    for (auto& t : racers) t.join();
    // Each true counts as 1: a sum of 0 means neither phone got the account, 2 that it moved
    // twice. This is asserted before the winner is picked, since that choice presumes exactly one.
    const int moved =
        int(answers[0].value("isComplete", false)) + int(answers[1].value("isComplete", false));
    ASSERT_EQ(moved, 1) << answers[0] << " " << answers[1];
    const int winner = answers[0].value("isComplete", false) ? 0 : 1;
    EXPECT_EQ(answers[1 - winner]["errorCode"], 1);
    // The account is the winner's phone's; the loser keeps its own.
    EXPECT_EQ(
        PostTo(two.port(), "/user/loadUserStatusJoin", "device_id=" + phones[winner])["userItems"],
        a);
    int status = 0;
    const auto own =
        PostTo(one.port(), "/user/loadUserStatusJoin", "device_id=" + phones[1 - winner], &status);
    EXPECT_EQ(status, 200);
    EXPECT_EQ(own["userItems"], "") << "its own new account, with nothing uploaded";
  }
}

TEST_F(ServerTwoProcesses, RegistrationsThroughBothAtOnceGetIdsOfTheirOwn) {
  constexpr int kEach = 40;
  // Sized before the threads start, so each writes its own element and the vector never
  // reallocates under them.
  std::vector<nlohmann::json> replies(2 * kEach);
  std::vector<std::thread> threads;
  for (int i = 0; i < 2 * kEach; ++i)
    threads.emplace_back([&, i] {
      replies[i] = PostTo(i % 2 ? two.port() : one.port(), "/user/updateUserStatus", "device_id=");
    });
  for (auto& t : threads) t.join();
  std::set<int64_t> users;
  std::set<std::string> devices, invitations;
  for (const auto& r : replies) {
    ASSERT_EQ(r.value("isFirst", 0), 1) << r;
    users.insert(r.value("user_id", int64_t(0)));
    devices.insert(r.value("deviceId", ""));
    invitations.insert(r.value("resistered_id", ""));
  }
  // A set drops duplicates, so one id given out twice would leave 79 instead of 80.
  EXPECT_EQ(users.size(), size_t(2 * kEach));
  EXPECT_EQ(devices.size(), size_t(2 * kEach));
  EXPECT_EQ(invitations.size(), size_t(2 * kEach));
}

TEST_F(ServerTwoProcesses, OneKilledMidLoadTheOtherAnswersAndNothingAcknowledgedIsLost) {
  constexpr int kPlayers = 8;
  std::string devices[kPlayers];
  for (int p = 0; p < kPlayers; ++p) devices[p] = Register(p % 2 ? two.port() : one.port());
  // The last upload number answered with success, per player; it has one writer, that player's
  // thread.
  std::atomic<long> acknowledged[kPlayers] = {};
  std::atomic<bool> killed{false}, stop{false};
  std::atomic<long> afterKill{0}, failedOnTwo{0};
  std::vector<std::thread> players;
  for (int p = 0; p < kPlayers; ++p)
    players.emplace_back([&, p] {
      // Each upload goes to the next process in turn, as a balancer would.
      for (long n = 1; !stop; ++n) {
        const bool toOne = n % 2;
        // Read before the request goes out, so a success counts towards afterKill only when the
        // upload began after the kill.
        const bool wasKilled = killed;
        int status = 0;
        const auto r =
            PostTo(toOne ? one.port() : two.port(), "/user/updateUserStatus",
                   "device_id=" + devices[p] + "&user_items=" + std::to_string(n), &status);
        // Failures on process one are passed over, since it is killed midway; a failure on process
        // two counts at any time in the run.
        if (status == 200 && r.value("status", false)) {
          acknowledged[p] = n;
          if (!toOne && wasKilled) ++afterKill;
        } else if (!toOne) {
          ++failedOnTwo;
        }
      }
    });
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  one.Kill();
  // Set once Kill() has returned, so a thread that sees it true knows the kill is over.
  killed = true;
  std::this_thread::sleep_for(std::chrono::milliseconds(400));
  stop = true;
  for (auto& t : players) t.join();

  EXPECT_EQ(failedOnTwo, 0);
  EXPECT_GT(afterKill, 0);
  for (int p = 0; p < kPlayers; ++p) {
    const auto down = PostTo(two.port(), "/user/loadUserStatusJoin", "device_id=" + devices[p]);
    // An upload can be stored without its reply arriving, so a larger number is fine. A smaller
    // one means an acknowledged upload was lost; missing items read as 0.
    EXPECT_GE(std::atol(down.value("userItems", "").c_str()), acknowledged[p].load())
        << "player " << p;
  }
}

TEST(ServerTwoProcessesStart, BothStartingOnAnEmptyDatabaseMoveTheSchemaOnce) {
  TestDatabase db;
  if (!db.ready()) GTEST_SKIP() << db.why();
  testkit::TempDataDir dir;
  for (int round = 0; round < 3; ++round) {
    ServerProcess one, two;
    // Started on a second thread so that both processes set up the schema at the same time. Only
    // the first round meets an empty database; the later two start on one already set up.
    std::thread other([&] { EXPECT_TRUE(two.Start(dir.Path("two"), {"--store", db.uri()})); });
    EXPECT_TRUE(one.Start(dir.Path("one"), {"--store", db.uri()})) << one.Log();
    // Joined before the loop below asks two for its port.
    other.join();
    for (const ServerProcess* p : {&one, &two})
      EXPECT_EQ(PostTo(p->port(), "/user/updateUserStatus", "device_id=").value("isFirst", 0), 1)
          << p->Log();
  }
  // The count is checked inside the database: RAISE turns a wrong count into a failed Exec.
  EXPECT_TRUE(
      db.Exec("DO $$ BEGIN IF (SELECT count(*) FROM schema_version) <> 1 THEN "
              "RAISE 'schema_version has more than one row'; END IF; END $$;"));
}

TEST(ServerTwoProcessesStart, ThePasswordComesFromTheEnvironmentOrAFileAndStaysOutOfTheLog) {
  TestDatabase db;
  if (!db.ready()) GTEST_SKIP() << db.why();
  const char* password = std::getenv("PGPASSWORD");
  if (!password || !*password) GTEST_SKIP() << "the test database asks no password";
  testkit::TempDataDir dir;
  // The file ends in a newline, as an editor would leave it, and the server must still log in with
  // it.
  dir.WriteFile("password", std::string(password) + "\n");
  struct Case {
    const char* what;
    std::vector<std::string> args;
    // An empty PGPASSWORD here hides the one this test runs with, leaving the password file or
    // nothing as the source.
    Env env;
    bool starts;
  } cases[] = {
      {"from the environment", {}, {}, true},
      {"from a file", {"--password-file", dir.Path("password")}, {{"PGPASSWORD", ""}}, true},
      {"from nowhere", {}, {{"PGPASSWORD", ""}}, false},
  };
  for (const Case& c : cases) {
    ServerProcess server;
    std::vector<std::string> args = {"--store", db.uri()};
    args.insert(args.end(), c.args.begin(), c.args.end());
    const bool started = server.Start(dir.Path("server"), args, c.env);
    EXPECT_EQ(started, c.starts) << c.what << ": " << server.Log();
    if (started) {
      EXPECT_EQ(PostTo(server.port(), "/user/updateUserStatus", "device_id=").value("isFirst", 0),
                1)
          << c.what;
    }
    // Stopped before the log is searched, so that lines written while shutting down are covered
    // too.
    server.Stop();
    EXPECT_EQ(server.Log().find(password), std::string::npos) << c.what << ": " << server.Log();
  }
  std::string out;
  // A password inside the store string must end the program with 2, and its output must name
  // PGPASSWORD without showing the password itself.
  EXPECT_EQ(
      RunProgram(PELORIN_SERVER_BINARY,
                 {"--store", "postgresql://pelorin:" + std::string(password) + "@127.0.0.1/x"},
                 dir.Path("out"), &out),
      2);
  EXPECT_NE(out.find("PGPASSWORD"), std::string::npos) << out;
  EXPECT_EQ(out.find(password), std::string::npos) << out;
}

}  // namespace
}  // namespace server::testing
