/*
 * Compares how the singleton bases treat a second component: which one stays the instance, and
 * whether the duplicate, its object or neither is removed. Two helpers play the same story for
 * each type, once with both components in one scene and once with a scene load between them, and
 * report what is left as an Outcome checked against a table. Further tests look at the moments
 * between: inside a creation batch, before the end of a frame, after a quit and after an engine
 * reset.
 */
#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/core/engine.h"
#include "framework/component_singleton.h"
#include "framework/global.h"
#include "framework/object_singleton.h"
#include "framework/singleton.h"
#include "framework/store_singleton.h"
#include "testing/engine_fixture.h"

namespace singleton_test {

using engine::GameObject;

struct VelkorOne : Velkor::Singleton<VelkorOne> {
  bool created = false;  // the creation step's result
  // The assigned value is also the one returned, so the base behaves as usual while the test can
  // read the result later.
  bool AwakeInstance() override { return created = Velkor::Singleton<VelkorOne>::AwakeInstance(); }
};
// The bases are templates over the derived type, so each of these types has an instance slot of
// its own.
struct VelkorKeep : Velkor::SingletonDontDestroy<VelkorKeep> {};
struct LazyOne : ComponentSingleton<LazyOne> {};
struct LazyKeep : DontDestroySingleton<LazyKeep> {};
struct StoreOne : StoreSingleton<StoreOne> {
  int inits = 0;
  void Init() override { ++inits; }
};
struct Marker : engine::Behaviour {};

// StoreSingleton spells its public accessor in lower case. The branch not taken is discarded at
// compile time, so T needs only one of the two accessors.
template <class T>
T* Current() {
  if constexpr (std::is_base_of_v<StoreSingleton<T>, T>)
    return T::instance();
  else
    return T::Instance();
}

// An object carrying a T and a Marker.
template <class T>
T* Put(const std::string& name) {
  auto* g = GameObject::Create(name);
  T* t = g->AddComponent<T>();
  g->AddComponent<Marker>();
  return t;
}

// What is left after two components met. Object and component are recorded apart because some
// bases remove only the component.
struct Outcome {
  bool firstAlive;       // the first T
  bool secondObjAlive;   // the object of the second T
  bool secondCompAlive;  // the second T itself
  bool instanceIsFirst;  // else the second
  bool operator==(const Outcome&) const = default;
};

std::ostream& operator<<(std::ostream& os, const Outcome& o) {
  return os << "{first " << o.firstAlive << ", secondObj " << o.secondObjAlive << ", secondComp "
            << o.secondCompAlive << ", instanceIsFirst " << o.instanceIsFirst << "}";
}

// Both components are made by one scene, "first" before "second". They are held in Refs, which
// read empty after destruction, where raw pointers would dangle.
template <class T>
Outcome TwoInOneScene() {
  engine::Ref<T> first, second;
  // The scene's builder writes to these locals by reference, so the scene must be loaded before
  // the function returns.
  engine::Scenes::Register("A", [&] {
    first = Put<T>("first");
    second = Put<T>("second");
  });
  engine::Scenes::LoadScene("A");
  // Destroyed objects go at the end of a frame, so the flags are read only after stepping.
  engine::Engine::StepFrames(2);
  bool objAlive = engine::GameObject::Find("second") != nullptr;
  return {bool(first), objAlive, bool(second), Current<T>() == first.get()};
}

// Here the second component arrives with scene B, after scene A has been left. A first component
// that does not outlive its scene leaves the place to the second.
template <class T>
Outcome AcrossSceneLoad() {
  engine::Ref<T> first, second;
  engine::Scenes::Register("A", [&] { first = Put<T>("first"); });
  engine::Scenes::Register("B", [&] { second = Put<T>("second"); });
  engine::Scenes::LoadScene("A");
  engine::Engine::StepFrames(2);
  engine::Scenes::LoadScene("B");
  engine::Engine::StepFrames(2);
  bool objAlive = engine::GameObject::Find("second") != nullptr;
  // When the first is gone its Ref gives null, so a false last flag also proves that some instance
  // exists: a null instance would compare equal.
  return {bool(first), objAlive, bool(second), Current<T>() == first.get()};
}

struct Case {
  const char* base;
  std::function<Outcome()> run;
  Outcome expected;
};

class SingletonTest : public testkit::EngineTest {};

TEST_F(SingletonTest, DuplicatesInOneScene) {
  const Case cases[] = {
      // The later duplicate removes its whole object.
      {"Velkor.Singleton", TwoInOneScene<VelkorOne>, {true, false, false, true}},
      {"Velkor.SingletonDontDestroy", TwoInOneScene<VelkorKeep>, {true, false, false, true}},
      // Only the duplicate component goes; its object stays.
      {"ComponentSingleton", TwoInOneScene<LazyOne>, {true, true, false, true}},
      {"DontDestroySingleton", TwoInOneScene<LazyKeep>, {true, false, false, true}},
      // Duplicates are kept; the first is the instance.
      {"StoreSingleton", TwoInOneScene<StoreOne>, {true, true, true, true}},
  };
  for (const auto& c : cases) {
    // The rows reuse the same scene and object names, so each starts from a reset engine.
    engine::Engine::Reset();
    EXPECT_EQ(c.run(), c.expected) << c.base;
  }
}

TEST_F(SingletonTest, AcrossASceneLoad) {
  const Case cases[] = {
      // Destroyed with its scene; the next scene's component takes over.
      {"Velkor.Singleton", AcrossSceneLoad<VelkorOne>, {false, true, true, false}},
      // Survives; the copy in the next scene removes its own object.
      {"Velkor.SingletonDontDestroy", AcrossSceneLoad<VelkorKeep>, {true, false, false, true}},
      {"ComponentSingleton", AcrossSceneLoad<LazyOne>, {false, true, true, false}},
      {"DontDestroySingleton", AcrossSceneLoad<LazyKeep>, {true, false, false, true}},
      {"StoreSingleton", AcrossSceneLoad<StoreOne>, {false, true, true, false}},
  };
  for (const auto& c : cases) {
    engine::Engine::Reset();
    EXPECT_EQ(c.run(), c.expected) << c.base;
  }
}

TEST_F(SingletonTest, VelkorDuplicateIsDisabledAndReportsTrue) {
  // Outside a creation batch the creation step runs inside AddComponent, so the results can be
  // read as soon as Put returns.
  VelkorOne* a = Put<VelkorOne>("a");
  VelkorOne* b = Put<VelkorOne>("b");
  // False marks the component that has just registered itself; the duplicate below gets true.
  EXPECT_FALSE(a->created);
  EXPECT_TRUE(b->created);
  EXPECT_FALSE(b->enabled());
  EXPECT_TRUE(b->gameObject()->alive());  // gone at the end of the frame
  // Taken before the step, so that the end of the object can be seen without touching a dead
  // pointer.
  engine::Ref<GameObject> bObj = b->gameObject();
  Step();
  EXPECT_FALSE(bObj);
  EXPECT_EQ(VelkorOne::Instance(), a);
}

TEST_F(SingletonTest, VelkorInstanceNeverSearches) {
  engine::Ref<VelkorOne> made;
  {
    engine::CreationBatch batch;  // as while a scene is built: no creation step yet
    made = Put<VelkorOne>("a");
    EXPECT_EQ(VelkorOne::Instance(), nullptr);
    EXPECT_TRUE(Logged("VelkorOne is not exist."));
  }
  // Leaving the block ended the batch and ran the waiting creation step, which registered the
  // component.
  EXPECT_EQ(VelkorOne::Instance(), made.get());
}

TEST_F(SingletonTest, VelkorInstanceAfterItsSceneWent) {
  engine::Scenes::Register("A", [] { Put<VelkorOne>("a"); });
  engine::Scenes::Register("B", [] {});
  engine::Scenes::LoadScene("A");
  Step();
  ASSERT_NE(VelkorOne::Instance(), nullptr);
  engine::Scenes::LoadScene("B");
  Step();
  // Drops earlier lines, so the check below sees only what the next call writes.
  engine::log::ClearCaptured();
  EXPECT_EQ(VelkorOne::Instance(), nullptr);
  EXPECT_TRUE(Logged("VelkorOne is not exist."));
  // The dead instance reads as empty, so the newcomer registers like a first one instead of being
  // removed as a duplicate.
  VelkorOne* fresh = Put<VelkorOne>("again");
  EXPECT_FALSE(fresh->created);
  EXPECT_EQ(VelkorOne::Instance(), fresh);
}

TEST_F(SingletonTest, LazyLookupFindsFirstPresentAndSearchesAgain) {
  EXPECT_EQ(LazyOne::Instance(), nullptr);
  EXPECT_TRUE(
      Logged("LazyOne\xE3\x81\xAF\xE5\xAD\x98\xE5\x9C\xA8\xE3\x81\x97\xE3\x81\xBE\xE3\x81\x9B"
             "\xE3\x82\x93\xE3\x80\x82"));  // は存在しません。
  engine::Ref<LazyOne> a, b;
  {
    engine::CreationBatch batch;
    a = Put<LazyOne>("a");
    b = Put<LazyOne>("b");
    EXPECT_EQ(LazyOne::Instance(), a.get());  // found before any creation step ran
  }
  // The creation steps have run by now: b loses its component as a duplicate, and the step
  // completes the removal while its object stays.
  Step();
  EXPECT_TRUE(a);
  EXPECT_FALSE(b);
  EXPECT_TRUE(GameObject::Find("b"));
}

TEST_F(SingletonTest, LazyLookupSkipsInactiveObjects) {
  auto* hidden = GameObject::Create("hidden");
  hidden->SetActive(false);
  hidden->AddComponent<LazyOne>();
  // The component exists, but its object is inactive and the lookup passes over it.
  EXPECT_EQ(LazyOne::Instance(), nullptr);
  LazyOne* shown = Put<LazyOne>("shown");
  EXPECT_EQ(LazyOne::Instance(), shown);
}

TEST_F(SingletonTest, StoreCreatesTempInstanceAndInitsOnce) {
  StoreOne* s = StoreOne::instance();
  ASSERT_NE(s, nullptr);
  EXPECT_EQ(s->gameObject()->name(), "Temp Instance of singleton_test.StoreOne");
  // Awake already registers and initialises the component inside AddComponent; instance() then
  // finds the slot filled and skips its own Init, so the count is 1 and not 2.
  EXPECT_EQ(s->inits, 1);
  EXPECT_EQ(StoreOne::instance(), s);
  EXPECT_EQ(s->inits, 1);
}

TEST_F(SingletonTest, StoreLogsEveryAwakeAndForgetsOnQuit) {
  StoreOne* a = Put<StoreOne>("a");
  StoreOne* b = Put<StoreOne>("b");
  EXPECT_TRUE(Logged("Awaking: a"));
  EXPECT_TRUE(Logged("Awaking: b"));
  // Only the component that fills the empty slot is initialised; b finds it taken and just writes
  // its log line.
  EXPECT_EQ(a->inits, 1);
  EXPECT_EQ(b->inits, 0);
  // Quitting empties the shared slot but destroys neither component.
  engine::Engine::Quit();
  // Empty after quit: the next ask finds the first live one and inits it again.
  EXPECT_EQ(StoreOne::instance(), a);
  // One Init came from Awake, the second from the search that filled the emptied slot.
  EXPECT_EQ(a->inits, 2);
}

// This base writes to the engine's log directly, so switching off the game's Debug output does not
// silence it.
TEST_F(SingletonTest, StoreLogsEvenWhenGameLogIsOff) {
  Debug::set_isDebugBuild(false);
  Put<StoreOne>("quiet");
  Debug::set_isDebugBuild(true);
  EXPECT_TRUE(Logged("Awaking: quiet"));
}

// Unlike the other bases, the later component replaces the earlier one as the instance.
TEST_F(SingletonTest, ObjectSingletonLastOneWins) {
  EXPECT_EQ(ObjectSingleton::GetInstance(), nullptr);
  GameObject::Create("a")->AddComponent<ObjectSingleton>();
  auto* b = GameObject::Create("b")->AddComponent<ObjectSingleton>();
  EXPECT_EQ(ObjectSingleton::GetInstance(), b);
}

// A templated static, plain strings and an object reference are all filled before one reset, and
// each must read empty after it.
TEST_F(SingletonTest, ResetClearsStaticsAndGlobal) {
  Put<VelkorOne>("a");
  Global::deviceId = "abc";
  Global::country = "JP";
  Global::owner = Put<Marker>("owner");
  engine::Engine::Reset();
  engine::log::ClearCaptured();
  EXPECT_EQ(VelkorOne::Instance(), nullptr);
  EXPECT_EQ(Global::deviceId, "");
  EXPECT_EQ(Global::country, "");
  EXPECT_FALSE(Global::owner);
  // A new component registers although the old Ref would read empty anyway.
  EXPECT_FALSE(Put<VelkorOne>("b")->created);
}

}  // namespace singleton_test
