/*
 * Checks which contact callbacks colliders receive from frame to frame, and how overlapping bodies
 * are pushed apart. Make builds an object with a collider and a StayLog, and the logs write to one
 * shared list, so the tests compare the order of calls across objects as well as their number. The
 * last test calls ShapePenetration directly, without objects or frames.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/physics/physics2d.h"
#include "engine/physics/rigidbody2d.h"
#include "testing/engine_fixture.h"

namespace {

using engine::Vector2;
using engine::Vector3;

// Records the solid contact steps of its object, Stay included.
class StayLog : public engine::Behaviour {
 public:
  // Points at the fixture's list; it must be set before the first contact, because Add does not
  // check it.
  std::vector<std::string>* lines = nullptr;
  void OnCollisionEnter2D(engine::Collider2D* o) override { Add("Enter", o); }
  void OnCollisionStay2D(engine::Collider2D* o) override { Add("Stay", o); }
  void OnCollisionExit2D(engine::Collider2D* o) override { Add("Exit", o); }
  void OnTriggerEnter2D(engine::Collider2D* o) override { Add("TriggerEnter", o); }

 private:
  void Add(const char* what, engine::Collider2D* o) {
    lines->push_back(name() + " " + what + " " + (o ? o->name() : "?"));
  }
};

class CollisionStayTest : public testkit::EngineTest {
 protected:
  template <class C = engine::BoxCollider2D>
  C* Make(const char* name, Vector3 pos) {
    auto* go = engine::GameObject::Create(name);
    go->transform().set_position(pos);
    // Hooked up before the collider exists, so the first Enter already has a list to go to.
    go->AddComponent<StayLog>()->lines = &log;
    return go->template AddComponent<C>();
  }
  std::vector<std::string> log;
};

TEST_F(CollisionStayTest, ATouchingSolidPairHearsStayEveryFrameAfterEnterUntilExit) {
  auto* a = Make("a", {0, 0, 0});
  // Unit boxes with centres 0.5 apart overlap, and with no Rigidbody2D on either nothing pushes
  // them apart, so the contact lasts until the test moves one.
  Make("b", {0.5f, 0, 0});
  Step();
  EXPECT_EQ(log, (std::vector<std::string>{"a Enter b", "b Enter a"}));
  log.clear();
  Step(2);
  EXPECT_EQ(log, (std::vector<std::string>{"a Stay b", "b Stay a", "a Stay b", "b Stay a"}));
  log.clear();
  a->transform().set_position({5, 0, 0});
  // The second frame must add nothing: Exit is told once.
  Step(2);
  EXPECT_EQ(log, (std::vector<std::string>{"a Exit b", "b Exit a"}));
}

TEST_F(CollisionStayTest, TriggersAndSilentKinematicPairsHearNoStay) {
  Make("a", {0, 0, 0});
  auto* b = Make("b", {0.5f, 0, 0});
  // One trigger is enough to make the whole pair a trigger pair.
  b->isTrigger = true;
  // Placed 20 units away so that this pair cannot touch the first one.
  auto* c = Make("c", {20, 0, 0});
  auto* d = Make("d", {20.5f, 0, 0});
  c->gameObject()->AddComponent<engine::Rigidbody2D>()->set_isKinematic(true);
  d->gameObject()->AddComponent<engine::Rigidbody2D>()->set_isKinematic(true);
  Step(3);
  EXPECT_EQ(log, (std::vector<std::string>{"a TriggerEnter b", "b TriggerEnter a"}));
}

TEST_F(CollisionStayTest, ADynamicBodyIsPushedOutByTheShortestMove) {
  struct Case {
    const char* what;
    Vector3 at;    // the dynamic 1 x 1 box's centre; the wall is 2 x 2 at 0
    Vector3 want;  // where it ends, touching the wall
  };
  // Half widths add up to 0.5 + 1 = 1.5. In the first case, leaving along x takes 1.5 - 1.2 = 0.3
  // and along y 1.5 - 0.1 = 1.4, so the box moves in x only. Its z of 3 has to survive the move.
  const Case cases[] = {
      {"from the right", {1.2f, 0.1f, 3}, {1.5f, 0.1f, 3}},
      {"from below", {0.2f, -1.1f, 0}, {0.2f, -1.5f, 0}},
      {"from the left, deep", {-0.4f, 0, 0}, {-1.5f, 0, 0}},
  };
  for (const Case& c : cases) {
    engine::Engine::Reset();
    // The list belongs to the fixture, so Reset does not empty it; clearing it afterwards also
    // drops any line written during the Reset.
    log.clear();
    auto* wall = Make("wall", {0, 0, 0});
    wall->size = {2, 2};
    auto* box = Make("box", c.at);
    box->gameObject()->AddComponent<engine::Rigidbody2D>();
    Step();
    Vector3 p = box->transform().position();
    EXPECT_NEAR(p.x, c.want.x, 1e-4f) << c.what;
    EXPECT_NEAR(p.y, c.want.y, 1e-4f) << c.what;
    EXPECT_EQ(p.z, c.want.z) << c.what;
    EXPECT_EQ(wall->transform().position(), (Vector3{0, 0, 0})) << c.what;
    EXPECT_EQ(log, (std::vector<std::string>{"wall Enter box", "box Enter wall"})) << c.what;
    log.clear();
    // The solid wall and box still touch here, but touching has no depth, so ShapePenetration
    // returns false and the position holds.
    Step(2);  // resting against the wall: no more push
    EXPECT_NEAR(box->transform().position().x, c.want.x, 1e-4f) << c.what;
    EXPECT_NEAR(box->transform().position().y, c.want.y, 1e-4f) << c.what;
  }
}

TEST_F(CollisionStayTest, TwoDynamicBodiesShareThePushAndFrozenAxesStay) {
  auto* a = Make("a", {0, 0, 0});
  auto* b = Make("b", {0.6f, 0, 0});
  a->gameObject()->AddComponent<engine::Rigidbody2D>();
  b->gameObject()->AddComponent<engine::Rigidbody2D>();
  Step();
  // The boxes overlap by 1 - 0.6 = 0.4, and each dynamic body takes half: a goes to -0.2 and b to
  // 0.8.
  EXPECT_NEAR(a->transform().position().x, -0.2f, 1e-4f);
  EXPECT_NEAR(b->transform().position().x, 0.8f, 1e-4f);

  engine::Engine::Reset();
  auto* held = Make("held", {0, 0, 0});
  Make("other", {0.5f, 0, 0});
  // The other box has no body, so the whole push falls to this one, and the frozen axis cancels
  // it.
  held->gameObject()->AddComponent<engine::Rigidbody2D>()->constraints = engine::kFreezePositionX;
  Step();
  EXPECT_EQ(held->transform().position(), (Vector3{0, 0, 0}));  // the push was along x only
}

TEST_F(CollisionStayTest, APushedChildBodyMovesItselfNotItsParent) {
  // A pet's body relay: the child is pushed, and the pet reads the push from
  // the child's local position.
  auto* pet = engine::GameObject::Create("pet");
  pet->transform().set_position({10, 0, 0});
  auto* relay = Make<engine::CircleCollider2D>("relay", {0, 0, 0});
  relay->transform().SetParent(&pet->transform());
  relay->radius = 1;
  relay->gameObject()->AddComponent<engine::Rigidbody2D>();
  auto* wall = Make("wall", {11, 0, 0});
  wall->size = {1, 4};
  // At the pet's place the circle of radius 1 reaches x = 11, while the wall begins at 10.5, so
  // the relay is pushed 0.5 to the left.
  Step();
  EXPECT_EQ(pet->transform().position(), (Vector3{10, 0, 0}));
  Vector3 local = relay->transform().localPosition();
  EXPECT_NEAR(local.x, -0.5f, 1e-4f);
  EXPECT_NEAR(local.y, 0, 1e-4f);
}

TEST_F(CollisionStayTest, PenetrationOfCirclesAndPolygons) {
  engine::Shape2D circle{true, {0, 0}, 1, {}};
  engine::Shape2D far{true, {3, 0}, 1, {}};
  engine::Shape2D near{true, {1.5f, 0}, 1, {}};
  engine::Shape2D square{false, {}, 0, {{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
  Vector2 push;
  EXPECT_FALSE(engine::ShapePenetration(circle, far, push));
  // A failed test also leaves push at zero.
  EXPECT_EQ(push, (Vector2{0, 0}));
  ASSERT_TRUE(engine::ShapePenetration(near, circle, push));
  // Radii 1 + 1 less the distance 1.5 leaves 0.5, directed away from the second shape.
  EXPECT_NEAR(push.x, 0.5f, 1e-5f);
  EXPECT_NEAR(push.y, 0, 1e-5f);
  engine::Shape2D ball{true, {0, 1.5f}, 1, {}};
  ASSERT_TRUE(engine::ShapePenetration(ball, square, push));
  EXPECT_NEAR(push.x, 0, 1e-5f);
  // The ball reaches down to y = 0.5 and the square's top is at 1, so up by 0.5 is the shortest
  // way out.
  EXPECT_NEAR(push.y, 0.5f, 1e-5f);
  engine::Shape2D touching{false, {}, 0, {{1, -1}, {2, -1}, {2, 1}, {1, 1}}};
  // The shapes share the edge x = 1: a depth of exactly 0 is no penetration.
  EXPECT_FALSE(engine::ShapePenetration(touching, square, push));
}

}  // namespace
