// The journeys of the table, one test each (Journey.<name>), and the runs
// that show a headless run replays the same against any server's speed.

#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>

#include "app/journey_run.h"
#include "app/journeys.h"
#include "server/process_fixture.h"

namespace {

namespace fs = std::filesystem;

// In memory where the machine has it: the house writes its preferences
// every frame, and a disk's syncs would make the journeys slow.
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
    if (!journey_.waitsFor.empty()) GTEST_SKIP() << "waits for: " << journey_.waitsFor;
    const std::string dir = FreshDir(journey_.name);
    server::testing::ServerProcess server;
    ASSERT_TRUE(server.Start(dir + "/server", {"--bundles", PELORIN_BUILT_BUNDLES}));
    fs::create_directories(PELORIN_JOURNEY_DIR);
    const std::string shot = std::string(PELORIN_JOURNEY_DIR) + "/" + journey_.name + ".png";
    const journey_run::Outcome o = journey_run::RunGame(journey_, dir, shot, server.GameEnv());
    EXPECT_EQ(journey_run::Problems(journey_, o), "") << o.out;
    EXPECT_TRUE(journey_run::WriteContactSheet(PELORIN_JOURNEY_DIR));
    server.Stop();
    fs::remove_all(dir);
  }

 private:
  const Journey& journey_;
};

}  // namespace

int main(int argc, char** argv) {
  ::testing::InitGoogleTest(&argc, argv);
  for (const Journey& j : Journeys())
    ::testing::RegisterTest("Journey", j.name.c_str(), nullptr, nullptr, __FILE__, __LINE__,
                            [&j]() -> JourneyTest* { return new JourneyTest(j); });
  return RUN_ALL_TESTS();
}
