// The game's bundle downloads from the loopback bundle host: a bundle over
// the size a bundle may have is stopped as it arrives, logged once, and not
// asked for again in the same run.

#include "app/bundle_host.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <thread>

#include "engine/core/log.h"
#include "net/asset_bundle_archive.h"
#include "net/url.h"
#include "platform/http.h"
#include "platform/settings.h"
#include "testing/temp_data_dir.h"

namespace {

namespace fs = std::filesystem;

class BundleHostTest : public testkit::DataDirTest {
 protected:
  void TearDown() override {
    unsetenv(platform::Settings::EnvironmentName(URL::kFileHostKey).c_str());
    platform::Settings::Reload();
    DataDirTest::TearDown();
  }
  // A bundle file of `bytes` that takes no room on the disk.
  void Sparse(const std::string& name, int64_t bytes) {
    fs::create_directories(served.Path(""));
    const int fd = ::open(served.Path(name).c_str(), O_WRONLY | O_CREAT, 0644);
    ASSERT_GE(fd, 0);
    ASSERT_EQ(::ftruncate(fd, off_t(bytes)), 0);
    ::close(fd);
  }
  std::string Url(const std::string& name) {
    return "http://" + platform::Settings::Get(URL::kFileHostKey) +
           "/Pelorin/AssetBundles/Android/" + name;
  }
  // Steps frames until the request is done; the bound is wall time, as the
  // host answers on its own threads.
  bool Await(const std::shared_ptr<net::BundleRequest>& r) {
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (!r->isDone() && std::chrono::steady_clock::now() < deadline) {
      Step();
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return r->isDone();
  }
  size_t RefusalLines(const std::string& name) {
    size_t n = 0;
    for (const engine::LogLine& l : engine::log::Captured())
      if (l.level == engine::LogLevel::Warning && l.text.starts_with("bundle " + name + " refused"))
        ++n;
    return n;
  }

  testkit::TempDataDir served;
  BundleHost host;
};

TEST_F(BundleHostTest, DownloadOverTheBundleLimitIsRefusedAsItArrivesAndOnceARun) {
  Sparse("chara_9", int64_t(1) << 30);  // four times what a bundle may hold
  ASSERT_TRUE(host.Start(served.Path(""))) << host.error();
  auto first = net::BundleCache::LoadFromCacheOrDownload(Url("chara_9"), 2);
  ASSERT_TRUE(Await(first));
  EXPECT_NE(first->error().find("refused"), std::string::npos) << first->error();
  EXPECT_EQ(first->assetBundle(), nullptr);
  EXPECT_FALSE(first->refusedBefore());
  const std::string cached = net::BundleCache::CachePath("chara_9", 2);
  EXPECT_FALSE(fs::exists(cached));
  EXPECT_FALSE(fs::exists(cached + ".part"));
  EXPECT_EQ(RefusalLines("chara_9"), 1u);
  // Asked again, as the pet pictures ask every frame: refused at once, unsent.
  for (int i = 0; i < 3; ++i) {
    auto again = net::BundleCache::LoadFromCacheOrDownload(Url("chara_9"), 2);
    EXPECT_TRUE(again->isDone());
    EXPECT_TRUE(again->refusedBefore());
    EXPECT_EQ(again->error(), first->error());
    Step();
  }
  EXPECT_EQ(platform::http::InFlight(), 0);
  EXPECT_EQ(RefusalLines("chara_9"), 1u);
}

TEST_F(BundleHostTest, BundleWithinTheLimitIsDownloadedWhole) {
  // A zip archive with no entries: 22 bytes of end record.
  const std::string empty("PK\x05\x06\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0\0", 22);
  fs::create_directories(served.Path(""));
  served.WriteFile("chara_3", empty);
  ASSERT_TRUE(host.Start(served.Path(""))) << host.error();
  auto r = net::BundleCache::LoadFromCacheOrDownload(Url("chara_3"), 2);
  ASSERT_TRUE(Await(r));
  EXPECT_EQ(r->error(), "");
  EXPECT_NE(r->assetBundle(), nullptr);
  EXPECT_EQ(fs::file_size(net::BundleCache::CachePath("chara_3", 2)), 22u);
}

}  // namespace
