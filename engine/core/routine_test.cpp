/*
 * Drives routines frame by frame with Step and checks in which frame their waits end. Host
 * supplies routines that wait in different ways and note their progress in ticks and finished, and
 * RoutineTest gives each case a fresh host. Routines are started between frames, so the part
 * before the first wait has already run when StartCoroutine returns. The last fixture turns on
 * fast-forward, where one Step can cover many frames, so its cases also check frame numbers and
 * clocks.
 */
#include <vector>

#include "engine/core/engine.h"
#include "testing/engine_fixture.h"

namespace {

class Host : public engine::Behaviour {
 public:
  int ticks = 0;
  bool finished = false;
  engine::Routine CountFrames(int n) {
    for (int i = 0; i < n; ++i) {
      co_await engine::NextFrame{};
      ++ticks;
    }
    finished = true;
  }
  engine::Routine Scaled(float s) {
    co_await engine::WaitForSeconds(s);
    finished = true;
  }
  engine::Routine Real(float s) {
    co_await engine::WaitForSecondsRealtime(s);
    finished = true;
  }
  engine::Routine Child() {
    co_await engine::NextFrame{};
    co_await engine::NextFrame{};
    ++ticks;
  }
  engine::Routine Parent() {
    co_await Child();
    finished = true;
  }
  engine::Routine WaitOn(engine::Completion c) {
    co_await c;
    finished = true;
  }
  engine::Routine Ordered(std::vector<int>* out) {
    out->push_back(1);
    co_await engine::EndOfFrame{};
    out->push_back(2);
  }
};

class RoutineTest : public testkit::EngineTest {
 protected:
  Host* host = nullptr;
  void SetUp() override {
    EngineTest::SetUp();
    host = engine::GameObject::Create("host")->AddComponent<Host>();
  }
};

TEST_F(RoutineTest, RunsToFirstWaitAtOnceThenOnceAFrame) {
  host->StartCoroutine(host->CountFrames(3));
  EXPECT_EQ(host->ticks, 0);
  Step();
  EXPECT_EQ(host->ticks, 1);
  Step(2);
  EXPECT_EQ(host->ticks, 3);
  EXPECT_TRUE(host->finished);
  EXPECT_EQ(engine::routines::LiveCount(), 0);
}

TEST_F(RoutineTest, ScaledWaitStopsAtTimeScaleZeroRealWaitDoesNot) {
  auto* other = engine::GameObject::Create("other")->AddComponent<Host>();
  host->StartCoroutine(host->Scaled(0.5f));
  other->StartCoroutine(other->Real(0.5f));
  engine::Time::timeScale = 0;
  Step(60);
  EXPECT_FALSE(host->finished);
  EXPECT_TRUE(other->finished);
  engine::Time::timeScale = 1;
  // The end of the wait is a point in scaled time, which stood still for those sixty frames. Half
  // a second is 30 frames of 1/60 s, and one more is to spare.
  Step(31);
  EXPECT_TRUE(host->finished);
}

TEST_F(RoutineTest, EndsWhenComponentDestroyedOrObjectDeactivated) {
  auto* a = engine::GameObject::Create("a")->AddComponent<Host>();
  auto* b = engine::GameObject::Create("b")->AddComponent<Host>();
  a->StartCoroutine(a->CountFrames(100));
  b->StartCoroutine(b->CountFrames(100));
  Step(2);
  engine::Destroy(a->gameObject());
  b->gameObject()->SetActive(false);
  Step();
  int bTicks = b->ticks;
  b->gameObject()->SetActive(true);  // reactivating does not bring it back
  // The scheduler finishes a routine whose owner is inactive rather than pausing it, and the
  // finished mark is never taken back.
  Step(5);
  EXPECT_EQ(b->ticks, bTicks);
  EXPECT_EQ(engine::routines::LiveCount(), 0);
}

TEST_F(RoutineTest, StopCoroutineAndStopAll) {
  auto c = host->StartCoroutine(host->CountFrames(100));
  Step();
  host->StopCoroutine(c);
  Step(3);
  EXPECT_EQ(host->ticks, 1);
  // Stopping completes the routine's Completion too, so anyone waiting on it goes on although the
  // body never reached its end.
  EXPECT_TRUE(c.done());
  host->StartCoroutine(host->CountFrames(100));
  host->StartCoroutine(host->CountFrames(100));
  host->StopAllCoroutines();
  Step(3);
  EXPECT_EQ(host->ticks, 1);
}

TEST_F(RoutineTest, AwaitingARoutineWaitsForItToFinish) {
  host->StartCoroutine(host->Parent());
  // The child ends in the second frame, but the parent was listed first and had already been
  // looked at in that frame. It sees the completion in the third.
  Step(2);
  EXPECT_EQ(host->ticks, 1);
  EXPECT_FALSE(host->finished);
  Step();
  EXPECT_TRUE(host->finished);
}

TEST_F(RoutineTest, CompletionAndConditionWaits) {
  engine::Completion done;
  host->StartCoroutine(host->WaitOn(done));
  Step(5);
  EXPECT_FALSE(host->finished);
  // Only sets the shared flag; the routine resumes when the scheduler next looks at its wait.
  done.Complete();
  Step();
  EXPECT_TRUE(host->finished);

  auto* other = engine::GameObject::Create("o")->AddComponent<Host>();
  bool flag = false;
  // Host and flag are parameters because those are copied into the coroutine frame. Captures would
  // stay in the lambda object, a temporary that is gone after this statement.
  other->StartCoroutine([](Host* h, bool* f) -> engine::Routine {
    co_await engine::WaitUntil([f] { return *f; });
    h->finished = true;
  }(other, &flag));
  Step(3);
  EXPECT_FALSE(other->finished);
  flag = true;
  Step();
  EXPECT_TRUE(other->finished);
}

TEST_F(RoutineTest, EndOfFrameResumesAfterLateUpdateInTheSameFrame) {
  std::vector<int> out;
  host->StartCoroutine(host->Ordered(&out));
  EXPECT_EQ(out, std::vector<int>{1});
  Step();
  EXPECT_EQ(out, (std::vector<int>{1, 2}));
}

TEST_F(RoutineTest, RoutineOnInactiveObjectDoesNotStart) {
  host->gameObject()->SetActive(false);
  auto c = host->StartCoroutine(host->CountFrames(1));
  // A refused start still returns a completed handle, so a routine awaiting it would not hang.
  EXPECT_TRUE(c.done());
  EXPECT_TRUE(Logged("cannot start"));
}

// Fast-forward: the frames before a timed wait ends run quiet, so it ends in
// the frame it ends in at normal speed; quiet frames have no physics steps.
class FastForwardWait : public RoutineTest {
 protected:
  void SetUp() override {
    RoutineTest::SetUp();
    engine::Time::fastForward = true;
  }
};

class FixedCounter : public engine::Behaviour {
 public:
  int steps = 0;
  void FixedUpdate() override { ++steps; }
};

TEST_F(FastForwardWait, TimedWaitsEndInTheirNormalFramesOneStepEach) {
  auto* other = engine::GameObject::Create("other")->AddComponent<Host>();
  auto* fixed = engine::GameObject::Create("fixed")->AddComponent<FixedCounter>();
  // At double speed 4 real seconds are 240 frames, 30 scaled ones 900,
  // counted from the frame that knows the frame time.
  engine::Time::timeScale = 2;
  Step();
  host->StartCoroutine(host->Scaled(30));
  other->StartCoroutine(other->Real(4));
  Step();
  // Frame 1 was the Step before the start, and 4 s at 1/60 s is 240 more.
  EXPECT_EQ(engine::Time::frameCount, 241);
  EXPECT_TRUE(other->finished);
  EXPECT_FALSE(host->finished);
  Step();
  EXPECT_EQ(engine::Time::frameCount, 901);
  EXPECT_TRUE(host->finished);
  // From frame 241 to 901 is 660 frames, of which the last is run whole and 659 are skipped, each
  // worth 2/60 scaled seconds.
  EXPECT_NEAR(engine::Time::lastSkip, 659 * 2.0 / 60, 1e-4);
  EXPECT_NEAR(engine::Time::TimeExact(), 30 + 2.0 / 60, 1e-4);
  EXPECT_NEAR(engine::Time::RealtimeExact(), 15 + 1.0 / 60, 1e-4);
  // Physics keeps the pace of the three whole frames only: 0.02 s steps
  // over 2/60 s each, not 30 s.
  EXPECT_LE(fixed->steps, 6);
}

TEST_F(FastForwardWait, AScaledWaitStillStopsAtTimeScaleZero) {
  auto* other = engine::GameObject::Create("other")->AddComponent<Host>();
  engine::Time::timeScale = 0;
  host->StartCoroutine(host->Scaled(0.5f));
  other->StartCoroutine(other->Real(0.5f));
  // With its clock stopped the scaled wait sets no limit on the jump, so the real wait's half
  // second fits into a few Steps.
  Step(3);
  EXPECT_FALSE(host->finished);
  EXPECT_TRUE(other->finished);
  engine::Time::timeScale = 1;
  Step(31);
  EXPECT_TRUE(host->finished);
}

}  // namespace
