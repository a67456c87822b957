// The showroom's camera: its limits and sizes, pinching, easing back, the
// pause after a stopping dialog, the timed zoom-out and the chase camera.

#include "social/showroom_touch_move.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "testing/engine_fixture.h"

namespace {

using engine::InputDevice;
using engine::Vector3;

class ShowroomTouchMoveTest : public testkit::EngineTest {
 protected:
  // The root's scale of 0.025 makes one world unit 40 local units, so a camera of size 15 sees 15
  // * 40 = 600 local units above and below its middle.
  void Make(float size = 20) {
    root = engine::GameObject::Create("CameraRoot");
    root->transform().set_localScale({0.025f, 0.025f, 0.025f});
    cam = engine::GameObject::Create("Camera", &root->transform())->AddComponent<engine::Camera>();
    cam->orthographicSize = size;
    chase = engine::GameObject::Create("Chase", &root->transform())->AddComponent<engine::Camera>();
    move = engine::GameObject::Create("Move")->AddComponent<ShowroomTouchMove>();
    move->camera = cam;
    move->chaseCamera = chase;
  }
  MessageWindow* MakeWindow(bool shown) {
    auto* go = engine::GameObject::Create("Window");
    auto* w = go->AddComponent<MessageWindow>();
    w->isStopCamera = true;
    auto* body = engine::GameObject::Create("Body", &go->transform());
    body->SetActive(shown);
    w->window = body;
    return w;
  }
  float Size() const { return cam->orthographicSize; }
  Vector3 Local() const { return cam->transform().localPosition(); }
  // The closing Spread(0) uses up a frame with both fingers down and still, so the next Spread is
  // the first one that can change the size.
  void PinchStart(float gap) {
    a = 225 - gap / 2, b = 225 + gap / 2;
    InputDevice::TouchDown(0, {a, 400});
    InputDevice::TouchDown(1, {b, 400});
    Step();
    Spread(0);
  }
  // Both fingers move by px, so the gap changes by twice that; a negative px brings them together
  // and makes the view larger.
  void Spread(float px) {
    a -= px, b += px;
    InputDevice::TouchMove(0, {a, 400});
    InputDevice::TouchMove(1, {b, 400});
    Step();
  }
  void Lift() {
    InputDevice::TouchUp(0);
    InputDevice::TouchUp(1);
    Step();
  }

  engine::GameObject* root = nullptr;
  engine::Camera *cam = nullptr, *chase = nullptr;
  ShowroomTouchMove* move = nullptr;
  float a = 0, b = 0;
};

TEST_F(ShowroomTouchMoveTest, TheStartSetsTheFixedLimitsAndShrinksALargeCamera) {
  Make(50);
  Step();
  EXPECT_FLOAT_EQ(move->limitTop, 960);
  EXPECT_FLOAT_EQ(move->limitBottom, -2160);
  EXPECT_FLOAT_EQ(move->limitRight, 2500);
  EXPECT_FLOAT_EQ(move->limitLeft, -2500);
  EXPECT_FLOAT_EQ(move->maxSize, 35);
  EXPECT_FLOAT_EQ(Size(), 35);
  engine::Engine::Reset();
  Make(20);
  Step();
  EXPECT_FLOAT_EQ(Size(), 20) << "a smaller camera keeps its size";
}

TEST_F(ShowroomTouchMoveTest, PinchingStepsByPixelsAndStopsAtTheSizes) {
  Make(20);
  Step();
  PinchStart(300);
  EXPECT_FLOAT_EQ(Size(), 20) << "the first frames of a pinch make no step";
  // The gap shrinks by 100 px at 0.075 a pixel: 20 + 7.5 = 27.5.
  Spread(-50);  // 100 px closer
  EXPECT_FLOAT_EQ(Size(), 27.5f);
  // Each step is worth 40 px or a size of 3: 30.5, 33.5, then 36.5, which is held at 35.
  for (int i = 0; i < 3; ++i) Spread(-20);
  EXPECT_FLOAT_EQ(Size(), 35) << "no further than the largest size";
  // Each step takes off 60 * 0.075 = 4.5, so the fifth already meets the floor of 14, one below
  // the resting size.
  for (int i = 0; i < 20; ++i) Spread(30);
  EXPECT_FLOAT_EQ(Size(), 14);
  Lift();
  EXPECT_FLOAT_EQ(Size(), 14.2f) << "a fifth of the way back to 15";
  // The loop waits for exact equality: the easing has to land on 15, not just come near it. The
  // 200 frames end a run that never does.
  for (int i = 0; i < 200 && Size() != 15; ++i) Step();
  EXPECT_EQ(Size(), 15.0f);
}

TEST_F(ShowroomTouchMoveTest, TheViewStaysInsideTheLimits) {
  Make(15);
  cam->transform().set_localPosition({3000, 2000, -10});
  Step();
  // Half the view's height is 600 here, so y is held between -2160 + 600 = -1560 and 960 - 600 =
  // 360.
  const float halfH = 15 * 40, halfW = halfH * cam->aspect();
  EXPECT_FLOAT_EQ(Local().x, 2500 - halfW);
  EXPECT_FLOAT_EQ(Local().y, 960 - halfH);
  cam->transform().set_localPosition({-3000, -3000, -10});
  Step();
  EXPECT_FLOAT_EQ(Local().x, -2500 + halfW);
  EXPECT_FLOAT_EQ(Local().y, -2160 + halfH);
  EXPECT_FLOAT_EQ(chase->transform().localPosition().x, Local().x);
  EXPECT_FLOAT_EQ(chase->orthographicSize, 15);
}

TEST_F(ShowroomTouchMoveTest, AfterAStoppingDialogTheNextTouchNeitherJumpsNorZooms) {
  Make(20);
  // Made before the first Step, because Start collects the windows only once.
  MessageWindow* dialog = MakeWindow(true);
  Step();
  const Vector3 start = Local();
  InputDevice::TouchDown(0, {100, 400});
  Step();
  InputDevice::TouchMove(0, {200, 300});
  Step();
  EXPECT_EQ(Local(), start) << "the dialog stops the camera";
  EXPECT_TRUE(move->prevMessageFlag);
  dialog->window->SetActive(false);
  InputDevice::TouchMove(0, {250, 300});
  Step();
  EXPECT_EQ(Local(), start) << "no jump to where the finger went meanwhile";
  InputDevice::TouchMove(0, {260, 300});
  Step();
  EXPECT_NE(Local(), start);
  InputDevice::TouchUp(0);
  Step();

  // Two fingers held through the dialog: two frames before a zoom.
  dialog->window->SetActive(true);
  InputDevice::TouchDown(0, {100, 400});
  InputDevice::TouchDown(1, {500, 400});
  Step();
  dialog->window->SetActive(false);
  // The gap goes from 400 to 380 to 360 without a zoom. The third frame closes it to 340, and only
  // those last 20 px count: 20 + 1.5 = 21.5.
  for (float in : {10.0f, 20.0f}) {
    InputDevice::TouchMove(0, {100 + in, 400});
    InputDevice::TouchMove(1, {500 - in, 400});
    Step();
    EXPECT_FLOAT_EQ(Size(), 20) << "pinching waits";
  }
  InputDevice::TouchMove(0, {130, 400});
  InputDevice::TouchMove(1, {470, 400});
  Step();
  EXPECT_FLOAT_EQ(Size(), 20 + 20 * 0.075f);
}

TEST_F(ShowroomTouchMoveTest, ADragMovesTheCameraAndStopLeavesOnlyTheChase) {
  Make(20);
  Step();
  const Vector3 start = Local();
  InputDevice::TouchDown(0, {200, 400});
  Step();
  InputDevice::TouchMove(0, {210, 400});
  Step();
  EXPECT_LT(Local().x, start.x) << "the scene follows the finger";
  move->stop = true;
  const Vector3 held = Local();
  InputDevice::TouchMove(0, {260, 400});
  // Changed by hand while stopped, so the chase camera can match it only if it is still being
  // updated.
  cam->orthographicSize = 22;
  Step();
  EXPECT_EQ(Local(), held);
  EXPECT_FLOAT_EQ(chase->orthographicSize, 22);
}

TEST_F(ShowroomTouchMoveTest, AZoomOutTakesOneSecondToTheLargestSize) {
  Make(15);
  Step();
  move->SetZoomOut({200, -600, -10});
  Step(2, 0.25f);
  EXPECT_NEAR(Size(), 25, 1e-3);
  EXPECT_NEAR(Local().x, 100, 1e-3);
  // The fourth quarter second ends the zoom and the fifth is an ordinary frame that applies the
  // limits. At size 35 they allow y from -2160 + 1400 = -760 to 960 - 1400 = -440, so -600 stays.
  Step(3, 0.25f);
  EXPECT_FALSE(move->isZoomOut);
  EXPECT_FLOAT_EQ(Size(), 35);
  EXPECT_NEAR(Local().y, -600, 1e-3);
}

}  // namespace
