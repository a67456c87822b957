// DestroyImmediate between frames from inside an engine pass that calls game
// code (a send up the parents, an activation change, a wake-up, an
// OnDestroy): the pass keeps walking what it holds, so freeing waits for it.
// Each case writes into freed memory (a sanitizer report) when it does not.

#include <string>
#include <vector>

#include "engine/core/engine.h"
#include "testing/engine_fixture.h"

namespace {

// Filled in the order things happen and compared whole by the cases, so an extra, missing or
// misplaced event fails. It lives outside the components because their destructors write to it.
std::vector<std::string> g_events;

// Destroys `target` (its own object when unset) at once from the step named
// by `when`, then goes on using itself.
class Kills : public engine::Behaviour {
 public:
  enum class When { Never, Awake, OnEnable, OnDisable, OnDestroy, Ping };
  When when = When::Never;
  engine::Ref<engine::GameObject> target;
  std::string tag = "killer";
  int after = 0;
  ~Kills() override { g_events.push_back(tag + " freed"); }
  void Awake() override { Maybe(When::Awake); }
  void OnEnable() override { Maybe(When::OnEnable); }
  void OnDisable() override { Maybe(When::OnDisable); }
  void OnDestroy() override { Maybe(When::OnDestroy); }
  void Ping() { Maybe(When::Ping); }
  // Makes Ping callable by its name, which the SendMessageUpwards case relies on. The base table
  // goes in first so that inherited entries are kept.
  const engine::MethodTable* GetMethods() const override {
    static const engine::MethodTable table(Behaviour::GetMethods(),
                                           {engine::Method("Ping", &Kills::Ping)});
    return &table;
  }

 private:
  void Maybe(When now) {
    if (now != when) return;
    // Disarmed before the destroy, since DestroyImmediate can itself call OnDisable or OnDestroy
    // on this component and come back in here. No caller passes Never, so a second entry does
    // nothing.
    when = When::Never;
    engine::DestroyImmediate(target ? target.get() : gameObject());
    // This write is the probe: the object has just been destroyed, and if its memory had gone with
    // it, the increment and the read of tag below would touch freed memory.
    ++after;
    g_events.push_back(tag + " returned");
  }
};

// Records when its memory goes.
class Seen : public engine::Behaviour {
 public:
  std::string tag = "seen";
  ~Seen() override { g_events.push_back(tag + " freed"); }
};
class SeesAwake : public Seen {
 public:
  void Awake() override { g_events.push_back(tag + ".Awake"); }
};
class SeesDisable : public Seen {
 public:
  void OnDisable() override { g_events.push_back(tag + ".OnDisable"); }
};

class ReleaseWhileWalkingPathsTest : public testkit::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Cleared after the base set-up, so whatever that logs does not count towards a case.
    g_events.clear();
  }
};

using When = Kills::When;

// One pass: the objects it needs, built and then run between frames.
struct PassCase {
  // Also becomes the suffix of the generated test, so it must be unique and made of letters and
  // digits only.
  const char* name;  // the test's name
  const char* path;
  std::vector<std::string> events;
  // A plain function pointer, so the lambdas in the table can capture nothing and each case builds
  // all it needs.
  void (*run)();
};

// In each case "killer returned" comes before "killer freed": the callback finishes on live
// memory, and the release follows.
const PassCase kPasses[] = {
    {"SendMessageUpwards",
     "SendMessageUpwards from a child that destroys its parent",
     {"killer returned", "killer freed"},
     [] {
       auto* root = engine::GameObject::Create("root");
       auto* child = engine::GameObject::Create("child", &root->transform());
       auto* k = child->AddComponent<Kills>();
       k->when = When::Ping;
       k->target = root;
       // Ping reaches the child first and destroys the root, which takes the child with it. The
       // walk still has to climb from the child to its parent, so both must stay in memory until
       // it ends.
       child->SendMessageUpwards("Ping");
     }},
    {"SetActiveOff",
     "SetActive(false) whose OnDisable destroys the object",
     {"killer returned", "killer freed", "seen freed"},
     [] {
       auto* g = engine::GameObject::Create("g");
       g->AddComponent<Kills>()->when = When::OnDisable;
       g->AddComponent<Seen>();
       g->SetActive(false);
     }},
    {"SetActiveOn",
     "SetActive(true) whose OnEnable destroys the object",
     {"killer returned", "killer freed", "seen freed"},
     [] {
       auto* g = engine::GameObject::Create("g");
       // Turned off before the components are added. On an active object OnEnable would already
       // have run inside AddComponent, before `when` could be set.
       g->SetActive(false);
       g->AddComponent<Kills>()->when = When::OnEnable;
       g->AddComponent<Seen>();
       g->SetActive(true);
     }},
    {"SetParent",
     "SetParent under an inactive parent whose OnDisable destroys the object",
     {"killer returned", "killer freed"},
     [] {
       auto* off = engine::GameObject::Create("off");
       off->SetActive(false);
       auto* g = engine::GameObject::Create("g");
       auto* k = g->AddComponent<Kills>();
       k->when = When::OnDisable;
       k->target = off;  // the parent, and with it the object
       // The move makes an active object inactive in its hierarchy, so OnDisable runs inside
       // SetParent and destroys both the object being moved and its new parent.
       g->transform().SetParent(&off->transform());
     }},
    {"AddComponent",
     "AddComponent whose Awake destroys the object",
     {"killer returned", "killer freed"},
     [] {
       auto* g = engine::GameObject::Create("g");
       struct WakesKilling : Kills {
         // Armed in the constructor, because Awake runs inside AddComponent, before the caller has
         // a pointer through which to set `when`.
         WakesKilling() { when = When::Awake; }
       };
       g->AddComponent<WakesKilling>();
     }},
    {"Instantiate",
     "Instantiate whose copy's Awake destroys the copy",
     {"killer returned", "killer freed", "seen freed"},
     [] {
       // Under an inactive parent the template never wakes; its copy does.
       auto* shelf = engine::GameObject::Create("shelf");
       shelf->SetActive(false);
       auto* original = engine::GameObject::Create("original", &shelf->transform());
       original->AddComponent<Kills>()->when = When::Awake;
       original->AddComponent<Seen>();
       // The null parent puts the copy at the top, so it wakes within this call. The original
       // stays alive on its shelf, which is why the events hold one "killer freed" and not two.
       engine::Instantiate(original, nullptr);
     }},
    {"CreationBatchClose",
     "a creation batch whose first Awake destroys its object",
     {"killer returned", "second.Awake", "killer freed"},
     [] {
       // Awake is held back until the batch closes at the end of the lambda, so `when` and `tag`
       // can still be set after AddComponent. The killer's memory must outlast the second object's
       // Awake, not just its own.
       engine::CreationBatch batch;
       engine::GameObject::Create("first")->AddComponent<Kills>()->when = When::Awake;
       engine::GameObject::Create("second")->AddComponent<SeesAwake>()->tag = "second";
     }},
    {"DestroyNowFromOnDestroy",
     "DestroyImmediate whose OnDestroy destroys another object at once",
     {"killer returned", "killer freed", "other freed"},
     [] {
       auto* g = engine::GameObject::Create("g");
       auto* other = engine::GameObject::Create("other");
       other->AddComponent<Seen>()->tag = "other";
       auto* k = g->AddComponent<Kills>();
       k->when = When::OnDestroy;
       // The inner destroy runs while the outer one is still working on g. The other object is
       // therefore not freed on the spot, but after the killer, once the outer call is finishing.
       k->target = other;
       g_events.clear();
       engine::DestroyImmediate(g);
     }},
};

class DestroyImmediateInAPass : public ReleaseWhileWalkingPathsTest,
                                public ::testing::WithParamInterface<PassCase> {};

TEST_P(DestroyImmediateInAPass, FreesWhenThePassEnds) {
  const PassCase& c = GetParam();
  c.run();
  // Compared before any Step, so the memory must be gone by the time the outermost pass returns.
  // Freeing it only in the next frame would fail here.
  EXPECT_EQ(g_events, c.events) << c.path;
  // What is left is alive, and the next frame walks it soundly.
  for (const auto& g : engine::AllGameObjects()) EXPECT_TRUE(g->alive()) << c.path;
  Step();
}

INSTANTIATE_TEST_SUITE_P(ReleaseWhileWalkingPaths, DestroyImmediateInAPass,
                         ::testing::ValuesIn(kPasses),
                         [](const ::testing::TestParamInfo<PassCase>& info) {
                           return std::string(info.param.name);
                         });

// Re-parents itself to the top when it is turned off.
class LeavesWhenOff : public engine::Behaviour {
 public:
  void OnDisable() override { transform().SetParent(nullptr); }
};

TEST_F(ReleaseWhileWalkingPathsTest, OnDisableThatReparentsDoesNotSkipTheNextSibling) {
  auto* parent = engine::GameObject::Create("parent");
  auto* leaving = engine::GameObject::Create("leaving", &parent->transform());
  leaving->AddComponent<LeavesWhenOff>();
  auto* next = engine::GameObject::Create("next", &parent->transform());
  next->AddComponent<SeesDisable>()->tag = "next";
  g_events.clear();
  // The first child leaves the list while it is being walked, so "next" moves from index 1 to
  // index 0. A walk over the live list that went on to index 1 would miss it.
  parent->SetActive(false);
  EXPECT_EQ(g_events, (std::vector<std::string>{"next.OnDisable"}));
  EXPECT_FALSE(next->activeInHierarchy());
  EXPECT_EQ(leaving->transform().parent(), nullptr);
}

TEST_F(ReleaseWhileWalkingPathsTest, SceneLoadAskedDuringALoadWaitsForTheNextFrame) {
  // Static because Scenes::Reset keeps registered builders, so this one outlives the test and must
  // not refer to a local.
  static int builds;
  builds = 0;
  engine::Scenes::Register("Again", [] {
    ++builds;
    if (builds < 5) engine::Scenes::LoadScene("Again");  // bounded, so a fault ends
  });
  engine::Scenes::LoadScene("Again");
  Step();
  EXPECT_EQ(builds, 1);
  EXPECT_TRUE(engine::Scenes::HasPendingLoad());
  Step();
  EXPECT_EQ(builds, 2);
}

}  // namespace
