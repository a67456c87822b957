// The one release point: destroys and stopped routines only mark during a
// frame; memory goes after the last slot, and nothing outlives what it points
// into.

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "testing/engine_fixture.h"

namespace {

std::vector<std::string> g_events;

// A routine local whose destructor writes into the component that started it.
struct TouchesOwnerOnExit {
  int* counter;
  ~TouchesOwnerOnExit() {
    ++*counter;
    g_events.push_back("routine local destroyed");
  }
};

class Looping : public engine::Behaviour {
 public:
  int exits = 0;
  ~Looping() override { g_events.push_back("component freed"); }
  engine::Routine Forever() {
    TouchesOwnerOnExit local{&exits};
    while (true) co_await engine::NextFrame{};
  }
  void Start() override { StartCoroutine(Forever()); }
};

class ReleaseTest : public testkit::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    g_events.clear();
  }
};

TEST_F(ReleaseTest, RoutineFrameGoesBeforeItsComponentWhateverStopsIt) {
  using Stop = void (*)(Looping*);
  struct Case {
    const char* how;
    Stop stop;
  };
  const Case cases[] = {
      {"scene load", [](Looping*) { engine::Scenes::LoadScene("Next"); }},
      {"Destroy", [](Looping* l) { engine::Destroy(l->gameObject()); }},
      {"DestroyImmediate", [](Looping* l) { engine::DestroyImmediate(l->gameObject()); }},
      {"StopAllCoroutines then Destroy",
       [](Looping* l) {
         l->StopAllCoroutines();
         engine::Destroy(l);
       }},
  };
  for (const Case& c : cases) {
    engine::Engine::Reset();
    g_events.clear();
    engine::Scenes::Register("First",
                             [] { engine::GameObject::Create("looper")->AddComponent<Looping>(); });
    engine::Scenes::Register("Next", [] {});
    engine::Scenes::LoadScene("First");
    Step(2);
    engine::Ref<Looping> looper = engine::FindObjectOfType<Looping>();
    ASSERT_TRUE(looper) << c.how;
    c.stop(looper.get());
    Step(2);
    EXPECT_FALSE(looper) << c.how;
    EXPECT_EQ(g_events, (std::vector<std::string>{"routine local destroyed", "component freed"}))
        << c.how;
  }
}

class Spawns : public engine::Behaviour {
 public:
  bool inDisable = false;
  engine::Ref<engine::GameObject> moved;  // re-parented under us when we go
  engine::Ref<engine::GameObject> made;
  void OnDisable() override {
    if (moved) moved->transform().SetParent(&transform());
  }
  void OnDestroy() override { made = engine::GameObject::Create("late child", &transform()); }
};

TEST_F(ReleaseTest, ChildMadeOrMovedUnderADyingObjectGoesWithIt) {
  auto* keep = engine::GameObject::Create("keep");
  auto* doomed = engine::GameObject::Create("doomed");
  auto* s = doomed->AddComponent<Spawns>();
  s->moved = engine::GameObject::Create("moved", &keep->transform());
  engine::Ref<engine::GameObject> moved = s->moved;
  Step();
  engine::Destroy(doomed);
  Step();
  EXPECT_FALSE(moved);
  EXPECT_EQ(keep->transform().childCount(), 0);
  EXPECT_EQ(engine::GameObject::Find("late child"), nullptr);
  ASSERT_EQ(engine::AllGameObjects().size(), 1u);  // only "keep" is left
  EXPECT_EQ(engine::AllGameObjects()[0].get(), keep);
}

TEST_F(ReleaseTest, DestroyImmediateBetweenFramesFreesAtOnceWithLateChildren) {
  auto* doomed = engine::GameObject::Create("doomed");
  doomed->AddComponent<Spawns>();
  engine::DestroyImmediate(doomed);
  EXPECT_TRUE(engine::AllGameObjects().empty());
}

class Recorder : public engine::Behaviour {
 public:
  std::string tag;
  void Update() override { g_events.push_back(tag + ".Update"); }
  void OnDestroy() override { g_events.push_back(tag + ".OnDestroy"); }
};

// In its Update, queues a Destroy of one object and destroys another at once.
class Destroyer : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> queued, immediate;
  void Update() override {
    g_events.push_back("destroyer.Update");
    if (queued) engine::Destroy(queued.get());
    if (immediate) {
      engine::DestroyImmediate(immediate.get());
      g_events.push_back(immediate ? "immediate still there" : "immediate gone");
    }
    queued.reset();
    immediate.reset();
  }
};

TEST_F(ReleaseTest, DestroyImmediateInAStepReleasesOnlyItsObjectAndTheWalkGoesOn) {
  auto* d = engine::GameObject::Create("d")->AddComponent<Destroyer>();
  std::vector<engine::Ref<engine::GameObject>> objects;
  for (const char* tag : {"a", "b", "c", "e"}) {
    auto* g = engine::GameObject::Create(tag);
    g->AddComponent<Recorder>()->tag = tag;
    objects.emplace_back(g);
  }
  d->queued = objects[0];
  d->immediate = objects[1];
  Step();
  // b goes at once; a waits for the end of the frame and still updates; c and
  // e, after b in the walk, are not skipped.
  EXPECT_EQ(g_events,
            (std::vector<std::string>{"destroyer.Update", "b.OnDestroy", "immediate gone",
                                      "a.Update", "c.Update", "e.Update", "a.OnDestroy"}));
  EXPECT_FALSE(objects[0]);
  EXPECT_FALSE(objects[1]);
  EXPECT_EQ(engine::AllGameObjects().size(), 3u);
  g_events.clear();
  Step();
  EXPECT_EQ(g_events, (std::vector<std::string>{"destroyer.Update", "c.Update", "e.Update"}));
}

TEST_F(ReleaseTest, InstantiateUnderTheOriginalCopiesTheTreeFirst) {
  auto* x = engine::GameObject::Create("x");
  engine::GameObject::Create("kid", &x->transform());
  engine::GameObject* copy = engine::Instantiate(x, &x->transform());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->transform().parent(), &x->transform());
  ASSERT_EQ(x->transform().childCount(), 2);
  EXPECT_EQ(copy->transform().childCount(), 1);
  EXPECT_EQ(copy->transform().GetChild(0)->gameObject()->name(), "kid");
}

class ReadsField : public engine::Behaviour {
 public:
  int value = 0;
  int seenInAwake = -1;
  void Awake() override { seenInAwake = value; }
};

TEST_F(ReleaseTest, EnablingInsideASceneBuilderWaitsForTheBatch) {
  engine::Scenes::Register("Built", [] {
    auto* r = engine::GameObject::Create("reader")->AddComponent<ReadsField>();
    r->set_enabled(false);
    r->set_enabled(true);
    r->value = 7;
  });
  engine::Scenes::LoadScene("Built");
  Step();
  auto* r = engine::FindObjectOfType<ReadsField>();
  ASSERT_NE(r, nullptr);
  EXPECT_EQ(r->seenInAwake, 7);
}

// Records the frame a routine starts in and the frame it resumes in.
class FrameWatcher : public engine::Behaviour {
 public:
  enum class From { Awake, Start, Update, LateUpdate, Between };
  From from = From::Update;
  int started = -1, resumed = -1;
  engine::Routine WaitAFrame() {
    started = engine::Time::frameCount;
    co_await engine::NextFrame{};
    resumed = engine::Time::frameCount;
  }
  void Go(From f) {
    if (f == from && started < 0) StartCoroutine(WaitAFrame());
  }
  void Awake() override { Go(From::Awake); }
  void Start() override { Go(From::Start); }
  void Update() override { Go(From::Update); }
  void LateUpdate() override { Go(From::LateUpdate); }
};

TEST_F(ReleaseTest, NextFrameResumesInTheNextFrameNumberWhereverTheRoutineStarted) {
  using From = FrameWatcher::From;
  const std::pair<From, const char*> cases[] = {{From::Awake, "scene builder"},
                                                {From::Start, "Start"},
                                                {From::Update, "Update"},
                                                {From::LateUpdate, "LateUpdate"},
                                                {From::Between, "between frames"}};
  static From g_from;
  for (auto [from, name] : cases) {
    engine::Engine::Reset();
    g_from = from;
    engine::Scenes::Register("Watch", [] {
      engine::GameObject::Create("w")->AddComponent<FrameWatcher>()->from = g_from;
    });
    engine::Scenes::LoadScene("Watch");
    Step();
    auto* w = engine::FindObjectOfType<FrameWatcher>();
    ASSERT_NE(w, nullptr) << name;
    w->Go(From::Between);
    Step(3);
    ASSERT_GE(w->started, 0) << name;
    EXPECT_EQ(w->resumed, w->started + 1) << name;
  }
}

}  // namespace
