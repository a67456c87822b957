/*
 * Drives the button wheel through a small scene of sprites under panels and checks where the
 * buttons stand, how they are sorted and at which angle the wheel comes to rest. Make fills the
 * shared wheel and items pointers, Fling imitates a press, drag and release, and FramesToLand
 * steps until the wheel reports a finished glide. A test that rebuilds the wheel for each case
 * resets the engine and clears items before Make, because items keeps raw pointers into the
 * previous scene.
 */
#include "shell/circle_rotation.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

#include "testing/engine_fixture.h"

namespace {

constexpr float kPi = std::numbers::pi_v<float>;

// Records the by-name calls of a button's click component.
class ClickRecorder : public engine::Behaviour {
 public:
  std::vector<std::string> calls;
  void Clicked(std::string text) { calls.push_back(text); }
  const engine::MethodTable* GetMethods() const override {
    // Chains to the base table and adds Clicked, so a click component can find it by its name
    // string.
    static const engine::MethodTable table(Behaviour::GetMethods(),
                                           {engine::Method("Clicked", &ClickRecorder::Clicked)});
    return &table;
  }
};

// A wheel of n buttons, each a sprite under its own panel (the scale object).
class CircleRotationTest : public testkit::EngineTest {
 protected:
  // Appends to items without clearing it, so a second call within one test needs items.clear()
  // first.
  void Make(int n) {
    wheel = engine::GameObject::Create("Wheel")->AddComponent<CircleRotation>();
    for (int i = 0; i < n; ++i) {
      auto* panelObject =
          engine::GameObject::Create("Panel" + std::to_string(i), &wheel->transform());
      auto* button =
          engine::GameObject::Create("Button" + std::to_string(i), &panelObject->transform());
      auto* item = button->AddComponent<CircleRotationItem>();
      item->circleRotation = wheel;
      item->panel = panelObject->AddComponent<engine::ui::Panel>();
      item->scaleObject = panelObject;
      item->sprite = button->AddComponent<engine::ui::SpriteWidget>();
      wheel->itemList.emplace_back(item);
      items.push_back(item);
    }
  }
  // Switches off the button below the panel, not the panel itself, so the panel's own activeSelf
  // still shows what the wheel decided.
  void Hide(int i) { items[i]->sprite->gameObject()->SetActive(false); }
  engine::Vector3 PanelPos(int i) const { return items[i]->panel->transform().localPosition(); }
  // Presses, drags `dx` pixels and lets go.
  void Fling(float dx) {
    wheel->OnPress(true);
    wheel->Drag(dx);
    wheel->OnPress(false);
  }
  // Frames until the glide lands; -1 when it never does.
  int FramesToLand(int limit = 500) {
    // The flag is read after the step, so a result of 1 means the first frame landed. The limit
    // keeps a wheel that never settles from hanging the test.
    for (int f = 1; f <= limit; ++f) {
      Step();
      if (wheel->autoComplete) return f;
    }
    return -1;
  }

  CircleRotation* wheel = nullptr;
  std::vector<CircleRotationItem*> items;
};

TEST_F(CircleRotationTest, RequestBringsAButtonToTheFrontAndDepthSortsBackToFront) {
  Make(3);
  wheel->SetAngleFromIndexLater(1);
  Step();
  // Three visible buttons stand 2pi/3 apart, so position 1 comes to the front when the wheel turns
  // back by one spacing.
  EXPECT_FLOAT_EQ(wheel->angle, -CircleRotation::TwoPI / 3);
  EXPECT_EQ(wheel->setAngleFromIndex, -1);
  const engine::Vector3 front = PanelPos(1);
  EXPECT_NEAR(front.x, 0, 1e-4);
  EXPECT_NEAR(front.y, -15, 1e-4);
  EXPECT_NEAR(front.z, -50, 1e-4);
  EXPECT_EQ(items[1]->panel->depth, -1);  // drawn last
  // Both other buttons lie equally far back, with a cosine of -0.5, so either may get -2 and the
  // other -3. Only the sum is fixed.
  EXPECT_EQ(items[0]->panel->depth + items[2]->panel->depth, -5);
  for (int i = 0; i < 3; ++i) EXPECT_EQ(items[i]->index, i);
}

TEST_F(CircleRotationTest, RequestsCountOnlyVisibleButtons) {
  struct Case {
    int request;
    float angle;  // with button 0 hidden: two visible, spacing pi
  };
  // Hidden button 0 takes no place on the ring: button 1 moves to place 0 and button 2 to place 1,
  // so request 2 gives -1 * pi. The hidden position 0 and the position 5 past the end both finish
  // at angle 0, and their requests are cleared too.
  const Case cases[] = {{2, -kPi}, {1, 0}, {0, 0}, {5, 0}};
  for (const Case& c : cases) {
    engine::Engine::Reset();
    items.clear();
    Make(3);
    Hide(0);
    // Without the glide, the angle after the step comes from the request alone.
    wheel->autoMove = false;
    wheel->SetAngleFromIndexLater(c.request);
    Step();
    SCOPED_TRACE(c.request);
    EXPECT_NEAR(wheel->angle, c.angle, 1e-5);
    EXPECT_EQ(wheel->setAngleFromIndex, -1);
  }
}

TEST_F(CircleRotationTest, NoVisibleButtonDoesNothingThatFrame) {
  Make(2);
  Hide(0);
  Hide(1);
  // Position, request and angle get values that a normal frame would replace, so finding them
  // unchanged shows that the frame was skipped.
  items[0]->panel->transform().set_localPosition({1, 2, 3});
  wheel->SetAngleFromIndexLater(1);
  wheel->angle = 0.3f;
  Step();
  EXPECT_EQ(PanelPos(0), (engine::Vector3{1, 2, 3}));
  EXPECT_EQ(wheel->angle, 0.3f);
  EXPECT_EQ(wheel->setAngleFromIndex, 1);  // kept for a frame that has buttons
}

TEST_F(CircleRotationTest, OneVisibleButtonSwitchesToOnlyModeForGood) {
  Make(3);
  Hide(0);
  Hide(2);
  Step();
  EXPECT_TRUE(wheel->onlyMode);
  EXPECT_EQ(wheel->onlyIndex, 1);
  // Showing the other two again does not bring the ring back: the wheel stays in only mode and
  // keeps their panels off.
  items[0]->sprite->gameObject()->SetActive(true);
  items[2]->sprite->gameObject()->SetActive(true);
  Step();
  EXPECT_TRUE(wheel->onlyMode);
  EXPECT_TRUE(items[1]->panel->gameObject()->activeSelf());
  EXPECT_FALSE(items[0]->panel->gameObject()->activeSelf());
  EXPECT_FALSE(items[2]->panel->gameObject()->activeSelf());
  EXPECT_NEAR(PanelPos(1).z, -50, 1e-4);  // the front spot
  // 100 pixels would turn a free wheel by 1 rad; in only mode the angle stays at 0.
  wheel->Drag(100);
  EXPECT_EQ(wheel->angle, 0);
}

TEST_F(CircleRotationTest, TheBarsSingleButtonModeShowsOnlyThatPosition) {
  Make(3);
  // All three sprites stay active here, so the mode comes from these two fields and not from the
  // count of visible buttons.
  wheel->onlyMode = true;
  wheel->onlyIndex = 1;
  Step();
  EXPECT_FALSE(items[0]->panel->gameObject()->activeSelf());
  EXPECT_TRUE(items[1]->panel->gameObject()->activeSelf());
  EXPECT_EQ(wheel->onlyIndex, 1);
}

TEST_F(CircleRotationTest, ReleaseSettlesNearOrGlidesOnTheDragsWay) {
  const float c = CircleRotation::TwoPI / 3;
  struct Case {
    const char* what;
    float start;  // angle before the press
    float drag;   // pixels, 0.01 rad each
    float stop;
  };
  // The spacing is 2.094 rad, so 10 % is about 0.209. A drag of 15 pixels gives 0.15 and falls
  // back to 0, while 50 pixels give 0.5 and go on to the next stop. From c, -160 pixels lead to
  // 0.494, still outside the margin around 0, and the glide continues down the way of the drag.
  // The tap at 0.3 has no direction and takes the nearest stop.
  const Case cases[] = {
      {"within 10 % forward", 0, 15, 0},
      {"within 10 % backward", 0, -15, 0},
      {"beyond, forward", 0, 50, c},
      {"beyond, backward", 0, -50, -c},
      {"between stops, dragged back", c, -160, 0},
      {"a tap", 0.3f, 0, 0},
  };
  for (const Case& k : cases) {
    engine::Engine::Reset();
    items.clear();
    Make(3);
    Step();
    wheel->angle = k.start;
    Fling(k.drag);
    SCOPED_TRACE(k.what);
    ASSERT_GT(FramesToLand(), 0);
    // Exact comparison works because a landing puts the angle on the stop itself, not within a
    // step of it.
    EXPECT_EQ(wheel->angle, k.stop);
  }
}

TEST_F(CircleRotationTest, HalfwayWithoutNetDragSettlesOnTheLowerStop) {
  Make(3);
  Step();
  // pi/3 is equally far from the stops 0 and 2pi/3, and no drag gives a direction to break the
  // tie.
  wheel->angle = CircleRotation::TwoPI / 3 / 2;
  ASSERT_GT(FramesToLand(), 0);
  EXPECT_EQ(wheel->angle, 0);
}

TEST_F(CircleRotationTest, GlideMovesAFixedStepPerFrameAndLandsExactly) {
  const float c = CircleRotation::TwoPI / 3;
  // The first glide frame runs once at each frame time and must move by the same 0.05, since
  // autoSpeed is a step per frame and not per second.
  for (float dt : {1 / 60.0f, 0.1f}) {
    engine::Engine::Reset();
    items.clear();
    Make(3);
    Step();
    Fling(50);  // angle 0.5, gliding up to c
    Step(1, dt);
    EXPECT_NEAR(wheel->angle, 0.55f, 1e-5);
    const int frames = FramesToLand();
    // From 0.55 to 2.094 is 30.9 steps of 0.05, so the landing takes 31 frames and the last one is
    // shorter.
    EXPECT_EQ(frames, static_cast<int>(std::ceil((c - 0.55f) / 0.05f)));
    EXPECT_EQ(wheel->angle, c);
    Step();
    EXPECT_EQ(wheel->angle, c);  // rests until the next press
  }
}

TEST_F(CircleRotationTest, HeldWheelDoesNotGlide) {
  Make(3);
  Step();
  wheel->OnPress(true);
  // 0.3 rad is beyond the 10 % margin, so a released wheel would glide on from here; the missing
  // release is what holds it.
  wheel->Drag(30);
  Step(5);
  EXPECT_FLOAT_EQ(wheel->angle, 0.3f);
}

TEST_F(CircleRotationTest, DragWrapsTheAngleWithinTwoTurns) {
  Make(3);
  // 6.2 rad is still below one turn of 6.283, so only the second drag wraps, leaving about 0.017.
  // No Step is needed because Drag wraps the angle itself.
  wheel->Drag(620);
  wheel->Drag(10);  // 6.3 rad: one turn off
  EXPECT_NEAR(wheel->angle, 6.3f - CircleRotation::TwoPI, 1e-4);
  wheel->angle = 0;
  wheel->Drag(-630);
  EXPECT_NEAR(wheel->angle, -6.3f + CircleRotation::TwoPI, 1e-4);
}

TEST_F(CircleRotationTest, CalcPlacesAndShadesByDepth) {
  Make(1);
  auto* overlay = engine::GameObject::Create("Front", &items[0]->transform())
                      ->AddComponent<engine::ui::SpriteWidget>();
  items[0]->frontDisp = overlay;
  wheel->scale = wheel->gray = wheel->alpha = wheel->frontDisp = true;
  struct Case {
    const char* where;
    float sin, cos;
    engine::Vector3 pos;
    float scale, grey, alpha, front;
  };
  // The expected shades follow (cos + 1) / 2, which is 1 in front, 0.5 at the side and 0 at the
  // back. Scale, grey and alpha take that share but stop at their minimum of 0.5, as for the 0.25
  // of the last case. The overlay takes share * 2 - 0.5: 1.5 in front, 0.5 at the side, and 0
  // instead of -0.5 at the back.
  const Case cases[] = {
      {"front", 0, 1, {0, -15, -50}, 1, 1, 1, 1.5f},
      {"side", 1, 0, {50, 0, 0}, 0.5f, 0.5f, 0.5f, 0.5f},
      {"back", 0, -1, {0, 15, 50}, 0.5f, 0.5f, 0.5f, 0},
      {"three quarters back", 0, -0.5f, {0, 7.5f, 25}, 0.5f, 0.5f, 0.5f, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.where);
    wheel->Calc(0, c.sin, c.cos);
    const engine::Vector3 p = PanelPos(0);
    EXPECT_NEAR(p.x, c.pos.x, 1e-4);
    EXPECT_NEAR(p.y, c.pos.y, 1e-4);
    EXPECT_NEAR(p.z, c.pos.z, 1e-4);
    EXPECT_FLOAT_EQ(items[0]->scaleObject->transform().localScale().x, c.scale);
    EXPECT_FLOAT_EQ(items[0]->sprite->color.r, c.grey);
    EXPECT_FLOAT_EQ(items[0]->sprite->alpha(), c.alpha);  // the alpha step runs last
    EXPECT_FLOAT_EQ(overlay->alpha(), c.front);
  }
}

TEST_F(CircleRotationTest, ItemHandsPressAndDragToItsWheelAndTapsToItsAction) {
  Make(2);
  auto* target = engine::GameObject::Create("Target");
  auto* recorder = target->AddComponent<ClickRecorder>();
  auto* touch = items[0]->gameObject()->AddComponent<TouchMessage>();
  // The message sent below reaches this component as well as the item; with this flag off, one tap
  // is expected to record one call, not two.
  touch->onClickFlag = false;
  touch->playSound = false;
  touch->sendObjects.emplace_back(target, "Clicked", "weekly");
  items[0]->touchMessage = touch;
  Step();
  items[0]->OnPress(true);
  EXPECT_TRUE(wheel->drag);
  items[0]->OnPress(false);
  EXPECT_FALSE(wheel->drag);

  static const engine::MessageName click("OnClick");
  items[0]->gameObject()->SendMessage(click);  // the toolkit's tap reaches both components
  EXPECT_EQ(recorder->calls, std::vector<std::string>{"weekly"});
  EXPECT_TRUE(Logged("押されましたーButton0"));

  items[1]->circleRotation = nullptr;
  items[1]->OnPress(true);  // no wheel: ignored
  items[1]->OnClick();      // no click component: only the log line
  EXPECT_FALSE(wheel->drag);
  EXPECT_TRUE(Logged("押されましたーButton1"));
}

}  // namespace
