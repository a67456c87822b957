/*
 * Runs bundle requests through the scheduler against a test server and checks what the listeners
 * hear. Most tests set up a reply for a bundle name, make the request, step the engine until the
 * listeners are answered, then compare the recorded events, often along with the download count,
 * the scheduler's lists or the files on disk. The scheduler's state is static, and each bundle
 * name is downloaded in one test alone, so counts and cached copies are easy to attribute. A gated
 * reply is held until OpenGate(), which lets a test look at loaders that are still pending.
 */
#include "net/asset_bundle_loader.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "net/bundle_fixture.h"

namespace {

using namespace QV::AssetBundle;
using net::testing::RecordingListener;

// The two images differ in width, 4 against 2, so a loaded sprite's size tells which entry it came
// from. Entries carry ".png", while the tests ask for them without the extension.
const std::map<std::string, std::string>& CatBundle() {
  static const std::map<std::string, std::string> entries = {
      {"chara_5_walk.png", net::testing::PngBytes(4, 2, {255, 0, 0, 255})},
      {"chara_5_sleep.png", net::testing::PngBytes(2, 2, {0, 0, 255, 255})},
  };
  return entries;
}

class AssetBundleLoaderTest : public net::testing::BundleTest {};

TEST_F(AssetBundleLoaderTest, DownloadsOnceThenAnswersFromTheLoaderAtOnce) {
  Serve("chara_5", CatBundle());
  RecordingListener first, second;
  AssetBundleLoaderManager::LoadAssetBundleFromCacheOrDownload(&first, BundleUrl("chara_5"), 2, {});
  ASSERT_TRUE(StepUntil([&] { return first.answered(); }));
  EXPECT_EQ(first.heard.events, (std::vector<std::string>{"start", "success"}));
  ASSERT_NE(first.heard.loader->AssetBundle, nullptr);
  auto walk = first.heard.loader->AssetBundle->LoadSprite("chara_5_walk");
  ASSERT_NE(walk, nullptr);
  EXPECT_EQ(walk->rect.width, 4);

  AssetBundleLoaderManager::LoadAssetBundleFromCacheOrDownload(&second, BundleUrl("chara_5"), 2,
                                                               {});
  // Nothing steps the engine between the request and this check, so the success must have been
  // delivered before the call returned. There is no "start" because the loader had already
  // finished.
  EXPECT_EQ(second.heard.events, (std::vector<std::string>{"success"}))
      << "answered inside the request call";
  EXPECT_EQ(Downloads("chara_5"), 1);
}

TEST_F(AssetBundleLoaderTest, ListenersOfAPendingLoaderShareItsResultOnce) {
  // The held reply keeps the loader pending while all three requests below arrive.
  server_.Gate(std::string(kFolder) + "chara_6",
               {200, net::testing::ZipBytes(CatBundle()), "application/zip"});
  RecordingListener a, b;
  const std::string url = BundleUrl("chara_6");
  AssetBundleLoaderManager::LoadAssetBundleFromCacheOrDownload(&a, url, 2, {});
  AssetBundleLoaderManager::LoadAssetBundleFromCacheOrDownload(&b, url, 2, {});
  // This listener is already on the pending loader. Adding it again must not make it hear the
  // result twice, hence a single "success" below.
  AssetBundleLoaderManager::LoadAssetBundleFromCacheOrDownload(&a, url, 2, {});
  EXPECT_EQ(AssetBundleLoaderManager::CacheList().size(), 1u);
  server_.OpenGate();
  ASSERT_TRUE(StepUntil([&] { return a.answered() && b.answered(); }));
  EXPECT_EQ(a.heard.events, (std::vector<std::string>{"start", "success"}));
  // The second listener joined after the loader had started, so it hears the result without a
  // "start".
  EXPECT_EQ(b.heard.events, (std::vector<std::string>{"success"}));
  EXPECT_EQ(a.heard.loader, b.heard.loader);
}

TEST_F(AssetBundleLoaderTest, AFailedLoaderIsDroppedAndTheNextRequestDownloadsAgain) {
  server_.ReplyStatus(std::string(kFolder) + "chara_7", 404);
  RecordingListener first;
  AssetBundleLoaderManager::LoadAssetBundleFromCacheOrDownload(&first, BundleUrl("chara_7"), 2, {});
  ASSERT_TRUE(StepUntil([&] { return first.answered(); }));
  // rfind with position 0 is a prefix test: the event must begin with "failure:", whatever error
  // text follows.
  EXPECT_EQ(first.heard.events.back().rfind("failure:", 0), 0u);
  EXPECT_EQ(AssetBundleLoaderManager::LoadAssetBundleFromCache(BundleUrl("chara_7")), nullptr);

  Serve("chara_7", CatBundle());
  RecordingListener again;
  AssetBundleLoaderManager::LoadAssetBundleFromCacheOrDownload(&again, BundleUrl("chara_7"), 2, {});
  ASSERT_TRUE(StepUntil([&] { return again.answered(); }));
  EXPECT_EQ(again.heard.events.back(), "success");
  // One download for the 404 and one for the retry. A count of 1 would mean that the failed loader
  // had answered the second request.
  EXPECT_EQ(Downloads("chara_7"), 2);
}

TEST_F(AssetBundleLoaderTest, FortyRequestsStartThirtyAtOnceAndTheRestAsPlacesFree) {
  std::vector<std::unique_ptr<RecordingListener>> listeners;
  ParameterList params;
  const std::string zip = net::testing::ZipBytes(CatBundle());
  for (int i = 0; i < 40; ++i) {
    // Names run from chara_100 to chara_139. Forty distinct URLs need forty loaders, since
    // requests for the same URL would share one.
    const std::string name = "chara_" + std::to_string(100 + i);
    server_.Gate(std::string(kFolder) + name, {200, zip, "application/zip"});
    // Held by pointer so that a growing vector leaves the listeners in place. Copying a listener
    // gives the copy a new handle, and destroying the old one would null the handle already stored
    // in the request.
    listeners.push_back(std::make_unique<RecordingListener>());
    params.push_back(std::make_shared<AssetBundleLoadParameter>(
        listeners.back().get(), BundleUrl(name), 2, std::vector<std::string>{}));
  }
  AssetBundleLoaderManager::LoadAssetBundleFromCacheOrDownload(params);
  // Loaders up to the limit start inside the request call, before any step: 30 loading and 10 idle
  // make up the 40.
  EXPECT_EQ(AssetBundleLoaderManager::LoadingCount(), 30);
  EXPECT_EQ(AssetBundleLoaderManager::IdleList().size(), 10u);
  Step(3);
  EXPECT_EQ(AssetBundleLoaderManager::IdleList().size(), 10u) << "no place has freed yet";
  server_.OpenGate();
  // Highest loading count seen, sampled each time the predicate below runs while places free up
  // and idle loaders take them.
  int most = 0;
  auto all = [&] {
    for (auto& l : listeners)
      if (!l->answered()) return false;
    return true;
  };
  ASSERT_TRUE(StepUntil([&] {
    most = std::max(most, AssetBundleLoaderManager::LoadingCount());
    return all();
  }));
  EXPECT_LE(most, 30);
  EXPECT_TRUE(AssetBundleLoaderManager::IdleList().empty());
  // A listener also counts as answered after a failure, so success is checked separately.
  for (auto& l : listeners) EXPECT_EQ(l->heard.events.back(), "success");
  // Loaders start in request order: the first request's bundle was fetched.
  EXPECT_EQ(Downloads("chara_100"), 1);
}

TEST_F(AssetBundleLoaderTest, CachedVersionIsNotDownloadedAgainButANewerOneIs) {
  Serve("chara_8", CatBundle());
  RecordingListener v2;
  AssetBundleLoaderManager::LoadAssetBundleFromCacheOrDownload(&v2, BundleUrl("chara_8"), 2, {});
  ASSERT_TRUE(StepUntil([&] { return v2.answered(); }));
  // The version is part of what identifies a stored copy, so versions 2 and 3 can be checked
  // separately below.
  EXPECT_TRUE(std::filesystem::exists(net::BundleCache::CachePath("chara_8", 2)));

  // A new process: the scheduler forgets its loaders, the data directory stays.
  engine::Engine::Reset();
  RecordingListener again;
  AssetBundleLoaderManager::LoadAssetBundleFromCacheOrDownload(&again, BundleUrl("chara_8"), 2, {});
  ASSERT_TRUE(StepUntil([&] { return again.answered(); }));
  EXPECT_EQ(again.heard.events.back(), "success");
  EXPECT_EQ(Downloads("chara_8"), 1) << "the cached copy answered";

  RecordingListener v3;
  AssetBundleLoaderManager::LoadAssetBundleFromCacheOrDownload(&v3, BundleUrl("chara_8"), 3, {});
  // The version 3 request replaces the finished version 2 loader. Its listener keeps the two
  // events from its own load and gets no "failure:Stop", unlike the listener of a pending loader
  // that is replaced.
  EXPECT_EQ(again.heard.events.size(), 2u) << "a finished loader's listeners hear nothing more";
  ASSERT_TRUE(StepUntil([&] { return v3.answered(); }));
  EXPECT_EQ(v3.heard.events.back(), "success");
  EXPECT_EQ(Downloads("chara_8"), 2);
  EXPECT_TRUE(std::filesystem::exists(net::BundleCache::CachePath("chara_8", 3)));
  // Storing version 3 also removes the version 2 copy of the same bundle.
  EXPECT_FALSE(std::filesystem::exists(net::BundleCache::CachePath("chara_8", 2)));

  RecordingListener older;
  AssetBundleLoaderManager::LoadAssetBundleFromCacheOrDownload(&older, BundleUrl("chara_8"), 2, {});
  EXPECT_EQ(older.heard.events, (std::vector<std::string>{"success"}))
      << "a lower version is answered by the newer loader";
}

TEST_F(AssetBundleLoaderTest, ReplacedOrStoppedPendingLoaderFailsItsListeners) {
  server_.Gate(std::string(kFolder) + "chara_9",
               {200, net::testing::ZipBytes(CatBundle()), "application/zip"});
  RecordingListener waiting, newer;
  AssetBundleLoaderManager::LoadAssetBundleFromCacheOrDownload(&waiting, BundleUrl("chara_9"), 2,
                                                               {});
  AssetBundleLoaderManager::LoadAssetBundleFromCacheOrDownload(&newer, BundleUrl("chara_9"), 3, {});
  // Checked while the reply is still held: the newer version's request itself stops the pending
  // loader and tells its listener.
  EXPECT_EQ(waiting.heard.events, (std::vector<std::string>{"start", "failure:Stop"}));
  server_.OpenGate();
  ASSERT_TRUE(StepUntil([&] { return newer.answered(); }));
  EXPECT_EQ(newer.heard.events.back(), "success");
  EXPECT_EQ(waiting.heard.events.size(), 2u) << "the replaced download reports nothing";

  RecordingListener stopped;
  server_.Gate(std::string(kFolder) + "chara_10", {404, "", "text/plain"});
  AssetBundleLoaderManager::LoadAssetBundleFromCacheOrDownload(&stopped, BundleUrl("chara_10"), 2,
                                                               {});
  // Holding this pointer keeps the stopped loader alive after it leaves the cache. Its address
  // therefore can't be reused, which makes the comparison with the later loader at the end of the
  // test meaningful.
  auto loader = AssetBundleLoaderManager::GetAssetBundleLoaderFromCache(BundleUrl("chara_10"));
  ASSERT_NE(loader, nullptr);
  // No step has run since the request, so the 404 set up above plays no part in the failure heard
  // here.
  loader->Stop();
  EXPECT_EQ(stopped.heard.events, (std::vector<std::string>{"start", "failure:Stop"}));
  loader->Stop();
  EXPECT_EQ(stopped.heard.events.size(), 3u) << "stopped again: not complete, so it tells again";

  // A later request for the stopped URL gets a fresh loader, not the stopped one.
  Serve("chara_10", CatBundle());
  RecordingListener later;
  AssetBundleLoaderManager::LoadAssetBundleFromCacheOrDownload(&later, BundleUrl("chara_10"), 2,
                                                               {});
  ASSERT_TRUE(StepUntil([&] { return later.answered(); }));
  EXPECT_EQ(later.heard.events.back(), "success");
  EXPECT_NE(later.heard.loader, loader.get());
}

TEST_F(AssetBundleLoaderTest, AnUnreadableCopyIsDroppedSoTheNextRequestDownloadsAgain) {
  bool broken = true;
  const std::string zip = net::testing::ZipBytes(CatBundle());
  // The flag is captured by reference so that clearing it later changes what the installed handler
  // serves. The archive is captured by copy.
  server_.Handle(std::string(kFolder) + "chara_13", [&broken, zip](const auto&) {
    // The status is 200 in both cases, so the first failure comes from the content not being a
    // readable archive, not from the HTTP reply.
    return testkit::ServerReply{200, broken ? std::string("<html>busy</html>") : zip,
                                "application/zip"};
  });
  RecordingListener first;
  AssetBundleLoaderManager::LoadAssetBundleFromCacheOrDownload(&first, BundleUrl("chara_13"), 2,
                                                               {});
  ASSERT_TRUE(StepUntil([&] { return first.answered(); }));
  EXPECT_EQ(first.heard.events.back().rfind("failure:", 0), 0u);
  // If the bad copy stayed on disk, the next request for version 2 would be answered from it and
  // fail again without a download.
  EXPECT_FALSE(std::filesystem::exists(net::BundleCache::CachePath("chara_13", 2)));

  broken = false;
  RecordingListener again;
  AssetBundleLoaderManager::LoadAssetBundleFromCacheOrDownload(&again, BundleUrl("chara_13"), 2,
                                                               {});
  ASSERT_TRUE(StepUntil([&] { return again.answered(); }));
  EXPECT_EQ(again.heard.events.back(), "success");
  EXPECT_EQ(Downloads("chara_13"), 2);
}

TEST_F(AssetBundleLoaderTest, LogLinesNameTheUrlAndTheTimeInSeconds) {
  RecordingListener l;
  // The last path segment is "..", which yields no bundle name, so the request fails without the
  // host being contacted.
  const std::string url = "http://h/AssetBundles/Android/..";
  AssetBundleLoaderManager::LoadAssetBundleFromCacheOrDownload(&l, url, 2, {});
  ASSERT_TRUE(StepUntil([&] { return l.answered(); }));
  EXPECT_TRUE(Logged("AssetBundleLoader : Start\nUrl : " + url));
  EXPECT_TRUE(Logged("AssetBundleLoader : Failure\nUrl : " + url +
                     "\nTime : 0\nError : not a bundle address: " + url));
}

TEST_F(AssetBundleLoaderTest, ListenerThatThrowsOrIsGoneDoesNotStopTheOthers) {
  struct Throwing : RecordingListener {
    // This override throws instead of recording, so the test waits on the other listener.
    void OnSuccess(AssetBundleLoader*) override { throw std::runtime_error("broken listener"); }
  };
  Serve("chara_11", CatBundle());
  Throwing bad;
  RecordingListener good;
  auto gone = std::make_unique<RecordingListener>();
  auto p = std::make_shared<AssetBundleLoadParameter>(&bad, BundleUrl("chara_11"), 2,
                                                      std::vector<std::string>{});
  p->AddEvent(gone.get());
  p->AddEvent(&good);
  AssetBundleLoaderManager::LoadAssetBundleFromCacheOrDownload({p});
  // Deleted while the request is pending. The destructor nulls the shared handle, so the loader's
  // list reads nullptr for this entry and skips it.
  gone.reset();
  ASSERT_TRUE(StepUntil([&] { return good.answered(); }));
  EXPECT_EQ(good.heard.events.back(), "success");
  // The throw must not undo the load either: the bundle is still in the cache.
  EXPECT_NE(AssetBundleLoaderManager::LoadAssetBundleFromCache(BundleUrl("chara_11")), nullptr);
}

TEST_F(AssetBundleLoaderTest, AssetLoadersAreHandedOutPerNameAndDisposed) {
  Serve("chara_12", CatBundle());
  RecordingListener l;
  AssetBundleLoaderManager::LoadAssetBundleFromCacheOrDownload(
      &l, BundleUrl("chara_12"), 2, {"chara_5_walk", "", "chara_5_sleep", "missing"});
  ASSERT_TRUE(StepUntil([&] { return l.answered(); }));
  std::vector<std::string> names;
  std::vector<bool> loaded;
  std::vector<AssetLoader*> handed;
  // The asset has to be loaded inside the callback, because each AssetLoader is disposed, dropping
  // its bundle, once the callback returns.
  l.heard.loader->LoadAssetLoader([&](AssetLoader& a) {
    names.push_back(a.AssetName);
    loaded.push_back(a.LoadAsset<engine::Sprite>() != nullptr);
    handed.push_back(&a);
  });
  // The empty name is skipped. A name with no matching entry is still handed out, and its
  // LoadAsset returns null, which gives the final false below.
  EXPECT_EQ(names, (std::vector<std::string>{"chara_5_walk", "chara_5_sleep", "missing"}));
  EXPECT_EQ(loaded, (std::vector<bool>{true, true, false}));
}

TEST_F(AssetBundleLoaderTest, UnsafeBundleNamesNeverTouchTheCache) {
  // Last segments that can't serve as a file name: "..", an empty one, one whose %2F decodes to
  // path separators, and ".".
  for (const char* url : {"http://h/a/..", "http://h/a/", "http://h/a/x%2F..%2Fy", "http://h/."}) {
    SCOPED_TRACE(url);
    EXPECT_EQ(net::BundleCache::BundleName(url), "");
    auto r = net::BundleCache::LoadFromCacheOrDownload(url, 1);
    // The request is already done when it is returned, with the error set and no step needed.
    EXPECT_TRUE(r->isDone());
    EXPECT_FALSE(r->error().empty());
  }
  // An ordinary URL still gives its last segment, so the empty results above don't come from
  // rejecting every name.
  EXPECT_EQ(net::BundleCache::BundleName("http://h/AssetBundles/Android/chara_5"), "chara_5");
}

}  // namespace
