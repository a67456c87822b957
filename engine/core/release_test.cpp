// The one release point: destroys and stopped routines only mark during a
// frame; memory goes after the last slot, and nothing outlives what it points
// into.

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "testing/engine_fixture.h"

namespace {

// Shared by the components of all tests here. Destructors write to it too, so tests that loop over
// cases clear it after Engine::Reset, which drops whatever the reset itself adds.
std::vector<std::string> g_events;

// A routine local whose destructor writes into the component that started it.
struct TouchesOwnerOnExit {
  // Points into the component, so the routine's frame must be destroyed while the component's
  // memory is still there.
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
    // Lives in the coroutine frame. The loop has no end, so its destructor runs when the frame
    // itself is destroyed.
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
  // The ways a routine can be stopped, each of which must lead to the same order of release. The
  // lambdas capture nothing and so convert to plain function pointers.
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
         // Stopping first leaves a stopped routine whose frame is still to be released when the
         // component's destroy is queued. This case destroys the component, not its object.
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
    // After these frames the looper exists and its routine is suspended at the wait with its local
    // alive.
    Step(2);
    // A Ref and not a plain pointer, so that it can be tested after the component has been freed.
    engine::Ref<Looping> looper = engine::FindObjectOfType<Looping>();
    ASSERT_TRUE(looper) << c.how;
    c.stop(looper.get());
    Step(2);
    EXPECT_FALSE(looper) << c.how;
    // The order is the point: the local writes into the component as it goes, so "component freed"
    // has to come second.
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
    // Runs while this object is being torn down, so the moved object joins a tree that is already
    // dying.
    if (moved) moved->transform().SetParent(&transform());
  }
  // Adds a child even later, in the destroy callback itself; it has to be caught by the same
  // release.
  void OnDestroy() override { made = engine::GameObject::Create("late child", &transform()); }
};

TEST_F(ReleaseTest, ChildMadeOrMovedUnderADyingObjectGoesWithIt) {
  auto* keep = engine::GameObject::Create("keep");
  auto* doomed = engine::GameObject::Create("doomed");
  auto* s = doomed->AddComponent<Spawns>();
  s->moved = engine::GameObject::Create("moved", &keep->transform());
  // Copied out because s is freed together with doomed, and s->moved can't be read afterwards.
  engine::Ref<engine::GameObject> moved = s->moved;
  Step();
  engine::Destroy(doomed);
  Step();
  EXPECT_FALSE(moved);
  // The moved object really left "keep" before it died, as opposed to being destroyed in its old
  // place.
  EXPECT_EQ(keep->transform().childCount(), 0);
  EXPECT_EQ(engine::GameObject::Find("late child"), nullptr);
  ASSERT_EQ(engine::AllGameObjects().size(), 1u);  // only "keep" is left
  EXPECT_EQ(engine::AllGameObjects()[0].get(), keep);
}

TEST_F(ReleaseTest, DestroyImmediateBetweenFramesFreesAtOnceWithLateChildren) {
  auto* doomed = engine::GameObject::Create("doomed");
  doomed->AddComponent<Spawns>();
  // No Step follows: between frames, with no walk running, the object and the child made in
  // OnDestroy must be gone when the call returns.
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
      // The Ref is read right after the call to show that it turns empty within the same Update.
      g_events.push_back(immediate ? "immediate still there" : "immediate gone");
    }
    queued.reset();
    immediate.reset();
  }
};

TEST_F(ReleaseTest, DestroyImmediateInAStepReleasesOnlyItsObjectAndTheWalkGoesOn) {
  // Created first, so its Update comes before those of the recorders and both destroys happen
  // early in the walk.
  auto* d = engine::GameObject::Create("d")->AddComponent<Destroyer>();
  std::vector<engine::Ref<engine::GameObject>> objects;
  for (const char* tag : {"a", "b", "c", "e"}) {
    auto* g = engine::GameObject::Create(tag);
    g->AddComponent<Recorder>()->tag = tag;
    objects.emplace_back(g);
  }
  // Object a gets the queued destroy and b the immediate one; c and e are left alone.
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
  // Five objects were made, d, a, b, c and e; without a and b, three remain.
  EXPECT_EQ(engine::AllGameObjects().size(), 3u);
  g_events.clear();
  Step();
  EXPECT_EQ(g_events, (std::vector<std::string>{"destroyer.Update", "c.Update", "e.Update"}));
}

TEST_F(ReleaseTest, InstantiateUnderTheOriginalCopiesTheTreeFirst) {
  auto* x = engine::GameObject::Create("x");
  engine::GameObject::Create("kid", &x->transform());
  // The copy's parent is the object being copied. Attaching the copy before reading the children
  // would make it part of its own source.
  engine::GameObject* copy = engine::Instantiate(x, &x->transform());
  ASSERT_NE(copy, nullptr);
  EXPECT_EQ(copy->transform().parent(), &x->transform());
  // The two children are the original kid and the copy, while the copy has just the kid, as x had
  // when the call began.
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
    // Turning the component off and on must not run Awake on the spot: value is still 0 here and
    // is set to 7 afterwards, as a builder normally fills fields after adding the component.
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
  // Between matches none of the callbacks below; the test passes it to Go itself, from outside a
  // frame.
  enum class From { Awake, Start, Update, LateUpdate, Between };
  From from = From::Update;
  // -1 means not reached yet, which lets the test tell a routine that did not run from one that
  // ran in frame 0.
  int started = -1, resumed = -1;
  engine::Routine WaitAFrame() {
    started = engine::Time::frameCount;
    co_await engine::NextFrame{};
    resumed = engine::Time::frameCount;
  }
  void Go(From f) {
    // Update and LateUpdate come round each frame, so the check on started keeps it to one routine
    // per component.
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
  // Static, so the scene's builder can read it without a capture.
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
    // Called in every case, but it starts a routine just in the Between case; in the others from
    // does not match.
    w->Go(From::Between);
    // More frames than the wait needs, so a routine that resumes late shows a wrong frame number
    // instead of none.
    Step(3);
    ASSERT_GE(w->started, 0) << name;
    EXPECT_EQ(w->resumed, w->started + 1) << name;
  }
}

}  // namespace

// ---- destroys from inside a walk ----

// Destroys its target from a by-name message, the quit or the pause handler,
// then writes into itself: the write lands in freed memory unless freeing
// waits for the walk to end.
class DestroysFromHandler : public engine::Behaviour {
 public:
  // Either the object this component sits on or that object's parent, so the destroy takes the
  // running component with it.
  engine::Ref<engine::GameObject> target;
  int handled = 0;
  ~DestroysFromHandler() override { g_events.push_back("destroyer freed"); }
  void Ping() { Go(); }
  void OnApplicationQuit() override { Go(); }
  void OnApplicationPause(bool) override { Go(); }
  const engine::MethodTable* GetMethods() const override {
    static const engine::MethodTable table(Behaviour::GetMethods(),
                                           {engine::Method("Ping", &DestroysFromHandler::Ping)});
    return &table;
  }

 private:
  void Go() {
    // Also covers a target that has already been destroyed, since its Ref then reads as empty.
    if (!target) return;
    engine::DestroyImmediate(target.get());
    ++handled;
    g_events.push_back("handler returned");
  }
};

// Stands after the destroyer in the walk; it must not be called once dead.
class Witness : public engine::Behaviour {
 public:
  void Ping() { g_events.push_back("witness called"); }
  void OnApplicationQuit() override { g_events.push_back("witness called"); }
  void OnApplicationPause(bool) override { g_events.push_back("witness called"); }
  const engine::MethodTable* GetMethods() const override {
    static const engine::MethodTable table(Behaviour::GetMethods(),
                                           {engine::Method("Ping", &Witness::Ping)});
    return &table;
  }
};

// Adds nothing to the fixture; it gives the tests of destroys made during a walk a group name of
// their own.
class ReleaseWhileWalkingTest : public ReleaseTest {};

TEST_F(ReleaseWhileWalkingTest, DestroyImmediateBetweenFramesOnlyMarksUntilTheWalkEnds) {
  // Each case enters a different walk over components from outside a frame, where DestroyImmediate
  // would otherwise free at once.
  struct Case {
    const char* walk;
    bool childDestroysParent;  // else the destroyer's own object goes
    void (*run)(engine::GameObject* root);
  };
  const Case cases[] = {
      {"SendMessage", false, [](engine::GameObject* g) { g->SendMessage("Ping"); }},
      {"BroadcastMessage", true, [](engine::GameObject* g) { g->BroadcastMessage("Ping"); }},
      {"Quit", false, [](engine::GameObject*) { engine::Engine::Quit(); }},
      {"SetApplicationPause", false,
       [](engine::GameObject*) { engine::Engine::SetApplicationPause(true); }},
  };
  for (const Case& c : cases) {
    engine::Engine::Reset();
    g_events.clear();
    auto* root = engine::GameObject::Create("root");
    engine::GameObject* holder =
        c.childDestroysParent ? engine::GameObject::Create("child", &root->transform()) : root;
    // Where the holder is root itself, the component destroys its own object; in the broadcast
    // case it sits on the child and destroys the parent whose walk is under way.
    holder->AddComponent<DestroysFromHandler>()->target = root;
    // Added second, so the walk would come to it right after the handler that destroyed its
    // object.
    holder->AddComponent<Witness>();
    Step();
    c.run(root);
    // No Step lies between the run and this check, so the freeing happens as the walk ends.
    // "witness called" must be absent.
    EXPECT_EQ(g_events, (std::vector<std::string>{"handler returned", "destroyer freed"}))
        << c.walk;
    EXPECT_TRUE(engine::AllGameObjects().empty()) << c.walk;
  }
}

// Destroys its own object at once from a routine, then writes into itself.
class DestroysItselfInARoutine : public engine::Behaviour {
 public:
  int after = 0;
  ~DestroysItselfInARoutine() override { g_events.push_back("component freed"); }
  engine::Routine Run() {
    engine::DestroyImmediate(gameObject());
    // Writes into the component after its destroy, so its memory has to last until the routine
    // gives up control.
    ++after;
    g_events.push_back("routine went on");
    co_await engine::NextFrame{};
    ++after;
    g_events.push_back("routine resumed");
  }
};

TEST_F(ReleaseWhileWalkingTest, RoutineStartedBetweenFramesThatDestroysItsObjectStops) {
  auto* d = engine::GameObject::Create("d")->AddComponent<DestroysItselfInARoutine>();
  Step();
  // Runs the routine up to its first wait before returning. By then d has been freed, so it must
  // not be used below this line.
  d->StartCoroutine(d->Run());
  // Freed when the routine reaches its wait, and never resumed.
  EXPECT_EQ(g_events, (std::vector<std::string>{"routine went on", "component freed"}));
  EXPECT_TRUE(engine::AllGameObjects().empty());
  // Later frames must not resume the routine; a resume would add "routine resumed" to the list.
  Step(3);
  EXPECT_EQ(g_events, (std::vector<std::string>{"routine went on", "component freed"}));
}

// A routine local that destroys another object as the routine's frame goes.
struct DestroysOnExit {
  engine::Ref<engine::GameObject> victim;
  // Runs while the killer's routine frame is being released, so a new destroy arrives in the
  // middle of the release.
  ~DestroysOnExit() {
    if (victim) engine::DestroyImmediate(victim.get());
  }
};

class Killer : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> victim;
  engine::Routine Wait() {
    // Holds its own copy of the handle, so the destructor does not read the Killer as it goes.
    DestroysOnExit local{victim};
    while (true) co_await engine::NextFrame{};
  }
  void Start() override { StartCoroutine(Wait()); }
};

TEST_F(ReleaseWhileWalkingTest, FrameOfAVictimDestroyedDuringTheReleaseGoesBeforeItsComponent) {
  struct Case {
    const char* how;
    void (*stop)(Killer*);
  };
  const Case cases[] = {
      {"Destroy", [](Killer* k) { engine::Destroy(k->gameObject()); }},
      {"DestroyImmediate", [](Killer* k) { engine::DestroyImmediate(k->gameObject()); }},
      {"StopAllCoroutines", [](Killer* k) { k->StopAllCoroutines(); }},
      {"scene load", [](Killer*) { engine::Scenes::LoadScene("Next"); }},
  };
  for (const Case& c : cases) {
    engine::Engine::Reset();
    g_events.clear();
    engine::Scenes::Register("First", [] {
      auto* victim = engine::GameObject::Create("victim");
      // Gives the victim a suspended routine whose local points into it, so a wrong order would
      // write into freed memory.
      victim->AddComponent<Looping>();
      // Keeps the victim out of the scene load's own cleanup, so in that case too it dies through
      // the killer's routine local.
      engine::DontDestroyOnLoad(victim);
      engine::GameObject::Create("killer")->AddComponent<Killer>()->victim = victim;
    });
    engine::Scenes::Register("Next", [] {});
    engine::Scenes::LoadScene("First");
    // Lets both routines start and reach their waits, so that each frame holds a live local.
    Step(2);
    auto* killer = engine::FindObjectOfType<Killer>();
    ASSERT_NE(killer, nullptr) << c.how;
    c.stop(killer);
    // One frame has to do it all: release the killer's routine, take up the destroy this causes,
    // and free the victim as well.
    Step();
    // Both entries come from the victim's Looping, as the killer logs nothing; its routine frame
    // goes before the component, as in a plain destroy.
    EXPECT_EQ(g_events, (std::vector<std::string>{"routine local destroyed", "component freed"}))
        << c.how;
    EXPECT_EQ(engine::GameObject::Find("victim"), nullptr) << c.how;
  }
}
