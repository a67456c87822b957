/*
 * Runs the layer, query and contact code in a real engine that Step advances frame by frame. Make
 * gives each object a ContactLog that writes into one shared list, and tests compare that list
 * with exact lines, so the order in which the two sides are told is checked too. The large random
 * scene instead mirrors Enter and Exit in a set of id pairs and compares it after each frame with
 * an answer found by brute force from fresh outlines. The closing tests change the bodies of a
 * pair and check when it reports.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/screen.h"
#include "testing/engine_fixture.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// Records every contact step its object receives as "Enter:other" lines.
class ContactLog : public engine::Behaviour {
 public:
  // Must be set before the first contact arrives, because Add dereferences it without a check.
  std::vector<std::string>* lines = nullptr;
  void OnTriggerEnter2D(engine::Collider2D* o) override { Add("TriggerEnter", o); }
  void OnTriggerExit2D(engine::Collider2D* o) override { Add("TriggerExit", o); }
  void OnCollisionEnter2D(engine::Collider2D* o) override { Add("CollisionEnter", o); }
  void OnCollisionExit2D(engine::Collider2D* o) override { Add("CollisionExit", o); }

 private:
  void Add(const char* what, engine::Collider2D* o) {
    // A null partner is written as "?", so a lost collider shows up as a wrong line in the
    // comparison and not as a crash.
    lines->push_back(name() + " " + what + " " + (o ? o->name() : "?"));
  }
};

class PhysicsTest : public testkit::EngineTest {
 protected:
  // Wires up the log before the collider is added, so no contact can arrive while `lines` is still
  // null. The collider keeps its default size unless the test changes it afterwards.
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
  // The camera is at z = -10, so along a straight ray the pet's plane is 10 away and the floor's
  // 15.
  auto* floor = Make("floor", {0, 0, 5}, 13);
  floor->size = {20, 20};
  Vector3 screen = cam->WorldToScreenPoint({1, 1, 0});
  engine::Ray ray = cam->ScreenPointToRay(screen);

  EXPECT_EQ(engine::Physics2D::GetRayIntersection(ray).collider, pet);  // nearest of all
  auto onFloor = engine::Physics2D::GetRayIntersection(ray, engine::Physics2D::kInfinity, 1 << 13);
  EXPECT_EQ(onFloor.collider, floor);
  EXPECT_NEAR(onFloor.distance, 15, 1e-4);
  EXPECT_TRUE(engine::Approximately(onFloor.point, {1, 1, 0}, 1e-3f));
  // The mask leaves the floor alone, and the limit of 12 ends before its distance of 15.
  EXPECT_FALSE(engine::Physics2D::GetRayIntersection(ray, 12, 1 << 13));  // too far
  EXPECT_EQ(engine::Physics2D::GetRayIntersectionAll(ray).size(), 2u);
  // Off the pet only the floor is there.
  engine::Ray aside = cam->ScreenPointToRay(cam->WorldToScreenPoint({-3, -3, 0}));
  // The ray does cross the floor here, but the mask admits just the pet's layer, so the result is
  // empty.
  EXPECT_EQ(
      engine::Physics2D::GetRayIntersection(aside, engine::Physics2D::kInfinity, 1 << 11).collider,
      nullptr);
  // Both colliders hold this point; the pet wins because its z of 0 is lower than the floor's 5.
  EXPECT_EQ(engine::Physics2D::OverlapPoint({1, 1}), pet);
  // "Ignore Raycast" is outside the default mask.
  pet->gameObject()->set_layer(engine::LayerMask::kIgnoreRaycast);
  EXPECT_EQ(engine::Physics2D::GetRayIntersection(ray).collider, floor);
  pet->set_enabled(false);
  // The mask ~0 admits the pet's layer 2 as well, so a count of one shows that disabling the pet,
  // not the mask, removed it.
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
  // Doubled to side 2 and turned by 45 degrees, the box ends at x = 2 + 1.414 = 3.414 on the line
  // y = 0. The ray at 3.3 therefore hits it, and the one at 3.5 passes on to the ground.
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
  // The limit of 5 ends before the building's face at 9 and the ground's at 19.5. The miss must
  // also clear the collider that the previous call left in `hit`.
  EXPECT_FALSE(engine::Physics::Raycast(cam->ScreenPointToRay({0, 0, 0}), hit, 5));
  EXPECT_EQ(hit.collider, nullptr);
}

TEST_F(PhysicsTest, TriggerEnterAndExitFireOnceEachOnBothObjects) {
  auto* zone = Make("zone", {0, 0, 0});
  zone->isTrigger = true;
  zone->size = {2, 2};
  auto* mover = Make<engine::CircleCollider2D>("pet", {-4, 0, 0});
  // The circle goes from x = -4 to x = 4. The zone spans -1 to 1 and the radius is 0.5, so contact
  // starts at x = -1.5 and ends after 1.5; the frames in between must add no lines.
  for (int i = 0; i < 16; ++i) {  // passes right through in steps of 0.5
    mover->transform().Translate({0.5f, 0, 0});
    Step();
  }
  EXPECT_EQ(log, (std::vector<std::string>{"zone TriggerEnter pet", "pet TriggerEnter zone",
                                           "zone TriggerExit pet", "pet TriggerExit zone"}));
}

TEST_F(PhysicsTest, SolidPairsCollideAndEndWhenAColliderGoes) {
  auto* a = Make("a", {0, 0, 0});
  // Boxes of side 1 with centres 0.5 apart overlap. Neither has a body, so nothing pushes them out
  // and the contact lasts.
  auto* b = Make("b", {0.5f, 0, 0});
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"a CollisionEnter b", "b CollisionEnter a"}));
  log.clear();
  Step(3);
  // ContactLog has no Stay handler, so what this shows is that neither Enter nor Exit is sent
  // again.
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
  // Here the whole object goes inactive while its collider stays enabled, and the partner must
  // still hear an Exit.
  c->gameObject()->SetActive(false);
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"a CollisionExit c"}));
  (void)a;
}

TEST_F(PhysicsTest, IgnoredLayersAndSameObjectNeverTouch) {
  Make("a", {0, 0, 0}, 11);
  Make("b", {0, 0, 0}, 16);
  // This object carries a box and a circle that overlap each other, far from a and b. Sharing an
  // object must keep them from forming a pair.
  auto* c = Make("c", {5, 0, 0});
  c->gameObject()->AddComponent<engine::CircleCollider2D>();
  // The rule is set as (11, 16) but read and lifted as (16, 11), so it has to hold in both orders.
  engine::Physics2D::IgnoreLayerCollision(11, 16);
  EXPECT_TRUE(engine::Physics2D::GetIgnoreLayerCollision(16, 11));
  Step();
  EXPECT_TRUE(log.empty());
  // Nothing moves between the two steps; lifting the rule must be enough to bring the Enter to
  // both sides.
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
  // The outline is concave: the notch lies within the U's bounds and its convex hull, so a check
  // that used either would wrongly find the box in the notch.
  u.points = {{0, 0}, {3, 0}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}};
  struct Case {
    const char* what;
    engine::Shape2D a, b;
    bool overlap;
  };
  // Touching counts as overlapping, as with circles of radius 1 whose centres are 2 apart. In the
  // corner case the bounds do overlap, since the circle starts at 1.8 and the box ends at 2, but
  // the corner (2, 2) is 1.13 from the centre, more than the radius.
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
    // Swapping the arguments also swaps which side is the circle and which the polygon, so both
    // orders need the same answer.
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
  // The offset puts the right-angled corner at x = 11. The point at 10.5 would lie inside without
  // the offset and must be outside with it.
  EXPECT_TRUE(poly->OverlapPoint({11.2f, 0.2f}));
  EXPECT_FALSE(poly->OverlapPoint({10.5f, 0.2f}));
  // Half a turn about x = 10 takes the corner from 11 to 9, with the triangle now reaching left
  // and down from it, so (8.8, -0.2) is inside.
  poly->transform().set_localEulerAngles({0, 0, 180});  // offset turns too
  EXPECT_TRUE(poly->OverlapPoint({8.8f, -0.2f}));
  auto* circle = Make<engine::CircleCollider2D>("ball", {0, 0, 0});
  // The larger scale axis sets the radius and the shape stays round, so the ball grows along x
  // although x itself is not scaled.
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
  // A box of side 1 centred at 3 begins at 2.5; the far one begins at 5.5 and must lose, whichever
  // is visited first.
  EXPECT_NEAR(hit.distance, 2.5f, 1e-4);
  EXPECT_NEAR(hit.point.x, 2.5f, 1e-4);
  EXPECT_FALSE(engine::Physics2D::Raycast({0, 0}, {1, 0}, 2));
  // The direction has length 2, yet the distance is in world units, 5 less the radius of 0.5,
  // because the ray normalizes it first.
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
  // The unknown name gives layer -1, which Bit turns into 0, so just bits 11 and 5 are set.
  EXPECT_EQ(engine::LayerMask::GetMask("Animal", "UI", "Nope"), (1 << 11) | (1 << 5));
  engine::Engine::Reset();
  EXPECT_EQ(engine::LayerMask::NameToLayer("Animal"), -1);
}

}  // namespace

// Keeps the pairs its object is in contact with, as its handlers tell them.
class PairRecorder : public engine::Behaviour {
 public:
  // Shared by the recorders of a scene, so a contact told to both sides leaves two entries, one
  // from each.
  std::set<std::pair<int, int>>* pairs = nullptr;
  int* missingPartners = nullptr;
  void OnTriggerEnter2D(engine::Collider2D* o) override { Enter(o); }
  void OnCollisionEnter2D(engine::Collider2D* o) override { Enter(o); }
  void OnTriggerExit2D(engine::Collider2D* o) override { Exit(o); }
  void OnCollisionExit2D(engine::Collider2D* o) override { Exit(o); }

 private:
  // Puts the recorder's own id first, so a side that was not told shows up as a missing entry. The
  // object must have a collider, and just one for the key to be unambiguous, since the pair is
  // keyed by the collider found here.
  std::pair<int, int> Key(engine::Collider2D* o) const {
    return {GetComponent<engine::Collider2D>()->GetInstanceID(), o->GetInstanceID()};
  }
  void Enter(engine::Collider2D* o) {
    if (!o) return void(++*missingPartners);
    // The set would look the same after a repeated Enter, so the result of insert is what catches
    // one.
    EXPECT_TRUE(pairs->insert(Key(o)).second) << "a second Enter";
  }
  void Exit(engine::Collider2D* o) {
    if (!o) return void(++*missingPartners);
    EXPECT_EQ(pairs->erase(Key(o)), 1u) << "an Exit without Enter";
  }
};

// A collider's outline worked out afresh from its transform, apart from
// the outline the collider keeps.
engine::Shape2D FreshOutline(const engine::Collider2D* c) {
  const engine::Transform& t = c->transform();
  // The offset is added in local space, before the transform, so it turns and scales with the
  // object.
  auto at = [&](Vector2 local) {
    Vector3 p = t.TransformPoint(local + c->offset);
    return Vector2{p.x, p.y};
  };
  engine::Shape2D s;
  if (auto* circle = dynamic_cast<const engine::CircleCollider2D*>(c)) {
    Vector3 sc = t.lossyScale();
    s.circle = true;
    s.center = at({0, 0});
    // Uneven scale does not make an ellipse: the larger axis counts, without its sign, so a radius
    // of 0.5 under scale (1, 3) becomes 1.5.
    s.radius = circle->radius * std::max(std::fabs(sc.x), std::fabs(sc.y));
  } else if (auto* poly = dynamic_cast<const engine::PolygonCollider2D*>(c)) {
    for (Vector2 p : poly->points) s.points.push_back(at(p));
  } else {
    // Whatever is neither circle nor polygon is cast to a box unchecked, so another collider type
    // would need a branch of its own above.
    Vector2 h = static_cast<const engine::BoxCollider2D*>(c)->size * 0.5f;
    s.points = {at({-h.x, -h.y}), at({h.x, -h.y}), at({h.x, h.y}), at({-h.x, h.y})};
  }
  return s;
}

// Every pair that should touch now, by comparing every collider with every
// other: the answer the broad phase must give.
std::set<std::pair<int, int>> TouchingPairs(const std::vector<engine::Collider2D*>& all) {
  // The double loop meets each pair in both orders and keeps both, matching the two entries that
  // the recorders make for one contact.
  std::set<std::pair<int, int>> out;
  for (auto* a : all)
    for (auto* b : all) {
      if (a == b || a->gameObject() == b->gameObject()) continue;
      // Rigidbodies are not consulted, so this answer holds for scenes without them, where solid
      // pairs report as triggers do.
      if (!a->Participates() || !b->Participates()) continue;
      if (engine::Physics2D::GetIgnoreLayerCollision(a->gameObject()->layer(),
                                                     b->gameObject()->layer()))
        continue;
      if (engine::ShapesOverlap(FreshOutline(a), FreshOutline(b)))
        out.insert({a->GetInstanceID(), b->GetInstanceID()});
    }
  return out;
}

TEST_F(PhysicsTest, BroadPhaseFindsExactlyThePairsThatTouchAmongManyMovingColliders) {
  std::set<std::pair<int, int>> pairs;
  int missing = 0;
  // The fixed seed repeats the same scene and movements, so a failure at a given frame can be
  // reproduced.
  engine::Random::Seed(7);
  auto rnd = [](float a, float b) { return engine::Random::Range(a, b); };
  engine::Physics2D::IgnoreLayerCollision(3, 4);
  // A collider that stops hears no Exit itself: its side of its pairs goes.
  auto Forget = [&](engine::Collider2D* c) {
    // Removes just the entries where the stopped collider comes first. The partners' entries must
    // go through the Exit they receive, which keeps that Exit under test.
    std::erase_if(pairs, [&](const auto& p) { return p.first == c->GetInstanceID(); });
  };
  // Groups under parents that move and turn, so outlines change through an
  // ancestor; some wide ones span many others; layers 3 and 4 ignore each other.
  std::vector<engine::GameObject*> parents;
  for (int p = 0; p < 6; ++p) {
    parents.push_back(engine::GameObject::Create("group"));
    parents.back()->transform().set_position({rnd(-20, 20), rnd(-20, 20), 0});
  }
  std::vector<engine::Collider2D*> all;
  for (int i = 0; i < 240; ++i) {
    auto* go = engine::GameObject::Create(std::to_string(i),
                                          i % 3 ? &parents[size_t(i) % 6]->transform() : nullptr);
    go->transform().set_localPosition({rnd(-25, 25), rnd(-25, 25), 0});
    go->transform().set_localEulerAngles({0, 0, rnd(0, 90)});
    go->set_layer(i % 7 == 0 ? 3 : i % 7 == 1 ? 4 : 0);
    auto* rec = go->AddComponent<PairRecorder>();
    rec->pairs = &pairs;
    rec->missingPartners = &missing;
    engine::Collider2D* c;
    if (i % 4 == 0) {
      auto* circle = go->AddComponent<engine::CircleCollider2D>();
      circle->radius = rnd(0.2f, 2);
      c = circle;
    } else if (i % 4 == 1) {
      auto* poly = go->AddComponent<engine::PolygonCollider2D>();
      poly->points = {{0, 0}, {rnd(1, 3), 0}, {0, rnd(1, 3)}};
      c = poly;
    } else {
      auto* box = go->AddComponent<engine::BoxCollider2D>();
      // Six of the 240 (2, 42 and so on to 202) become strips 30 long and 0.5 thick. Unless turned
      // nearly upright, they span the left edges of many others in the sweep.
      box->size = i % 40 == 2 ? Vector2{30, 0.5f} : Vector2{rnd(0.5f, 3), rnd(0.5f, 3)};
      c = box;
    }
    // Mixing triggers with solid colliders sends events through both pairs of handlers into the
    // same set.
    c->isTrigger = i % 5 == 0;
    all.push_back(c);
  }
  for (int frame = 0; frame < 40; ++frame) {
    for (size_t i = 0; i < all.size(); ++i) {
      engine::Transform& t = all[i]->transform();
      // `i` is a place in `all`, not a collider's name: after the erase at frame 20 the later ones
      // move down by one, and these rules pick different colliders.
      if (i % 5 == 0) t.Translate({rnd(-1, 1), rnd(-1, 1), 0});  // some move, most rest
      // These are off in each fourth frame and on in the other three. Comparing with the present
      // state leaves them alone when nothing is to change.
      if (i % 11 == 0 && all[i]->enabled() != (frame % 4 != 0)) {
        all[i]->set_enabled(frame % 4 != 0);
        Forget(all[i]);
      }
      // Alters the outline through the offset alone, even for a collider whose transform rests.
      if (i % 13 == 0) all[i]->offset = {rnd(-1, 1), 0};
    }
    if (frame % 3 == 0) {
      // One parent moves in each third frame, in turn: parent 0 at frame 0, parent 1 at frame 3,
      // and parent 0 again at frame 18.
      engine::Transform& p = parents[size_t(frame / 3) % 6]->transform();
      p.Translate({rnd(-2, 2), rnd(-2, 2), 0});
      p.set_localEulerAngles({0, 0, rnd(0, 360)});
    }
    if (frame == 20) {  // a collider changes hands: the new parent carries it
      // Collider 7 began under parents[1]. Its new parent next moves at frame 33, and the kept
      // outline must follow it then.
      all[7]->transform().SetParent(&parents[5]->transform());
      // The id is read and the entries dropped before the erase, while all[8] is still this
      // collider. Its partners must get their Exit within the Step below, because the expected set
      // no longer includes it.
      engine::Destroy(all[8]->gameObject());
      Forget(all[8]);
      all.erase(all.begin() + 8);
    }
    Step();
    // Stops at the first wrong frame: the set carries over from frame to frame, so one lost event
    // could make later frames fail too.
    ASSERT_EQ(pairs, TouchingPairs(all)) << "frame " << frame;
  }
  EXPECT_GT(pairs.size(), 20u);  // the scene does have contacts to find
  EXPECT_EQ(missing, 0);
}

TEST_F(PhysicsTest, EveryKindOfChangeReachesTheKeptOutline) {
  struct Case {
    const char* what;
    std::function<void(engine::BoxCollider2D& box, engine::Transform& parent)> change;
  };
  // The box starts at x=4 under a parent at the origin, apart from a tall
  // box at x=0; each change brings it into contact.
  const Case cases[] = {
      {"own position",
       [](auto& b, auto&) {
         b.transform().set_localPosition({0.5f, 0, 0});
       }},
      {"translate",
       [](auto& b, auto&) {
         b.transform().Translate({-3.5f, 0, 0});
       }},
      {"world position",
       [](auto& b, auto&) {
         b.transform().set_position({0.5f, 0, 0});
       }},
      {"parent's position",
       [](auto&, auto& p) {
         p.set_localPosition({-3.5f, 0, 0});
       }},
      {"parent's rotation",
       [](auto&, auto& p) {
         // A quarter turn of the parent carries the box from (4, 0) to (0, 4), which the tall box
         // covers, as it reaches up to y = 10.
         p.set_localEulerAngles({0, 0, 90});
       }},
      {"parent's scale",
       [](auto&, auto& p) {
         // The parent's scale shrinks the box's distance as well, from x = 4 to 0.4.
         p.set_localScale({0.1f, 1, 1});
       }},
      {"own scale",
       [](auto& b, auto&) {
         // At eight times its width the box spans x = 0 to 8 and so crosses the tall box's edge at
         // x = 1.
         b.transform().set_localScale({8, 1, 1});
       }},
      {"size",
       [](auto& b, auto&) {
         b.size = {8, 1};
       }},
      {"offset",
       [](auto& b, auto&) {
         b.offset = {-3.5f, 0};
       }},
      {"new parent",
       [](auto& b, auto&) {
         auto* other = engine::GameObject::Create("other");
         other->transform().set_position({-3.5f, 0, 0});
         // The expected contact relies on SetParent keeping the local position: 4 under a parent
         // at -3.5 lands at 0.5. Keeping the world position would leave the box at 4, apart from
         // the other.
         b.transform().SetParent(&other->transform());
       }},
  };
  for (const Case& c : cases) {
    engine::Engine::Reset();
    // The log belongs to the fixture and outlives the engine reset, so it is cleared separately.
    log.clear();
    Make("still", {0, 0, 0})->size = {2, 20};
    auto* parent = engine::GameObject::Create("parent");
    auto* box = Make("box", {0, 0, 0});
    box->transform().SetParent(&parent->transform());
    // The box was made on top of the tall one and is moved away before the first Step, so no
    // contact is seen until the change.
    box->transform().set_localPosition({4, 0, 0});
    Step(2);
    // Contacts use the version to tell whether a shape has changed since it was compared. If it
    // rose at rest, pairs that had not moved would be compared again.
    uint32_t restingVersion = box->shapeVersion();
    Step(2);
    EXPECT_EQ(box->shapeVersion(), restingVersion) << c.what << ": rebuilt at rest";
    EXPECT_TRUE(log.empty()) << c.what;
    c.change(*box, parent->transform());
    Step();
    EXPECT_EQ(log,
              (std::vector<std::string>{"still CollisionEnter box", "box CollisionEnter still"}))
        << c.what;
  }
}

TEST_F(PhysicsTest, PolygonAndCircleFieldsReachTheKeptOutline) {
  auto* still = Make("still", {0, 0, 0});
  auto* poly = Make<engine::PolygonCollider2D>("poly", {3, 0, 0});
  poly->points = {{0, 0}, {1, 0}, {0, 1}};
  auto* ball = Make<engine::CircleCollider2D>("ball", {0, 5, 0});
  Step();
  EXPECT_FALSE(still->IsTouching(*poly));
  // The corner moves to the world origin, inside the box that reaches to x = 0.5.
  poly->points[0] = {-3, 0};  // edited in place
  ball->radius = 5;
  Step();
  EXPECT_TRUE(still->IsTouching(*poly));
  EXPECT_TRUE(still->IsTouching(*ball));
  // The third pair is the polygon with the ball: the edge from (0, 0) to (3, 1) passes 4.74 from
  // the ball's centre, within its radius of 5.
  EXPECT_EQ(log.size(), 6u);  // three new pairs, each told to both sides
}

// On Enter or Exit with `partner`, destroys `victim` at once.
class DestroyOnContact : public engine::Behaviour {
 public:
  std::string partner;
  engine::GameObject* victim = nullptr;
  bool onEnter = true;
  void OnCollisionEnter2D(engine::Collider2D* o) override {
    if (onEnter) Hit(o);
  }
  void OnCollisionExit2D(engine::Collider2D* o) override {
    if (!onEnter) Hit(o);
  }

 private:
  void Hit(engine::Collider2D* o) {
    if (!victim || !o || o->name() != partner) return;
    // The victim is cleared before it is destroyed, because destroying it sends Exits that can
    // call this handler again while the first call is still running.
    engine::GameObject* v = std::exchange(victim, nullptr);
    engine::DestroyImmediate(v);
  }
};

TEST_F(PhysicsTest, AColliderDestroyedByAContactHandlerEndsItsPairsWithARealPartner) {
  struct Case {
    const char* what;
    bool onEnter;
    std::vector<std::string> expected;
  };
  // a, b and c overlap; a's handler for its pair with b destroys c while
  // the other pairs' events still wait. c hears nothing more; a partner
  // that was told of c gets its Exit at once, naming c; one that was not
  // told hears nothing of c at all.
  const Case cases[] = {
      {"while the pairs enter", true, {"a CollisionEnter b", "b CollisionEnter a"}},
      {"while the pairs exit",
       false,
       {"a CollisionExit b", "a CollisionExit c", "b CollisionExit c", "b CollisionExit a"}},
  };
  for (const Case& c : cases) {
    engine::Engine::Reset();
    log.clear();
    // Boxes of side 1 centred at 0, 0.2 and 0.4 overlap in all three pairs.
    auto* a = Make("a", {0, 0, 0});
    auto* b = Make("b", {0.2f, 0, 0});
    auto* doomed = Make("c", {0.4f, 0, 0});
    // Added after a's ContactLog, so the line about b is written before the destruction causes
    // further ones.
    auto* killer = a->gameObject()->AddComponent<DestroyOnContact>();
    killer->partner = "b";
    killer->onEnter = c.onEnter;
    if (!c.onEnter) {
      Step();  // all three pairs touch
      log.clear();
      // The three positions part all the pairs in one frame, so the other Exits are still waiting
      // when a's handler for b destroys c.
      a->transform().set_position({-10, 0, 0});
      b->transform().set_position({10, 0, 0});
      doomed->transform().set_position({30, 0, 0});
    }
    killer->victim = doomed->gameObject();
    Step();
    // In the exit case a hears of b first and destroys c during that call. Both partners get their
    // Exit from c inside it, which is why b's Exit from a comes last.
    EXPECT_EQ(log, c.expected) << c.what;
    log.clear();
    Step(2);
    EXPECT_TRUE(log.empty()) << c.what << ": the pairs left are as they were";
    // In the enter case a and b stay overlapped where they were made; in the exit case they stand
    // 20 apart.
    EXPECT_EQ(a->IsTouching(*b), c.onEnter) << c.what;
  }
}

// Bodies decide which solid pairs report; triggers and bodiless pairs keep
// the plain rule.
class Rigidbody2DTest : public PhysicsTest {
 protected:
  enum Body { kNone, kKinematic, kDynamic };
  static void Give(engine::GameObject* go, Body body) {
    if (body == kNone) return;
    go->AddComponent<engine::Rigidbody2D>()->set_isKinematic(body == kKinematic);
  }
};

TEST_F(Rigidbody2DTest, AKinematicPairWithoutADynamicBodyIsSilentButTriggersAreHeard) {
  struct Case {
    Body a, b;
    bool trigger;
    const char* heard;  // "Collision", "Trigger" or nothing
  };
  const Case cases[] = {
      {kNone, kNone, false, "Collision"},        {kKinematic, kNone, false, nullptr},
      {kKinematic, kKinematic, false, nullptr},  {kKinematic, kDynamic, false, "Collision"},
      {kDynamic, kNone, false, "Collision"},     {kDynamic, kDynamic, false, "Collision"},
      {kKinematic, kKinematic, true, "Trigger"}, {kKinematic, kNone, true, "Trigger"},
  };
  for (const Case& c : cases) {
    engine::Engine::Reset();
    log.clear();
    auto* a = Make("a", {0, 0, 0});
    auto* b = Make("b", {0.5f, 0, 0});
    // One trigger is enough to make the pair a trigger pair; a stays solid throughout.
    b->isTrigger = c.trigger;
    Give(a->gameObject(), c.a);
    Give(b->gameObject(), c.b);
    // With a dynamic body the first step pushes the boxes out until they just touch, and the
    // second must not take that for an Exit. For the silent pairs it shows that nothing arrives
    // late.
    Step(2);
    std::vector<std::string> want;
    if (c.heard)
      want = {std::string("a ") + c.heard + "Enter b", std::string("b ") + c.heard + "Enter a"};
    EXPECT_EQ(log, want) << c.a << " " << c.b << " trigger " << c.trigger;
  }
}

TEST_F(Rigidbody2DTest, ABodyTurningDynamicEntersWhatItOverlapsAndTurningBackExits) {
  // Two buildings at rest on the same spot; neither moves in this test, so
  // only the bodies change.
  auto* held = Make("held", {0, 0, 0});
  auto* other = Make("other", {0.5f, 0, 0});
  auto* body = held->gameObject()->AddComponent<engine::Rigidbody2D>();
  body->set_isKinematic(true);
  other->gameObject()->AddComponent<engine::Rigidbody2D>()->set_isKinematic(true);
  Step(2);
  EXPECT_TRUE(log.empty());
  body->set_isKinematic(false);
  // With its axes frozen the dynamic body cannot be pushed out, so the overlap and the position at
  // the origin both last.
  body->constraints = engine::kFreezeAll;
  Step();
  EXPECT_EQ(log,
            (std::vector<std::string>{"held CollisionEnter other", "other CollisionEnter held"}));
  log.clear();
  Step(3);
  EXPECT_TRUE(log.empty());                                     // still held, still touching
  EXPECT_EQ(held->transform().position(), (Vector3{0, 0, 0}));  // a body moves nothing
  // The boxes still overlap as before, so the Exit comes from the change of body type alone.
  body->set_isKinematic(true);
  Step();
  EXPECT_EQ(log,
            (std::vector<std::string>{"held CollisionExit other", "other CollisionExit held"}));
}

TEST_F(Rigidbody2DTest, ABodyOnAnAncestorMovesTheChildColliders) {
  auto* root = engine::GameObject::Create("root");
  root->AddComponent<engine::Rigidbody2D>()->set_isKinematic(true);
  auto* foot = Make("foot", {0, 0, 0});
  foot->transform().SetParent(&root->transform());
  auto* wall = Make("wall", {0.5f, 0, 0});
  wall->gameObject()->AddComponent<engine::Rigidbody2D>()->set_isKinematic(true);
  Step();
  EXPECT_TRUE(log.empty());
  // The wall's kinematic body alone would explain the silence so far. Reporting now needs a
  // dynamic body, and foot has none of its own, so this step shows that the one on its parent
  // counts. The type is written through bodyType here, not set_isKinematic, and must be noticed
  // just the same.
  root->GetComponent<engine::Rigidbody2D>()->bodyType = engine::RigidbodyType2D::Dynamic;
  Step();
  EXPECT_EQ(log,
            (std::vector<std::string>{"foot CollisionEnter wall", "wall CollisionEnter foot"}));
}
