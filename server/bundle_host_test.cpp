// The bundle host sends a file as the socket takes it: a bundle far larger
// than the memory a copy of it would need is served, several times at once,
// while the process's resident memory stays flat.

#include <fcntl.h>
#include <httplib.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <thread>

#include "server/game_server.h"
#include "server/http_server.h"
#include "testing/temp_data_dir.h"

namespace server {
namespace {

// Resident memory of this process in bytes.
int64_t ResidentBytes() {
  // The first two numbers of statm are the total and the resident size, both counted in pages,
  // hence the product with the page size.
  std::ifstream statm("/proc/self/statm");
  int64_t pages = 0, resident = 0;
  statm >> pages >> resident;
  return resident * int64_t(sysconf(_SC_PAGESIZE));
}

// Runs a real HttpServer on its own thread over an in-memory game and a temporary bundle folder.
class BundleHostTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(game.OpenMemory());
    std::filesystem::create_directories(dir.Path("bundles"));
    // Port 0 lets the system pick a free port, which the tests read from http->port().
    http = std::make_unique<HttpServer>(
        game, HttpServer::Config{"127.0.0.1", 0, dir.Path("bundles"), {}});
    // Bound before the thread starts, so the port is known when a test body runs.
    ASSERT_TRUE(http->Bind());
    thread = std::thread([this] { http->Listen(); });
  }
  void TearDown() override {
    // Stop comes first so that Listen returns and the join can end. The tests on http and thread
    // cover a SetUp that ended early.
    if (http) http->Stop();
    if (thread.joinable()) thread.join();
  }
  // A file of `bytes` that takes no room on the disk.
  void Sparse(const std::string& name, int64_t bytes) {
    const int fd = ::open(dir.Path("bundles/" + name).c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    // Growing the file this way leaves a hole that reads as zeros.
    ASSERT_EQ(::ftruncate(fd, off_t(bytes)), 0);
    ::close(fd);
  }

  // Members are destroyed in reverse order, so the server goes before the game and folder it uses.
  testkit::TempDataDir dir;
  GameServer game;
  std::unique_ptr<HttpServer> http;
  std::thread thread;
};

TEST_F(BundleHostTest, ServesAGigabyteBundleThreeTimesAtOnceWithFlatMemory) {
  constexpr int64_t kBundle = int64_t(1) << 30;
  // 100 MiB is under a tenth of one bundle, so even a single copy held in memory would fail the
  // test.
  constexpr int64_t kMostGrowth = 100ll << 20;
  Sparse("big", kBundle);
  const int64_t before = ResidentBytes();
  std::atomic<int64_t> peak{before};
  std::atomic<bool> done{false};
  std::thread sampler([&] {
    while (!done) {
      const int64_t now = ResidentBytes();
      // Only this thread writes peak, so a separate compare and store is enough.
      if (now > peak) peak = now;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
  });
  int64_t received[3] = {};
  int status[3] = {};
  std::vector<std::thread> downloads;
  for (int i = 0; i < 3; ++i)
    downloads.emplace_back([&, i] {
      httplib::Client client("127.0.0.1", http->port());
      client.set_read_timeout(120);
      // The receiver counts the bytes and drops them: the client shares the measured process, and
      // a kept body would count as growth.
      auto r = client.Get("/Pelorin/AssetBundles/Android/big", [&](const char*, size_t n) {
        received[i] += int64_t(n);
        return true;
      });
      status[i] = r ? r->status : -1;
    });
  for (auto& d : downloads) d.join();
  // Set after the downloads end, so sampling covers all of them; the join then makes peak final.
  done = true;
  sampler.join();
  for (int i = 0; i < 3; ++i) {
    EXPECT_EQ(status[i], 200) << i;
    EXPECT_EQ(received[i], kBundle) << i;
  }
  EXPECT_LT(peak - before, kMostGrowth)
      << "resident memory grew by " << (peak - before) << " bytes";
}

TEST_F(BundleHostTest, MissingBundleIsRefusedAndSmallOneArrivesWhole) {
  // The temporary stream closes at the end of this statement, so the file is complete before it is
  // requested.
  std::ofstream(dir.Path("bundles/small"), std::ios::binary) << std::string(200000, 'z');
  httplib::Client client("127.0.0.1", http->port());
  auto small = client.Get("/Pelorin/AssetBundles/Android/small");
  ASSERT_TRUE(small);
  EXPECT_EQ(small->status, 200);
  EXPECT_EQ(small->body, std::string(200000, 'z'));
  EXPECT_EQ(small->get_header_value("Content-Type"), "application/zip");
  auto missing = client.Get("/Pelorin/AssetBundles/Android/none");
  ASSERT_TRUE(missing);
  EXPECT_EQ(missing->status, 404);
}

}  // namespace
}  // namespace server
