/*
 * Checks the loader with real PNG bytes written to a scratch folder. The fixture builds one object
 * with a renderer and a loader, and most checks call Set on it and look at the texture, the sprite
 * or the active flag. The pictures differ in size, so a width tells which page is on show. The
 * first-frame and sorting checks need Step, because Start and Update do that work.
 */
#include "framework/resources_bytes_loader.h"

#include <gtest/gtest.h>

#include <optional>

#include "framework/resources.h"
#include "framework/test_assets.h"
#include "platform/data_dir.h"
#include "testing/temp_data_dir.h"

namespace {

using engine::GameObject;

// Help pages as PNG bytes in .bytes files under a scratch assets folder.
class BytesLoaderTest : public testkit::DataDirTest {
 protected:
  void SetUp() override {
    DataDirTest::SetUp();
    assets.emplace();
    // Width 4 stands for the first page and width 8 for the second in the checks below.
    assets->Write("Sprite/Help/help1.bytes", assets->Png(4, 3));
    assets->Write("Sprite/Help/help2.bytes", assets->Png(8, 6));
    obj = GameObject::Create("Paper");
    renderer = obj->AddComponent<engine::SpriteRenderer>();
    loader = obj->AddComponent<ResourcesBytesLoader>();
  }
  void TearDown() override {
    assets.reset();
    DataDirTest::TearDown();
  }
  std::optional<framework_test::ScratchAssets> assets;
  GameObject* obj = nullptr;
  engine::SpriteRenderer* renderer = nullptr;
  ResourcesBytesLoader* loader = nullptr;
};

TEST_F(BytesLoaderTest, FirstFrameLoadsTheScenePath) {
  // Uses an object of its own, since the fixture's loader was already created without init.
  auto* g = GameObject::Create("Init");
  g->AddComponent<engine::SpriteRenderer>();
  ResourcesBytesLoader* l = nullptr;
  {
    engine::CreationBatch batch;
    l = g->AddComponent<ResourcesBytesLoader>();
    l->init = true;
    l->assetName = "Sprite/Help/help1";
  }
  Step();
  EXPECT_FALSE(l->init);
  ASSERT_NE(l->mainTexture(), nullptr);
  EXPECT_EQ(l->mainTexture()->width(), 4);
}

TEST_F(BytesLoaderTest, NextPageReleasesThePreviousTexture) {
  loader->Set("Sprite/Help/help1");
  // A Ref empties when its target is destroyed, so it can show the release without touching a dead
  // texture.
  engine::Ref<Texture2D> page1 = loader->mainTexture();
  ASSERT_TRUE(page1);
  loader->Set("Sprite/Help/help2");
  EXPECT_FALSE(page1);
  EXPECT_EQ(loader->mainTexture()->width(), 8);
  EXPECT_EQ(renderer->sprite->rect.width, 8);
  EXPECT_EQ(loader->assetName, "Sprite/Help/help2");
  EXPECT_TRUE(obj->activeSelf());
}

TEST_F(BytesLoaderTest, MissingPageHidesTheObject) {
  // No such file was written, so the load gives null and the object is switched off.
  loader->Set("Sprite/Help/help9");
  EXPECT_FALSE(obj->activeSelf());
  loader->Set("Sprite/Help/help1");  // shown again
  EXPECT_TRUE(obj->activeSelf());
  // A path cached earlier as another kind is no text asset.
  assets->Write("Sprite/Help/pic.png", assets->Png(2, 2));
  // This puts the path into the cache as a sprite. The loader's later request for a text asset
  // gets that same object, and its cast fails.
  Resources::Load("Sprite/Help/pic", ResourceTypeOf<SpriteResource>(), true);
  loader->Set("Sprite/Help/pic");
  EXPECT_FALSE(obj->activeSelf());
}

TEST_F(BytesLoaderTest, DrawsJustBelowThePanel) {
  auto* panel = GameObject::Create("Panel")->AddComponent<engine::ui::Panel>();
  loader->uiPanel = panel;
  // Update does nothing without a sprite, so a page must be on show before the orders are checked.
  loader->Set("Sprite/Help/help1");
  renderer->sortingOrder = 7;
  struct Case {
    int depth;
    int expected;
  };
  for (const Case& c : {Case{2, 1999}, Case{3, 7}, Case{5, 4999}}) {
    // Put back each round, so that an untouched 7 at depth 3 cannot be confused with the 1999 left
    // by depth 2.
    renderer->sortingOrder = 7;
    panel->depth = c.depth;
    Step();
    EXPECT_EQ(renderer->sortingOrder, c.expected) << "panel depth " << c.depth;
  }
}

}  // namespace
