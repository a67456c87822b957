/*
 * Builds one small object tree and runs a table of path searches over it, through both the object
 * and the component form of FindDeep. Several objects share the name "Fences", so the expected
 * pointer shows which one the search order and the parent names pick.
 */
#include <gtest/gtest.h>

#include "framework/scene_object.h"
#include "testing/engine_fixture.h"

namespace {

class FindDeepTest : public testkit::EngineTest {
 protected:
  engine::GameObject* Make(const std::string& name, engine::GameObject* parent) {
    return engine::GameObject::Create(name, parent ? &parent->transform() : nullptr);
  }
};

TEST_F(FindDeepTest, PathsMatchTheNameAndItsAncestorsInPreOrder) {
  // Scene: Top/Room/{Fences, Yard/Fences, Hidden(inactive)/Fences}, Unnamed ""/Fences
  auto* top = Make("Top", nullptr);
  auto* room = Make("Room", top);
  auto* fencesA = Make("Fences", room);
  auto* yard = Make("Yard", room);
  auto* fencesB = Make("Fences", yard);
  auto* hidden = Make("Hidden", room);
  auto* fencesC = Make("Fences", hidden);
  // Only the parent is switched off, yet fencesC must then be skipped when inactive objects are
  // left out.
  hidden->SetActive(false);
  auto* unnamed = Make("", room);
  auto* fencesD = Make("Fences", unnamed);
  auto* lone = Make("Fences", nullptr);

  struct Case {
    engine::GameObject* from;
    const char* path;
    bool includeInactive;
    engine::GameObject* expected;
  };
  // From room, "Fences" gives fencesA, the first match in pre-order, although three more lie
  // below. "Yard/Fences" passes over fencesA, whose parent is Room, and gives fencesB. From lone,
  // "Room/Fences" gives null because lone has no parent.
  const Case cases[] = {
      {room, "Fences", true, fencesA},
      {yard, "Fences", true, fencesB},
      {room, "Yard/Fences", true, fencesB},
      {room, "Top/Room/Fences", true, fencesA},  // ancestors above the start count
      {room, "Hidden/Fences", true, fencesC},
      {room, "Hidden/Fences", false, nullptr},
      {room, "/Fences", true, fencesD},  // an empty first piece: a parent without a name
      {lone, "Room/Fences", true, nullptr},
      {lone, "Fences", true, lone},
      {room, "fences", true, nullptr},
      {room, "Room", true, room},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.path);
    EXPECT_EQ(QV::SceneObjectExtensions::FindDeep(c.from, c.path, c.includeInactive), c.expected);
    // A search started from a component must agree with one started from its object.
    auto* anyComponent = c.from->AddComponent<engine::Behaviour>();
    EXPECT_EQ(QV::ComponentExtensions::FindDeep(anyComponent, c.path, c.includeInactive),
              c.expected);
  }
}

}  // namespace
