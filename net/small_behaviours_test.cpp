/*
 * Runs a touch-driven carrier, the speed and range arithmetic, and two scene-object markers
 * through small scenarios. The touch tests feed InputDevice and then call Step, so the order of
 * input and frames decides the numbers they expect. The arithmetic test needs no engine fixture,
 * and the scene tests judge by which objects are left after the frames have run.
 */
#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "net/flick.h"
#include "net/scene_object_components.h"
#include "net/speed_per_time.h"
#include "testing/engine_fixture.h"

namespace {

using engine::InputDevice;
using engine::Vector3;

class FlickTest : public testkit::EngineTest {
 protected:
  // The base fixture is set up first, before any object is created. The pet starts at x = 2 so
  // that a jump to the finger at 0 would show.
  void SetUp() override {
    EngineTest::SetUp();
    root_ = engine::GameObject::Create("Root");
    pet_ = engine::GameObject::Create("Pet", &root_->transform());
    pet_->transform().set_localPosition({2, 0, 0});
    flick_ = pet_->AddComponent<Flick>();
  }
  // Counts live objects by the name "Offset", so it also finds a carrier that flick_->offset no
  // longer refers to.
  int Carriers() const {
    int n = 0;
    for (const auto& g : engine::AllGameObjects())
      if (g->alive() && g->name() == "Offset") ++n;
    return n;
  }
  engine::GameObject* root_ = nullptr;
  engine::GameObject* pet_ = nullptr;
  Flick* flick_ = nullptr;
};

TEST_F(FlickTest, TouchHangsTheObjectOnOneCarrierThatEasesToTheFinger) {
  flick_->speed = 10;
  InputDevice::TouchDown(0, {0, 0});
  Step();
  ASSERT_TRUE(flick_->offset);
  EXPECT_EQ(Carriers(), 1);
  EXPECT_EQ(pet_->transform().parent(), &flick_->offset->transform());
  EXPECT_NEAR(pet_->transform().position().x, 2, 1e-4) << "the object keeps its place";

  InputDevice::TouchMove(0, {6, 0});
  Step();  // the carrier eases before it takes the new point
  EXPECT_NEAR(flick_->offset->transform().position().x, 0, 1e-5);
  Step();
  // One sixth of the remaining way at 60 frames a second and speed 10.
  EXPECT_NEAR(flick_->offset->transform().position().x, 1, 1e-3);
  // The way left is 6 - 1 = 5, and a sixth of it is added to the 1 already covered.
  Step();
  EXPECT_NEAR(flick_->offset->transform().position().x, 1 + 5.0 / 6.0, 1e-3);

  // The finger lifts while the carrier is still short of 6, so it is still there for the next
  // touch to reuse.
  InputDevice::TouchUp(0);
  Step();
  InputDevice::TouchDown(0, {6, 0});
  Step();
  EXPECT_EQ(Carriers(), 1) << "a later touch reuses the carrier";
}

// Speed is left at its initial value for the first half; the carrier then stays at x = 1 although
// the finger moves to 5.
TEST_F(FlickTest, SpeedZeroNeverMovesAndReleaseWaitsForArrival) {
  InputDevice::TouchDown(0, {1, 1});
  Step();
  InputDevice::TouchMove(0, {5, 5});
  Step(5);
  EXPECT_NEAR(flick_->offset->transform().position().x, 1, 1e-5);
  InputDevice::TouchUp(0);
  Step(3);
  EXPECT_TRUE(flick_->offset) << "not arrived: still carried";

  // At 60 frames a second, 60 / 60 is the full remaining way. The carrier goes from 1 to 5, which
  // takes the pet from 2 to 6.
  flick_->speed = 60;  // covers the whole way in one frame
  Step(2);
  EXPECT_FALSE(flick_->offset);
  EXPECT_EQ(pet_->transform().parent(), &root_->transform());
  EXPECT_NEAR(pet_->transform().position().x, 2 + 4, 1e-3) << "moved with the finger";
  Step();
  EXPECT_EQ(Carriers(), 0);
}

TEST(SpeedPerTimeTest, SpeedAndRanges) {
  SpeedPerTime s(2, 10);
  EXPECT_FLOAT_EQ(s.Speed(1), 5);
  EXPECT_TRUE(s.RangeDistance(10));
  EXPECT_FALSE(s.RangeDistance(10, false));
  EXPECT_TRUE(s.RangeTime(-2));
  EXPECT_FALSE(s.RangeTime(2.5f));

  // Both bounds start at 0, so the first call sets the range to -3..3. The second call finds it
  // set and does not widen it to 4.
  SpeedPerTime unset;
  EXPECT_TRUE(unset.RangeDistance(3));
  EXPECT_FLOAT_EQ(unset.bottomDistance, -3);
  EXPECT_FALSE(unset.RangeDistance(4));
}

class SceneObjectTest : public testkit::EngineTest {};

TEST_F(SceneObjectTest, OnlyTheFirstUniqueObjectStays) {
  // Held by Ref, not by raw pointer, so that the checks after Step can tell whether each object
  // still exists.
  engine::Ref<engine::GameObject> first = engine::GameObject::Create("First");
  first->AddComponent<UniqueSceneObject>();
  engine::Ref<engine::GameObject> second = engine::GameObject::Create("Second");
  second->AddComponent<UniqueSceneObject>();
  Step();
  EXPECT_TRUE(first);
  EXPECT_FALSE(second);
}

TEST_F(SceneObjectTest, DontDestroySceneObjectSurvivesASceneLoad) {
  engine::Scenes::Register("A", [] {
    engine::GameObject::Create("Kept")->AddComponent<DontDestroySceneObject>();
    engine::GameObject::Create("Dropped");
  });
  // Scene B creates nothing, so a "Kept" found after the second load can only come from scene A.
  engine::Scenes::Register("B", [] {});
  engine::Scenes::LoadScene("A");
  Step();
  engine::Scenes::LoadScene("B");
  Step();
  EXPECT_NE(engine::GameObject::Find("Kept"), nullptr);
  EXPECT_EQ(engine::GameObject::Find("Dropped"), nullptr);
}

}  // namespace
