// A widget's panel follows the tree: moved under another panel, given a
// panel above, or left by one, it sorts and draws with its new panel in the
// same frame.

#include <gtest/gtest.h>

#include "engine/core/engine.h"
#include "engine/core/game_object.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/ui/panel.h"
#include "engine/ui/texture_widget.h"
#include "engine/ui/ui_root.h"
#include "testing/engine_fixture.h"

namespace engine::ui {
namespace {

class WidgetPanel : public testkit::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Screen::SetResolution(200, 200);
    root = UiRoot::Create("UI Root", 200);  // one unit a pixel, (0, 0) mid-screen
    low = AddChild<Panel>(root->gameObject(), "Low");
    low->depth = 1;
    high = AddChild<Panel>(root->gameObject(), "High");
    high->depth = 3;
    high->alpha = 0.5f;
    red = Box(low->gameObject(), {255, 0, 0, 255}, 5);
    white = Box(high->gameObject(), {255, 255, 255, 255}, 1);
  }
  TextureWidget* Box(GameObject* parent, Pixel colour, int depth) {
    auto* t = AddChild<TextureWidget>(parent, "Box");
    t->SetImage(Image(2, 2, colour));
    t->SetDimensions(40, 40);
    t->depth = depth;
    return t;
  }
  // The pixel at the centre, where both boxes lie.
  static Pixel Centre() { return Graphics::frame().at(100, 99); }

  UiRoot* root = nullptr;
  Panel* low = nullptr;
  Panel* high = nullptr;
  TextureWidget* red = nullptr;
  TextureWidget* white = nullptr;
};

TEST_F(WidgetPanel, AWidgetMovedUnderAnotherPanelSortsAndDrawsWithItInTheSameFrame) {
  Graphics::SetRenderEveryFrame(true);
  Step();
  EXPECT_EQ(red->sortingOrder, 1005);
  EXPECT_EQ(white->sortingOrder, 3001);
  EXPECT_NEAR(Centre().g, 128, 2);  // half-white over red
  EXPECT_NEAR(Centre().r, 255, 2);

  red->transform().SetParent(&high->transform());
  Step();
  EXPECT_EQ(red->panel(), high);
  EXPECT_EQ(red->sortingOrder, 3005);  // now above the white box, at half alpha
  EXPECT_FLOAT_EQ(red->finalAlpha(), 0.5f);
  EXPECT_NEAR(Centre().r, 191, 3);  // half-red over half-white over black
  EXPECT_NEAR(Centre().g, 64, 3);

  white->transform().SetParent(&root->transform());  // out of every panel
  Step();
  EXPECT_EQ(white->panel(), nullptr);
  EXPECT_EQ(white->sortingOrder, 1);
  EXPECT_FLOAT_EQ(white->finalAlpha(), 1);
  Graphics::SetRenderEveryFrame(false);
}

// The order is kept from frame to frame while nothing changes; each kind of
// change re-orders the next drawn frame.
TEST_F(WidgetPanel, EveryChangeOfDepthOrWidgetsReordersTheNextFrame) {
  Graphics::SetRenderEveryFrame(true);
  Step(3);
  EXPECT_EQ(red->sortingOrder, 1005);
  EXPECT_EQ(white->sortingOrder, 3001);
  const Pixel halfWhiteOverRed = Centre();
  EXPECT_NEAR(halfWhiteOverRed.g, 128, 2);

  red->depth = 5;  // the same depth: the same frame
  Step();
  EXPECT_EQ(Centre(), halfWhiteOverRed);

  low->depth = 4;  // the red box's panel above the white box's
  Step();
  EXPECT_EQ(red->sortingOrder, 4005);
  EXPECT_EQ(Centre(), (Pixel{255, 0, 0, 255}));

  low->depth = 1;
  Step();
  EXPECT_EQ(Centre(), halfWhiteOverRed);
  red->depth += 2500;  // the red box's own depth past the white box's panel
  Step();
  EXPECT_EQ(red->sortingOrder, 3505);
  EXPECT_EQ(Centre(), (Pixel{255, 0, 0, 255}));

  TextureWidget* green = Box(low->gameObject(), {0, 255, 0, 255}, 2600);  // a new widget on top
  Step();
  EXPECT_EQ(green->sortingOrder, 3600);
  EXPECT_EQ(Centre(), (Pixel{0, 255, 0, 255}));
  Destroy(green->gameObject());
  Step(2);  // gone at the end of the first
  EXPECT_EQ(Centre(), (Pixel{255, 0, 0, 255}));
  Graphics::SetRenderEveryFrame(false);
}

TEST_F(WidgetPanel, APanelAddedAboveOrDestroyedCountsFromTheNextDraw) {
  GameObject* holder = red->gameObject();
  Step();
  EXPECT_EQ(red->drawOrder(), 1005);
  auto* own = holder->AddComponent<Panel>();  // nearest now: on the widget's own object
  own->depth = 7;
  own->alpha = 0;
  EXPECT_EQ(red->drawOrder(), 7005);
  EXPECT_EQ(red->panel(), own);
  EXPECT_EQ(Centre().r, Centre().g);  // the red box is not drawn: white over black
  Destroy(own);
  Step();
  EXPECT_EQ(red->panel(), low);
  EXPECT_EQ(red->drawOrder(), 1005);
  EXPECT_EQ(Centre().r, 255);
}

TEST_F(WidgetPanel, AClonedWidgetFindsItsOwnPanel) {
  Step();
  ASSERT_EQ(red->panel(), low);
  GameObject* copy = Instantiate(red->gameObject(), &high->transform());
  auto* clone = copy->GetComponent<TextureWidget>();
  ASSERT_NE(clone, nullptr);
  EXPECT_EQ(clone->panel(), high);
  EXPECT_EQ(red->panel(), low);
  EXPECT_EQ(clone->drawOrder(), 3005);
}

}  // namespace
}  // namespace engine::ui
