#include "engine/ui/sample_scene.h"

#include <gtest/gtest.h>

#include "engine/render/graphics.h"
#include "engine/input/input.h"
#include "engine/core/scenes.h"
#include "engine/render/screen.h"
#include "engine/ui/label.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_input.h"
#include "testing/engine_fixture.h"

namespace engine::ui {
namespace {

class SampleSceneTest : public testkit::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    Screen::SetResolution(kWidth, kHeight);  // a fifth of the phone's, to draw fast
    RegisterSampleScenes();
    Scenes::LoadScene(kSampleSceneName);
    Step(30);
  }
  static constexpr int kWidth = 90, kHeight = 160;
  static constexpr float kScale = kHeight / 800.0f;  // screen pixels per unit
  // Screen pixels of a point in units from the middle of the screen.
  static Vector2 At(float x, float y) {
    return {kWidth / 2 + x * kScale, kHeight / 2 + y * kScale};
  }
};

TEST_F(SampleSceneTest, DrawsTheWindowAndClipsTheListToItsRegion) {
  auto* view = FindObjectOfType<ScrollView>();
  ASSERT_NE(view, nullptr);
  EXPECT_EQ(view->transform().Find("Rows")->childCount(), 50);
  const Image& f = Graphics::frame();
  auto at = [&](float x, float y) {
    Vector2 p = At(x, y);
    return f.at(int(p.x), f.height() - 1 - int(p.y));
  };
  EXPECT_EQ(at(0, 333), Pixel({140, 84, 51, 255}));  // the title bar, away from the text
  // Inside the list a row's colour; just below the list region the frame's.
  Pixel row = at(150, 40 + 190 - 20);
  EXPECT_LT(row.r, 80);
  EXPECT_GT(row.b, 100);
  Pixel below = at(150, 40 - 190 - 8);
  EXPECT_NE(below, row);
  EXPECT_GT(below.r, 100);
}

TEST_F(SampleSceneTest, TheListScrollsAndTheButtonBringsItBack) {
  auto* view = FindObjectOfType<ScrollView>();
  float top = view->transform().localPosition().y;
  InputDevice::TouchDown(0, At(0, 100));
  Step();
  for (int i = 1; i <= 5; ++i) {
    InputDevice::TouchMove(0, At(0, 100 + 30 * i));
    Step();
  }
  InputDevice::TouchUp(0);
  Step(120);
  EXPECT_GT(view->transform().localPosition().y, top + 100);
  InputDevice::TouchDown(0, At(0, -280));
  Step();
  InputDevice::TouchUp(0);
  Step();
  EXPECT_NEAR(view->transform().localPosition().y, top, 1e-3f);
}

TEST_F(SampleSceneTest, ASubmittedNameBecomesTheTitle) {
  InputDevice::TouchDown(0, At(0, -200));
  Step();
  InputDevice::TouchUp(0);
  Step();
  InputDevice::TypeText("ペロリン");
  Step();
  InputDevice::KeyPress(KeyCode::Return);
  Step(2);
  auto* title = GameObject::Find("Title")->GetComponent<Label>();
  EXPECT_EQ(title->text(), "ペロリン");
}

}  // namespace
}  // namespace engine::ui
