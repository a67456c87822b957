/*
 * Exercises scene loading through a fixture that registers three small scenes before each test.
 * The tests queue loads and unloads, call Step to run the frame in which they take effect, and
 * then look for the outcome by object name, by Ref or by component search. A check made before
 * that Step still sees the old state.
 */
#include "engine/core/engine.h"
#include "testing/engine_fixture.h"

namespace {

// Counts its own Awake calls, which shows whether an object was kept through a load or built
// again.
class Marker : public engine::Behaviour {
 public:
  int awakeCount = 0;
  void Awake() override { ++awakeCount; }
};

class ScenesTest : public testkit::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    // Leaves one object tied to the scene and one kept through loads, both with a Marker, so a
    // later Single load has to tell them apart.
    engine::Scenes::Register("One", [] {
      engine::GameObject::Create("one")->AddComponent<Marker>();
      auto* keep = engine::GameObject::Create("keeper");
      keep->AddComponent<Marker>();
      engine::DontDestroyOnLoad(keep);
    });
    engine::Scenes::Register("Two",
                             [] { engine::GameObject::Create("two")->AddComponent<Marker>(); });
    engine::Scenes::Register("Map1", [] { engine::GameObject::Create("map1"); });
  }
};

TEST_F(ScenesTest, LoadTakesEffectBeforeTheNextFrame) {
  engine::Scenes::LoadScene("One");
  EXPECT_EQ(engine::GameObject::Find("one"), nullptr);
  EXPECT_TRUE(engine::Scenes::HasPendingLoad());
  Step();
  EXPECT_NE(engine::GameObject::Find("one"), nullptr);
  EXPECT_EQ(engine::Scenes::GetActiveSceneName(), "One");
}

TEST_F(ScenesTest, SingleLoadReplacesSceneAndKeepsPersistentObjects) {
  engine::Scenes::LoadScene("One");
  Step();
  // Held as a Ref rather than a plain pointer, because the next load destroys "one" and a Ref can
  // still be tested afterwards.
  engine::Ref<engine::GameObject> one = engine::GameObject::Find("one");
  engine::Ref<engine::GameObject> keeper = engine::GameObject::Find("keeper");
  engine::Scenes::LoadScene("Two");
  Step();
  EXPECT_FALSE(one);
  ASSERT_TRUE(keeper);
  EXPECT_EQ(keeper->GetComponent<Marker>()->awakeCount, 1);
  Marker* found = engine::FindObjectOfType<Marker>();
  ASSERT_NE(found, nullptr);
  // The persistent object came first in load order and is still the first found.
  EXPECT_EQ(found->gameObject()->name(), "keeper");
  engine::Destroy(keeper.get());
  Step();
  EXPECT_EQ(engine::FindObjectOfType<Marker>()->gameObject()->name(), "two");
  EXPECT_EQ(engine::Scenes::GetActiveSceneName(), "Two");
}

TEST_F(ScenesTest, AdditiveLoadAddsAndUnloadRemovesOnlyThatScene) {
  int loaded = 0;
  std::string lastName;
  engine::Scenes::AddSceneLoaded([&](const std::string& n, engine::LoadSceneMode) {
    ++loaded;
    lastName = n;
  });
  engine::Scenes::LoadScene("Two");
  // Both loads are queued in one frame and apply in call order: the callback counts 2 and hears
  // Map1 last, while Two stays active because the additive load does not take over.
  engine::Scenes::LoadScene("Map1", engine::LoadSceneMode::Additive);
  Step();
  EXPECT_EQ(loaded, 2);
  EXPECT_EQ(lastName, "Map1");
  EXPECT_EQ(engine::Scenes::GetActiveSceneName(), "Two");
  EXPECT_TRUE(engine::Scenes::IsLoaded("Map1"));
  EXPECT_NE(engine::GameObject::Find("two"), nullptr);
  EXPECT_NE(engine::GameObject::Find("map1"), nullptr);
  engine::Scenes::UnloadScene("Map1");
  Step();
  EXPECT_EQ(engine::GameObject::Find("map1"), nullptr);
  EXPECT_NE(engine::GameObject::Find("two"), nullptr);
  EXPECT_FALSE(engine::Scenes::IsLoaded("Map1"));
}

TEST_F(ScenesTest, UnknownSceneIsRefusedWithALogLine) {
  engine::Scenes::LoadScene("Nowhere");
  EXPECT_FALSE(engine::Scenes::HasPendingLoad());
  EXPECT_TRUE(Logged("Scene 'Nowhere' is not registered"));
}

TEST_F(ScenesTest, BuilderObjectsAwakeAfterTheWholeSceneIsBuilt) {
  struct SeesPeer : engine::Behaviour {
    bool peerFound = false;
    void Awake() override { peerFound = engine::GameObject::Find("late") != nullptr; }
  };
  // Were Awake run inside AddComponent, "late" would not exist yet and peerFound would stay false.
  engine::Scenes::Register("Wired", [] {
    engine::GameObject::Create("early")->AddComponent<SeesPeer>();
    engine::GameObject::Create("late");
  });
  engine::Scenes::LoadScene("Wired");
  Step();
  EXPECT_TRUE(engine::GameObject::Find("early")->GetComponent<SeesPeer>()->peerFound);
}

}  // namespace
