// A bundle the game refuses for its size is refused once a run: asked for
// again (the pet pictures ask on every animation frame), it fails at once
// without a download, and its refusal is logged once. A broken download is
// no refusal: the next request fetches it again.

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "net/asset_bundle_loader.h"
#include "net/bundle_fixture.h"

namespace {

using namespace QV::AssetBundle;
using net::testing::RecordingListener;

// The signature and header chunk of a PNG of side × side pixels, no more:
// the picture budget reads only the header.
std::string PngHeader(uint32_t side) {
  std::string png("\x89PNG\r\n\x1a\n\0\0\0\x0dIHDR", 16);
  for (uint32_t v : {side, side})
    for (int shift = 24; shift >= 0; shift -= 8) png += char((v >> shift) & 0xff);
  return png + std::string("\x08\x06\0\0\0", 5);
}

class BundleRefusalTest : public net::testing::BundleTest {
 protected:
  size_t Warnings(const std::string& fragment) {
    size_t n = 0;
    for (const engine::LogLine& l : engine::log::Captured())
      if (l.level == engine::LogLevel::Warning && l.text.find(fragment) != std::string::npos) ++n;
    return n;
  }
};

TEST_F(BundleRefusalTest, BundleOverThePictureLimitIsRefusedOnceARun) {
  // Two pictures of 4096 × 4096 decode to 128 MiB, over the 64 MiB of a bundle.
  Serve("chara_21",
        {{"chara_21_walk.png", PngHeader(4096)}, {"chara_21_sleep.png", PngHeader(4096)}});
  RecordingListener first;
  AssetBundleLoaderManager::LoadAssetBundleFromCacheOrDownload(&first, BundleUrl("chara_21"), 2,
                                                               {});
  ASSERT_TRUE(StepUntil([&] { return first.answered(); }));
  ASSERT_EQ(first.heard.events.back().rfind("failure:bundle chara_21 refused", 0), 0u)
      << first.heard.events.back();
  for (int frame = 0; frame < 5; ++frame) {
    RecordingListener again;
    AssetBundleLoaderManager::LoadAssetBundleFromCacheOrDownload(&again, BundleUrl("chara_21"), 2,
                                                                 {});
    ASSERT_TRUE(StepUntil([&] { return again.answered(); }));
    EXPECT_EQ(again.heard.events.back(), first.heard.events.back());
  }
  EXPECT_EQ(Downloads("chara_21"), 1);
  EXPECT_EQ(Warnings("bundle chara_21 refused"), 1u);
  // A new run asks again.
  engine::Engine::Reset();
  auto request = net::BundleCache::LoadFromCacheOrDownload(BundleUrl("chara_21"), 2);
  EXPECT_FALSE(request->refusedBefore());
}

TEST_F(BundleRefusalTest, BrokenDownloadIsNoRefusal) {
  server_.Handle(std::string(kFolder) + "chara_22", [](const auto&) {
    return testkit::ServerReply{200, "<html>busy</html>", "application/zip"};
  });
  for (int i = 0; i < 2; ++i) {
    auto r = net::BundleCache::LoadFromCacheOrDownload(BundleUrl("chara_22"), 2);
    ASSERT_TRUE(StepUntil([&] { return r->isDone(); }));
    EXPECT_FALSE(r->refusedBefore());
    EXPECT_NE(r->error(), "");
  }
  EXPECT_EQ(Downloads("chara_22"), 2);
  EXPECT_EQ(Warnings("not asked for again"), 0u);
}

}  // namespace
