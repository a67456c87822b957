/*
 * Checks the object layer: lookups, transform math, hierarchy order, cloning and weak references.
 * Tagged carries a plain value, a reference and a record of what Awake saw, so the clone test can
 * tell copied fields from remapped ones and see when Awake ran. Each test builds its own small
 * tree and reads the results directly, without stepping frames.
 */
#include "engine/core/engine.h"
#include "testing/engine_fixture.h"

namespace {

class Tagged : public engine::Behaviour {
 public:
  int value = 0;
  engine::Ref<engine::GameObject> link;
  // Stays -1 until Awake runs, then holds the value the field had at that moment.
  int awakeSeen = -1;
  void Awake() override { awakeSeen = value; }
  // The copied link still points into the original tree; the map swaps it for the matching object
  // of the copy.
  void OnCloned(const engine::CloneMap& map) override { link = map.Map(link); }
};

class NoCopy : public engine::Behaviour {
 public:
  // A unique_ptr member removes the copy constructor, which makes this the component that cloning
  // has to leave out.
  std::unique_ptr<int> p = std::make_unique<int>(1);
};

using ObjectsTest = testkit::EngineTest;

TEST_F(ObjectsTest, LookupsByTypeNamePathAndActivity) {
  auto* root = engine::GameObject::Create("Root");
  auto* a = engine::GameObject::Create("A", &root->transform());
  auto* b = engine::GameObject::Create("B", &a->transform());
  auto* hidden = engine::GameObject::Create("Hidden", &root->transform());
  hidden->AddComponent<Tagged>()->value = 1;
  b->AddComponent<Tagged>()->value = 2;
  hidden->SetActive(false);

  EXPECT_EQ(root->GetComponentInChildren<Tagged>()->value, 2);
  EXPECT_EQ(root->GetComponentInChildren<Tagged>(true)->value, 2);  // depth-first, A before Hidden
  EXPECT_EQ(root->GetComponentsInChildren<Tagged>().size(), 1u);
  EXPECT_EQ(root->GetComponentsInChildren<Tagged>(true).size(), 2u);
  EXPECT_EQ(b->GetComponentInParent<Tagged>()->value, 2);
  EXPECT_EQ(engine::GameObject::Find("B"), b);
  EXPECT_EQ(engine::GameObject::Find("A/B"), b);
  EXPECT_EQ(engine::GameObject::Find("/Root/A/B"), b);
  // A leading slash anchors the path at a root object, and A is a child of Root.
  EXPECT_EQ(engine::GameObject::Find("/A/B"), nullptr);
  EXPECT_EQ(engine::GameObject::Find("Hidden"), nullptr);             // inactive
  EXPECT_EQ(root->transform().Find("Hidden")->gameObject(), hidden);  // but found by path
  EXPECT_EQ(root->transform().Find("A/Missing"), nullptr);
  EXPECT_EQ(engine::FindObjectOfType<Tagged>()->value, 2);
  EXPECT_EQ(engine::FindObjectsOfType<Tagged>().size(), 1u);
  EXPECT_EQ(engine::FindObjectsOfType<Tagged>(true).size(), 2u);
}

TEST_F(ObjectsTest, WorldTransformComposesParentTranslationRotationAndScale) {
  auto* p = engine::GameObject::Create("p");
  p->transform().set_localPosition({10, 0, 0});
  p->transform().set_localEulerAngles({0, 0, 90});
  p->transform().set_localScale({2, 2, 1});
  auto* c = engine::GameObject::Create("c", &p->transform());
  c->transform().set_localPosition({1, 0, 0});
  // The local (1,0,0) is scaled to (2,0,0), turned 90 degrees to (0,2,0), then moved by the parent
  // to (10,2,0).
  EXPECT_TRUE(engine::Approximately(c->transform().position(), {10, 2, 0}));
  EXPECT_TRUE(engine::Approximately(c->transform().lossyScale(), {2, 2, 1}));
  EXPECT_NEAR(c->transform().eulerAngles().z, 90, 1e-3);

  c->transform().set_position({10, 4, 0});
  // The same steps backwards: (10,4,0) less the parent's position is (0,4,0), turned back it is
  // (4,0,0), and halved (2,0,0).
  EXPECT_TRUE(engine::Approximately(c->transform().localPosition(), {2, 0, 0}));

  // Reparenting keeps local values unless asked to keep the world position.
  auto* other = engine::GameObject::Create("o");
  c->transform().SetParent(&other->transform());
  EXPECT_TRUE(engine::Approximately(c->transform().position(), {2, 0, 0}));
  c->transform().SetParent(&p->transform(), true);
  EXPECT_TRUE(engine::Approximately(c->transform().position(), {2, 0, 0}));
  // Under "o" the world scale was 1; keeping it under a parent scaled by 2 in x and y needs a
  // local 0.5 there.
  EXPECT_TRUE(engine::Approximately(c->transform().localScale(), {0.5f, 0.5f, 1}));
}

TEST_F(ObjectsTest, ParentCannotBecomeChildOfItsDescendant) {
  auto* p = engine::GameObject::Create("p");
  auto* c = engine::GameObject::Create("c", &p->transform());
  p->transform().SetParent(&c->transform());
  // The request is refused with a log message, as it would have closed the hierarchy into a loop.
  EXPECT_EQ(p->transform().parent(), nullptr);
  EXPECT_TRUE(Logged("descendant"));
}

TEST_F(ObjectsTest, SiblingOrder) {
  auto* p = engine::GameObject::Create("p");
  auto* a = engine::GameObject::Create("a", &p->transform());
  auto* b = engine::GameObject::Create("b", &p->transform());
  b->transform().SetAsFirstSibling();
  EXPECT_EQ(p->transform().GetChild(0)->gameObject(), b);
  EXPECT_EQ(a->transform().GetSiblingIndex(), 1);
  EXPECT_EQ(p->transform().GetChild(5), nullptr);
}

TEST_F(ObjectsTest, CloneCopiesInactiveTemplateChildrenAndRemapsInnerReferences) {
  auto* parent = engine::GameObject::Create("List");
  auto* tmpl = engine::GameObject::Create("Row");
  // Switched off before Tagged is added, so the copy is inactive too and its Awake waits for
  // SetActive below.
  tmpl->SetActive(false);
  auto* label = engine::GameObject::Create("Label", &tmpl->transform());
  label->transform().set_localPosition({3, 4, 0});
  auto* t = tmpl->AddComponent<Tagged>();
  t->value = 9;
  t->link = label;
  tmpl->AddComponent<NoCopy>();

  // Given a component, Instantiate copies the whole object tree and returns the matching component
  // of the copy.
  Tagged* copy = engine::Instantiate(t, &parent->transform());
  ASSERT_NE(copy, nullptr);
  engine::GameObject* row = copy->gameObject();
  EXPECT_EQ(row->name(), "Row(Clone)");
  EXPECT_FALSE(row->activeSelf());
  EXPECT_EQ(row->transform().parent(), &parent->transform());
  EXPECT_EQ(copy->value, 9);
  ASSERT_TRUE(copy->link);
  EXPECT_NE(copy->link.get(), label);
  EXPECT_EQ(copy->link->transform().parent(), &row->transform());
  EXPECT_TRUE(engine::Approximately(copy->link->transform().localPosition(), {3, 4, 0}));
  EXPECT_EQ(row->GetComponent<NoCopy>(), nullptr);
  EXPECT_TRUE(Logged("cannot be copied"));
  row->SetActive(true);
  // Awake saw 9 and not the initial 0, so fields are copied before it runs.
  EXPECT_EQ(copy->awakeSeen, 9);
}

TEST_F(ObjectsTest, RefsCompareAndReset) {
  auto* g = engine::GameObject::Create("g");
  engine::Ref<engine::GameObject> a = g, b = g, none;
  EXPECT_TRUE(a == b);
  EXPECT_FALSE(none);
  a.reset();
  EXPECT_FALSE(a);
  // Converting to a Ref of a base type goes through get(), so a dead source would give an empty
  // Ref.
  engine::Ref<engine::Object> base = b;
  EXPECT_EQ(base.get(), g);
}

}  // namespace
