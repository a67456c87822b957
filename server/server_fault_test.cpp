// The server killed in the middle of uploads: the database stays sound and
// every upload that was answered is still there.

#include <httplib.h>

#include <nlohmann/json.hpp>

#include <atomic>
#include <cstdlib>
#include <random>
#include <thread>

#include "server/process_fixture.h"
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

}  // namespace
}  // namespace server::testing
