#include "shell/touch_move.h"

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "testing/engine_fixture.h"

namespace {

using engine::InputDevice;
using engine::Vector2;
using engine::Vector3;

// A subclass's minimum governs the floor and the spring-back.
class MarketMove : public TouchMove {
 public:
  float MinSize() const override { return 7; }
};

// A map camera under a parent of scale 0.025 (so the view is the size times
// 80 local units high) over a background whose scale gives the limits.
class TouchMoveTest : public testkit::EngineTest {
 protected:
  template <class Move = TouchMove>
  void Make(Vector3 backgroundScale, Vector3 backgroundPos = {}) {
    root = engine::GameObject::Create("Map");
    root->transform().set_localScale({0.025f, 0.025f, 0.025f});
    auto* camObject = engine::GameObject::Create("MapCamera", &root->transform());
    cam = camObject->AddComponent<engine::Camera>();
    auto* bg = engine::GameObject::Create("Background", &root->transform());
    bg->transform().set_localScale(backgroundScale);
    bg->transform().set_localPosition(backgroundPos);
    move = engine::GameObject::Create("TouchMove")->AddComponent<Move>();
    move->camera = cam;
    move->background = bg;
  }
  // A stopping window present at start, shown or not.
  MessageWindow* MakeWindow(bool shown) {
    auto* go = engine::GameObject::Create("Window");
    auto* w = go->AddComponent<MessageWindow>();
    auto* body = engine::GameObject::Create("Body", &go->transform());
    body->SetActive(shown);
    w->window = body;
    return w;
  }
  float Size() const { return cam->orthographicSize; }
  Vector3 Local() const { return cam->transform().localPosition(); }
  // Two fingers down at `gap` pixels, held through the two ignored frames.
  void PinchStart(float gap) {
    a = 225 - gap / 2, b = 225 + gap / 2;
    InputDevice::TouchDown(0, {a, 400});
    InputDevice::TouchDown(1, {b, 400});
    Step();
    Spread(0);
  }
  // Moves each finger `px` outwards (negative: inwards) and runs a frame.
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
  engine::Camera* cam = nullptr;
  TouchMove* move = nullptr;
  float a = 0, b = 0;
};

TEST_F(TouchMoveTest, StartSetsLimitsFitsMaxSizeThenStartsAtTwelve) {
  struct Case {
    Vector3 scale;
    float maxSize;
  };
  // Height fit (h / 80) against width fit (w / (aspect * 80)), capped at 20.
  const float aspect = 450.0f / 800.0f;
  const Case cases[] = {
      {{4000, 4000, 1}, 20},                  // both fits above 20
      {{2000, 1200, 1}, 15},                  // the height is tighter
      {{400, 4000, 1}, 400 / (aspect * 80)},  // the width is tighter
      {{450, 600, 1}, 7.5f},                  // below the start size
  };
  for (const Case& c : cases) {
    engine::Engine::Reset();
    Make(c.scale, {100, -50, 0});
    Step();
    SCOPED_TRACE(c.scale.x);
    EXPECT_NEAR(move->maxSize, c.maxSize, 1e-4);
    EXPECT_FLOAT_EQ(move->limitTop, -50 + c.scale.y / 2);
    EXPECT_FLOAT_EQ(move->limitBottom, -50 - c.scale.y / 2);
    EXPECT_FLOAT_EQ(move->limitRight, 100 + c.scale.x / 2);
    EXPECT_FLOAT_EQ(move->limitLeft, 100 - c.scale.x / 2);
    EXPECT_FLOAT_EQ(Size(), 12);  // set after the limits
    EXPECT_TRUE(move->isDefault);
    EXPECT_FLOAT_EQ(move->defaultSize, 12);
  }
}

TEST_F(TouchMoveTest, SpreadingWaitsTwoFramesFloorsBelowMinSizeThenSpringsBack) {
  Make({4000, 4000, 1});
  Step();
  PinchStart(100);
  EXPECT_FLOAT_EQ(Size(), 12);  // Began, then the one ignored frame
  Spread(10);                   // 20 px wider: 20 * 0.075 smaller
  EXPECT_FLOAT_EQ(Size(), 10.5f);
  Spread(0);  // still fingers: no step
  EXPECT_FLOAT_EQ(Size(), 10.5f);
  for (int i = 0; i < 10; ++i) Spread(10);
  EXPECT_FLOAT_EQ(Size(), 7);  // MinSize - 1
  Lift();
  EXPECT_FLOAT_EQ(Size(), 7.2f);  // a fifth of the gap to 8
  Step();
  EXPECT_FLOAT_EQ(Size(), 7.36f);
  for (int i = 0; i < 200 && Size() != 8; ++i) Step();
  EXPECT_EQ(Size(), 8.0f);  // snapped exactly
}

TEST_F(TouchMoveTest, ClosingStopsExactlyAtMaxSize) {
  Make({2000, 1200, 1});
  Step();
  PinchStart(300);
  for (int i = 0; i < 20; ++i) Spread(-5);
  EXPECT_FLOAT_EQ(Size(), 15);
}

TEST_F(TouchMoveTest, SubclassMinSizeSetsFloorAndSpringBack) {
  Make<MarketMove>({4000, 4000, 1});
  Step();
  PinchStart(50);
  for (int i = 0; i < 20; ++i) Spread(10);
  EXPECT_FLOAT_EQ(Size(), 6);
  Lift();
  for (int i = 0; i < 200; ++i) Step();
  EXPECT_EQ(Size(), 7.0f);
}

TEST_F(TouchMoveTest, DragKeepsTheWorldPointUnderTheFinger) {
  Make({4000, 4000, 1});
  Step();
  InputDevice::TouchDown(0, {200, 400});
  Step();
  EXPECT_FLOAT_EQ(Local().x, 0);  // the first frame only anchors
  const Vector3 under = cam->ScreenToWorldPoint({200, 400, 0});
  InputDevice::TouchMove(0, {230, 380});
  Step();
  const Vector3 now = cam->ScreenToWorldPoint({230, 380, 0});
  EXPECT_NEAR(now.x, under.x, 1e-4);
  EXPECT_NEAR(now.y, under.y, 1e-4);
  // 30 px at 800 px per 24 world units, in local units of 0.025.
  EXPECT_NEAR(Local().x, -30 * (24.0f / 800) / 0.025f, 1e-2);
}

TEST_F(TouchMoveTest, ClampAlignsTheViewAndPullsBackOutsidePositions) {
  // Narrower than the view at 12: the left edge sits on the left limit.
  Make({400, 4000, 1});
  Step();
  const float halfW = 12 * 40 * (450.0f / 800.0f);
  EXPECT_FLOAT_EQ(Local().x, -200 + halfW);
  engine::Engine::Reset();
  // Lower than the view: the bottom edge sits on the bottom limit.
  Make({4000, 600, 1});
  Step();
  EXPECT_FLOAT_EQ(Local().y, -300 + 12 * 40);
  engine::Engine::Reset();
  // Set from outside the limits: brought back on the next active frame only.
  Make({4000, 4000, 1});
  Step();
  move->stop = true;
  cam->transform().set_localPosition({5000, -5000, 0});
  Step();
  EXPECT_FLOAT_EQ(Local().x, 5000);
  move->stop = false;
  Step();
  EXPECT_FLOAT_EQ(Local().x, 2000 - halfW);
  EXPECT_FLOAT_EQ(Local().y, -2000 + 12 * 40);
}

TEST_F(TouchMoveTest, OtherCatchStopsDragAndZoomButNotTheClamp) {
  Make({4000, 4000, 1});
  Step();
  TouchMove::OtherCatch() = true;
  InputDevice::TouchDown(0, {200, 400});
  Step();
  InputDevice::TouchMove(0, {300, 400});
  Step();
  EXPECT_FLOAT_EQ(Local().x, 0);
  InputDevice::TouchUp(0);
  Step();
  PinchStart(100);
  for (int i = 0; i < 5; ++i) Spread(10);
  EXPECT_FLOAT_EQ(Size(), 12);
  cam->transform().set_localPosition({5000, 0, 0});
  Spread(0);
  EXPECT_LT(Local().x, 2000);
}

TEST_F(TouchMoveTest, BlockingWindowStopsTheCameraAndTheNextCatchReanchors) {
  Make({4000, 4000, 1});
  MessageWindow* window = MakeWindow(true);
  Step();
  InputDevice::TouchDown(0, {200, 400});
  Step();
  InputDevice::TouchMove(0, {300, 400});
  Step();
  EXPECT_FLOAT_EQ(Local().x, 0);
  EXPECT_TRUE(move->prevMessageFlag);
  window->window->SetActive(false);
  InputDevice::TouchMove(0, {320, 400});
  Step();
  EXPECT_FLOAT_EQ(Local().x, 0);  // re-anchored where the finger is now
  EXPECT_FALSE(move->prevMessageFlag);
  InputDevice::TouchMove(0, {330, 400});
  Step();
  EXPECT_NEAR(Local().x, -10 * (24.0f / 800) / 0.025f, 1e-2);
}

TEST_F(TouchMoveTest, WindowsMadeAfterStartOrNotStoppingAreIgnored) {
  Make({4000, 4000, 1});
  MessageWindow* free = MakeWindow(true);
  free->isStopCamera = false;
  Step();
  MakeWindow(true);  // too late to be seen
  InputDevice::TouchDown(0, {200, 400});
  Step();
  InputDevice::TouchMove(0, {210, 400});
  Step();
  EXPECT_LT(Local().x, 0);
  EXPECT_FALSE(move->prevMessageFlag);
}

TEST_F(TouchMoveTest, RemainingFingerAfterAPinchDragsWithoutAJump) {
  Make({4000, 4000, 1});
  Step();
  PinchStart(100);
  InputDevice::TouchUp(1);
  Step();  // finger 1 ends: the pinch stops
  InputDevice::TouchMove(0, {a, 400});
  Step();  // one finger again: anchored at it
  EXPECT_FLOAT_EQ(Local().x, 0);
  InputDevice::TouchMove(0, {a + 10, 400});
  Step();
  EXPECT_NEAR(Local().x, -10 * (24.0f / 800) / 0.025f, 1e-2);
}

TEST_F(TouchMoveTest, ChaseCameraFollowsAndSetDefaultRestores) {
  Make({4000, 4000, 1});
  auto* chase =
      engine::GameObject::Create("Chase", &root->transform())->AddComponent<engine::Camera>();
  move->chaseCamera = chase;
  Step();
  InputDevice::TouchDown(0, {200, 400});
  Step();
  InputDevice::TouchMove(0, {260, 440});
  Step();
  EXPECT_EQ(chase->transform().localPosition(), Local());
  EXPECT_FLOAT_EQ(chase->orthographicSize, 12);
  cam->orthographicSize = 9;
  move->SetDefault();
  EXPECT_FLOAT_EQ(Size(), 12);
  EXPECT_NEAR(cam->transform().position().x, 0, 1e-5);
}

}  // namespace
