// Widgets drawn by the UI camera, read back from the frame.

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>

#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/texture_widget.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_root.h"
#include "testing/engine_fixture.h"

namespace engine::ui {
namespace {

class DrawTest : public testkit::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Screen::SetResolution(200, 200);
    root = UiRoot::Create("UI Root", 200);  // one unit a pixel, (0, 0) mid-screen
  }
  // A white square of `size` units at (x, y).
  TextureWidget* Box(GameObject* parent, float x, float y, int w, int h) {
    auto* t = AddChild<TextureWidget>(parent, "Box");
    t->SetImage(Image(2, 2, {255, 255, 255, 255}));
    t->SetDimensions(w, h);
    t->transform().set_localPosition({x, y, 0});
    return t;
  }
  // The pixel at a point given in units from the screen's centre, y upwards.
  Pixel At(int x, int y) const { return Graphics::frame().at(100 + x, 100 - 1 - y); }
  UiRoot* root = nullptr;
};

TEST_F(DrawTest, PanelAlphaMultipliesThroughNestedPanels) {
  auto* outer = AddChild<Panel>(root->gameObject(), "Outer");
  outer->alpha = 0.5f;
  auto* inner = AddChild<Panel>(outer->gameObject(), "Inner");
  inner->alpha = 0.5f;
  TextureWidget* box = Box(inner->gameObject(), 0, 0, 40, 40);
  TextureWidget* plain = Box(outer->gameObject(), 60, 0, 20, 20);
  Step();
  EXPECT_FLOAT_EQ(box->finalAlpha(), 0.25f);
  EXPECT_NEAR(At(0, 0).r, 64, 2);
  EXPECT_NEAR(At(60, 0).r, 128, 2);
  plain->set_alpha(0.5f);
  Step();
  EXPECT_NEAR(At(60, 0).r, 64, 2);
  outer->alpha = 0;
  Step();
  EXPECT_EQ(At(0, 0).r, 0);
}

// Frames nobody reads are not drawn and take no draw order; a frame read
// later still stacks widgets by the depths of that moment.
TEST_F(DrawTest, FrameReadLaterStacksByTheCurrentDepths) {
  TextureWidget* red = Box(root->gameObject(), 0, 0, 40, 40);
  red->SetImage(Image(2, 2, {255, 0, 0, 255}));
  TextureWidget* white = Box(root->gameObject(), 0, 0, 40, 40);
  red->depth = 2;
  white->depth = 1;
  Step();
  EXPECT_EQ(At(0, 0).g, 0);  // red on top
  for (int i = 0; i < 3; ++i) {
    red->depth = 1 - i;
    white->depth = 2 + i;
    Step();
  }
  EXPECT_EQ(At(0, 0).g, 255);  // white on top now
}

TEST_F(DrawTest, ClippedPanelDrawsNothingOutsideItsRegionWhereverItScrolls) {
  auto* view = AddChild<Panel>(root->gameObject(), "View");
  view->clipping = Clipping::Clip;
  view->clipSize = {60, 60};
  TextureWidget* tall = Box(view->gameObject(), 0, 0, 40, 180);
  TextureWidget* far = Box(view->gameObject(), 0, 90, 20, 20);
  Step();
  EXPECT_EQ(At(0, 0).r, 255);
  EXPECT_EQ(At(0, 29).r, 255);
  EXPECT_EQ(At(0, 31).r, 0);
  EXPECT_EQ(At(0, -31).r, 0);
  EXPECT_TRUE(tall->IsVisible());
  EXPECT_FALSE(far->IsVisible());
  // Scrolled: the content moves down 80, the region stays on screen.
  view->transform().set_localPosition({0, -80, 0});
  view->clipOffset = {0, 80};
  Step();
  EXPECT_TRUE(far->IsVisible());
  EXPECT_EQ(At(0, 15).r, 255);  // the far box, now at y = 0 to 20
  EXPECT_EQ(At(0, 40).r, 0);
  EXPECT_EQ(At(0, -40).r, 0);
}

TEST_F(DrawTest, ColourCodesColourTheTextThatFollowsAndAreNotPrinted) {
  auto* label = AddChild<Label>(root->gameObject(), "Label");
  label->fontSize = 40;
  label->overflowMethod = Label::Overflow::ResizeFreely;
  label->set_text("[FF0000]MM[-]MM");
  EXPECT_FLOAT_EQ(label->printedSize().x, TextWidth("MMMM", 40));
  EXPECT_EQ(label->width(), int(std::ceil(TextWidth("MMMM", 40))));
  Step();
  int red = 0, white = 0, other = 0;
  float split = 100;  // screen x of the middle of the text
  const Image& f = Graphics::frame();
  for (int y = 0; y < f.height(); ++y)
    for (int x = 0; x < f.width(); ++x) {
      Pixel p = f.at(x, y);
      if (p.r < 200) continue;  // background and edges
      if (p.g < 60 && p.b < 60) {
        ++red;
        EXPECT_LT(x, split) << "red right of the middle";
      } else if (p.g > 200 && p.b > 200) {
        ++white;
        EXPECT_GE(x, split) << "white left of the middle";
      } else {
        ++other;
      }
    }
  EXPECT_GT(red, 20);
  EXPECT_GT(white, 20);
}

}  // namespace
}  // namespace engine::ui

namespace engine::ui {
namespace {

TEST_F(DrawTest, WorldCamerasNeverDrawWidgets) {
  GameObject* world = GameObject::Create("Main Camera");
  auto* cam = world->AddComponent<Camera>();
  cam->backgroundColor = Color::black();
  cam->orthographicSize = 1;  // a widget would cover its whole view
  root->camera()->GetComponent<UiCamera>()->set_enabled(false);
  root->camera()->set_enabled(false);
  Box(root->gameObject(), 0, 0, 1, 1);
  Step();
  EXPECT_EQ(At(0, 0), Pixel({0, 0, 0, 255}));
}

}  // namespace
}  // namespace engine::ui

namespace engine::ui {
namespace {

TEST_F(DrawTest, TexturesComeFromPngBytesOrFilesAndBadDataKeepsThePicture) {
  Image red(3, 2, {255, 0, 0, 255});
  std::string path = ::testing::TempDir() + "/texture_widget_test.png";
  ASSERT_TRUE(WritePng(red, path));
  auto* tex = AddChild<TextureWidget>(root->gameObject(), "Photo");
  EXPECT_FALSE(tex->hasPicture());
  ASSERT_TRUE(tex->LoadFile(path));
  tex->MakePixelPerfect();
  EXPECT_EQ(tex->width(), 3);
  EXPECT_EQ(tex->height(), 2);

  std::ifstream in(path, std::ios::binary);
  std::string bytes((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  auto* other = AddChild<TextureWidget>(root->gameObject(), "Download");
  ASSERT_TRUE(other->LoadBytes(bytes));
  other->SetDimensions(40, 40);
  other->transform().set_localPosition({50, 0, 0});
  EXPECT_FALSE(other->LoadBytes("not a picture"));
  EXPECT_FALSE(tex->LoadFile(path + ".missing"));
  Step();
  EXPECT_EQ(At(50, 0), Pixel({255, 0, 0, 255}));  // still the first picture
}

TEST_F(DrawTest, SpritesSizeToTheirPictureAndFillPartly) {
  auto* placeholder = AddChild<SpriteWidget>(root->gameObject(), "Missing");
  placeholder->set_spriteName("no_such_picture");  // a placeholder of 100 pixels
  placeholder->pixelSize = 0.5f;
  placeholder->MakePixelPerfect();
  EXPECT_EQ(placeholder->width(), 50);
  placeholder->set_alpha(0);

  std::string dir = ::testing::TempDir() + "/sprite_widget_assets";
  std::filesystem::create_directories(dir);
  ASSERT_TRUE(WritePng(Image(4, 4, {255, 255, 255, 255}), dir + "/gauge.png"));
  const char* before = std::getenv("PELORIN_ASSETS");
  std::string saved = before ? before : "";
  setenv("PELORIN_ASSETS", dir.c_str(), 1);
  auto* s = AddChild<SpriteWidget>(root->gameObject(), "Gauge");
  s->set_spriteName("gauge");
  s->pixelSize = 10;
  s->MakePixelPerfect();
  EXPECT_EQ(s->width(), 40);
  s->type = SpriteWidget::Type::Filled;
  s->fillAmount = 0.5f;
  Step();
  EXPECT_EQ(At(-10, 0).r, 255);  // the left half shows
  EXPECT_EQ(At(10, 0).r, 0);
  s->invert = true;
  Step();
  EXPECT_EQ(At(-10, 0).r, 0);
  EXPECT_EQ(At(10, 0).r, 255);
  s->fillAmount = 0;
  Step();
  EXPECT_EQ(At(10, 0).r, 0);
  // A new name after a drawn frame shows its picture, and the old one again.
  ASSERT_TRUE(WritePng(Image(4, 4, {0, 0, 255, 255}), dir + "/blue.png"));
  s->type = SpriteWidget::Type::Simple;
  s->set_spriteName("blue");
  Step();
  EXPECT_EQ(At(0, 0), Pixel({0, 0, 255, 255}));
  s->set_spriteName("gauge");
  Step();
  EXPECT_EQ(At(0, 0), Pixel({255, 255, 255, 255}));
  before ? setenv("PELORIN_ASSETS", saved.c_str(), 1) : unsetenv("PELORIN_ASSETS");
}

}  // namespace
}  // namespace engine::ui

namespace engine::ui {
namespace {

// The left- and rightmost screen columns holding a lit pixel, from the centre.
std::pair<int, int> LitColumns() {
  const Image& f = Graphics::frame();
  int lo = 1000, hi = -1000;
  for (int y = 0; y < f.height(); ++y)
    for (int x = 0; x < f.width(); ++x)
      if (f.at(x, y).r > 128) lo = std::min(lo, x - 100), hi = std::max(hi, x - 100);
  return {lo, hi};
}

TEST_F(DrawTest, LabelsAlignInsideTheirWidthAndKeepToTheLineLimit) {
  auto* label = AddChild<Label>(root->gameObject(), "Label");
  label->SetDimensions(160, 100);
  label->fontSize = 20;
  label->set_text("MM");
  float w = TextWidth("MM", 20);
  const std::pair<Alignment, float> cases[] = {
      {Alignment::Left, -80}, {Alignment::Center, -w / 2}, {Alignment::Right, 80 - w}};
  for (auto [alignment, left] : cases) {
    label->alignment = alignment;
    Step();
    auto [lo, hi] = LitColumns();
    EXPECT_NEAR(lo, left, 5) << int(alignment);  // glyphs sit inside their advance
    EXPECT_NEAR(hi, left + w, 5) << int(alignment);
  }
  label->SetDimensions(100, 100);  // one "MMMM" a line
  label->set_text("MMMM MMMM MMMM MMMM");
  EXPECT_EQ(label->Lines().size(), 4u);
  EXPECT_FLOAT_EQ(label->printedSize().y, 4 * LineHeight(20));
  label->maxLineCount = 2;
  EXPECT_EQ(label->Lines().size(), 2u);
  EXPECT_LE(label->printedSize().x, 100);
}

// A root kept through a load (its camera showing 200 units, one a pixel)
// beside a later scene's root that shows 400 units: each camera draws and
// hits only its own root's widgets, and both draw a widget under no root.
// A window picture, 20 x 20 texels: its five left columns clear, its top
// right 3 x 3 texels half see-through, the rest opaque. Drawn 160 units
// square at the middle, 8 units a texel, its opaque part is x from -40 to
// 80 and y from -80 to 56.
Image WindowPicture() {
  Image img(20, 20, {90, 160, 220, 255});
  for (int y = 0; y < 20; ++y)
    for (int x = 0; x < 20; ++x) {
      if (x < 5) img.at(x, y) = {0, 0, 0, 0};
      if (x >= 17 && y < 3) img.at(x, y).a = 128;
    }
  return img;
}

// Drawn with and without leaving out what the window hides: the same frame.
int LeftOutDrawingTheSameFrame() {
  Graphics::SetLeaveOutHidden(false);
  Graphics::Render();
  const Image all = Graphics::frame();
  EXPECT_EQ(Graphics::hiddenLeftOut(), 0);
  Graphics::SetLeaveOutHidden(true);
  Graphics::Render();
  EXPECT_TRUE(Graphics::frame().pixels() == all.pixels()) << "the frame changed";
  return Graphics::hiddenLeftOut();
}

TEST_F(DrawTest, WhatAnOpaqueWindowHidesIsLeftOutAndTheFrameStaysTheSame) {
  struct Case {
    const char* what;
    float x, y;
    int w, h;
    bool hidden;
  };
  const Case cases[] = {
      {"under its opaque middle", 20, 0, 20, 20, true},
      {"under its clear side", -60, 0, 20, 20, false},
      {"under its see-through corner", 70, 70, 12, 12, false},
      {"partly out of it", 75, -20, 20, 20, false},
      {"along its opaque part's edges", 20, -12, 120, 120, true},
      {"one unit beyond its opaque part", 19.5f, -12, 121, 120, false},
  };
  auto* window = AddChild<TextureWidget>(root->gameObject(), "Window");
  window->SetImage(WindowPicture());
  window->SetDimensions(160, 160);
  window->depth = 10;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    TextureWidget* box = Box(root->gameObject(), c.x, c.y, c.w, c.h);
    box->color = {1, 0.2f, 0.1f, 1};
    box->depth = 1;
    Step();
    EXPECT_EQ(LeftOutDrawingTheSameFrame(), c.hidden ? 1 : 0);
    Destroy(box->gameObject());
    Step();
  }
  // Under a text that runs out of its rectangle into the clear side, and
  // inside a clipping panel that keeps a wide box within the opaque part.
  auto* label = AddChild<Label>(root->gameObject(), "Overhang");
  label->overflowMethod = Label::Overflow::ResizeFreely;
  label->fontSize = 16;
  label->alignment = Alignment::Center;
  label->set_text("WWWWWWWWWW");
  label->SetDimensions(20, 20);
  label->transform().set_localPosition({-20, 0, 0});
  auto* clip = AddChild<Panel>(root->gameObject(), "Clip");
  clip->clipping = Clipping::Clip;
  clip->clipCenter = {20, 0};
  clip->clipSize = {40, 40};
  Box(clip->gameObject(), 20, 0, 300, 20)->color = {0.1f, 1, 0.2f, 1};
  Step();
  EXPECT_EQ(LeftOutDrawingTheSameFrame(), 1) << "the clipped box only";
  // A window not quite opaque hides nothing.
  window->color.a = 0.99f;
  Step();
  EXPECT_EQ(LeftOutDrawingTheSameFrame(), 0);
}

TEST_F(DrawTest, EachRootsCameraDrawsAndHitsOnlyItsOwnWidgets) {
  root->camera()->depth = 300;  // the kept root's camera draws last, as the loader's does
  UiRoot* later = UiRoot::Create("Later Root", 400);
  TextureWidget* own = Box(later->gameObject(), 0, 0, 40, 40);  // 20 pixels on screen
  FitCollider(own);
  TextureWidget* kept = Box(root->gameObject(), 60, 60, 10, 10);
  kept->color = {1, 0, 0, 1};
  TextureWidget* loose = Box(nullptr, -60, -60, 10, 10);
  loose->gameObject()->set_layer(kLayer);
  loose->color = {0, 1, 0, 1};
  Step();
  EXPECT_EQ(At(0, 0).r, 255);
  EXPECT_EQ(At(15, 0).r, 0) << "the kept camera drew the later root at its own scale";
  EXPECT_EQ(At(60, 60).g, 0) << "the kept root draws at its scale";
  EXPECT_EQ(At(-60, -60).g, 255) << "a widget under no root is drawn as ever";
  EXPECT_EQ(At(-30, -30).g, 255) << "...by each UI camera";
  EXPECT_EQ(UiCamera::Raycast({100 + 5, 100 + 5}), own->gameObject());
  EXPECT_EQ(UiCamera::Raycast({100 + 15, 100}), nullptr) << "hit at the kept camera's scale";
  // Once the later root goes, the kept camera shows all it did before.
  Destroy(later->gameObject());
  Step();
  EXPECT_EQ(At(0, 0).r, 0);
}

}  // namespace
}  // namespace engine::ui
