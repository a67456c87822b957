#include "framework/resources_bytes_loader.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <sstream>

#include "framework/resources.h"
#include "platform/data_dir.h"
#include "testing/temp_data_dir.h"

namespace {

namespace fs = std::filesystem;
using engine::GameObject;

std::string Png(int w, int h) {
  std::string path = platform::DataPath("page.png");
  engine::WritePng(engine::Image(w, h, {0, 0, 255, 255}), path);
  std::ifstream in(path, std::ios::binary);
  std::ostringstream s;
  s << in.rdbuf();
  return s.str();
}

// Help pages as PNG bytes in .bytes files under a scratch assets folder.
class BytesLoaderTest : public testkit::DataDirTest {
 protected:
  void SetUp() override {
    DataDirTest::SetUp();
    std::string assets = dataDir().Path("assets");
    fs::create_directories(assets + "/Sprite/Help");
    const char* old = std::getenv("PELORIN_ASSETS");
    oldAssets = old ? old : "";
    ::setenv("PELORIN_ASSETS", assets.c_str(), 1);
    std::ofstream(assets + "/Sprite/Help/help1.bytes", std::ios::binary) << Png(4, 3);
    std::ofstream(assets + "/Sprite/Help/help2.bytes", std::ios::binary) << Png(8, 6);
    obj = GameObject::Create("Paper");
    renderer = obj->AddComponent<engine::SpriteRenderer>();
    loader = obj->AddComponent<ResourcesBytesLoader>();
  }
  void TearDown() override {
    ::setenv("PELORIN_ASSETS", oldAssets.c_str(), 1);
    DataDirTest::TearDown();
  }
  std::string oldAssets;
  GameObject* obj = nullptr;
  engine::SpriteRenderer* renderer = nullptr;
  ResourcesBytesLoader* loader = nullptr;
};

TEST_F(BytesLoaderTest, FirstFrameLoadsTheScenePath) {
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
  loader->Set("Sprite/Help/help9");
  EXPECT_FALSE(obj->activeSelf());
  loader->Set("Sprite/Help/help1");  // shown again
  EXPECT_TRUE(obj->activeSelf());
  // A path cached earlier as another kind is no text asset.
  std::ofstream(dataDir().Path("assets/Sprite/Help/pic.png"), std::ios::binary) << Png(2, 2);
  Resources::Load("Sprite/Help/pic", ResourceTypeOf<SpriteResource>(), true);
  loader->Set("Sprite/Help/pic");
  EXPECT_FALSE(obj->activeSelf());
}

TEST_F(BytesLoaderTest, DrawsJustBelowThePanel) {
  auto* panel = GameObject::Create("Panel")->AddComponent<engine::ui::Panel>();
  loader->uiPanel = panel;
  loader->Set("Sprite/Help/help1");
  renderer->sortingOrder = 7;
  struct Case {
    int depth;
    int expected;
  };
  for (const Case& c : {Case{2, 1999}, Case{3, 7}, Case{5, 4999}}) {
    renderer->sortingOrder = 7;
    panel->depth = c.depth;
    Step();
    EXPECT_EQ(renderer->sortingOrder, c.expected) << "panel depth " << c.depth;
  }
}

}  // namespace
