// The frame drawn larger than the screen: the same scene at more pixels,
// from the pictures' double-size twins; placeholders counted per frame; the
// built assets read after the authored ones.

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/core/assets.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "testing/engine_fixture.h"

namespace {

namespace fs = std::filesystem;
using engine::Pixel;

constexpr Pixel kRed{255, 0, 0, 255}, kBlue{0, 0, 255, 255}, kGreen{0, 255, 0, 255},
    kBlack{0, 0, 0, 255};

// An environment variable set for the test's length.
class ScopedEnv {
 public:
  // The name is kept as a bare pointer, so it must outlive the object; the tests pass string
  // literals.
  ScopedEnv(const char* name, const std::string& value) : name_(name) {
    // The old value is copied into a string before setenv runs, because the pointer from getenv
    // may no longer be valid once the variable changes.
    if (const char* old = std::getenv(name)) old_ = old;
    setenv(name, value.c_str(), 1);
  }
  // A variable that was unset is removed again, while one that was set but empty comes back empty:
  // the optional tells the two apart.
  ~ScopedEnv() { old_ ? setenv(name_, old_->c_str(), 1) : unsetenv(name_); }

 private:
  const char* name_;
  std::optional<std::string> old_;
};

// A 100 x 100 screen, 10 pixels a unit, and a folder of pictures as both
// assets roots.
class FrameScaleTest : public testkit::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // The process id in the name keeps test processes running at the same time out of each other's
    // folders.
    root = fs::temp_directory_path() / ("pelorin_scale_" + std::to_string(getpid()));
    fs::create_directories(root / "authored");
    fs::create_directories(root / "built");
    authored.emplace("PELORIN_ASSETS", (root / "authored").string());
    built.emplace("PELORIN_BUILT_ASSETS", (root / "built").string());
    engine::Screen::SetResolution(100, 100);
    auto* go = engine::GameObject::Create("Main Camera");
    go->transform().set_position({0, 0, -10});
    auto* cam = go->AddComponent<engine::Camera>();
    cam->backgroundColor = engine::Color::black();
  }
  // The engine is torn down while the variables and the folder still stand; only then are the old
  // values put back and the files removed.
  void TearDown() override {
    EngineTest::TearDown();
    authored.reset();
    built.reset();
    fs::remove_all(root);
  }

  // A failed ASSERT_TRUE returns from this helper only, so the test that called it carries on. A
  // subfolder in `rel` is made by the test beforehand.
  void Picture(const std::string& rel, const engine::Image& img) {
    ASSERT_TRUE(engine::WritePng(img, (root / "built" / rel).string()));
  }
  engine::SpriteRenderer* Show(std::shared_ptr<engine::Sprite> sprite) {
    auto* r = engine::GameObject::Create("shown")->AddComponent<engine::SpriteRenderer>();
    r->sprite = std::move(sprite);
    return r;
  }
  // The frame pixel at frame point (x, y), bottom-left origin.
  Pixel At(int x, int y) const {
    // Draws only when nothing has been drawn since the last render slot. A test that has already
    // read a pixel must call Graphics::Render() to see later changes to the scene or scale.
    const auto& f = engine::Graphics::frame();
    // Image row 0 is at the top, so in a frame 200 high y = 0 reads row 199.
    return f.at(x, f.height() - 1 - y);
  }

  fs::path root;
  std::optional<ScopedEnv> authored, built;
};

TEST_F(FrameScaleTest, AtTwiceTheScaleTheFrameIsTwiceAsLargeAndTheSceneKeepsItsPlace) {
  auto img = std::make_shared<engine::Image>(20, 20, kRed);
  Show(engine::Sprite::Create("solid", img, {0, 0, 20, 20}, {0.5f, 0.5f}, 10));
  // 2 units wide at the centre: screen pixels 40 to 59.
  engine::Screen::SetScale(2);
  // Nothing has been drawn yet, so this first call draws at scale 2. Screen pixels 40 to 59 become
  // frame pixels 80 to 119, and 79 and 120 are the first ones outside.
  const engine::Image& frame = engine::Graphics::frame();
  EXPECT_EQ(frame.width(), 200);
  EXPECT_EQ(frame.height(), 200);
  EXPECT_EQ(At(80, 80), kRed);
  EXPECT_EQ(At(119, 119), kRed);
  EXPECT_EQ(At(79, 100), kBlack);
  EXPECT_EQ(At(120, 100), kBlack);
}

TEST_F(FrameScaleTest, ThePicturesTwinIsDrawnAboveScaleOneAndAnAtlasTwinByTheSameListing) {
  Picture("pic.png", engine::Image(20, 20, kRed));
  Picture("pic@2x.png", engine::Image(40, 40, kBlue));
  // The right half of the twin is blue where the sheet's is green, so the colour read back tells
  // which picture was drawn.
  engine::Image sheet(4, 2, kRed), sheet2(8, 4, kRed);
  for (int y = 0; y < 2; ++y)
    for (int x = 2; x < 4; ++x) sheet.at(x, y) = kGreen;
  for (int y = 0; y < 4; ++y)
    for (int x = 4; x < 8; ++x) sheet2.at(x, y) = kBlue;
  Picture("sheet.png", sheet);
  Picture("sheet@2x.png", sheet2);
  // The temporary stream closes at the end of the statement, so the listing is on disk before
  // FromAtlas reads it. The rectangle 2 0 2 2 has to become 4 0 4 4 in the twin: left undoubled,
  // it would take the red texels 2 and 3.
  std::ofstream(root / "built" / "sheet.atlas") << "right 2 0 2 2\n";

  auto* loose = Show(engine::Sprites::Load("pic"));
  // World x = -2 lands on screen pixel 50 - 20 = 30, and x = 3 on 80; at scale 2 they are frame
  // pixels 60 and 160.
  loose->transform().set_position({-2, 0, 0});
  auto* cut = Show(engine::Sprites::FromAtlas("sheet", "right"));
  cut->transform().set_position({3, 0, 0});
  cut->transform().set_localScale({10, 10, 1});  // 2 texels: 0.2 units, as wide as pic
  EXPECT_EQ(At(30, 50), kRed);                   // scale 1: the pictures themselves
  EXPECT_EQ(At(80, 50), kGreen);

  engine::Screen::SetScale(2);
  // SetScale does not mark the drawn frame as stale, so without this call At would go on reading
  // the picture from scale 1.
  engine::Graphics::Render();
  EXPECT_EQ(At(60, 100), kBlue);  // the twin, over the same place
  EXPECT_EQ(At(160, 100), kBlue);
  EXPECT_EQ(At(39, 100), kBlack);  // the loose picture still ends where it did
}

TEST_F(FrameScaleTest, APictureReadFromBytesFindsItsTwinUnderItsOwnSuffix) {
  fs::create_directories(root / "built" / "Sprite/Help");
  Picture("Sprite/Help/page@2x.bytes", engine::Image(40, 40, kBlue));
  auto sprite =
      engine::Sprite::Create("page", std::make_shared<engine::Image>(20, 20, kRed), {0, 0, 20, 20});
  // The sprite is built in memory; this name is what leads TexelsFor to the twin on disk.
  sprite->pictureName = "Sprite/Help/page.bytes";
  EXPECT_EQ(sprite->TexelsFor(1).texture->at(0, 0), kRed);
  const engine::Sprite::Texels twin = sprite->TexelsFor(2);
  EXPECT_EQ(twin.texture->at(0, 0), kBlue);
  // The source rectangle doubles with the picture, from 20 x 20 to 40 x 40.
  EXPECT_EQ(twin.rect, (engine::Rect{0, 0, 40, 40}));
}

TEST_F(FrameScaleTest, PlaceholdersAreCountedByNameInTheLastFrameDrawn) {
  auto* a = Show(engine::Sprite::Placeholder("heart"));
  Show(engine::Sprite::Placeholder("heart"))->transform().set_position({2, 0, 0});
  auto* c = Show(engine::Sprite::Placeholder("coin"));
  c->transform().set_position({-2, 0, 0});
  // Render clears the tally before it draws, so each count below is for one frame and does not add
  // up over the three.
  engine::Graphics::Render();
  EXPECT_EQ(engine::Graphics::placeholders().count, 3);
  EXPECT_EQ(engine::Graphics::placeholders().Drawn(),
            (std::map<std::string, int>{{"coin", 1}, {"heart", 2}}));
  // An inactive object's renderer is not collected for the frame, so one of the two hearts drops
  // out of the count.
  a->gameObject()->SetActive(false);
  engine::Graphics::Render();
  EXPECT_EQ(engine::Graphics::placeholders().count, 2);
  EXPECT_EQ(engine::Graphics::placeholders().Drawn(),
            (std::map<std::string, int>{{"coin", 1}, {"heart", 1}}));
  c->gameObject()->SetActive(false);
  Show(engine::Sprite::Placeholder("star"));
  engine::Graphics::Render();
  EXPECT_EQ(engine::Graphics::placeholders().Drawn(),
            (std::map<std::string, int>{{"heart", 1}, {"star", 1}}))
      << "a name drawn in an earlier frame only is not listed";
}

TEST_F(FrameScaleTest, TheBuiltAssetsAreReadAfterTheAuthoredOnes) {
  std::ofstream(root / "built" / "only_built.txt") << "built";
  std::ofstream(root / "built" / "both.txt") << "built";
  std::ofstream(root / "authored" / "both.txt") << "authored";
  EXPECT_EQ(engine::ReadAssetText("only_built.txt"), "built");
  EXPECT_EQ(engine::ReadAssetText("both.txt"), "authored");
  EXPECT_EQ(engine::ReadAssetText("neither.txt"), std::nullopt);
  // Hides the fixture's value until the end of the test body, then puts it back before TearDown
  // restores the one from outside; nested overrides of one variable must end in reverse order.
  ScopedEnv none("PELORIN_BUILT_ASSETS", "");
  // The same call succeeded above, so the built root is looked up again at each of these reads,
  // not kept from the first.
  EXPECT_EQ(engine::ReadAssetText("only_built.txt"), std::nullopt);
}

}  // namespace
