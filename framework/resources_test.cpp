/*
 * Checks the resource cache against files in a scratch folder: what is stored, what is refused and
 * what empties it. Tests compare the returned pointers and the loader's load count, so a cache hit
 * can be told from a fresh load that gives equal content. A test loader for .png files supplies a
 * second asset type, which lets one path name two kinds of object. The cache and stop flag are
 * process-wide, and the last test covers their return to the initial state.
 */
#include "framework/resources.h"

#include <gtest/gtest.h>

#include <optional>

#include "engine/core/assets.h"
#include "engine/core/engine.h"
#include "framework/test_assets.h"
#include "framework/text_asset.h"
#include "testing/engine_fixture.h"

namespace {

struct FakeSprite : engine::Object {};

// Resources read from a scratch assets folder.
class ResourcesTest : public testkit::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    assets.emplace();
    Write("Stamp/Stamp_3.txt", "stamp three");
    Write("Stamp/Stamp_4.bytes", "stamp four");
    Write("Sprite/Icon.png", "png bytes");
    Write("Sprite/Icon.txt", "icon text");
    // Static because the loader entry is given its address, which must stay valid beyond SetUp.
    static FakeSprite sample;
    BuiltinResources::AddLoader(
        {"test pictures", &sample, [](const std::string& path) -> std::unique_ptr<engine::Object> {
           // The text is read only to learn whether the file exists; its content is not used.
           if (!engine::ReadAssetText(path + ".png")) return nullptr;
           return std::make_unique<FakeSprite>();
         }});
  }
  void TearDown() override {
    // Removed by the name it was added under, otherwise the loader would remain registered after
    // the test.
    BuiltinResources::RemoveLoader("test pictures");
    assets.reset();
    EngineTest::TearDown();
  }
  void Write(const std::string& rel, const std::string& text) { assets->Write(rel, text); }
  std::optional<framework_test::ScratchAssets> assets;
};

TEST_F(ResourcesTest, SamePathGivesSameObjectAndAsksOnce) {
  engine::Object* a = Resources::Load("Stamp/Stamp_3", true);
  ASSERT_NE(a, nullptr);
  EXPECT_EQ(static_cast<TextAsset*>(a)->text, "stamp three");
  EXPECT_EQ(a->name(), "Stamp_3");
  // Taken after the first load, so an unchanged count proves that the second request did not reach
  // the loader.
  int loads = BuiltinResources::loadCount();
  EXPECT_EQ(Resources::Load("Stamp/Stamp_3", true), a);
  EXPECT_EQ(BuiltinResources::loadCount(), loads);
  EXPECT_NE(Resources::Load("Stamp/Stamp_4", true), nullptr);  // .bytes too
}

TEST_F(ResourcesTest, MissIsCachedAsEmpty) {
  EXPECT_EQ(Resources::Load("Stamp/Stamp_99", true), nullptr);
  int loads = BuiltinResources::loadCount();
  // The file now exists, but the stored miss still answers for the path.
  Write("Stamp/Stamp_99.txt", "late");
  EXPECT_EQ(Resources::Load("Stamp/Stamp_99", true), nullptr);
  EXPECT_EQ(BuiltinResources::loadCount(), loads);
  // The entry exists although its value is null, which is what sets a cached miss apart from a
  // path never asked for.
  ASSERT_EQ(Resources::Cache.count("Stamp/Stamp_99"), 1u);
}

TEST_F(ResourcesTest, LoadStopRefusesOnlyNewPaths) {
  // Cached before the stop is set, so this path must go on working during it.
  engine::Object* before = Resources::Load("Stamp/Stamp_3", true);
  Resources::LoadStop = true;
  EXPECT_EQ(Resources::Load("Stamp/Stamp_3", true), before);
  EXPECT_EQ(Resources::Load("Stamp/Stamp_4", true), nullptr);
  EXPECT_EQ(Resources::Cache.count("Stamp/Stamp_4"), 0u);       // nothing stored
  EXPECT_NE(Resources::Load("Stamp/Stamp_4", false), nullptr);  // without the check it loads
  // Drops the copy loaded without the check. Otherwise the final load would succeed from the cache
  // and say nothing about the lifted stop.
  Resources::Cache.erase("Stamp/Stamp_4");
  // The next scene's ResourcesManager lifts the stop.
  engine::GameObject::Create("rm")->AddComponent<ResourcesManager>();
  EXPECT_FALSE(Resources::LoadStop);
  EXPECT_NE(Resources::Load("Stamp/Stamp_4", true), nullptr);
}

TEST_F(ResourcesTest, KeyIsThePathWhateverTheType) {
  // Icon exists as both .png and .txt. The first request decides which object the path keeps, so
  // asking for a TextAsset next still gives the sprite.
  engine::Object* sprite = Resources::Load("Sprite/Icon", ResourceTypeOf<FakeSprite>(), true);
  ASSERT_NE(dynamic_cast<FakeSprite*>(sprite), nullptr);
  EXPECT_EQ(Resources::Load("Sprite/Icon", ResourceTypeOf<TextAsset>(), true), sprite);
  // The uncached typed load picks by type.
  EXPECT_EQ(Resources::Load<TextAsset>("Sprite/Icon")->text, "icon text");
}

TEST_F(ResourcesTest, TemplatesAreInactiveAndSurviveSceneLoads) {
  // A type local to this test, so the searches below can find only what this template created.
  struct Part : engine::Behaviour {};
  BuiltinResources::RegisterTemplate("Prefab/Flag", [](engine::GameObject& root) {
    root.AddComponent<Part>();
    engine::GameObject::Create("Pole", &root.transform());
  });
  auto* t = dynamic_cast<engine::GameObject*>(Resources::Load("Prefab/Flag", true));
  ASSERT_NE(t, nullptr);
  EXPECT_EQ(t->name(), "Flag");
  EXPECT_FALSE(t->activeInHierarchy());
  // The ordinary search skips the inactive template, while FindObjectsOfTypeAll counts it.
  EXPECT_EQ(engine::FindObjectOfType<Part>(), nullptr);
  EXPECT_EQ(Resources::FindObjectsOfTypeAll<Part>().size(), 1u);
  engine::Scenes::Register("Next", [] {});
  engine::Scenes::LoadScene("Next");
  Step();
  EXPECT_EQ(Resources::Load("Prefab/Flag", true), t);
  engine::GameObject* copy = engine::Instantiate(t);
  // The copy is active although the template it came from is not.
  EXPECT_TRUE(copy->activeInHierarchy());
  EXPECT_NE(copy->transform().Find("Pole"), nullptr);
}

TEST_F(ResourcesTest, UnloadedAssetReadsEmptyInCache) {
  engine::Object* a = Resources::Load("Stamp/Stamp_3", true);
  Resources::UnloadAsset(a);
  // The cache entry is still there, but its Ref is now empty, so the lookup hits and gives null.
  // Only after CleanCache does the path load again.
  EXPECT_EQ(Resources::Load("Stamp/Stamp_3", true), nullptr);
  Resources::CleanCache();
  EXPECT_NE(Resources::Load("Stamp/Stamp_3", true), nullptr);
}

TEST_F(ResourcesTest, ResetEmptiesCacheAndStop) {
  Resources::Load("Stamp/Stamp_3", true);
  Resources::LoadStop = true;
  engine::Engine::Reset();
  EXPECT_TRUE(Resources::Cache.empty());
  EXPECT_FALSE(Resources::LoadStop);
}

}  // namespace
