/*
 * Checks the order and number of lifecycle calls by driving frames through the fixture's Step and
 * StepSeconds. Recorder components append each call to the global g_events, and the tests compare
 * that list or count entries in it. Other tests watch Ref handles, which must read empty once
 * their target is destroyed, or small behaviours that store what they saw.
 */
#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "testing/engine_fixture.h"

namespace {

// Shared by the recorders of a test, so entries from several components appear in the order the
// calls happened.
std::vector<std::string> g_events;

// Records every step it receives as "<tag>.<step>".
class Recorder : public engine::Behaviour {
 public:
  explicit Recorder(std::string tag = "r") : tag_(std::move(tag)) {}
  void Awake() override { Log("Awake"); }
  void OnEnable() override { Log("OnEnable"); }
  void Start() override { Log("Start"); }
  void Update() override { Log("Update"); }
  void LateUpdate() override { Log("LateUpdate"); }
  void OnDisable() override { Log("OnDisable"); }
  void OnDestroy() override { Log("OnDestroy"); }
  void OnApplicationPause(bool p) override { Log(p ? "Pause" : "Resume"); }
  void OnApplicationQuit() override { Log("Quit"); }

 private:
  void Log(const char* step) { g_events.push_back(tag_ + "." + step); }
  std::string tag_;
};

// Adds a Recorder to its object during its first Update.
class Spawner : public engine::Behaviour {
 public:
  void Update() override {
    // The flag limits this to one addition; without it a new Recorder would join on every frame
    // and the counts would grow.
    if (!done_) gameObject()->AddComponent<Recorder>("late");
    done_ = true;
  }

 private:
  bool done_ = false;
};

// Clears the global event list before each test, since it would otherwise still hold the entries
// of the test before.
class LifecycleTest : public testkit::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    g_events.clear();
  }
  int Count(const std::string& e) const {
    return int(std::count(g_events.begin(), g_events.end(), e));
  }
};

// Awake and OnEnable come inside AddComponent, before a frame has run. Destroy leaves the object
// running for one more frame: two steps plus the final one give three Update and LateUpdate pairs,
// and OnDisable and OnDestroy follow the last pair.
TEST_F(LifecycleTest, StepsRunInDocumentedOrder) {
  auto* g = engine::GameObject::Create("a");
  g->AddComponent<Recorder>();
  EXPECT_EQ(g_events, (std::vector<std::string>{"r.Awake", "r.OnEnable"}));
  Step(2);
  engine::Destroy(g);
  Step();
  std::vector<std::string> expected{"r.Awake",      "r.OnEnable",  "r.Start",      "r.Update",
                                    "r.LateUpdate", "r.Update",    "r.LateUpdate", "r.Update",
                                    "r.LateUpdate", "r.OnDisable", "r.OnDestroy"};
  EXPECT_EQ(g_events, expected);
}

TEST_F(LifecycleTest, StartRunsOnceBeforeFirstUpdateAlsoForComponentsAddedMidFrame) {
  auto* g = engine::GameObject::Create("a");
  g->AddComponent<Spawner>();
  Step();
  // Added during Update: awake at once, started before its first Update next frame.
  EXPECT_EQ(g_events, (std::vector<std::string>{"late.Awake", "late.OnEnable"}));
  Step(3);
  EXPECT_EQ(Count("late.Start"), 1);
  EXPECT_EQ(Count("late.Update"), 3);
  // Entries 0 and 1 are Awake and OnEnable from the frame of the addition, so Start and the first
  // Update must be entries 2 and 3.
  EXPECT_EQ(g_events[2], "late.Start");
  EXPECT_EQ(g_events[3], "late.Update");
}

// Adding a component to an inactive object records nothing, not even Awake. Activation releases
// the whole sequence. Switching off and on again repeats OnDisable and OnEnable, while Awake and
// Start stay at one.
TEST_F(LifecycleTest, InactiveObjectWaitsThenGetsAwakeEnableStart) {
  auto* g = engine::GameObject::Create("a");
  g->SetActive(false);
  g->AddComponent<Recorder>();
  Step(2);
  EXPECT_TRUE(g_events.empty());
  g->SetActive(true);
  Step();
  EXPECT_EQ(g_events, (std::vector<std::string>{"r.Awake", "r.OnEnable", "r.Start", "r.Update",
                                                "r.LateUpdate"}));
  g->SetActive(false);
  g->SetActive(true);
  Step();
  EXPECT_EQ(Count("r.Awake"), 1);
  EXPECT_EQ(Count("r.Start"), 1);
  EXPECT_EQ(Count("r.OnDisable"), 1);
  EXPECT_EQ(Count("r.OnEnable"), 2);
}

// OnDisable has two causes here: first the component's own flag, then the parent's deactivation,
// hence the final count of two. Update stays at one because the component is off during both later
// frames.
TEST_F(LifecycleTest, DisabledComponentIsSkippedAndChildFollowsParentActivity) {
  auto* parent = engine::GameObject::Create("p");
  auto* child = engine::GameObject::Create("c", &parent->transform());
  auto* r = child->AddComponent<Recorder>("c");
  Step();
  r->set_enabled(false);
  Step();
  EXPECT_EQ(Count("c.Update"), 1);
  EXPECT_EQ(Count("c.OnDisable"), 1);
  r->set_enabled(true);
  parent->SetActive(false);
  EXPECT_FALSE(child->activeInHierarchy());
  // The child's own flag is untouched by the parent; only the combined state turns false.
  EXPECT_TRUE(child->activeSelf());
  Step();
  EXPECT_EQ(Count("c.Update"), 1);
  EXPECT_EQ(Count("c.OnDisable"), 2);
}

// Destroying the parent takes the child along. Both handles empty when the frame ends, and the
// second Destroy call must not add another OnDestroy.
TEST_F(LifecycleTest, DestroyedObjectReadsEmptyAfterFrameWithChildrenAndOnDestroyOnce) {
  auto* parent = engine::GameObject::Create("p");
  auto* child = engine::GameObject::Create("c", &parent->transform());
  engine::Ref<engine::GameObject> refParent = parent;
  engine::Ref<Recorder> refChild = child->AddComponent<Recorder>("c");
  parent->AddComponent<Recorder>("p");
  engine::Destroy(parent);
  engine::Destroy(parent);  // twice is harmless
  EXPECT_TRUE(refParent);   // still there until the frame ends
  Step();
  EXPECT_FALSE(refParent);
  EXPECT_FALSE(refChild);
  EXPECT_EQ(refChild.get(), nullptr);
  EXPECT_EQ(Count("p.OnDestroy"), 1);
  EXPECT_EQ(Count("c.OnDestroy"), 1);
  EXPECT_EQ(engine::GameObject::Find("c"), nullptr);
  EXPECT_TRUE(engine::AllGameObjects().empty());
}

// Brackets the 0.5 s delay: the object is alive at 0.4 s and gone at 0.55 s.
TEST_F(LifecycleTest, DelayedDestroyWaitsForScaledTime) {
  auto* g = engine::GameObject::Create("a");
  engine::Ref<engine::GameObject> ref = g;
  engine::Destroy(g, 0.5f);
  StepSeconds(0.4f);
  EXPECT_TRUE(ref);
  StepSeconds(0.15f);
  EXPECT_FALSE(ref);
}

// Destroying through the component pointer removes just that component; its object can still be
// found by name.
TEST_F(LifecycleTest, DestroyingOneComponentKeepsTheObject) {
  auto* g = engine::GameObject::Create("a");
  engine::Ref<Recorder> r = g->AddComponent<Recorder>();
  engine::Destroy(r.get());
  Step();
  EXPECT_FALSE(r);
  EXPECT_EQ(g->GetComponent<Recorder>(), nullptr);
  EXPECT_EQ(engine::GameObject::Find("a"), g);
  EXPECT_EQ(Count("r.OnDestroy"), 1);
}

// The second recorder sits on an inactive object and has not had Awake, so it must get no pause
// message. Repeating the same pause state sends nothing, which keeps the count at one.
TEST_F(LifecycleTest, PauseResumeAndQuitReachAwakeComponents) {
  auto* g = engine::GameObject::Create("a");
  g->AddComponent<Recorder>();
  auto* sleeping = engine::GameObject::Create("b");
  sleeping->SetActive(false);
  sleeping->AddComponent<Recorder>("b");
  engine::Engine::SetApplicationPause(true);
  engine::Engine::SetApplicationPause(true);  // no second message
  engine::Engine::SetApplicationPause(false);
  engine::Engine::Quit();
  EXPECT_EQ(Count("r.Pause"), 1);
  EXPECT_EQ(Count("r.Resume"), 1);
  EXPECT_EQ(Count("r.Quit"), 1);
  EXPECT_EQ(Count("b.Pause"), 0);
  EXPECT_TRUE(engine::Engine::QuitRequested());
}

TEST_F(LifecycleTest, CreationBatchDefersAwakeUntilFieldsAreSet) {
  struct Reads : engine::Behaviour {
    int value = 0;
    // Differs from the default of value, so a skipped Awake (-1) can be told from one that ran too
    // early (0).
    int seen = -1;
    void Awake() override { seen = value; }
  };
  Reads* r;
  {
    engine::CreationBatch batch;
    r = engine::GameObject::Create("a")->AddComponent<Reads>();
    r->value = 7;
    EXPECT_EQ(r->seen, -1);
  }
  EXPECT_EQ(r->seen, 7);
}

TEST_F(LifecycleTest, ResetDropsObjectsWithoutRunningSteps) {
  engine::Ref<Recorder> r = engine::GameObject::Create("a")->AddComponent<Recorder>();
  // Drops the Awake and OnEnable entries made by the creation, so that an empty list afterwards
  // proves Reset ran no OnDisable or OnDestroy.
  g_events.clear();
  engine::Engine::Reset();
  EXPECT_FALSE(r);
  EXPECT_TRUE(g_events.empty());
  EXPECT_EQ(engine::Time::frameCount, 0);
}

}  // namespace

namespace {

class Physical : public engine::Behaviour {
 public:
  int steps = 0;
  float seenDelta = 0;
  void FixedUpdate() override {
    ++steps;
    // Stored during the call because deltaTime holds the physics step only there; outside it reads
    // the frame time again.
    seenDelta = engine::Time::deltaTime;
  }
};

TEST_F(LifecycleTest, FixedUpdateRunsOncePerPhysicsStepOfScaledTime) {
  auto* p = engine::GameObject::Create("body")->AddComponent<Physical>();
  StepSeconds(1.0f);  // 60 frames of 1/60 s: 50 steps of 0.02 s
  EXPECT_EQ(p->steps, 50);
  EXPECT_FLOAT_EQ(p->seenDelta, 0.02f);
  EXPECT_NEAR(engine::Time::deltaTime, 1.0f / 60.0f, 1e-6);
  engine::Time::timeScale = 0;
  Step(30);
  EXPECT_EQ(p->steps, 50);
  // Back to normal speed before the next check. With time still stopped, the count would stay at
  // 50 even if a disabled component were stepped.
  engine::Time::timeScale = 1;
  p->set_enabled(false);
  // Half a second would bring 25 more steps to an enabled component.
  StepSeconds(0.5f);
  EXPECT_EQ(p->steps, 50);
}

}  // namespace
