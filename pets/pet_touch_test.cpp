// A pet under the finger: strokes by motion, the half-second pick-up and
// what blocks it, rubbing, the rewarded stroke with its star and cool-down,
// and the visit reward given once a pet.

#include "engine/input/input.h"
#include "engine/render/camera.h"
#include "pets/house_fixture.h"
#include "shell/touch_move.h"
#include "social/visit_flags.h"
#include "social/visit_manager.h"

namespace {

using M = CatManager::MotionType;

// Adds two helpers to the house fixture: one reads the stroke total saved in the pet's data row,
// the other feeds hold events straight to a pet, so a test picks the length of a hold without
// using the input device.
class PetTouchTest : public HouseTest {
 protected:
  // A missing row gives -1, so a test that expects 0 also proves that the row exists.
  int Strokes() {
    auto row = access->GetDataItemOne(ORMAccess::CategoryType::Cat, 1, 0);
    return row ? row->state01 : -1;
  }
  // The finger held still for `seconds` of frames.
  static void Hold(CatManager* pet, float seconds) {
    // Calls the handler once per frame length without stepping the engine, so only what
    // TouchEventStationary does itself moves on. With a deltaTime of 0.25, a hold of 1 s makes 4
    // calls; a deltaTime of zero would never end the loop.
    for (float t = 0; t < seconds; t += engine::Time::deltaTime) pet->TouchEventStationary();
  }
};

TEST_F(PetTouchTest, ATapWakesASleeperAndAngersAnEaterWithoutAStroke) {
  CatManager* pet = OnePet();
  struct Case {
    M before, after;
    const char* sound;
  };
  for (Case c : {Case{M::Sleep, M::WakeUp, "Sound/SE/WakeUp"},
                 {M::Eat, M::Angry, "Sound/SE/Cry"},
                 {M::DrinkWater, M::Angry, "Sound/SE/Cry"},
                 {M::FatNone, M::FatAngry, "Sound/SE/Cry"}}) {
    // Three of the rows expect the same cry, so the log is emptied each round; otherwise a cry
    // left from the row before would satisfy the check.
    engine::Audio::ClearPlayed();
    pet->ChangeMotion(c.before);
    pet->TouchEventDown();
    EXPECT_EQ(pet->motionType, c.after);
    EXPECT_TRUE(engine::Audio::WasPlayed(c.sound));
  }
  // Both tallies are read, the static counter and the saved row, because a stroke raises the two
  // together.
  EXPECT_EQ(CatManager::StrokeNum(), 0);
  EXPECT_EQ(Strokes(), 0);
}

TEST_F(PetTouchTest, RubbingStrokesAgainOnceTheStrokeHasEnded) {
  CatManager* pet = OnePet();
  pet->TouchEventDown();
  EXPECT_EQ(pet->motionType, M::Stroke);
  EXPECT_EQ(CatManager::StrokeNum(), 1);
  EXPECT_EQ(Strokes(), 1);
  EXPECT_EQ(owner->loginStrokeNum, 1);
  pet->TouchEventMove();
  EXPECT_EQ(CatManager::StrokeNum(), 1) << "still in its stroke";
  // The stroke must be over before the next rub, since a move during it counts nothing; the
  // assertion stops the test here if 1.1 s did not outlast it.
  StepSeconds(1.1f);
  ASSERT_NE(pet->motionType, M::Stroke);
  pet->TouchEventMove();
  EXPECT_EQ(pet->motionType, M::Stroke);
  EXPECT_EQ(CatManager::StrokeNum(), 2);
  EXPECT_EQ(Strokes(), 2);
}

TEST_F(PetTouchTest, HoldingHalfASecondPicksThePetUpAndLiftingPutsItDown) {
  CatManager* pet = OnePet();
  pet->TouchEventDown();
  Hold(pet, 0.4f);
  EXPECT_FALSE(pet->catchFlag);
  // Brings the total to 0.55 s over two separate holds, so the held time has to add up across
  // calls: 0.4 s alone stays below the half second.
  Hold(pet, 0.15f);
  EXPECT_TRUE(pet->catchFlag);
  EXPECT_EQ(pet->motionType, M::Catch);
  EXPECT_TRUE(TouchMove::OtherCatch()) << "the camera does not pan";
  EXPECT_TRUE(house->CheckCatsCatch());
  StepSeconds(1.5f);  // the stroke-locked motion is long over
  // Lifting has to clear the pet's own flag and also the shared one that keeps the camera from
  // panning; if that one stayed set, the camera would remain blocked with no pet in hand.
  pet->TouchEventUp();
  EXPECT_FALSE(pet->catchFlag);
  EXPECT_FALSE(TouchMove::OtherCatch());
  EXPECT_EQ(pet->motionType, M::None);
  EXPECT_TRUE(engine::Audio::WasPlayed("Sound/SE/AnimalRelease"));
}

TEST_F(PetTouchTest, AHeldPetFollowsTheFingerOverReleasedFloorsOnly) {
  auto* camera = engine::GameObject::Create("Camera")->AddComponent<engine::Camera>();
  const engine::Vector3 two = ExtensionManager::FloorCentres()[1];
  camera->transform().set_position({two.x, two.y, -10});
  camera->orthographicSize = 1000;
  catBase->camera = camera;
  CatManager* pet = OnePet();
  // Turns a point of the layout into screen pixels, the unit the input device takes. The local
  // point is passed as a world point, which holds only while the pet's parents add no offset or
  // scale.
  auto screen = [&](engine::Vector3 local) {
    const engine::Vector3 s = camera->WorldToScreenPoint(local);
    return engine::Vector2{s.x, s.y};
  };
  const engine::Vector3 inside{two.x + 40, two.y + 10, 0};
  engine::InputDevice::TouchDown(0, screen(inside));
  Step();
  // Starts the hold directly instead of waiting out the half second. The finger is already down on
  // the device, because a held pet without a finger is put down, as the end of this test shows.
  pet->SetStationary();
  Step();
  EXPECT_NEAR(pet->transform().localPosition().x, inside.x, 1);
  EXPECT_NEAR(pet->transform().localPosition().y, inside.y, 1);
  engine::InputDevice::TouchMove(0, screen({two.x + 1000, two.y, 0}));  // off every floor
  Step();
  EXPECT_NEAR(pet->transform().localPosition().x, inside.x, 1) << "left at the last point inside";
  engine::InputDevice::TouchUp(0);
  // The test makes no TouchEventUp call here, so the release has to reach the pet through the
  // device during the stepped frames.
  Step(2);
  EXPECT_FALSE(pet->catchFlag) << "no finger: put down";
}

TEST_F(PetTouchTest, NoPickUpOnTheHurdleInCareOrUnderAWindow) {
  for (const char* what : {"hurdle", "care", "window"}) {
    SCOPED_TRACE(what);
    // The framework runs SetUp before the body and TearDown after it, so this pair in the loop
    // keeps them balanced and gives each case a fresh house, with no flag or window carried over
    // from the last one.
    TearDown();
    SetUp();
    MessageWindow* window = AddWindow(std::string(what) == "window");
    (void)window;
    CatManager* pet = OnePet();
    // The touch is set by its flag rather than by TouchEventDown, so no stroke begins. The hold
    // then lasts twice the needed half second, which leaves the blocker as the reason for staying
    // down.
    pet->touchDownFlag = true;
    pet->hurdleFlag = std::string(what) == "hurdle";
    pet->careFlag = std::string(what) == "care";
    Hold(pet, 1.0f);
    EXPECT_FALSE(pet->catchFlag);
  }
}

TEST_F(PetTouchTest, ARewardedStrokeGivesExperienceAndAStarAndTheMarkReturnsAfterTheCoolDown) {
  AddStrokeMarks();
  CatManager* pet = OnePet();
  CoolDown(1, 0);
  Step();
  ASSERT_TRUE(pet->cityStrokeOkSprite->gameObject()->activeSelf()) << "the mark shows";
  // The experience is compared as a difference, so the test holds for whatever amount the fixture
  // starts with.
  const int exp = owner->data.trainingExp;
  pet->TouchEventDown();
  EXPECT_EQ(owner->data.trainingExp, exp + 1) << "the first step of the ladder";
  EXPECT_TRUE(engine::Audio::WasPlayed("Sound/SE/StrokeExp"));
  EXPECT_EQ(pet->expStarNum->text, "+1");
  Step();
  EXPECT_TRUE(pet->expStarObject->activeSelf());
  EXPECT_FALSE(pet->cityStrokeOkSprite->gameObject()->activeSelf()) << "cooling down";
  // Outlasts the star and also the stroke itself, so the next touch counts as a new stroke and
  // shows that counting goes on while the reward is cooling down.
  StepSeconds(1.5f);
  EXPECT_FALSE(pet->expStarObject->activeSelf()) << "the star shows 0.8 s";
  pet->TouchEventDown();
  EXPECT_EQ(CatManager::StrokeNum(), 2);
  EXPECT_EQ(owner->data.trainingExp, exp + 1) << "counted, no experience";
  CoolDown(1, 0);
  Step();
  EXPECT_TRUE(pet->cityStrokeOkSprite->gameObject()->activeSelf());
}

TEST_F(PetTouchTest, AVisitedTownsPetGivesItsRewardOnce) {
  AddStrokeMarks();
  auto city = std::make_shared<PostManager::CityData>();
  // One row serves as the model for two pets, items 2 and 3. The rows, the visit mode and the
  // limit are all set before Start, and catList is read only after it.
  Tbl_User_Item r;
  r.category_id = int(ORMAccess::CategoryType::Cat);
  r.item_id = 2;
  city->rows = {r, r};
  city->rows[1].item_id = 3;
  PostManager::FriendCityData() = city;
  PostManager::VisitMode() = true;
  // With a limit of 1, the first rewarded stroke uses up the whole visit, so the second pet adds
  // nothing although it was never stroked.
  PostManager::StrokeMax() = 1;
  Start();
  CatManager* first = house->catList[0].get();
  CatManager* second = house->catList[1].get();
  // A known waking motion is needed, since a sleeper or an eater answers a touch without a stroke.
  for (CatManager* c : {first, second}) c->ChangeMotion(M::Look);
  first->TouchEventDown();
  EXPECT_EQ(FriendManager::StrokeCount(), 1);
  EXPECT_FALSE(first->visitStrokeFlag);
  // Lets the first stroke run out and sets the motion again, so the refusal that follows comes
  // from the spent reward and not from a stroke still playing.
  StepSeconds(1.1f);
  first->ChangeMotion(M::Look);
  first->TouchEventDown();
  second->TouchEventDown();
  EXPECT_EQ(FriendManager::StrokeCount(), 1) << "once a pet; the second offered none";
  EXPECT_EQ(CatManager::StrokeNum(), 0) << "a visit's strokes are not the player's";
}

TEST_F(PetTouchTest, AStrokeInTheOlderVisitFillsTheFriendGaugeAndCountsNothing) {
  VisitManager::VisitMode() = true;
  // The info has to be assigned before its pet list can be filled, and both come before Start.
  // This visit keeps its mode in VisitManager, apart from the PostManager state used in the test
  // above.
  VisitManager::userOuchiInfo() = VisitManager::OuchiInfo{};
  VisitManager::userOuchiInfo()->cats = {{2}};
  Start();
  CatManager* pet = house->catList[0].get();
  pet->ChangeMotion(M::Look);
  pet->TouchEventDown();
  EXPECT_FLOAT_EQ(VisitManager::FriendStrokeValue(), 100) << "a stroke adds 100";
  EXPECT_EQ(CatManager::StrokeNum(), 0) << "not the player's stroke";
}

}  // namespace

#include "engine/render/animator.h"
#include "town/furniture_manager.h"

namespace {

class HurdleTest : public HouseTest {};

TEST_F(HurdleTest, TheJumpPlaysTheHurdlesAnimationAndEndsInAStrokeBesideIt) {
  auto controller = std::make_shared<engine::AnimatorController>();
  engine::AnimationClip clip;
  clip.name = "Jump";
  clip.length = 1;
  controller->AddState("Jump", clip);
  auto* hurdleGo = house_parts::Child(city, "Hurdle", {200, 100, 0});
  house->hurdle = hurdleGo->AddComponent<FurnitureManager>();
  house->hurdle->stationaryMove = hurdleGo->AddComponent<StationaryMove>();
  house->hurdleAnimator = hurdleGo->AddComponent<engine::Animator>();
  // The controller with the one-second clip sits on the hurdle's animator, while the animator
  // under catBase starts disabled and without one. All of this is in place before OnePet is
  // called.
  house->hurdleAnimator->runtimeAnimatorController = controller;
  auto* jump = house_parts::Child(catBase->gameObject(), "Jump");
  catBase->hurdleAnimator = jump->AddComponent<engine::Animator>();
  catBase->hurdleAnimator->set_enabled(false);
  CatManager* pet = OnePet();
  pet->ChangeMotion(CatManager::MotionType::Hurdle);
  pet->PlayHurdleAnimation();
  EXPECT_TRUE(pet->hurdleAnimator->enabled());
  EXPECT_FALSE(house->hurdle->stationaryMove->enabled()) << "no dragging mid-jump";
  // Half of the one-second clip: the pet is expected at the hurdle's x of 200 and one unit below
  // its y of 100.
  StepSeconds(0.5f);
  EXPECT_NEAR(pet->transform().localPosition().x, 200, 0.01f) << "over the hurdle";
  EXPECT_NEAR(pet->transform().localPosition().y, 99, 0.01f);
  // Brings the total to 1.1 s, just past the clip's end, where the pet's animator goes off and the
  // hurdle can be dragged again.
  StepSeconds(0.6f);
  EXPECT_EQ(pet->motionType, CatManager::MotionType::Stroke);
  EXPECT_FALSE(pet->hurdleAnimator->enabled());
  EXPECT_TRUE(house->hurdle->stationaryMove->enabled());
}

}  // namespace
