#include <gtest/gtest.h>

#include "framework/basic_transform.h"
#include "framework/transform_custom.h"
#include "testing/engine_fixture.h"

namespace {

using engine::Approximately;
using engine::Vector3;
namespace Basic = Tarnwick::Basic;
using Velkor::TransformCustom;

class TransformTest : public testkit::EngineTest {
 protected:
  void SetUp() override {
    EngineTest::SetUp();
    parent = &engine::GameObject::Create("Parent")->transform();
    parent->set_localPosition({10, 20, 30});
    parent->set_localScale({2, 2, 2});
    child = &engine::GameObject::Create("Child", parent)->transform();
    child->set_localPosition({1, 2, 3});
  }
  engine::Transform* parent = nullptr;
  engine::Transform* child = nullptr;
};

TEST_F(TransformTest, VelkorPositionIsWorldBasicIsLocal) {
  Vector3 world = child->position();
  TransformCustom::SetPositionX(*child, 100);
  EXPECT_TRUE(Approximately(child->position(), {100, world.y, world.z}));

  child->set_localPosition({1, 2, 3});
  Basic::Transform::SetPositionX(*child, 100);
  EXPECT_TRUE(Approximately(child->localPosition(), {100, 2, 3}));
}

TEST_F(TransformTest, VelkorOneComponentOfEachProperty) {
  struct Case {
    const char* what;
    void (*op)(engine::Transform&, float);
    Vector3 (engine::Transform::*read)() const;
    Vector3 expected;
  };
  const Case cases[] = {
      {"SetLocalPositionY",
       TransformCustom::SetLocalPositionY,
       &engine::Transform::localPosition,
       {1, 9, 3}},
      {"AddLocalPositionZ",
       TransformCustom::AddLocalPositionZ,
       &engine::Transform::localPosition,
       {1, 2, 12}},
      {"SetLocalScaleX",
       TransformCustom::SetLocalScaleX,
       &engine::Transform::localScale,
       {9, 1, 1}},
      {"AddLocalScaleY",
       TransformCustom::AddLocalScaleY,
       &engine::Transform::localScale,
       {1, 10, 1}},
      {"AddPositionX", TransformCustom::AddPositionX, &engine::Transform::position, {21, 24, 36}},
      {"SetLocalEulerAnglesZ",
       TransformCustom::SetLocalEulerAnglesZ,
       &engine::Transform::localEulerAngles,
       {0, 0, 9}},
  };
  for (const auto& c : cases) {
    child->set_localPosition({1, 2, 3});
    child->set_localScale({1, 1, 1});
    child->set_localEulerAngles({0, 0, 0});
    c.op(*child, 9);
    EXPECT_TRUE(Approximately((child->*c.read)(), c.expected)) << c.what;
  }
}

TEST_F(TransformTest, VelkorAllComponents) {
  TransformCustom::SetLocalPosition(*child, 4, 5, 6);
  TransformCustom::AddLocalPosition(*child, 1, 1, 1);
  EXPECT_TRUE(Approximately(child->localPosition(), {5, 6, 7}));
  TransformCustom::SetPosition(*child, 0, 0, 0);
  EXPECT_TRUE(Approximately(child->position(), {0, 0, 0}));
  TransformCustom::AddLocalScale(*child, 1, 2, 3);
  EXPECT_TRUE(Approximately(child->localScale(), {2, 3, 4}));
}

TEST_F(TransformTest, WorldEulerXUnderRotatedParent) {
  parent->set_localEulerAngles({0, 0, 90});
  child->set_localEulerAngles({0, 30, 0});
  Vector3 before = child->eulerAngles();
  TransformCustom::SetEulerAnglesX(*child, 20);
  Vector3 after = child->eulerAngles();
  EXPECT_NEAR(after.x, 20, 1e-3);
  EXPECT_NEAR(after.y, before.y, 1e-3);
  EXPECT_NEAR(after.z, before.z, 1e-3);
  TransformCustom::AddEulerAnglesZ(*child, 10);
  EXPECT_NEAR(child->eulerAngles().z, engine::WrapDegrees(before.z + 10), 1e-3);
}

TEST_F(TransformTest, BasicScaleAndZero) {
  Basic::Transform::SetScaleY(*child, 3);
  EXPECT_TRUE(Approximately(child->localScale(), {1, 3, 1}));
  Basic::Transform::SetPosition(*child, 7, 8, 9);
  EXPECT_TRUE(Approximately(child->localPosition(), {7, 8, 9}));
  Basic::Transform::ScaleZero(*child);
  Basic::Transform::SetPositionZero(*child);
  EXPECT_EQ(child->localScale(), Vector3(0, 0, 0));
  EXPECT_EQ(child->localPosition(), Vector3(0, 0, 0));
}

TEST(VectorTest, Conversions) {
  engine::Rect r{1, 2, 3, 4};
  EXPECT_EQ(Basic::Vector::ToVector2(r), engine::Vector2(1, 2));
  EXPECT_EQ(Basic::Vector::ToVector3(r), Vector3(1, 2, 3));
  EXPECT_EQ(Basic::Vector::ToVector3(Basic::Point(5, -6)), Vector3(5, -6, 0));
  EXPECT_EQ(Basic::Vector::ToPoint({-1.7f, 2.9f}), Basic::Point(-1, 2));
  EXPECT_EQ(Basic::Vector::ToRect(Vector3(1, 2, 3)), engine::Rect(1, 2, 3, 0));
  EXPECT_EQ(Basic::Vector::ToRect(engine::Vector2(1, 2)), engine::Rect(1, 2, 0, 0));
  Vector3 v{1, 2, 3};
  Vector3 copy = Basic::Vector::Clone(v);
  Basic::Vector::Clone({9, 9, 9});  // the scratch value changes; the copy does not
  EXPECT_EQ(copy, v);
}

TEST(PointTest, ValueSemantics) {
  using Basic::Point;
  EXPECT_FALSE(Point(1, 2) != Point(1, 2));
  EXPECT_TRUE(Point(1, 2) != Point(2, 1));
  EXPECT_EQ(Point(1, 2).GetHashCode(), -4);
  EXPECT_EQ(Point(2, 1).GetHashCode(), 2);
  EXPECT_EQ(Point(INT32_MAX, 1).GetHashCode(),
            int32_t(uint32_t(INT32_MIN) ^ uint32_t(INT32_MAX - 1)));
  EXPECT_EQ(Point(3, -4).ToString(), "(3, -4)");
  EXPECT_TRUE(Point(1, 2).Equals(std::any(Point(1, 2))));
  EXPECT_FALSE(Point(1, 2).Equals(std::any()));
  EXPECT_FALSE(Point(1, 2).Equals(std::any(std::string("(1, 2)"))));
  Point p;
  p.Set(-2.9f, 3.9f);
  EXPECT_EQ(p, Point(-2, 3));
  p.Set(Point::One());
  EXPECT_EQ(p, Point(1, 1));
}

}  // namespace
