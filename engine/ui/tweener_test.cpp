/*
 * Runs tweeners through simulated frames and checks what reaches transforms, widgets and panels.
 * The expected values rely on a plain step lasting 1/60 s, so Step(15) is a quarter of a second.
 * Finish lists are watched through counters captured by reference.
 */
#include "engine/ui/tweener.h"

#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/panel.h"
#include "engine/ui/sprite_widget.h"
#include "engine/ui/ui_root.h"
#include "testing/engine_fixture.h"

namespace engine::ui {
namespace {

class TweenerTest : public testkit::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    obj = GameObject::Create("Tweened");
  }
  GameObject* obj = nullptr;
};

TEST_F(TweenerTest, PlaysWhileEnabledThenDisablesAndRunsItsFinishListOnce) {
  auto* t = obj->AddComponent<PositionTweener>();
  t->to = {100, 0, 0};
  t->duration = 0.5f;
  int finished = 0;
  Tweener* seen = nullptr;
  t->onFinished.push_back(Callback([&] {
    ++finished;
    // Read inside the callback, because `current` names the tweener while its list runs.
    seen = Tweener::current;
  }));
  // 15 frames are 0.25 s, half of the 0.5 s play, hence x = 50.
  Step(15);
  EXPECT_NEAR(obj->transform().localPosition().x, 50, 0.01f);
  EXPECT_TRUE(t->enabled());
  Step(15);
  EXPECT_EQ(obj->transform().localPosition().x, 100.0f);
  EXPECT_FALSE(t->enabled());
  EXPECT_EQ(finished, 1);
  EXPECT_EQ(seen, t);
  // More frames after the end show that a disabled tweener does not finish twice.
  Step(30);
  EXPECT_EQ(finished, 1);
}

TEST_F(TweenerTest, ReversingMidwayReturnsToTheStart) {
  obj->transform().set_localScale({0.1f, 0.1f, 0.1f});
  ScaleTweener* t = ScaleTweener::Begin(obj, 1, {1, 1, 1});
  int finished = 0;
  t->onFinished.push_back(Callback([&] { ++finished; }));
  Step(30);
  // Begin took 0.1 from the object: 0.1 + 0.9 * 0.5 = 0.55. A quarter second in reverse leaves
  // progress 0.25, so 0.1 + 0.9 * 0.25 = 0.325.
  EXPECT_NEAR(obj->transform().localScale().x, 0.55f, 1e-3f);
  t->PlayReverse();
  Step(15);
  EXPECT_NEAR(obj->transform().localScale().x, 0.325f, 1e-3f);
  Step(15);
  EXPECT_EQ(obj->transform().localScale(), Vector3(0.1f, 0.1f, 0.1f));
  EXPECT_FALSE(t->enabled());
  EXPECT_EQ(finished, 1);
  // Forward again from the start, after a reset.
  t->PlayForward();
  t->ResetToBeginning();
  StepSeconds(1);
  EXPECT_EQ(obj->transform().localScale(), Vector3(1, 1, 1));
}

TEST_F(TweenerTest, DelayCurveAndStyles) {
  auto* t = obj->AddComponent<RotationTweener>();
  t->to = {0, 0, 90};
  t->delay = 0.5f;
  t->easeType = tween::EaseType::EaseInQuad;
  // These 30 frames only use up the half-second delay; the next 30 bring the progress to 0.5,
  // which the quadratic easing turns into 0.25.
  Step(30);
  EXPECT_NEAR(obj->transform().localEulerAngles().z, 0.0f, 1e-4f);
  Step(30);
  EXPECT_NEAR(obj->transform().localEulerAngles().z, 90 * 0.25f, 0.1f);

  GameObject* pulsing = GameObject::Create("Pulse");
  auto* p = pulsing->AddComponent<PositionTweener>();
  p->to = {10, 0, 0};
  p->style = TweenStyle::PingPong;
  p->animationCurve = [](float f) { return f; };
  Step(90);  // 1.5 s: on the way back
  EXPECT_NEAR(pulsing->transform().localPosition().x, 5, 0.01f);
  EXPECT_TRUE(p->enabled());
  p->style = TweenStyle::Loop;
  // The returning pass is turned forward first; 36 frames then add 0.6 to the progress of 0.5,
  // giving 1.1.
  p->PlayForward();
  Step(36);  // forward from 0.5 past the end: wraps to 0.1
  EXPECT_NEAR(pulsing->transform().localPosition().x, 1, 0.05f);
}

TEST_F(TweenerTest, ASlowFrameCarriesPingPongOverSeveralPasses) {
  auto* t = obj->AddComponent<PositionTweener>();
  t->to = {100, 0, 0};
  t->duration = 0.125f;
  t->style = TweenStyle::PingPong;
  std::vector<float> seen;
  for (int i = 0; i < 4; ++i) {
    // 0.3125 / 0.125 is 2.5 passes, so the totals are 2.5, 5, 7.5 and 10. Odd passes run forward
    // and even ones back: half of the third shows 50, the end of the fifth 100, half of the eighth
    // 50, the end of the tenth 0. Both times are exact in binary, which allows exact comparison.
    Step(1, 0.3125f);  // two and a half passes a frame
    seen.push_back(obj->transform().localPosition().x);
  }
  EXPECT_EQ(seen, (std::vector<float>{50, 100, 50, 0}));
  EXPECT_FALSE(t->playingForward());
}

TEST_F(TweenerTest, StoppedTimeHoldsATweenAtItsStart) {
  auto* t = obj->AddComponent<PositionTweener>();
  t->to = {100, 0, 0};
  int finished = 0;
  t->onFinished.push_back(Callback([&] { ++finished; }));
  // Scaled time stands still, so the frames pass without progress and must not count as an end.
  Time::timeScale = 0;
  Step(5);
  EXPECT_TRUE(t->enabled());
  EXPECT_EQ(finished, 0);
  EXPECT_EQ(t->tweenFactor(), 0.0f);
  Time::timeScale = 1;
  StepSeconds(1);
  EXPECT_EQ(obj->transform().localPosition().x, 100.0f);
  EXPECT_EQ(finished, 1);
}

TEST_F(TweenerTest, ColourAndAlphaReachWidgetsAndPanels) {
  UiRoot* root = UiRoot::Create();
  auto* sprite = AddChild<SpriteWidget>(root->gameObject(), "Sprite");
  ColorTweener::Begin(sprite->gameObject(), 0.5f, Color(1, 0, 0, 1));
  auto* panel = AddChild<Panel>(root->gameObject(), "Window");
  AlphaTweener::Begin(panel->gameObject(), 0.5f, 0);
  auto* fading = AddChild<SpriteWidget>(root->gameObject(), "Fading");
  AlphaTweener* a = AlphaTweener::Begin(fading->gameObject(), 0.5f, 0.2f);
  Step(15);
  // Green goes from 1 to 0, so it is 0.5 half-way.
  EXPECT_NEAR(sprite->color.g, 0.5f, 1e-3f);
  EXPECT_NEAR(panel->alpha, 0.5f, 1e-3f);
  Step(15);
  EXPECT_EQ(sprite->color, Color(1, 0, 0, 1));
  EXPECT_EQ(panel->alpha, 0.0f);
  EXPECT_FLOAT_EQ(fading->alpha(), 0.2f);
  // This object has no panel of its own, so value() reads the widget's alpha.
  EXPECT_FLOAT_EQ(a->value(), 0.2f);
}

}  // namespace
}  // namespace engine::ui
