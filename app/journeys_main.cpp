// The journeys of the table, one test each (Journey.<name>), and the runs
// that show a headless run replays the same against any server's speed.

#include <gtest/gtest.h>
#include <unistd.h>

#include <httplib.h>

#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <thread>

#include "app/journey_run.h"
#include "app/journeys.h"
#include "server/process_fixture.h"
#include "testing/loopback_server.h"

namespace {

namespace fs = std::filesystem;

// In memory where the machine has it: every journey starts a game and a
// server on fresh databases, and a disk's syncs would make them slow.
std::string FreshDir(const std::string& name) {
  const fs::path base =
      fs::is_directory("/dev/shm") ? fs::path("/dev/shm") : fs::temp_directory_path();
  const fs::path dir = base / ("pelorin_journey_" + std::to_string(getpid()) + "_" + name);
  fs::remove_all(dir);
  fs::create_directories(dir);
  return dir.string();
}

class JourneyTest : public ::testing::Test {
 public:
  explicit JourneyTest(const Journey& j) : journey_(j) {}

  void TestBody() override {
    fs::create_directories(PELORIN_JOURNEY_DIR);
    const std::string shot = std::string(PELORIN_JOURNEY_DIR) + "/" + journey_.name + ".png";
    // PELORIN_JOURNEY_ALL=1 runs the journeys that wait too, to see whether
    // what they wait for is mended.
    if (!journey_.waitsFor.empty() && !std::getenv("PELORIN_JOURNEY_ALL")) {
      fs::remove(shot);  // no picture of an earlier run stays on the sheet
      journey_run::WriteContactSheet(PELORIN_JOURNEY_DIR);
      GTEST_SKIP() << "waits for: " << journey_.waitsFor;
    }
    const std::string dir = FreshDir(journey_.name);
    for (const std::vector<std::string>& step : journey_.operatorSteps) {
      std::vector<std::string> args = {"--data-dir", dir + "/server"};
      args.insert(args.end(), step.begin(), step.end());
      std::string out;
      ASSERT_EQ(
          server::testing::RunProgram(PELORIN_SERVER_BINARY, args, dir + "/operator.txt", &out), 0)
          << out;
    }
    std::vector<std::string> serverArgs = {"--bundles", PELORIN_BUILT_BUNDLES};
    if (!journey_.serverSettings.empty()) {
      const std::string settings = dir + "/settings.json";
      std::ofstream(settings, std::ios::binary) << journey_.serverSettings;
      serverArgs.insert(serverArgs.end(), {"--settings", settings});
    }
    server::testing::ServerProcess server;
    ASSERT_TRUE(server.Start(dir + "/server", serverArgs));
    for (size_t i = 0; i < journey_.othersFirst.size(); ++i) {
      const Journey* other = FindJourney(journey_.othersFirst[i]);
      ASSERT_NE(other, nullptr) << journey_.othersFirst[i];
      const std::string otherDir = dir + "/other" + std::to_string(i);
      const journey_run::Outcome first =
          journey_run::RunGame(*other, otherDir, otherDir + "/last.png", server.GameEnv());
      ASSERT_EQ(journey_run::Problems(*other, first), "") << first.out;
    }
    const journey_run::Outcome o = journey_run::RunGame(journey_, dir, shot, server.GameEnv());
    EXPECT_EQ(journey_run::Problems(journey_, o), "") << o.out;
    EXPECT_TRUE(journey_run::WriteContactSheet(PELORIN_JOURNEY_DIR));
    server.Stop();
    fs::remove_all(dir);
  }

 private:
  const Journey& journey_;
};

// A server that sleeps before it answers: every request waits `delay`, then
// goes on to the real server, whose reply comes back as it was.
class SlowServer {
 public:
  SlowServer(int port, std::chrono::milliseconds delay) {
    proxy_.Fallback([port, delay](const testkit::LoggedRequest& r) {
      std::this_thread::sleep_for(delay);
      httplib::Client real("127.0.0.1", port);
      const httplib::Result reply =
          r.method == "GET" ? real.Get(r.target) : real.Post(r.target, r.body, r.contentType);
      if (!reply) return testkit::ServerReply{502, "", "text/plain"};
      return testkit::ServerReply{reply->status, reply->body,
                                  reply->get_header_value("Content-Type")};
    });
  }
  journey_run::Env GameEnv() const {
    const std::string host = "127.0.0.1:" + std::to_string(proxy_.port());
    return {{"PELORIN_SETTING_NET_API_HOST", host},
            {"PELORIN_SETTING_NET_FILE_HOST", host},
            {"PELORIN_SETTING_NET_PATH_ONLY_BASE", "http://" + host}};
  }

 private:
  testkit::LoopbackServer proxy_;
};

// What a run ends with: its last lines but the request log, and the record.
struct Ending {
  std::string lines;
  std::string record;
};

// The journey from a fresh record against a fresh server, its replies
// slowed by `delay`.
Ending RunFresh(const Journey& j, const std::string& name, std::chrono::milliseconds delay) {
  const std::string dir = FreshDir(name);
  server::testing::ServerProcess server;
  EXPECT_TRUE(server.Start(dir + "/server", {"--bundles", PELORIN_BUILT_BUNDLES}));
  std::optional<SlowServer> slow;
  if (delay.count() > 0) slow.emplace(server.port(), delay);
  const journey_run::Outcome o =
      journey_run::RunGame(j, dir, dir + "/last.png", slow ? slow->GameEnv() : server.GameEnv());
  Ending e;
  for (const char* prefix : {"scene ", "ends on ", "audit", "taps missed: ", "placeholders "})
    for (const std::string& line : o.Lines(prefix)) e.lines += line + "\n";
  e.record = journey_run::RecordText(dir + "/data");
  EXPECT_NE(e.record, "") << o.out;
  server.Stop();
  fs::remove_all(dir);
  return e;
}

// The house's journey asks the server for the login bonus, the sales and the
// visitors on the way; each reply must land on the same frame however long
// the server takes.
TEST(HeadlessReplay, AJourneyEndsTheSameWhateverTheServersSpeed) {
  const Journey* j = FindJourney("HouseShop");
  ASSERT_NE(j, nullptr);
  const Ending first = RunFresh(*j, "replay1", std::chrono::milliseconds(0));
  const Ending again = RunFresh(*j, "replay2", std::chrono::milliseconds(0));
  const Ending slowed = RunFresh(*j, "replay_slow", std::chrono::milliseconds(60));
  EXPECT_NE(first.lines.find("ends on " + j->ends), std::string::npos) << first.lines;
  EXPECT_EQ(again.lines, first.lines);
  EXPECT_EQ(slowed.lines, first.lines);
  EXPECT_EQ(again.record, first.record);
  EXPECT_EQ(slowed.record, first.record);
}

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  for (const Journey& j : Journeys())
    ::testing::RegisterTest("Journey", j.name.c_str(), nullptr, nullptr, __FILE__, __LINE__,
                            [&j]() -> JourneyTest* { return new JourneyTest(j); });
  return RUN_ALL_TESTS();
}
