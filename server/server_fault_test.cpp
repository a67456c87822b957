// The server killed in the middle of uploads: the database stays sound and
// every upload that was answered is still there. PostgreSQL stopped in the
// middle of registrations and uploads: the requests fail with the error
// reply and leave nothing half-written, and the server answers again once
// the database is back.

#include <httplib.h>

#include <nlohmann/json.hpp>

#include <atomic>
#include <cstdlib>
#include <map>
#include <mutex>
#include <random>
#include <sstream>
#include <thread>

#include "server/process_fixture.h"
#include "server/store_fixture.h"
#include "testing/temp_data_dir.h"

namespace server::testing {
namespace {

nlohmann::json Parse(const httplib::Result& r) {
  return r && r->status == 200 ? nlohmann::json::parse(r->body, nullptr, false) : nlohmann::json();
}

TEST(ServerFault, KilledMidRequestFiftyTimesLosesNoAnsweredUpload) {
  testkit::TempDataDir dir;
  const std::string data = dir.Path("server");
  std::mt19937 random(7);
  std::string device;
  long answered = 0;  // the last upload the server said it kept
  long next = 1;
  for (int round = 0; round < 50; ++round) {
    ServerProcess server;
    ASSERT_TRUE(server.Start(data)) << "round " << round;
    httplib::Client client("127.0.0.1", server.port());
    client.set_connection_timeout(1);
    client.set_read_timeout(2);
    if (device.empty()) {
      device = Parse(client.Post("/user/updateUserStatus",
                                 "device_id=", "application/x-www-form-urlencoded"))
                   .value("deviceId", "");
      ASSERT_FALSE(device.empty());
    }
    // What the last rounds were told is kept is there after the restart.
    const auto down = Parse(client.Post("/user/loadUserStatusJoin", "device_id=" + device,
                                        "application/x-www-form-urlencoded"));
    ASSERT_TRUE(down.is_object()) << "round " << round;
    EXPECT_GE(std::atol(down.value("userItems", "").c_str()), answered) << "round " << round;

    std::atomic<bool> stop{false};
    std::atomic<long> kept{answered};
    std::thread uploads([&] {
      httplib::Client c("127.0.0.1", server.port());
      c.set_connection_timeout(1);
      c.set_read_timeout(2);
      for (long n = next; !stop; ++n) {
        const auto r = Parse(c.Post("/user/updateUserStatus",
                                    "device_id=" + device + "&user_items=" + std::to_string(n),
                                    "application/x-www-form-urlencoded"));
        if (!r.is_object()) break;  // the server is gone
        if (r.value("status", false)) kept = n;
      }
    });
    std::this_thread::sleep_for(std::chrono::milliseconds(5 + random() % 30));
    server.Kill();
    stop = true;
    uploads.join();
    answered = kept;
    next = answered + 1000;  // a later round never repeats a number

    std::string out;
    EXPECT_EQ(
        RunProgram(PELORIN_SERVER_BINARY, {"--check", "--data-dir", data}, dir.Path("check"), &out),
        0)
        << out;
    EXPECT_EQ(out, "ok\n") << "round " << round;
  }
  EXPECT_GT(answered, 0);
}

// A PostgreSQL cluster of the test's own, as the shared one must stay up.
class OwnCluster {
 public:
  explicit OwnCluster(const testkit::TempDataDir& dir) : dir_(dir) {
    std::string out;
    if (RunProgram("/bin/bash", {PELORIN_PG_CLUSTER, "start"}, dir.Path("cluster"), &out) != 0)
      return;
    std::istringstream words(out.substr(out.rfind("/tmp/")));
    words >> path_ >> uri_ >> password_;
  }
  ~OwnCluster() {
    if (!path_.empty()) Script("remove");
  }
  bool ready() const { return !uri_.empty(); }
  const std::string& uri() const { return uri_; }
  const std::string& password() const { return password_; }
  bool Stop() { return Script("stop"); }
  bool Resume() { return Script("resume"); }

 private:
  bool Script(const char* what) {
    return RunProgram("/bin/bash", {PELORIN_PG_CLUSTER, what, path_}, dir_.Path("script")) == 0;
  }
  const testkit::TempDataDir& dir_;
  std::string path_, uri_, password_;
};

TEST(ServerFault, TheDatabaseStoppedMidLoadFailsRequestsWholeAndAnswersAgainOnceBack) {
  if (!TestDatabase().ready()) GTEST_SKIP() << kNoPostgresql;
  testkit::TempDataDir dir;
  OwnCluster cluster(dir);
  ASSERT_TRUE(cluster.ready()) << ReadText(dir.Path("cluster"));
  ServerProcess server;
  // Requests fail fast while the database is stopped, so the players register
  // far more often than people do: the limit on new accounts is not tested here.
  ASSERT_TRUE(server.Start(dir.Path("server"),
                           {"--store", cluster.uri(), "--registrations-per-minute", "1000000"},
                           {{"PGPASSWORD", cluster.password()}}))
      << server.Log();

  std::atomic<bool> stop{false};
  std::atomic<int> phase{0};  // 1 while the database is stopped, 2 once it is back
  std::atomic<long> refused{0}, wrong{0}, answeredAfter{0};
  std::mutex mutex;
  std::map<std::string, long> acknowledged;  // device id: last upload kept
  std::vector<std::thread> players;
  for (int p = 0; p < 4; ++p)
    players.emplace_back([&] {
      httplib::Client c("127.0.0.1", server.port());
      c.set_read_timeout(10);
      std::string device;
      for (long n = 1; !stop; ++n) {
        // A new player every tenth request: a registration is two writes.
        const std::string form = device.empty() || n % 10 == 0
                                     ? "device_id="
                                     : "device_id=" + device + "&user_items=" + std::to_string(n);
        const int started = phase;
        auto r = c.Post("/user/updateUserStatus", form, "application/x-www-form-urlencoded");
        const auto body = r ? nlohmann::json::parse(r->body, nullptr, false) : nlohmann::json();
        if (r && r->status == 200) {
          if (form == "device_id=") {
            device = body.value("deviceId", "");
          } else {
            std::lock_guard lock(mutex);
            acknowledged[device] = n;
          }
          if (started == 2) ++answeredAfter;
        } else if (r && r->status == 503 && body.value("eof", true) == false &&
                   !body.value("error", "").empty()) {
          ++refused;
        } else {
          ++wrong;
        }
      }
    });
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  phase = 1;
  ASSERT_TRUE(cluster.Stop());
  std::this_thread::sleep_for(std::chrono::milliseconds(300));
  ASSERT_TRUE(cluster.Resume());
  phase = 2;
  for (int i = 0; i < 500 && answeredAfter < 20; ++i)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
  stop = true;
  for (auto& t : players) t.join();

  EXPECT_GT(refused, 0) << "no request met the stopped database";
  EXPECT_EQ(wrong, 0) << "a reply that was neither an answer nor the error reply";
  EXPECT_GE(answeredAfter, 20) << "the server did not answer again";
  httplib::Client c("127.0.0.1", server.port());
  for (const auto& [device, n] : acknowledged) {
    auto r = c.Post("/user/loadUserStatusJoin", "device_id=" + device,
                    "application/x-www-form-urlencoded");
    ASSERT_TRUE(r && r->status == 200) << device;
    EXPECT_GE(std::atol(Parse(r).value("userItems", "").c_str()), n) << device;
  }
  // Every account is whole: its device id and its invitation code came with it.
  server.Stop();
  std::string error;
  StoreSpec spec = *ParseStore(cluster.uri(), &error);
  spec.password = cluster.password();
  auto db = OpenStorage(spec, &error);
  ASSERT_TRUE(db) << error;
  EXPECT_EQ(db->Int("SELECT count(*) FROM accounts WHERE device_id IS NULL OR "
                    "resistered_id <> 'R' || CAST(100000 + user_id AS TEXT);",
                    {}),
            0);
  EXPECT_GT(db->Int("SELECT count(*) FROM accounts;", {}), 4);
}

}  // namespace
}  // namespace server::testing
