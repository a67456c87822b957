// The batch and the bundle loading scene against the loopback file server.

#include <gtest/gtest.h>

#include "net/asset_bundle_load_manager.h"
#include "net/asset_bundle_manager.h"
#include "net/bundle_fixture.h"

namespace {

using namespace QV::AssetBundle;

// The map sorts its keys as Monster1, Monster2, Wall. A test that expects Wall first therefore
// sees the order of the request, not that of the bundle's entries.
const std::map<std::string, std::string>& IconBundle() {
  static const std::map<std::string, std::string> entries = {
      {"Wall.png", net::testing::PngBytes(2, 2, {9, 9, 9, 255})},
      {"Monster1.png", net::testing::PngBytes(1, 1, {1, 2, 3, 255})},
      {"Monster2.png", net::testing::PngBytes(1, 1, {3, 2, 1, 255})},
  };
  return entries;
}

// Records each report as a word and its counts, for example "success 1/0/1/2" for one success, no
// failure, one finished of two. Progress reports are left out, so the length of the list does not
// depend on how a download is split up.
class BatchListener : public IAssetBundleManagerEvent {
 public:
  std::vector<std::string> events;
  // The -1 here and below marks that OnComplete has not run, since neither value can be negative
  // afterwards.
  float completeProgress = -1;
  int completeLoaders = -1;
  void OnLoadProgress(int32_t, int32_t, int32_t, int32_t, float, float) override {}
  void OnLoadSuccess(AssetBundleLoader*, int32_t s, int32_t f, int32_t c, int32_t a, float,
                     float) override {
    events.push_back("success " + Counts(s, f, c, a));
  }
  void OnLoadFailure(AssetBundleLoader*, int32_t s, int32_t f, int32_t c, int32_t a, float,
                     float) override {
    events.push_back("failure " + Counts(s, f, c, a));
  }
  void OnComplete(const std::vector<std::shared_ptr<AssetBundleLoader>>& loaders, int32_t s,
                  int32_t f, int32_t c, int32_t a, float progress, float) override {
    events.push_back("complete " + Counts(s, f, c, a));
    completeProgress = progress;
    completeLoaders = int(loaders.size());
  }
  void OnLoadAsset(AssetLoader& asset) override { events.push_back("asset " + asset.AssetName); }

 private:
  static std::string Counts(int s, int f, int c, int a) {
    return std::to_string(s) + "/" + std::to_string(f) + "/" + std::to_string(c) + "/" +
           std::to_string(a);
  }
};

class AssetBundleSceneTest : public net::testing::BundleTest {
 protected:
  std::shared_ptr<AssetBundleLoadParameter> Request(const std::string& name,
                                                    std::vector<std::string> assets = {}) {
    // No listener is given, because the batch subscribes itself to the request.
    return std::make_shared<AssetBundleLoadParameter>(BundleUrl(name), 1, std::move(assets));
  }
};

TEST_F(AssetBundleSceneTest, BatchCountsEachUrlOnceAndHandsOutAssets) {
  Serve("image1", IconBundle());
  server_.ReplyStatus(std::string(kFolder) + "broken", 500);
  BatchListener l;
  // Of these four entries the batch keeps two: the second repeats the URL of the first and the
  // third is null. The entry with the asset names has to come first, since the first request for a
  // URL is the one that stays.
  AssetBundleManager batch(&l, {Request("image1", {"Wall", "Monster1", "Monster2"}),
                                Request("image1"), nullptr, Request("broken")});
  EXPECT_EQ(batch.CountMax, 2);
  batch.Start(true);
  ASSERT_TRUE(StepUntil([&] { return batch.IsComplete; }));
  // The order of the two results depends on the server; each is counted.
  ASSERT_EQ(l.events.size(), 6u);
  // The six events are one success, its three assets, one failure and this completion, which reads
  // one success, one failure, two finished of two.
  EXPECT_EQ(l.events.back(), "complete 1/1/2/2");
  EXPECT_FLOAT_EQ(l.completeProgress, 1.0f);
  EXPECT_EQ(l.completeLoaders, 2);
  // The success is at index 0, or at 1 when the failure came first. Its assets follow directly
  // because Result hands them out before it returns, so the three offsets below stay inside the
  // list.
  auto success = std::find_if(l.events.begin(), l.events.end(),
                              [](const auto& e) { return e.rfind("success", 0) == 0; });
  ASSERT_NE(success, l.events.end());
  EXPECT_EQ(*(success + 1), "asset Wall");
  EXPECT_EQ(*(success + 2), "asset Monster1");
  EXPECT_EQ(*(success + 3), "asset Monster2");
  EXPECT_FALSE(batch.IsLoading);
  // Completion moved the loaders out to the listener, and the batch keeps none of them.
  EXPECT_TRUE(batch._assetBundleLoaderFinishList.empty());
}

TEST_F(AssetBundleSceneTest, BatchOfLoadedBundlesCompletesInsideStart) {
  Serve("image1", IconBundle());
  // This first batch only gets the bundle loaded, so that the second one finds it ready.
  BatchListener warm;
  AssetBundleManager first(&warm, {Request("image1")});
  first.Start(false);
  ASSERT_TRUE(StepUntil([&] { return first.IsComplete; }));

  BatchListener l;
  AssetBundleManager again(&l, {Request("image1")});
  again.Start(false);
  // No frame is stepped between Start and this check, so the answer must have come during the call
  // itself.
  EXPECT_TRUE(again.IsComplete);
  EXPECT_EQ(l.events, (std::vector<std::string>{"success 1/0/1/1", "complete 1/0/1/1"}));
  EXPECT_FLOAT_EQ(l.completeProgress, 1.0f);
  // A finished batch starts again from zero.
  again.Start(false);
  // Without the reset in Start this second run would count to 2.
  EXPECT_EQ(again.SuccessCount, 1);
}

// Stands in for the app shell's scene changer.
class FakeChanger : public AssetBundleLoadManager::SceneChanger {
 public:
  std::vector<std::string> loads;
  std::vector<float> alphas;
  // Kept apart from the size of fadein, which a test may clear.
  int fadeinActions = 0;
  int shown = 0;
  std::vector<std::function<void()>> fadein;
  // Records the name and then really loads the scene, so the loading scene gets to run its frames.
  void Load(const std::string& scene) override {
    loads.push_back(scene);
    engine::Scenes::LoadScene(scene);
  }
  void SetFadeAlpha(float a) override { alphas.push_back(a); }
  // The action is stored, not run, which lets a test decide when the fade-in ends.
  void AddFadeinFinish(std::function<void()> action) override {
    ++fadeinActions;
    fadein.push_back(std::move(action));
  }
  void ShowLoading() override { ++shown; }
};

class LoadingSceneTest : public AssetBundleSceneTest {
 protected:
  void SetUp() override {
    AssetBundleSceneTest::SetUp();
    AssetBundleLoadManager::RegisterScene();
    engine::Scenes::Register("Title", [] { engine::GameObject::Create("TitleRoot"); });
    AssetBundleLoadManager::SetSceneChanger(&changer_);
  }
  void TearDown() override {
    // The changer is a member of this fixture and was registered by address, so it is withdrawn
    // before the fixture goes.
    AssetBundleLoadManager::SetSceneChanger(nullptr);
    AssetBundleSceneTest::TearDown();
  }
  FakeChanger changer_;
};

TEST_F(LoadingSceneTest, MovesOnAfterEveryBundleHasAnsweredAlsoAFailedOne) {
  Serve("chara_2", IconBundle());
  Serve("chara_3", IconBundle());
  // The failed bundle has to count as answered, or the scene would wait for it without end.
  server_.ReplyStatus(std::string(kFolder) + "chara_4", 404);
  // chara_3 listed twice is requested once and counted once.
  AssetBundleLoadManager::LoadScene(
      "Title", {{"chara_2", 2}, {"chara_3", 2}, {"chara_4", 2}, {"chara_3", 2}});
  // LoadScene goes to the loading scene first; the requested one is the second load, awaited
  // below.
  EXPECT_EQ(changer_.loads, (std::vector<std::string>{"AssetBundleLoad"}));
  ASSERT_TRUE(StepUntil([&] { return changer_.loads.size() == 2; }));
  EXPECT_EQ(changer_.loads.back(), "Title");
  // The list has four entries but only three bundles, and the one answered with 404 was still
  // asked for once.
  EXPECT_EQ(Downloads("chara_2") + Downloads("chara_3") + Downloads("chara_4"), 3);
  // A scene load takes effect in a later frame, so Title is looked for only after stepping.
  Step(2);
  EXPECT_TRUE(engine::Scenes::IsLoaded("Title"));
  EXPECT_EQ(changer_.fadeinActions, 4) << "added on the four counting frames";
  // Run after the loading scene asked for the next one (as at the end of the
  // title's fade-in), the actions leave the indicator hidden.
  for (auto& a : changer_.fadein) a();
  // The next test runs such actions while the loading scene still waits, and there they do show
  // the indicator.
  EXPECT_EQ(changer_.shown, 0);
  for (float a : changer_.alphas) EXPECT_EQ(a, 1.0f);
}

TEST_F(LoadingSceneTest, EmptyOrLoadedListsMoveOnInTheFourthFrame) {
  Serve("chara_5", IconBundle());
  // Neither round has anything to wait for, yet both must stay three frames in the loading scene
  // and leave in the fourth.
  for (int round = 0; round < 2; ++round) {
    SCOPED_TRACE(round);
    // Starting each round with an empty record makes the counts below belong to that round alone.
    changer_.loads.clear();
    // Round 0 has nothing to load; round 1 lists a bundle loaded beforehand.
    std::vector<AssetBundleLoadManager::Param> params;
    if (round == 1) {
      net::testing::RecordingListener warm;
      // Uses the same name and version as the entry added to params below, so the scene meets a
      // bundle that is already loaded.
      AssetBundleLoaderManager::LoadAssetBundleFromCacheOrDownload(
          &warm, URL::AssetBundle() + "chara_5", 2, {});
      ASSERT_TRUE(StepUntil([&] { return warm.answered(); }));
      params.emplace_back("chara_5", 2);
    }
    AssetBundleLoadManager::LoadScene("Title", params);
    Step();  // the loading scene is built at the start of this frame
    // These are frames two and three. The fourth is the single Step after the indicator check, and
    // the move to Title belongs there.
    Step(2);
    EXPECT_EQ(changer_.loads.size(), 1u) << "still waiting after three frames";
    // While the scene still waits, a completed fade-in shows the indicator.
    changer_.shown = 0;
    for (auto& a : changer_.fadein) a();
    EXPECT_GT(changer_.shown, 0);
    // The actions that have run are dropped, so none of them runs twice.
    changer_.fadein.clear();
    Step();
    EXPECT_EQ(changer_.loads, (std::vector<std::string>{"AssetBundleLoad", "Title"}));
    // Gives the change to Title a frame to take effect before the next round asks for the loading
    // scene again.
    Step();
  }
}

TEST_F(LoadingSceneTest, TitleListHasTheOwnedPetsFromBundles) {
  AssetBundleLoadManager::SetOwnedPetsSource([] {
    // Pets 5 and 9, with second values 0 and -1, lead to a bundle. Pet 7 does not with its 3, and
    // neither does pet 1, although its second value is 0 like that of pet 5.
    return std::vector<AssetBundleLoadManager::OwnedPet>{{1, 0}, {5, 0}, {7, 3}, {9, -1}};
  });
  AssetBundleLoadManager::LoadSceneToTitle();
  // The next scene and its list are readable as soon as LoadSceneToTitle returns, without stepping
  // a frame.
  EXPECT_EQ(AssetBundleLoadManager::NextScene(), "Title");
  std::vector<std::string> names;
  for (const auto& p : AssetBundleLoadManager::Params()) {
    names.push_back(p.AssetBundleName());
    EXPECT_EQ(p.Version(), 2);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"chara_5", "chara_9"}));
}

}  // namespace
