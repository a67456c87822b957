/*
 * Runs sprite animations, animators and particle systems through whole engine frames and checks
 * what is shown, which events arrive and where play stands. Step(n, seconds) from the fixture runs
 * n frames of that length, so the expected values follow from adding up steps. AnimationTest
 * builds an object with a renderer and an EventLog, AnimatorTest adds a controller with four
 * states, and ParticleTest makes emitters with round numbers. Several tests change or replace what
 * is playing from inside an event handler, where the order of work within a frame matters most.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/render/animator.h"
#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/particles.h"
#include "engine/render/screen.h"
#include "engine/render/sprite_renderer.h"
#include "testing/engine_fixture.h"

namespace {

// Receives animation events by name.
class EventLog : public engine::Behaviour {
 public:
  std::vector<std::string> calls;
  engine::Animator* switchTo = nullptr;
  // The frame number shows in which step the event arrived, not just that it did.
  void Hit() { calls.push_back("Hit@" + std::to_string(engine::Time::frameCount)); }
  void Say(const std::string& s) { calls.push_back(s); }
  void Switch() {
    calls.push_back("Switch");
    if (switchTo) switchTo->Play("idle", 0, 0);
  }
  // Gives switchTo another controller.
  std::shared_ptr<engine::AnimatorController> swapIn;
  // The move empties swapIn, so a second call would leave the animator with a null controller.
  void Swap() {
    calls.push_back("Swap");
    if (switchTo) switchTo->runtimeAnimatorController = std::move(swapIn);
  }
  // Pairs the names used in clip events with the handlers, on top of those Behaviour lists. A new
  // handler needs an entry here to be called by name.
  const engine::MethodTable* GetMethods() const override {
    static const engine::MethodTable table(
        Behaviour::GetMethods(),
        {engine::Method("Hit", &EventLog::Hit), engine::Method("Say", &EventLog::Say),
         engine::Method("Switch", &EventLog::Switch), engine::Method("Swap", &EventLog::Swap)});
    return &table;
  }
};

// Counts from 1: Names("walk", 2) gives walk1 and walk2.
std::vector<std::string> Names(const char* prefix, int n) {
  std::vector<std::string> out;
  for (int i = 1; i <= n; ++i) out.push_back(prefix + std::to_string(i));
  return out;
}

class AnimationTest : public testkit::EngineTest {
 protected:
  // Points renderer and events at the newest object, so Shown() and the log follow the last one
  // made. Call it before either is used.
  engine::GameObject* MakeObject() {
    auto* go = engine::GameObject::Create("pet");
    renderer = go->AddComponent<engine::SpriteRenderer>();
    events = go->AddComponent<EventLog>();
    return go;
  }
  std::string Shown() const { return renderer->spriteName(); }
  engine::SpriteRenderer* renderer = nullptr;
  EventLog* events = nullptr;
};

// Four frames of 0.1 s make a pass of 0.4 s. Steps of 0.05 s land on a frame's start every second
// time, and a frame is shown from its start on: step 2 reaches 0.1 s and shows walk2, step 8
// reaches 0.4 s and wraps to walk1.
TEST_F(AnimationTest, LoopingFramesChangeWhenTheirTimeIsUp) {
  auto* anim = MakeObject()->AddComponent<engine::SpriteAnimation>();
  anim->clip = engine::AnimationClip::FromSprites("walk", Names("walk", 4), 0.1f, true);
  anim->Play();
  std::vector<std::string> seen;
  for (int i = 0; i < 10; ++i) {
    Step(1, 0.05f);
    seen.push_back(Shown());
  }
  EXPECT_EQ(seen, (std::vector<std::string>{"walk1", "walk2", "walk2", "walk3", "walk3", "walk4",
                                            "walk4", "walk1", "walk1", "walk2"}));
  EXPECT_TRUE(anim->isPlaying());
}

// The clip lasts 0.3 s, so the first step stops inside the last frame and the second, at 0.5 s,
// runs past the end. The event sits exactly on the end: the range is cut to 1 and includes it, and
// the later steps no longer advance.
TEST_F(AnimationTest, NonLoopingAnimationStopsOnItsLastFrame) {
  auto* anim = MakeObject()->AddComponent<engine::SpriteAnimation>();
  anim->clip = engine::AnimationClip::FromSprites("eat", Names("eat", 3), 0.1f, false);
  anim->clip.events = {{0.3f, "Say", std::string("done")}};
  anim->Play();
  Step(1, 0.25f);
  EXPECT_EQ(Shown(), "eat3");
  EXPECT_TRUE(anim->isPlaying());
  Step(1, 0.25f);
  EXPECT_EQ(Shown(), "eat3");
  EXPECT_FALSE(anim->isPlaying());
  Step(3);
  EXPECT_EQ(events->calls, (std::vector<std::string>{"done"}));  // the end event, once
}

class AnimatorTest : public AnimationTest {
 protected:
  void SetUp() override {
    AnimationTest::SetUp();
    controller = std::make_shared<engine::AnimatorController>();
    // One pass is 1 s, so seconds and normalised time are the same number in the tests that play
    // it. One event lies on the start and one on the change of frame.
    auto run = engine::AnimationClip::FromSprites("run", Names("run", 2), 0.5f, true);  // 1 s
    run.events = {{0.0f, "Say", std::string("step")}, {0.5f, "Hit", {}}};
    // Added first, which makes it the state an animator starts in.
    controller->AddState("idle", engine::AnimationClip::FromSprites("idle", {"idle1"}, 1, true));
    controller->AddState("run", run);
    // Lasts 0.5 s and then hands over to idle.
    auto& tap = controller->AddState(
        "tap", engine::AnimationClip::FromSprites("tap", Names("tap", 2), 0.25f, false));
    tap.next = "idle";
    auto& button =
        controller->AddState("press", engine::AnimationClip::FromSprites("press", {"p"}, 1, false));
    // The speed of this state is read from the parameter, so a test can turn play round by setting
    // a float.
    button.speedParameter = "MovementSpeed";
    animator = MakeObject()->AddComponent<engine::Animator>();
    animator->runtimeAnimatorController = controller;
  }
  std::shared_ptr<engine::AnimatorController> controller;
  engine::Animator* animator = nullptr;
};

TEST_F(AnimatorTest, StartsInTheDefaultStateAndAdvancesNormalisedTime) {
  Step();
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("idle"));
  EXPECT_EQ(Shown(), "idle1");
  animator->Play("run");
  Step(1, 0.25f);
  auto info = animator->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(info.IsName("run"));
  EXPECT_NEAR(info.normalizedTime, 0.25f, 1e-5);
  EXPECT_FLOAT_EQ(info.length, 1);
  // 0.25 s at speed 4 is a whole pass, taking 0.25 to 1.25, which shows the same frame as 0.25.
  animator->speed = 4;
  Step(1, 0.25f);
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.25f,
              1e-5);  // loops go past 1
  EXPECT_EQ(Shown(), "run1");
  animator->speed = 0;  // stands still
  Step(5);
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 1.25f, 1e-5);
}

TEST_F(AnimatorTest, PlayWithoutTimeKeepsARunningStateAndWithTimeRestarts) {
  animator->Play("run");
  Step(1, 0.25f);
  animator->Play("run");
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f, 1e-5);
  // No step runs between this call and the checks, so Play itself must move the time and show the
  // frame: 0.75 lies in the second half, run2.
  animator->Play("run", 0, 0.75f);
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.75f, 1e-5);
  EXPECT_EQ(Shown(), "run2");
  // An unknown name is logged and leaves the current state playing.
  animator->Play("nothing");
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("run"));
  EXPECT_TRUE(Logged("nothing"));
  EXPECT_FALSE(animator->HasState("nothing"));
}

TEST_F(AnimatorTest, EventsFireByNameOncePerPass) {
  animator->Play("run", 0, 0);
  // Two passes in eight steps. The start event goes out in step 1 because Play left it due, then
  // again at 1 and 2, the ends of steps 4 and 8. Hit falls on the ends of steps 2 and 6 and must
  // not be repeated by steps 3 and 7, which start there.
  Step(8, 0.25f);  // events fall on the ends of steps: each fires once
  EXPECT_EQ(events->calls, (std::vector<std::string>{"step", "Hit@2", "step", "Hit@6", "step"}));
}

// Makes animators from inside an animation event, enough to move the list
// of live animators in memory while the frame walks it.
class Spawner : public engine::Behaviour {
 public:
  std::shared_ptr<engine::AnimatorController> controller;
  std::vector<engine::Animator*> made;
  void Spawn() {
    for (int i = 0; i < 64; ++i) {
      auto* a = engine::GameObject::Create("spawned")->AddComponent<engine::Animator>();
      a->runtimeAnimatorController = controller;
      a->Play("run", 0, 0);
      made.push_back(a);
    }
  }
  const engine::MethodTable* GetMethods() const override {
    static const engine::MethodTable table(Behaviour::GetMethods(),
                                           {engine::Method("Spawn", &Spawner::Spawn)});
    return &table;
  }
};

// The clip lasts 1 s, so its event at 0.5 s is sent in the second step. The 64 animators made then
// must still stand at 0 after that frame and have moved by one step after the next.
TEST_F(AnimatorTest, AnimatorsMadeByAnEventAdvanceFromTheNextFrame) {
  auto spawning = std::make_shared<engine::AnimatorController>();
  auto clip = engine::AnimationClip::FromSprites("spawn", Names("s", 2), 0.5f, true);
  clip.events = {{0.5f, "Spawn", {}}};
  spawning->AddState("spawn", clip);
  auto* spawner = animator->gameObject()->AddComponent<Spawner>();
  spawner->controller = controller;
  animator->runtimeAnimatorController = spawning;
  animator->Play("spawn", 0, 0);
  Step(2, 0.25f);
  ASSERT_EQ(spawner->made.size(), 64u);
  for (auto* a : spawner->made) EXPECT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0);
  Step(1, 0.25f);
  for (auto* a : spawner->made)
    EXPECT_FLOAT_EQ(a->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.25f);
}

// The clip lasts 0.5 s: 0.3 s is in its second frame, and 0.55 s is past the end. The handover
// shows the next state in that same frame, without a blank or late sprite.
TEST_F(AnimatorTest, FinishedStateHandsOverToItsNextState) {
  animator->Play("tap");
  Step(1, 0.3f);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("tap"));
  EXPECT_EQ(Shown(), "tap2");
  Step(1, 0.25f);
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("idle"));
  EXPECT_EQ(Shown(), "idle1");
}

// Two steps forward reach 0.5 and three back reach -0.25. Time goes on below zero instead of
// stopping at the start, and a parameter that was not set reads as 0.
TEST_F(AnimatorTest, FloatParameterReversesPlayBelowZero) {
  animator->SetFloat("MovementSpeed", 1);
  animator->Play("press", 0, 0);
  Step(2, 0.25f);
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0.5f, 1e-5);
  animator->SetFloat("MovementSpeed", -1);
  Step(3, 0.25f);
  auto info = animator->GetCurrentAnimatorStateInfo(0);
  EXPECT_NEAR(info.normalizedTime, -0.25f, 1e-5);
  EXPECT_FLOAT_EQ(info.speed, -1);
  EXPECT_FLOAT_EQ(animator->GetFloat("unset"), 0);
}

TEST_F(AnimatorTest, EventThatChangesStateWinsOverTheNextState) {
  // Find gives a const state, and the cast lets the test edit the controller's own copy in place.
  auto& tap = const_cast<engine::AnimatorState&>(*controller->Find("tap"));
  tap.next = "run";
  // 0.5 s is the end of the clip, so the event and the handover to run fall in the same step. The
  // state chosen by the handler must stand.
  tap.clip.events = {{0.5f, "Switch", {}}};
  events->switchTo = animator;
  animator->Play("tap");
  Step(3, 0.25f);
  EXPECT_EQ(events->calls, (std::vector<std::string>{"Switch"}));
  EXPECT_TRUE(animator->GetCurrentAnimatorStateInfo(0).IsName("idle"));
}

TEST_F(AnimatorTest, ANewControllerStartsInItsDefaultState) {
  animator->Play("run", 0, 0.5f);
  auto jump = std::make_shared<engine::AnimatorController>();
  jump->AddState("jump", engine::AnimationClip::FromSprites("jump", Names("jump", 2), 0.5f, false));
  // Has the name of the state in play, so carrying the old state over by name would be caught.
  jump->AddState("run", engine::AnimationClip::FromSprites("run", {"other"}, 1, true));
  animator->runtimeAnimatorController = jump;
  EXPECT_EQ(animator->GetCurrentAnimatorStateInfo(0).name, "");  // the old state is gone
  Step(1, 0.25f);
  auto info = animator->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(info.IsName("jump"));
  EXPECT_NEAR(info.normalizedTime, 0.25f, 1e-5);
  EXPECT_EQ(Shown(), "jump1");
}

TEST_F(AnimatorTest, EventThatSwapsTheControllerLeavesNothingDangling) {
  // The old controller's last owner is the animator, so the swap frees it
  // while its clip is still being played: its later event and its next state
  // must not be read from freed memory (run under AddressSanitizer).
  auto& tap = const_cast<engine::AnimatorState&>(*controller->Find("tap"));
  // Both lie between 0.25 s and 0.55 s, so the second step passes them together and the swap
  // happens with one event still to send.
  tap.clip.events = {{0.3f, "Swap", {}}, {0.45f, "Say", std::string("after")}};
  auto other = std::make_shared<engine::AnimatorController>();
  other->AddState("spin", engine::AnimationClip::FromSprites("spin", {"spin1"}, 1, true));
  // The old state and its next state exist here too, with other sprites, so a lookup by name in
  // the new controller would change what is shown.
  other->AddState("tap", engine::AnimationClip::FromSprites("tap", {"other tap"}, 1, false));
  other->AddState("idle", engine::AnimationClip::FromSprites("idle", {"other idle"}, 1, true));
  events->switchTo = animator;
  events->swapIn = other;
  animator->Play("tap");
  // Drops the fixture's share, which leaves the animator as the last owner.
  controller.reset();
  Step(1, 0.25f);
  EXPECT_TRUE(events->calls.empty());
  Step(1, 0.3f);  // past both events and the end of the clip
  // The events passed in that frame were sent; the old controller's next
  // state was not looked up in the new one.
  EXPECT_EQ(events->calls, (std::vector<std::string>{"Swap", "after"}));
  // The frame of the swap still shows the old clip. The new controller's default state starts with
  // the next step and is then at 0.25.
  EXPECT_EQ(Shown(), "tap2");
  EXPECT_FALSE(Logged("Animator.Play"));
  Step(1, 0.25f);
  auto info = animator->GetCurrentAnimatorStateInfo(0);
  EXPECT_TRUE(info.IsName("spin"));
  EXPECT_NEAR(info.normalizedTime, 0.25f, 1e-5);
  EXPECT_EQ(Shown(), "spin1");
}

// Play leaves the event at time 0 due, and the walk skips disabled components, so not even that
// one is sent.
TEST_F(AnimatorTest, DisabledAnimatorStandsStill) {
  animator->Play("run", 0, 0);
  animator->set_enabled(false);
  Step(10);
  EXPECT_NEAR(animator->GetCurrentAnimatorStateInfo(0).normalizedTime, 0, 1e-6);
  EXPECT_TRUE(events->calls.empty());
}

class ParticleTest : public testkit::EngineTest {
 protected:
  // Ten particles a second living 0.5 s: with steps of 0.25 s, a step emits 2.5 on average and its
  // particles are gone two steps later.
  engine::ParticleSystem* Make(bool loop = true) {
    auto* go = engine::GameObject::Create("fx");
    auto* ps = go->AddComponent<engine::ParticleSystem>();
    ps->loop = loop;
    ps->duration = 1;
    ps->emissionRate = 10;
    ps->startLifetime = 0.5f;
    return ps;
  }
};

// The half particle is carried over, so the totals emitted are 2, 5 and 7. The first 2 expire in
// the third step, which leaves 5. After Stop nothing is added: the 3 of the second step go next,
// then the last 2. The system counts as alive until those are gone, and as stopped only
// afterwards.
TEST_F(ParticleTest, EmitsAtItsRateAndParticlesLiveTheirLifetime) {
  auto* ps = Make();
  EXPECT_TRUE(ps->isPlaying());  // plays on awake
  Step(1, 0.25f);
  EXPECT_EQ(ps->particleCount(), 2);
  Step(1, 0.25f);
  EXPECT_EQ(ps->particleCount(), 5);
  Step(1, 0.25f);  // the first ones are 0.5 s old now
  EXPECT_EQ(ps->particleCount(), 5);
  ps->Stop();
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_TRUE(ps->IsAlive());
  Step(1, 0.25f);
  EXPECT_EQ(ps->particleCount(), 2);  // those of the third step are left
  Step(1, 0.25f);
  EXPECT_EQ(ps->particleCount(), 0);
  EXPECT_TRUE(ps->isStopped());
}

TEST_F(ParticleTest, OneShotEndsAfterItsDurationAndClearDropsParticles) {
  auto* ps = Make(false);
  // Longer than the test runs, so no particle expires and the count is the number emitted.
  ps->startLifetime = 10;
  Step(8, 0.25f);
  EXPECT_FALSE(ps->isPlaying());
  EXPECT_EQ(ps->particleCount(), 10);  // one second at 10 a second
  ps->Clear();
  EXPECT_EQ(ps->particleCount(), 0);
  // Emit works on a system that has ended and needs no Play.
  ps->Emit(3);
  EXPECT_EQ(ps->particleCount(), 3);
  // The limit cuts a burst short: 3 and 3 more give 4.
  ps->maxParticles = 4;
  ps->Emit(3);
  EXPECT_EQ(ps->particleCount(), 4);
}

TEST_F(ParticleTest, PlayAndStopReachChildSystems) {
  auto* parent = Make();
  parent->playOnAwake = false;
  auto* child = engine::GameObject::Create("spark", &parent->transform())
                    ->AddComponent<engine::ParticleSystem>();
  child->playOnAwake = false;
  parent->Stop();
  EXPECT_FALSE(child->isPlaying());
  parent->Play();
  EXPECT_TRUE(child->isPlaying());
  // False leaves the children out, so only the parent stops.
  parent->Stop(false);
  EXPECT_TRUE(child->isPlaying());
}

TEST_F(ParticleTest, ParticlesMoveFallAndDraw) {
  engine::Screen::SetResolution(100, 100);
  auto* cam = engine::GameObject::Create("cam");
  cam->transform().set_position({0, 0, -10});
  cam->AddComponent<engine::Camera>()->backgroundColor = engine::Color::black();
  auto* ps = Make();
  // With no steady emission the one from Emit is the only particle, and a cone angle of 0 sends it
  // straight up.
  ps->emissionRate = 0;
  ps->startSpeed = 2;
  ps->coneAngle = 0;
  ps->gravityModifier = 1;
  // Keeps the colour at full strength, since the pixel is compared exactly.
  ps->fadeOut = false;
  ps->startColor = {1, 0, 0, 1};
  ps->Emit(1);
  Step(1, 0.1f);
  const auto& p = ps->particles()[0];
  EXPECT_NEAR(p.position.x, 0, 1e-5);
  // Gravity of 9.81 over 0.1 s takes 0.981 off the start speed of 2.
  EXPECT_NEAR(p.velocity.y, 2 - 0.981f, 1e-4);
  EXPECT_GT(p.position.y, 0);
  const auto& f = engine::Graphics::frame();
  engine::Vector2 s = cam->GetComponent<engine::Camera>()->WorldToScreenPoint(p.position);
  // Screen points count y from the bottom and the frame's rows from the top, so in a height of 100
  // a y of 50 is row 49.
  EXPECT_EQ(f.at(int(s.x), 99 - int(s.y)), (engine::Pixel{255, 0, 0, 255}));
}

}  // namespace
