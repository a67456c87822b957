// The bare floor: downs within half a second make a double tap, a dialog
// blocks them, the town tutorial keeps the last touched building, and the
// panning clamps its panels.

#include "engine/input/input.h"
#include "engine/ui/panel.h"
#include "pets/house_fixture.h"
#include "town/city_tutorial.h"
#include "town/furniture_manager.h"

namespace {

using M = CatManager::MotionType;

// Adds a floor to the house fixture and links the two both ways, as a tap goes from the floor to
// the house's pets.
class EmptyCollisionTest : public HouseTest {
 protected:
  void SetUp() override {
    HouseTest::SetUp();
    floor = engine::GameObject::Create("EmptyCollision")->AddComponent<EmptyCollision>();
    floor->cageManager = house;
    house->emptyCollision = floor;
  }
  // Either gait counts, so the tests don't depend on whether the pet walks or runs to the point.
  static bool Coming(const CatManager* pet) {
    return pet->motionType == M::TouchWalk || pet->motionType == M::TouchRun;
  }
  EmptyCollision* floor = nullptr;
};

TEST_F(EmptyCollisionTest, DownsWithinHalfASecondMakeADoubleTap) {
  struct Case {
    float gap;
    bool sent;
  };
  // The gaps lie on both sides of the 0.5 s limit.
  for (Case c : {Case{0.4f, true}, {0.6f, false}}) {
    SCOPED_TRACE(c.gap);
    CatManager* pet = OnePet();
    floor->TouchEventDown();
    StepSeconds(c.gap);
    floor->TouchEventDown();
    EXPECT_EQ(Coming(pet), c.sent);
    EXPECT_EQ(floor->touchFlag, !c.sent) << "a late second tap starts a new wait";
    // Rebuilds the house, so the second case gets a pet that was never sent and a floor with no
    // wait running.
    TearDown();
    SetUp();
  }
}

TEST_F(EmptyCollisionTest, AThirdTapAfterADoubleTapStartsANewPair) {
  CatManager* pet = OnePet();
  floor->TouchEventDown();
  StepSeconds(0.2f);
  floor->TouchEventDown();
  ASSERT_TRUE(Coming(pet));
  // Takes the pet off its way, so a later Coming could only stem from the third tap.
  pet->ChangeMotion(M::Look);
  // 0.3 s is within the limit, so the third tap would pair with the second if the flag were still
  // set.
  StepSeconds(0.3f);
  floor->TouchEventDown();
  EXPECT_FALSE(Coming(pet));
  EXPECT_TRUE(floor->touchFlag);
}

TEST_F(EmptyCollisionTest, ADownUnderADialogChangesNothing) {
  AddWindow(true);
  CatManager* pet = OnePet();
  // Arms the wait directly, without a down that the dialog would block.
  floor->Init(true);
  StepSeconds(0.2f);
  const float waited = floor->noneTouchTime;
  floor->TouchEventDown();
  EXPECT_FALSE(Coming(pet));
  EXPECT_TRUE(floor->touchFlag);
  EXPECT_FLOAT_EQ(floor->noneTouchTime, waited);
  EXPECT_FALSE(floor->isTouch);
}

TEST_F(EmptyCollisionTest, TheUpClearsTheLastTouchedBuildingOutsideTheTutorial) {
  auto* building = engine::GameObject::Create("Kitchen")->AddComponent<FurnitureManager>();
  for (bool tutorial : {true, false}) {
    CityTutorial::Tutorial() = tutorial;
    FurnitureManager::touchEventDownFurniture() = building;
    floor->TouchEventDown();
    floor->TouchEventUp();
    EXPECT_EQ(FurnitureManager::touchEventDownFurniture().get() == building, tutorial);
    // Lets the first pass's wait expire, so the next down isn't taken as a double tap.
    StepSeconds(0.6f);
  }
}

TEST_F(EmptyCollisionTest, PanningClampsThePanelsAtTheEdges) {
  struct Case {
    float start, finger;  // the finger moves by a quarter of the panel's move
    float end;
  };
  // With Speed 4: 2000 + 100 is cut to 2048, -2040 - 50 is cut to -2048, and 100 + 40 = 140 stays
  // inside.
  for (Case c : {Case{2000, 25, 2048}, {-2040, -12.5f, -2048}, {100, 10, 140}}) {
    auto* panel = engine::GameObject::Create("Panel")->AddComponent<engine::ui::Panel>();
    // The y of 7 shows that panning leaves the other axis alone.
    panel->transform().set_localPosition({c.start, 7, 0});
    floor->panelList = {panel};
    engine::InputDevice::TouchDown(0, {200, 300});
    // The touch must be registered before SetStationary, which takes x = 200 as the starting
    // point.
    Step();
    floor->SetStationary();
    engine::InputDevice::TouchMove(0, {200 + c.finger, 300});
    Step();
    EXPECT_FLOAT_EQ(panel->transform().localPosition().x, c.end);
    EXPECT_FLOAT_EQ(panel->transform().localPosition().y, 7);
    floor->TouchEventUp();
    EXPECT_FALSE(floor->catchFlag);
    engine::InputDevice::TouchUp(0);
    Step(2);
  }
}

}  // namespace
