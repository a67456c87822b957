#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/physics2d.h"
#include "engine/render/screen.h"
#include "testing/engine_fixture.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// Records every contact step its object receives as "Enter:other" lines.
class ContactLog : public engine::Behaviour {
 public:
  std::vector<std::string>* lines = nullptr;
  void OnTriggerEnter2D(engine::Collider2D* o) override { Add("TriggerEnter", o); }
  void OnTriggerExit2D(engine::Collider2D* o) override { Add("TriggerExit", o); }
  void OnCollisionEnter2D(engine::Collider2D* o) override { Add("CollisionEnter", o); }
  void OnCollisionExit2D(engine::Collider2D* o) override { Add("CollisionExit", o); }

 private:
  void Add(const char* what, engine::Collider2D* o) {
    lines->push_back(name() + " " + what + " " + (o ? o->name() : "?"));
  }
};

class PhysicsTest : public testkit::EngineTest {
 protected:
  template <class C = engine::BoxCollider2D>
  C* Make(const char* name, Vector3 pos, int layer = 0) {
    auto* go = engine::GameObject::Create(name);
    go->transform().set_position(pos);
    go->set_layer(layer);
    go->AddComponent<ContactLog>()->lines = &log;
    return go->template AddComponent<C>();
  }
  std::vector<std::string> log;
};

TEST_F(PhysicsTest, RayFromScreenPointHitsTheColliderOnTheAskedLayerOnly) {
  engine::Screen::SetResolution(450, 800);
  auto* camGo = engine::GameObject::Create("cam");
  camGo->transform().set_position({0, 0, -10});
  auto* cam = camGo->AddComponent<engine::Camera>();
  // A pet in front on layer 11, the floor behind it on layer 13.
  auto* pet = Make("pet", {1, 1, 0}, 11);
  auto* floor = Make("floor", {0, 0, 5}, 13);
  floor->size = {20, 20};
  Vector3 screen = cam->WorldToScreenPoint({1, 1, 0});
  engine::Ray ray = cam->ScreenPointToRay(screen);

  EXPECT_EQ(engine::Physics2D::GetRayIntersection(ray).collider, pet);  // nearest of all
  auto onFloor = engine::Physics2D::GetRayIntersection(ray, engine::Physics2D::kInfinity, 1 << 13);
  EXPECT_EQ(onFloor.collider, floor);
  EXPECT_NEAR(onFloor.distance, 15, 1e-4);
  EXPECT_TRUE(engine::Approximately(onFloor.point, {1, 1, 0}, 1e-3f));
  EXPECT_FALSE(engine::Physics2D::GetRayIntersection(ray, 12, 1 << 13));  // too far
  EXPECT_EQ(engine::Physics2D::GetRayIntersectionAll(ray).size(), 2u);
  // Off the pet only the floor is there.
  engine::Ray aside = cam->ScreenPointToRay(cam->WorldToScreenPoint({-3, -3, 0}));
  EXPECT_EQ(
      engine::Physics2D::GetRayIntersection(aside, engine::Physics2D::kInfinity, 1 << 11).collider,
      nullptr);
  EXPECT_EQ(engine::Physics2D::OverlapPoint({1, 1}), pet);
  // "Ignore Raycast" is outside the default mask.
  pet->gameObject()->set_layer(engine::LayerMask::kIgnoreRaycast);
  EXPECT_EQ(engine::Physics2D::GetRayIntersection(ray).collider, floor);
  pet->set_enabled(false);
  EXPECT_EQ(engine::Physics2D::OverlapPointAll({1, 1}, ~0).size(), 1u);
}

TEST_F(PhysicsTest, BoxColliderRaycastFollowsTransformAndMask) {
  auto* camGo = engine::GameObject::Create("cam");
  camGo->transform().set_position({0, 0, -10});
  auto* cam = camGo->AddComponent<engine::Camera>();
  auto* near = engine::GameObject::Create("building");
  near->set_layer(12);
  near->transform().set_position({2, 0, 0});
  near->transform().set_localEulerAngles({0, 0, 45});
  near->transform().set_localScale({2, 2, 2});
  auto* box = near->AddComponent<engine::BoxCollider>();
  auto* far = engine::GameObject::Create("ground");
  far->transform().set_position({0, 0, 10});
  auto* ground = far->AddComponent<engine::BoxCollider>();
  ground->size = {100, 100, 1};

  engine::RaycastHit hit;
  // The rotated, doubled box reaches sqrt(2) units right of its centre.
  ASSERT_TRUE(
      engine::Physics::Raycast(cam->ScreenPointToRay(cam->WorldToScreenPoint({3.3f, 0, 0})), hit));
  EXPECT_EQ(hit.collider, box);
  EXPECT_NEAR(hit.distance, 9, 1e-3);  // the box's front face is at z = -1
  ASSERT_TRUE(
      engine::Physics::Raycast(cam->ScreenPointToRay(cam->WorldToScreenPoint({3.5f, 0, 0})), hit));
  EXPECT_EQ(hit.collider, ground);
  ASSERT_TRUE(engine::Physics::Raycast(cam->ScreenPointToRay(cam->WorldToScreenPoint({2, 0, 0})),
                                       hit, engine::Physics::kInfinity, 1 << 0));
  EXPECT_EQ(hit.collider, ground);  // the building's layer is masked out
  EXPECT_FALSE(engine::Physics::Raycast(cam->ScreenPointToRay({0, 0, 0}), hit, 5));
  EXPECT_EQ(hit.collider, nullptr);
}

TEST_F(PhysicsTest, TriggerEnterAndExitFireOnceEachOnBothObjects) {
  auto* zone = Make("zone", {0, 0, 0});
  zone->isTrigger = true;
  zone->size = {2, 2};
  auto* mover = Make<engine::CircleCollider2D>("pet", {-4, 0, 0});
  for (int i = 0; i < 16; ++i) {  // passes right through in steps of 0.5
    mover->transform().Translate({0.5f, 0, 0});
    Step();
  }
  EXPECT_EQ(log, (std::vector<std::string>{"zone TriggerEnter pet", "pet TriggerEnter zone",
                                           "zone TriggerExit pet", "pet TriggerExit zone"}));
}

TEST_F(PhysicsTest, SolidPairsCollideAndEndWhenAColliderGoes) {
  auto* a = Make("a", {0, 0, 0});
  auto* b = Make("b", {0.5f, 0, 0});
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"a CollisionEnter b", "b CollisionEnter a"}));
  log.clear();
  Step(3);
  EXPECT_TRUE(log.empty());  // staying in contact sends nothing
  b->set_enabled(false);
  EXPECT_EQ(log, (std::vector<std::string>{"a CollisionExit b"}));  // at once
  log.clear();
  b->set_enabled(true);
  Step();
  ASSERT_EQ(log.size(), 2u);
  log.clear();
  engine::Destroy(b->gameObject());
  Step(2);
  EXPECT_EQ(log,
            (std::vector<std::string>{"a CollisionExit b"}));  // the destroyed one hears nothing
  log.clear();
  auto* c = Make("c", {0, 0, 0});
  Step();
  log.clear();
  c->gameObject()->SetActive(false);
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"a CollisionExit c"}));
  (void)a;
}

TEST_F(PhysicsTest, IgnoredLayersAndSameObjectNeverTouch) {
  Make("a", {0, 0, 0}, 11);
  Make("b", {0, 0, 0}, 16);
  auto* c = Make("c", {5, 0, 0});
  c->gameObject()->AddComponent<engine::CircleCollider2D>();
  engine::Physics2D::IgnoreLayerCollision(11, 16);
  EXPECT_TRUE(engine::Physics2D::GetIgnoreLayerCollision(16, 11));
  Step();
  EXPECT_TRUE(log.empty());
  engine::Physics2D::IgnoreLayerCollision(16, 11, false);
  Step();
  EXPECT_EQ(log.size(), 2u);
}

TEST_F(PhysicsTest, ShapesOverlapAndContainPoints) {
  auto box = [](float x, float y, float w, float h) {
    engine::Shape2D s;
    s.points = {{x, y}, {x + w, y}, {x + w, y + h}, {x, y + h}};
    return s;
  };
  auto circle = [](float x, float y, float r) {
    engine::Shape2D s;
    s.circle = true;
    s.center = {x, y};
    s.radius = r;
    return s;
  };
  engine::Shape2D u;  // a U shape: a notch from (1,1) to (2,3)
  u.points = {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
  struct Case {
    const char* what;
    engine::Shape2D a, b;
    bool overlap;
  };
  const Case cases[] = {
      {"boxes apart", box(0, 0, 1, 1), box(2, 0, 1, 1), false},
      {"boxes crossing", box(0, 0, 2, 2), box(1, 1, 2, 2), true},
      {"box inside box", box(0, 0, 10, 10), box(4, 4, 1, 1), true},
      {"boxes sharing an edge", box(0, 0, 1, 1), box(1, 0, 1, 1), true},
      {"circles apart", circle(0, 0, 1), circle(2.5f, 0, 1), false},
      {"circles touching", circle(0, 0, 1), circle(2, 0, 1), true},
      {"circle near a box corner", circle(2.8f, 2.8f, 1), box(0, 0, 2, 2), false},
      {"circle over a box edge", circle(2.5f, 1, 1), box(0, 0, 2, 2), true},
      {"circle inside a box", circle(5, 5, 1), box(0, 0, 10, 10), true},
      {"box in the notch of a U", box(1.2f, 1.5f, 0.5f, 1), u, false},
      {"box across the U's arm", box(0.5f, 2, 1, 0.5f), u, true},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(engine::ShapesOverlap(c.a, c.b), c.overlap) << c.what;
    EXPECT_EQ(engine::ShapesOverlap(c.b, c.a), c.overlap) << c.what << " (swapped)";
  }
  EXPECT_FALSE(engine::ShapeContains(u, {1.5f, 2}));
  EXPECT_TRUE(engine::ShapeContains(u, {0.5f, 2}));
  EXPECT_TRUE(engine::ShapeContains(u, {3, 1.5f}));  // on the outline
}

TEST_F(PhysicsTest, CollidersFollowOffsetRotationAndScale) {
  auto* poly = Make<engine::PolygonCollider2D>("tri", {10, 0, 0});
  poly->points = {{0, 0}, {2, 0}, {0, 2}};
  poly->offset = {1, 0};
  EXPECT_TRUE(poly->OverlapPoint({11.2f, 0.2f}));
  EXPECT_FALSE(poly->OverlapPoint({10.5f, 0.2f}));
  poly->transform().set_localEulerAngles({0, 0, 180});  // offset turns too
  EXPECT_TRUE(poly->OverlapPoint({8.8f, -0.2f}));
  auto* circle = Make<engine::CircleCollider2D>("ball", {0, 0, 0});
  circle->transform().set_localScale({1, 3, 1});
  EXPECT_TRUE(circle->OverlapPoint({1.4f, 0}));  // radius 0.5 x 3
  EXPECT_FALSE(circle->OverlapPoint({1.6f, 0}));
}

TEST_F(PhysicsTest, RaycastInThePlaneFindsTheFirstColliderAlongIt) {
  auto* nearBox = Make("near", {3, 0, 0});
  Make("far", {6, 0, 0});
  auto* ball = Make<engine::CircleCollider2D>("ball", {0, 5, 0});
  auto hit = engine::Physics2D::Raycast({0, 0}, {1, 0});
  EXPECT_EQ(hit.collider, nearBox);
  EXPECT_NEAR(hit.distance, 2.5f, 1e-4);
  EXPECT_NEAR(hit.point.x, 2.5f, 1e-4);
  EXPECT_FALSE(engine::Physics2D::Raycast({0, 0}, {1, 0}, 2));
  hit = engine::Physics2D::Raycast({0, 0}, {0, 2});
  EXPECT_EQ(hit.collider, ball);
  EXPECT_NEAR(hit.distance, 4.5f, 1e-4);
  hit = engine::Physics2D::Raycast({3, 0}, {-1, 0});  // starting inside
  EXPECT_EQ(hit.collider, nearBox);
  EXPECT_EQ(hit.distance, 0);
  EXPECT_FALSE(engine::Physics2D::Raycast({0, 0}, {0, 0}));
}

TEST_F(PhysicsTest, LayerNamesAndMasks) {
  engine::LayerMask::SetLayerName(11, "Animal");
  EXPECT_EQ(engine::LayerMask::NameToLayer("Animal"), 11);
  EXPECT_EQ(engine::LayerMask::NameToLayer("UI"), 5);
  EXPECT_EQ(engine::LayerMask::NameToLayer("Nope"), -1);
  EXPECT_EQ(engine::LayerMask::GetMask("Animal", "UI", "Nope"), (1 << 11) | (1 << 5));
  engine::Engine::Reset();
  EXPECT_EQ(engine::LayerMask::NameToLayer("Animal"), -1);
}

}  // namespace
