// A value tween moves a collider into a trigger: the Enter comes in the frame
// the tween gets there, whichever of tweens and physics a program uses first
// (each test runs in a process of its own, so each sees the schedule fresh).

#include <gtest/gtest.h>

#include "engine/physics/collider2d.h"
#include "engine/tween/tween.h"
#include "testing/engine_fixture.h"

namespace engine::tween {
namespace {

class EnterFrame : public Behaviour {
 public:
  int frame = -1;
  void OnTriggerEnter2D(Collider2D*) override {
    if (frame < 0) frame = Time::frameCount;
  }
};

class TweenIntoTriggerTest : public testkit::EngineTest {
 protected:
  GameObject* mover = nullptr;
  EnterFrame* seen = nullptr;

  void MakeColliders() {
    auto* zone = GameObject::Create("zone");
    zone->transform().set_position({5.25f, 0, 0});
    zone->AddComponent<BoxCollider2D>()->isTrigger = true;
    mover->AddComponent<BoxCollider2D>();
    seen = mover->AddComponent<EnterFrame>();
  }
  void StartTween() {
    TweenArgs args;
    args.x = 10;
    args.time = 1;
    args.easeType = EaseType::Linear;
    MoveTo(mover, args);
  }
  // From frame 1 the mover is at 10 * frame / 60; its right edge reaches the
  // zone's left edge (4.75) at x = 4.25, in frame 26.
  static constexpr int kEnterFrame = 26;
};

TEST_F(TweenIntoTriggerTest, TweenUsedFirst) {
  mover = GameObject::Create("mover");
  StartTween();
  MakeColliders();
  Step(40);
  EXPECT_EQ(seen->frame, kEnterFrame);
}

TEST_F(TweenIntoTriggerTest, PhysicsUsedFirst) {
  mover = GameObject::Create("mover");
  MakeColliders();
  StartTween();
  Step(40);
  EXPECT_EQ(seen->frame, kEnterFrame);
}

}  // namespace
}  // namespace engine::tween
