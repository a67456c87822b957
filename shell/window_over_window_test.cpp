// A window opened over another: a dim between them darkens what is beneath
// and takes its touches, for as long as both show, however they were opened
// or closed.

#include <gtest/gtest.h>

#include <algorithm>
#include <tuple>

#include "engine/input/input.h"
#include "engine/render/graphics.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_camera.h"
#include "engine/ui/ui_root.h"
#include "engine/ui/widget.h"
#include "shell/dialog_widgets.h"
#include "testing/engine_fixture.h"

namespace {

using engine::GameObject;
using engine::Vector2;

// Counts the clicks on its object.
class ClickCounter : public engine::Behaviour {
 public:
  int clicks = 0;
  void OnClick() { ++clicks; }
  const engine::MethodTable* GetMethods() const override {
    static const engine::MethodTable table(Behaviour::GetMethods(),
                                           {engine::Method("OnClick", &ClickCounter::OnClick)});
    return &table;
  }
};

// A large lower window with a button at its centre and one near its right
// edge; a small top window over the centre, drawn above it.
class WindowOverWindowTest : public testkit::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    root = engine::ui::UiRoot::Create()->gameObject();
    lower = dialog_widgets::Window(root, "LowerWindow", 400, 500, 20);
    centreButton = Counter(lower, "CentreButton", 0);
    edgeButton = Counter(lower, "EdgeButton", 175);
    top = dialog_widgets::Window(root, "TopWindow", 300, 200, 60);
    dialog_widgets::Button(top->window.get(), "TopButton", "", 120, 50, 70)
        ->transform()
        .set_localPosition({0, -60, 0});
    Step();
  }

  ClickCounter* Counter(MessageWindow* w, const std::string& name, float x) {
    GameObject* button = dialog_widgets::Button(w->window.get(), name, "", 40, 40, 30);
    button->transform().set_localPosition({x, 0, 0});
    return button->AddComponent<ClickCounter>();
  }

  // A point `x` interface units right of the screen's centre, in pixels.
  static Vector2 At(float x) {
    const float perUnit = float(engine::Screen::height) / engine::ui::UiRoot::kDefaultHeight;
    return {engine::Screen::width / 2.0f + x * perUnit, engine::Screen::height / 2.0f};
  }
  void TapAt(Vector2 p) {
    engine::InputDevice::TouchDown(0, p);
    Step();
    engine::InputDevice::TouchUp(0);
    Step();
  }
  void Open(MessageWindow* w) {
    w->Open();
    StepSeconds(1);
  }
  void Close(MessageWindow* w) {
    w->Close();
    StepSeconds(1);
  }
  // The dims shown, each with its draw order.
  std::vector<int> DimOrders() const {
    std::vector<int> orders;
    for (const MessageWindow* w : {lower, top})  // the windows' own dims
      if (GameObject* dim = w->dim(); dim && dim->activeInHierarchy())
        orders.push_back(dim->GetComponent<engine::ui::Widget>()->drawOrder());
    return orders;
  }
  // The draw orders of a window's widgets, lowest first.
  static std::vector<int> Orders(const MessageWindow* w) {
    std::vector<int> orders;
    for (const engine::ui::Widget* widget :
         w->window->GetComponentsInChildren<engine::ui::Widget>(true))
      orders.push_back(widget->drawOrder());
    std::sort(orders.begin(), orders.end());
    return orders;
  }
  engine::Pixel PixelAt(float x) {
    engine::Graphics::Render();
    const Vector2 p = At(x);
    return engine::Graphics::frame().at(int(p.x), int(p.y));
  }

  GameObject* root = nullptr;
  MessageWindow* lower = nullptr;
  MessageWindow* top = nullptr;
  ClickCounter* centreButton = nullptr;
  ClickCounter* edgeButton = nullptr;
};

TEST_F(WindowOverWindowTest, TheLowerWindowTakesNoTouchWhileTheTopOneShows) {
  Open(lower);
  TapAt(At(0));
  ASSERT_EQ(centreButton->clicks, 1);
  Open(top);
  // Under the top window's frame, and beside it on the lower window.
  TapAt(At(0));
  TapAt(At(175));
  EXPECT_EQ(centreButton->clicks, 1);
  EXPECT_EQ(edgeButton->clicks, 0);
  Close(top);
  TapAt(At(0));
  TapAt(At(175));
  EXPECT_EQ(centreButton->clicks, 2);
  EXPECT_EQ(edgeButton->clicks, 1);
}

TEST_F(WindowOverWindowTest, ADimIsDrawnBetweenThemOnlyWhileBothShow) {
  Open(top);
  EXPECT_TRUE(DimOrders().empty()) << "a window alone dims nothing";
  const engine::Pixel topAlone = PixelAt(0);
  Close(top);
  Open(lower);
  EXPECT_TRUE(DimOrders().empty());
  const engine::Pixel lowerAlone = PixelAt(175);

  Open(top);
  const std::vector<int> orders = DimOrders();
  ASSERT_EQ(orders.size(), 1u);
  EXPECT_GT(orders[0], Orders(lower).back()) << "above all of the lower window";
  EXPECT_LT(orders[0], Orders(top).front()) << "below all of the top window";
  const engine::Pixel lowerDimmed = PixelAt(175);
  EXPECT_LT(lowerDimmed.r, lowerAlone.r);
  EXPECT_LT(lowerDimmed.g, lowerAlone.g);
  const engine::Pixel topOver = PixelAt(0);
  EXPECT_EQ(std::tie(topOver.r, topOver.g, topOver.b), std::tie(topAlone.r, topAlone.g, topAlone.b))
      << "the top window itself is clear";

  // The lower one goes first: nothing is under the top one any more.
  Close(lower);
  EXPECT_TRUE(DimOrders().empty());
  Close(top);
  EXPECT_TRUE(DimOrders().empty());
}

// A plate with nothing to tap, shown over a window, is part of it: it dims
// nothing and takes no touch beside it.
TEST_F(WindowOverWindowTest, APlateWithNothingToTapDimsNothing) {
  MessageWindow* plate = dialog_widgets::Window(root, "LimitPlate", 200, 40, 60);
  dialog_widgets::Text(plate->window.get(), "Limit", "1/1", 18, 62);
  Step();
  Open(lower);
  Open(plate);
  EXPECT_TRUE(DimOrders().empty());
  EXPECT_FALSE(plate->dim() && plate->dim()->activeSelf());
  TapAt(At(175));
  EXPECT_EQ(edgeButton->clicks, 1);
}

// Windows whose bodies are switched on and off directly, not through a
// request: the dim and the block follow the bodies as they are.
TEST_F(WindowOverWindowTest, ABodySwitchedDirectlyBringsAndLiftsTheDim) {
  lower->window->SetActive(true);
  Step();
  top->window->SetActive(true);
  Step();
  EXPECT_EQ(DimOrders().size(), 1u);
  TapAt(At(175));
  EXPECT_EQ(edgeButton->clicks, 0);
  top->window->SetActive(false);
  Step();
  EXPECT_TRUE(DimOrders().empty());
  TapAt(At(175));
  EXPECT_EQ(edgeButton->clicks, 1);
}

// A window whose own object is switched off, or destroyed, takes its dim
// with it.
TEST_F(WindowOverWindowTest, TheDimGoesWithItsWindowsObject) {
  Open(lower);
  Open(top);
  ASSERT_EQ(DimOrders().size(), 1u);
  engine::Ref<GameObject> dim(top->dim());
  top->gameObject()->SetActive(false);
  Step();
  EXPECT_FALSE(dim->activeSelf());
  TapAt(At(175));
  EXPECT_EQ(edgeButton->clicks, 1);
  top->gameObject()->SetActive(true);
  Step();
  EXPECT_TRUE(dim->activeSelf());
  engine::Destroy(top->gameObject());
  Step();
  EXPECT_FALSE(dim);
}

}  // namespace
