/*
 * Runs tweens through the engine's own frames and checks where objects stand, which by-name
 * message arrives and in which frame. The first fixture takes every frame at normal speed; the
 * second, built on it, turns fast-forward on and checks that the same end frames come out in fewer
 * steps. Expected frames follow from two things: a frame is 1/60 s, and a tween first moves in the
 * frame after the one it was made in. With linear easing, positions are then plain proportions of
 * the frames played.
 */
#include "engine/tween/tween.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "testing/engine_fixture.h"

namespace engine::tween {
namespace {

// Records the by-name calls it receives, with the frame of each.
class Receiver : public Behaviour {
 public:
  struct Call {
    std::string name;
    int frame;
    std::string arg;
  };
  std::vector<Call> calls;

  void Done() { calls.push_back({"Done", Time::frameCount, ""}); }
  void DoneWith(const Value& v) { calls.push_back({"DoneWith", Time::frameCount, v.AsString()}); }

  // A completion finds its method by name, so the names here have to match the onComplete strings
  // in the tests.
  const MethodTable* GetMethods() const override {
    static const MethodTable table(
        Behaviour::GetMethods(),
        {Method("Done", &Receiver::Done), Method("DoneWith", &Receiver::DoneWith)});
    return &table;
  }
};

class TweenTest : public testkit::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    obj = GameObject::Create("Moved");
    receiver = obj->AddComponent<Receiver>();
  }
  // Linear by default, unlike TweenArgs itself, so that a test can work out a position half way by
  // simple proportion.
  static TweenArgs Args(float time, EaseType ease = EaseType::Linear) {
    TweenArgs a;
    a.time = time;
    a.easeType = ease;
    return a;
  }
  // Local position, which is also the world position while the object has no parent; the test that
  // gives it one reads the world position itself.
  Vector3 Pos() const { return obj->transform().localPosition(); }

  GameObject* obj = nullptr;
  Receiver* receiver = nullptr;
};

TEST_F(TweenTest, OutBackOvershootsEndsExactlyAndCompletesOnceOnItsLastFrame) {
  TweenArgs a = Args(0.5f, EaseType::EaseOutBack);
  a.x = 100;
  a.onComplete = "Done";
  MoveTo(obj, a);
  int startFrame = Time::frameCount;
  float peak = 0;
  for (int i = 0; i < 29; ++i) {
    Step();
    peak = std::max(peak, Pos().x);
  }
  EXPECT_GT(peak, 105);  // the back curve passes the target on its way
  EXPECT_TRUE(receiver->calls.empty());
  EXPECT_TRUE(IsRunning(obj));
  Step();  // 30 frames of 1/60 s: the end
  // Exact equality holds because the last frame writes the target itself and not a value worked
  // out from the curve.
  EXPECT_EQ(Pos().x, 100.0f);
  ASSERT_EQ(receiver->calls.size(), 1u);
  EXPECT_EQ(receiver->calls[0].frame, startFrame + 30);
  EXPECT_FALSE(IsRunning(obj));
  Step(10);
  EXPECT_EQ(receiver->calls.size(), 1u);
  EXPECT_EQ(Pos().x, 100.0f);
}

TEST_F(TweenTest, DefaultsAreOneSecondAndOutExpo) {
  MoveTo(obj, Vector3(10, 0, 0), kDefaultTime);
  TweenArgs defaults;
  EXPECT_EQ(defaults.time, 1.0f);
  EXPECT_EQ(defaults.easeType, EaseType::EaseOutExpo);
  Step(30);
  // 30 of 60 frames is a progress of 0.5, and the shorthand leaves the easing at its default.
  EXPECT_NEAR(Pos().x, 10 * Ease(EaseType::EaseOutExpo, 0.5f), 1e-3f);
  Step(29);
  EXPECT_TRUE(IsRunning(obj));
  Step();
  EXPECT_FALSE(IsRunning(obj));
  EXPECT_EQ(Pos(), Vector3(10, 0, 0));
}

TEST_F(TweenTest, OnlyTheGivenAxesAreAnimated) {
  obj->transform().set_localPosition({5, 7, 1});
  TweenArgs a = Args(1);
  a.x = 15;
  a.isLocal = true;
  MoveTo(obj, a);
  Step(30);
  // Each frame reads the transform again and replaces only the animated axes, so the 50 written
  // here outlives the rest of the tween. A y remembered from the start would bring back 7.
  obj->transform().set_localPosition({Pos().x, 50, 1});  // other code moves y meanwhile
  Step(30);
  EXPECT_EQ(Pos(), Vector3(15, 50, 1));
}

TEST_F(TweenTest, LocalAndWorldSpaceUnderAMovedParent) {
  GameObject* parent = GameObject::Create("Parent");
  parent->transform().set_localPosition({100, 0, 0});
  obj->transform().SetParent(&parent->transform());
  GameObject* other = GameObject::Create("Other", &parent->transform());

  TweenArgs local = Args(0.5f);
  // Both tweens aim at x = 10 under a parent at 100. The local one ends at 110 in the world, the
  // other at 10.
  local.Set({10, 0, 0}).isLocal = true;
  MoveTo(obj, local);
  TweenArgs world = Args(0.5f);
  world.Set({10, 0, 0});
  MoveTo(other, world);
  StepSeconds(0.5f);
  EXPECT_TRUE(Approximately(obj->transform().position(), {110, 0, 0}));
  EXPECT_TRUE(Approximately(other->transform().position(), {10, 0, 0}));
}

TEST_F(TweenTest, DelayHoldsTheStartAndCountsAsRunning) {
  TweenArgs a = Args(0.5f);
  a.y = 30;
  a.delay = 0.5f;
  a.onComplete = "Done";
  MoveTo(obj, a);
  Step(29);
  EXPECT_EQ(Pos().y, 0.0f);
  EXPECT_TRUE(IsRunning(obj));
  obj->transform().set_localPosition({0, 10, 0});  // the start is taken when the delay ends
  Step(16);                                        // the delay ends on the first of these frames
  EXPECT_NEAR(Pos().y, 10 + 20 * (15 / 30.0f), 0.2f);
  // The delay and the play take 30 frames each, and 29 + 16 + 15 makes these 60.
  Step(15);
  EXPECT_EQ(Pos().y, 30.0f);
  EXPECT_EQ(receiver->calls.size(), 1u);
}

TEST_F(TweenTest, FromByScaleAndRotate) {
  obj->transform().set_localPosition({1, 2, 0});
  TweenArgs from = Args(0.25f);
  // A From swaps the ends: the place the object has now, (1, 2, 0), becomes the target, and the
  // given vector is written to it during the call.
  from.Set({-50, 2, 0});
  MoveFrom(obj, from);
  EXPECT_EQ(Pos(), Vector3(-50, 2, 0));  // jumps at once
  StepSeconds(0.25f);
  EXPECT_EQ(Pos(), Vector3(1, 2, 0));

  TweenArgs by = Args(0.25f);
  by.x = 10;
  MoveBy(obj, by);
  StepSeconds(0.25f);
  EXPECT_EQ(Pos(), Vector3(11, 2, 0));

  TweenArgs scale = Args(0.25f);
  scale.y = 0.00001f;
  // Only y is given, so x and z stay 1. The rotation started next runs beside this tween, because
  // a tween replaces only others of its own kind.
  ScaleTo(obj, scale);
  TweenArgs turn = Args(0.25f);
  turn.z = -180;
  turn.isLocal = true;
  RotateTo(obj, turn);
  Step(8);
  // 8 of 15 frames turn it by -96 degrees. The angle runs straight from 0 to -180 and is not taken
  // as 180.
  EXPECT_NEAR(obj->transform().localEulerAngles().z, -180 * 8 / 15.0f, 0.5f);
  StepSeconds(0.25f);
  EXPECT_EQ(obj->transform().localScale(), Vector3(1, 0.00001f, 1));
  EXPECT_EQ(obj->transform().localEulerAngles().z, -180.0f);

  TweenArgs back = Args(0.25f);
  back.z = 90;
  back.isLocal = true;
  RotateFrom(obj, back);
  EXPECT_EQ(obj->transform().localEulerAngles().z, 90.0f);
  StepSeconds(0.25f);
  EXPECT_EQ(obj->transform().localEulerAngles().z, -180.0f);

  obj->transform().set_localScale({2, 2, 2});
  TweenArgs pop = Args(0.25f);
  // Zeros count as given values, so all three axes are animated; an axis is left out only when it
  // is empty.
  pop.Set({0, 0, 0});
  ScaleFrom(obj, pop);
  EXPECT_EQ(obj->transform().localScale(), Vector3(0, 0, 0));
  StepSeconds(0.25f);
  EXPECT_EQ(obj->transform().localScale(), Vector3(2, 2, 2));
}

TEST_F(TweenTest, PathVisitsEveryPointInOrderAndSpeedSetsTheTime) {
  // The time of 0 must not be used: the speed replaces it, and without that the tween would end on
  // its first frame. No axis is set either, as a path animates all three.
  TweenArgs a = Args(0);
  a.path = {{0, 100, 0}, {100, 100, 0}, {100, 0, 0}};
  a.speed = 600;  // 300 units: half a second
  a.onComplete = "Done";
  MoveTo(obj, a);
  std::vector<Vector3> seen;
  for (int i = 0; i < 30; ++i) {
    Step();
    seen.push_back(Pos());
  }
  // 300 units in 30 frames is 10 a frame, so the corners are reached after frames 10 and 20. The
  // index is one less than the frame.
  EXPECT_TRUE(Approximately(seen[9], {0, 100, 0}, 1e-2f));
  EXPECT_TRUE(Approximately(seen[14], {50, 100, 0}, 1e-2f));
  EXPECT_TRUE(Approximately(seen[19], {100, 100, 0}, 1e-2f));
  EXPECT_EQ(seen.back(), Vector3(100, 0, 0));
  EXPECT_EQ(receiver->calls.size(), 1u);
}

TEST_F(TweenTest, CompletionGoesToTheGivenObjectWithItsArgument) {
  GameObject* window = GameObject::Create("Window");
  auto* windowReceiver = window->AddComponent<Receiver>();
  TweenArgs a = Args(0.1f);
  a.x = 1;
  a.onComplete = "DoneWith";
  a.onCompleteTarget = window;
  a.onCompleteParams = std::string("open");
  MoveTo(obj, a);
  StepSeconds(0.2f);
  EXPECT_TRUE(receiver->calls.empty());
  ASSERT_EQ(windowReceiver->calls.size(), 1u);
  EXPECT_EQ(windowReceiver->calls[0].arg, "open");
}

TEST_F(TweenTest, DestroyedObjectsAndTargetsEndSilently) {
  GameObject* window = GameObject::Create("Window");
  auto* windowReceiver = window->AddComponent<Receiver>();
  TweenArgs a = Args(0.1f);
  a.x = 1;
  a.onComplete = "Done";
  a.onCompleteTarget = window;
  MoveTo(obj, a);
  // The window is still alive here, yet gets nothing: a tween whose own object is gone is dropped
  // without completing.
  Destroy(obj);
  StepSeconds(0.2f);
  EXPECT_TRUE(windowReceiver->calls.empty());

  // A completion target that is gone is not replaced by the tweened object.
  GameObject* mover = GameObject::Create("Mover");
  auto* moverReceiver = mover->AddComponent<Receiver>();
  MoveTo(mover, a);
  // The tween noted when it was made that it had a target of its own, so a lost one means no
  // message. The move still runs to its end.
  Destroy(window);
  StepSeconds(0.2f);
  EXPECT_EQ(mover->transform().localPosition().x, 1.0f);
  EXPECT_TRUE(moverReceiver->calls.empty());
}

TEST_F(TweenTest, StopEndsOneObjectsTweensWhereTheyAre) {
  GameObject* other = GameObject::Create("Other");
  TweenArgs a = Args(1);
  a.x = 60;
  a.onComplete = "Done";
  MoveTo(obj, a);
  ScaleTo(obj, Vector3(2, 2, 2), 1);
  MoveTo(other, a);
  Step(30);
  Stop(obj);
  // True at once, before another frame: stopping takes the tweens out of the per-object list that
  // IsRunning looks at.
  EXPECT_FALSE(IsRunning(obj));
  EXPECT_TRUE(IsRunning(other));
  float stoppedAt = Pos().x;
  Step(60);
  EXPECT_EQ(Pos().x, stoppedAt);
  EXPECT_TRUE(receiver->calls.empty());
  EXPECT_EQ(other->transform().localPosition().x, 60.0f);

  MoveTo(obj, a);
  MoveTo(other, a);
  StopAll();
  EXPECT_FALSE(IsRunning(obj));
  EXPECT_FALSE(IsRunning(other));
  // Longer than the 60 frames a move needs, so one that had survived would have sent its message
  // by now.
  Step(70);
  EXPECT_TRUE(receiver->calls.empty());
}

TEST_F(TweenTest, ANewTweenOfTheSameKindTakesOver) {
  TweenArgs first = Args(1);
  first.x = 100;
  first.onComplete = "Done";
  MoveTo(obj, first);
  ScaleTo(obj, Vector3(3, 3, 3), 2);
  Step(30);
  TweenArgs second = Args(0.5f);
  // The second move starts from 50, where the first one has got to, and takes 30 frames.
  second.x = -10;
  MoveTo(obj, second);
  // The first move would have ended 30 frames into these 40, so a missed replacement would show in
  // both the place and the message.
  Step(40);
  EXPECT_EQ(Pos().x, -10.0f);
  EXPECT_TRUE(receiver->calls.empty());  // the replaced move never completes
  EXPECT_TRUE(IsRunning(obj));           // the scale goes on
  Step(60);
  EXPECT_EQ(obj->transform().localScale(), Vector3(3, 3, 3));
}

TEST_F(TweenTest, LoopsNeverComplete) {
  TweenArgs a = Args(0.5f);
  a.x = 10;
  a.loopType = LoopType::PingPong;
  a.onComplete = "Done";
  MoveTo(obj, a);
  Step(30);
  // Near and not equal, because a loop or ping-pong never writes its target exactly; it shows the
  // value of the curve wherever the clock stands.
  EXPECT_NEAR(Pos().x, 10, 1e-3f);
  Step(15);
  EXPECT_NEAR(Pos().x, 5, 1e-3f);
  Step(15);
  EXPECT_NEAR(Pos().x, 0, 1e-3f);

  GameObject* loop = GameObject::Create("Loop");
  a.loopType = LoopType::Loop;
  MoveTo(loop, a);
  // 36 frames are 1.2 passes of 30, which leaves the loop at 0.2 of the way to 10.
  Step(36);
  EXPECT_NEAR(loop->transform().localPosition().x, 2, 1e-3f);
  EXPECT_TRUE(receiver->calls.empty());
  EXPECT_TRUE(IsRunning(obj));
}

TEST_F(TweenTest, InactiveObjectsWait) {
  TweenArgs a = Args(0.25f);
  a.x = 20;
  a.onComplete = "Done";
  MoveTo(obj, a);
  obj->SetActive(false);
  // Four times the length of the tween, but the clock of an inactive object does not move, so the
  // full 0.25 s is still to come.
  Step(60);
  EXPECT_EQ(Pos().x, 0.0f);
  obj->SetActive(true);
  StepSeconds(0.25f);
  EXPECT_EQ(Pos().x, 20.0f);
  EXPECT_EQ(receiver->calls.size(), 1u);
}

TEST_F(TweenTest, AbsentObjectsAreIgnored) {
  MoveTo(nullptr, Vector3(1, 1, 1), 1);
  Stop(nullptr);
  EXPECT_FALSE(IsRunning(nullptr));
  Step();
}

// Fast-forward: the frames before a tween begins or ends run quiet, so it
// ends in the frame it ends in at normal speed, in a step or two.
class FastForwardTween : public TweenTest {
 protected:
  void SetUp() override {
    TweenTest::SetUp();
    Time::fastForward = true;
    // Leaves the frame count at 1, from which the frame numbers expected in these tests are
    // counted.
    Step();  // a frame, so that the frame time is known
  }
  // Steps until `done`; the steps taken.
  int StepUntil(const std::function<bool()>& done) {
    // The cap keeps a condition that never comes true from hanging the test.
    int steps = 0;
    while (!done() && steps < 1000) {
      Step();
      ++steps;
    }
    return steps;
  }
};

TEST_F(FastForwardTween, EndsInItsNormalFrameWithFewSteps) {
  TweenArgs a = Args(0.5f, EaseType::EaseOutBounce);
  a.x = 40;
  a.y = -8;
  a.delay = 0.25f;
  a.onComplete = "Done";
  MoveTo(obj, a);
  // The delay is over 15 frames on and the tween ends 30 frames later.
  const int steps = StepUntil([&] { return !receiver->calls.empty(); });
  EXPECT_EQ(Pos(), Vector3(40, -8, 0));
  ASSERT_EQ(receiver->calls.size(), 1u);
  // 1 + 15 + 30: the frame it was made in, the delay, the play.
  EXPECT_EQ(receiver->calls[0].frame, 46);
  // One step goes to the frame the tween begins in, the other to the frame it ends in.
  EXPECT_EQ(steps, 2);
  EXPECT_FALSE(IsRunning(obj));
  EXPECT_NEAR(Time::TimeExact(), 46.0 / 60, 1e-6);
  // The last step covered 30 frames, 29 of them quiet and the final one run in full.
  EXPECT_NEAR(Time::lastSkip, 29.0 / 60, 1e-6);
  EXPECT_FLOAT_EQ(Time::deltaTime, 1.0f / 60);
}

TEST_F(FastForwardTween, SideBySideTweensEndInTheirOwnFrames) {
  GameObject* other = GameObject::Create("Other");
  TweenArgs a = Args(0.3f);
  a.x = 5;
  MoveTo(obj, a);
  a.time = 1.25f;
  ScaleTo(other, a);
  Step();
  // The step stops at the nearest end: 0.3 s is 18 frames after frame 1. The scale needs 75, which
  // gives frame 76 below.
  EXPECT_EQ(Time::frameCount, 19);
  EXPECT_EQ(Pos().x, 5.0f);
  // The scale has moved on in the quiet frames too, but only 18 of its 75 frames are played.
  EXPECT_LT(other->transform().localScale().x, 5.0f);
  EXPECT_TRUE(IsRunning(other));
  Step();
  EXPECT_EQ(Time::frameCount, 76);
  EXPECT_EQ(other->transform().localScale().x, 5.0f);
  EXPECT_FALSE(IsRunning(other));
}

TEST_F(FastForwardTween, AnEndCountedOnceHoldsWhileItsObjectWaits) {
  GameObject* other = GameObject::Create("Other");
  TweenArgs a = Args(1);
  a.x = 6;
  a.onComplete = "Done";
  MoveTo(obj, a);
  ScaleTo(other, Vector3(2, 2, 2), 0.25f);
  Step();
  ASSERT_EQ(Time::frameCount, 16);
  // Ten frames with the object put away: its clock holds.
  obj->SetActive(false);
  Step(10);
  obj->SetActive(true);
  const int steps = StepUntil([&] { return !receiver->calls.empty(); });
  ASSERT_EQ(receiver->calls.size(), 1u);
  // The move was due in frame 61, after 60 frames of play. The forecast counts moves of its clock
  // and not engine frames, so the 10 frames held push it to 71.
  EXPECT_EQ(receiver->calls[0].frame, 71);
  EXPECT_EQ(steps, 1);
  EXPECT_EQ(Pos().x, 6.0f);
}

// A tween started by a completion begins to move the frame after.
class Chain : public Behaviour {
 public:
  std::vector<int> frames;
  void Next() {
    frames.push_back(Time::frameCount);
    // The third call starts nothing, so the chain is two tweens long and comes to rest.
    if (frames.size() >= 3) return;
    TweenArgs a;
    a.x = float(frames.size());
    a.time = 0.2f;
    a.onComplete = "Next";
    MoveTo(gameObject(), a);
  }
  const MethodTable* GetMethods() const override {
    static const MethodTable table(Behaviour::GetMethods(), {Method("Next", &Chain::Next)});
    return &table;
  }
};

TEST_F(FastForwardTween, AChainOfCompletionsKeepsItsNormalFrames) {
  auto* chain = GameObject::Create("Chain")->AddComponent<Chain>();
  chain->Next();
  const int steps = StepUntil([&] { return chain->frames.size() >= 3; });
  // Each tween takes 12 frames. One made by a completion waits out that frame like any other, so
  // its 12 are counted from the next.
  EXPECT_EQ(chain->frames, (std::vector<int>{1, 13, 25}));
  EXPECT_EQ(steps, 2);
  EXPECT_FALSE(IsRunning(chain->gameObject()));
}

TEST_F(FastForwardTween, LoopsAndAStoppedClockPlayAsAtNormalSpeed) {
  TweenArgs a = Args(0.5f);
  a.x = 10;
  a.loopType = LoopType::Loop;
  a.onComplete = "Done";
  MoveTo(obj, a);
  // A loop has no end to skip to and is left out of the forecast: 15 steps are 15 frames, half a
  // pass.
  Step(15);
  EXPECT_EQ(Time::frameCount, 16);
  EXPECT_NEAR(Pos().x, 5, 1e-3f);
  EXPECT_TRUE(IsRunning(obj));

  GameObject* held = GameObject::Create("Held");
  Time::timeScale = 0;
  MoveTo(held, Vector3(3, 0, 0), 0.2f);
  Step(5);
  EXPECT_EQ(held->transform().localPosition().x, 0.0f);
  // Frames whose time still changes (the smoothing catching up) run whole.
  Time::timeScale = 1;
  StepUntil([&] { return !IsRunning(held); });
  // Frame 16 and the 5 stopped frames make 21, and the 0.2 s tween then needs its full 12, as none
  // of it was played while time stood still.
  EXPECT_EQ(Time::frameCount, 33);
  EXPECT_EQ(held->transform().localPosition().x, 3.0f);
  EXPECT_TRUE(receiver->calls.empty());
}

}  // namespace
}  // namespace engine::tween
