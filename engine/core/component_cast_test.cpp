/*
 * Checks that component lookups return the same pointers as dynamic_cast, whatever the layout of
 * the class. The classes below combine plain, multiple and virtual inheritance so that a wrong or
 * shared offset would show up as a wrong pointer or field value. The tests then cover lookups on
 * one object, across a hierarchy with destroyed and inactive parts, and on clones.
 */
#include <typeinfo>
#include <vector>

#include "engine/core/engine.h"
#include "testing/engine_fixture.h"

namespace {

// Bases that put the component part away from the start of the object, and
// a base shared virtually, so the part a lookup returns lies at a different
// place in each class.
struct Named {
  virtual ~Named() = default;
  int tag = 7;
};
struct Shared {
  virtual ~Shared() = default;
  int shared = 0;
};

class Base : public engine::Behaviour {
 public:
  int base = 1;
};
class Derived : public Base {
 public:
  int derived = 2;
};
// Named comes first among the bases, so the component part doesn't start where the object does.
class Mixed : public Named, public Derived {
 public:
  double extra[3] = {};
};
class Other : public engine::Behaviour {};
// The place of a virtual base depends on the most-derived class: Shared may lie at another offset
// in a Left than in the Left part of a LeftMore. An offset learned for one must not be used for
// the other.
class Left : public engine::Behaviour, public virtual Shared {
 public:
  int pad[3] = {};
};
class LeftMore : public Left {
 public:
  double more[5] = {};
};

using ComponentCastTest = testkit::EngineTest;

// Every lookup type against every component, twice (the second pass reads
// what the first learned): the same object dynamic_cast finds, or none.
template <class T>
void ExpectSameAsDynamicCast(const engine::GameObject* g) {
  // The tables outlive a test, so the first pass may already find some offsets known; the second
  // pass surely does.
  for (int pass = 0; pass < 2; ++pass)
    for (const auto& c : g->components()) {
      SCOPED_TRACE(std::string(typeid(T).name()) + " in " + typeid(*c).name());
      EXPECT_EQ(engine::detail::ComponentAs<T>(c.get()), dynamic_cast<T*>(c.get()));
    }
}

TEST_F(ComponentCastTest, LookupsFindTheRightPartOfEveryClass) {
  auto* g = engine::GameObject::Create("G");
  // The order of adding matters: the single lookups below expect the first match and the list
  // lookups expect this order.
  g->AddComponent<Other>();
  Mixed* mixed = g->AddComponent<Mixed>();
  Derived* derived = g->AddComponent<Derived>();
  LeftMore* leftMore = g->AddComponent<LeftMore>();
  Left* left = g->AddComponent<Left>();
  // Distinct values show that a returned pointer reaches the right field of the right component.
  mixed->base = 10;
  derived->base = 20;
  leftMore->shared = 30;
  left->shared = 40;

  ExpectSameAsDynamicCast<Base>(g);
  ExpectSameAsDynamicCast<Derived>(g);
  ExpectSameAsDynamicCast<Mixed>(g);
  ExpectSameAsDynamicCast<Named>(g);
  ExpectSameAsDynamicCast<Shared>(g);
  ExpectSameAsDynamicCast<Left>(g);
  ExpectSameAsDynamicCast<Other>(g);
  // A const lookup type shares its table with the plain type, so this reads offsets that Base has
  // already learned.
  ExpectSameAsDynamicCast<const Base>(g);

  for (int pass = 0; pass < 2; ++pass) {
    ASSERT_NE(g->GetComponent<Base>(), nullptr);
    EXPECT_EQ(g->GetComponent<Base>()->base, 10);  // the first in order, found by its base
    EXPECT_EQ(g->GetComponent<Named>()->tag, 7);
    // LeftMore was added before Left, so its 30 is found and not 40.
    EXPECT_EQ(g->GetComponent<Shared>()->shared, 30);
    EXPECT_EQ(g->GetComponent<Left>(), leftMore);
    // Every component is a Component, so this returns the first in the list without using a table.
    EXPECT_EQ(g->GetComponent<engine::Component>(), g->components().front().get());
    EXPECT_EQ(g->GetComponents<Base>(), (std::vector<Base*>{mixed, derived}));
    EXPECT_EQ(g->GetComponents<Shared>(), (std::vector<Shared*>{leftMore, left}));
    EXPECT_EQ(g->GetComponents<Mixed>(), std::vector<Mixed*>{mixed});
  }
}

TEST_F(ComponentCastTest, DestroyedAndInactiveComponentsAreSkipped) {
  auto* root = engine::GameObject::Create("Root");
  auto* shown = engine::GameObject::Create("Shown", &root->transform());
  auto* hidden = engine::GameObject::Create("Hidden", &root->transform());
  Mixed* gone = shown->AddComponent<Mixed>();
  Derived* kept = shown->AddComponent<Derived>();
  Derived* asleep = hidden->AddComponent<Derived>();
  hidden->SetActive(false);
  EXPECT_EQ(engine::FindObjectOfType<Base>(), gone);  // learned before the destroy

  // The table still says that Mixed is a Base, so the lookups must skip the destroyed component
  // itself and go on to the next match.
  engine::DestroyImmediate(gone);
  EXPECT_EQ(shown->GetComponent<Base>(), kept);
  EXPECT_EQ(shown->GetComponents<Base>(), std::vector<Base*>{kept});
  EXPECT_EQ(engine::FindObjectOfType<Base>(), kept);
  EXPECT_EQ(engine::FindObjectsOfType<Base>(), std::vector<Base*>{kept});
  // Passing true also brings in the component on the inactive object, after the active one.
  EXPECT_EQ(engine::FindObjectsOfType<Base>(true), (std::vector<Base*>{kept, asleep}));
  EXPECT_EQ(root->GetComponentsInChildren<Derived>(), std::vector<Derived*>{kept});
  EXPECT_EQ(root->GetComponentsInChildren<Derived>(true), (std::vector<Derived*>{kept, asleep}));
  // The only Mixed is destroyed, so even a search that includes inactive objects finds none.
  EXPECT_EQ(root->GetComponentInChildren<Mixed>(true), nullptr);
}

TEST_F(ComponentCastTest, ClonesAreFoundLikeTheirTemplates) {
  auto* original = engine::GameObject::Create("Template");
  original->AddComponent<Other>();
  original->AddComponent<LeftMore>()->shared = 5;
  engine::GameObject* copy = engine::Instantiate(original);
  ASSERT_NE(copy, nullptr);
  ASSERT_NE(copy->GetComponent<Shared>(), nullptr);
  EXPECT_EQ(copy->GetComponent<Shared>()->shared, 5);
  EXPECT_NE(copy->GetComponent<Shared>(), original->GetComponent<Shared>());
  // The copy constructor of Component doesn't carry the class number over, so the clone must get
  // it when attached; equal classes must end up with equal numbers.
  EXPECT_EQ(copy->components().back()->classIndex(), original->components().back()->classIndex());
  EXPECT_NE(copy->components().front()->classIndex(), copy->components().back()->classIndex());
}

}  // namespace
