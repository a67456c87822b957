// Drags that begin on a widget with a drag handle move the map camera.

#include "engine/ui/drag_camera.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/ui/button.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/ui_root.h"
#include "testing/engine_fixture.h"

namespace engine::ui {
namespace {

class DragCameraTest : public testkit::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    root = UiRoot::Create();  // 450 x 800 screen, one unit a pixel
    GameObject* camObject = GameObject::Create("Map Camera");
    auto* cam = camObject->AddComponent<Camera>();
    cam->cullingMask = kWorldCullingMask;
    cam->orthographicSize = 800;  // two map units a pixel
    draggable = camObject->AddComponent<DraggableCamera>();
  }
  SpriteWidget* Widget(const std::string& name, float y, bool handle) {
    auto* s = AddChild<SpriteWidget>(root->gameObject(), name);
    s->SetDimensions(200, 100);
    s->transform().set_localPosition({0, y, 0});
    FitCollider(s);
    if (handle) s->gameObject()->AddComponent<DragCamera>()->draggableCamera = draggable;
    return s;
  }
  // Presses at the screen centre's offset y and drags by dy pixels in steps.
  void DragFrom(float y, float dy) {
    InputDevice::TouchDown(0, {225, 400 + y});
    Step();
    for (int i = 1; i <= 4; ++i) {
      InputDevice::TouchMove(0, {225 + 40.0f * i, 400 + y + dy * i / 4});
      Step();
    }
    InputDevice::TouchUp(0);
    Step();
  }
  float CameraY() const { return draggable->transform().localPosition().y; }
  UiRoot* root = nullptr;
  DraggableCamera* draggable = nullptr;
};

TEST_F(DragCameraTest, ADragOnAHandleMovesTheCameraAgainstTheFingerOnItsAxisOnly) {
  Widget("Icon", 0, true);
  Widget("Plain", 250, false);
  Step();
  DragFrom(0, -100);  // the finger goes down: the map follows it, the camera goes up
  EXPECT_NEAR(CameraY(), 200, 0.5f);
  EXPECT_FLOAT_EQ(draggable->transform().localPosition().x, 0);

  DragFrom(250, -100);  // a widget without a handle leaves the camera alone
  EXPECT_NEAR(CameraY(), 200, 0.5f);
}

TEST_F(DragCameraTest, TheCameraStaysInsideItsBounds) {
  Widget("Icon", 0, true);
  draggable->bounds = Rect(0, -50, 0, 150);  // y from -50 to 100
  Step();
  DragFrom(0, -200);
  EXPECT_FLOAT_EQ(CameraY(), 100);
  DragFrom(0, 300);
  EXPECT_FLOAT_EQ(CameraY(), -50);
}

}  // namespace
}  // namespace engine::ui
