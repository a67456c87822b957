// The fortune teller: price and cool time by town level, the windows, the
// reading's animation and its hand-over to the result.

#include <gtest/gtest.h>

#include "engine/render/animator.h"
#include "engine/ui/ui_root.h"
#include "social/visit_flags.h"
#include "town/fortune_telling_manager.h"
#include "town/fortune_telling_scene.h"
#include "town/stationary_move.h"
#include "town/town_fixture.h"

namespace {

using Type = FortuneTellingManager::Type;

// Gives each test a bare teller with closed windows, four marker objects per list and a save with
// 1000 coins. It has no animator, so a reading ends by itself after the coroutine's first frame;
// tests that need a playing animation add one or build the scene's teller.
class FortuneTellingTest : public TownTest {
 protected:
  void SetUp() override {
    TownTest::SetUp();
    // The first two numbers are the level and the experience it needs: 0 for level 1, 400 for
    // level 5 and 600 for level 6, the two sides of the beginner limit.
    Levels({{1, 0, 1, 1, 1}, {5, 400, 1, 1, 1}, {6, 600, 1, 1, 1}});
    // The lowest tutorial step at which Open works.
    owner->data.tutorial = 21;
    owner->data.coinNum = 1000;
    auto* go = engine::GameObject::Create("FortuneTelling");
    teller = go->AddComponent<FortuneTellingManager>();
    teller->_readyWindow = Window("Ready");
    teller->_timerWindow = Window("Timer");
    teller->_animationWindow = Window("Animation");
    teller->_resultWindow = Window("Result");
    teller->_effectWindow = Window("Effect");
    teller->_needCoinLael = engine::GameObject::Create("Price")->AddComponent<engine::ui::Label>();
    // One object per fortune, so that types 1 to 4 each have a match.
    for (auto* list : {&teller->_resultEffectObjects, &teller->_timerEffectObjects,
                       &teller->_effectEffectObjects})
      for (int k = 0; k < 4; ++k) list->emplace_back(engine::GameObject::Create("Effect"));
    teller->_effectObject = engine::GameObject::Create("Active");
    teller->_noneEffectObject = engine::GameObject::Create("NoneActive");
    teller->_timeBeginnerObject = engine::GameObject::Create("Beginner");
    teller->_timeNormalObject = engine::GameObject::Create("Normal");
    Step();
  }
  MessageWindow* Window(const char* name) {
    auto* w = engine::GameObject::Create(name)->AddComponent<MessageWindow>();
    w->gameObject()->SetActive(false);
    return w;
  }
  // Takes experience, not a level: Level(400) makes town level 5.
  void Level(int exp) { owner->data.trainingExp = exp; }
  // Starts a reading and skips its animation.
  void Read() {
    // The skip must follow StartAnimation, which clears the flag. The steps then give the
    // coroutine the frames it needs to reach TellFortune.
    teller->Open();
    teller->StartAnimation();
    teller->SkipAnimation();
    Step(3);
  }
  // Returns the type of the one active object, 0 when none is active and -1 when several are, so a
  // list showing two fortunes can't pass as a valid type.
  int Shown(const std::vector<engine::Ref<engine::GameObject>>& objects) {
    int type = 0;
    for (size_t k = 0; k < objects.size(); ++k)
      if (objects[k]->activeSelf()) type = type ? -1 : int(k) + 1;
    return type;
  }

  FortuneTellingManager* teller = nullptr;
};

TEST_F(FortuneTellingTest, PriceAndCoolTimeByTownLevel) {
  struct Case {
    int exp, price, cool;
  };
  // Level 5 × 50 is 250 coins with a three-hour rest; level 6 × 50 is 300 with twelve hours.
  for (Case c : {Case{400, 250, 10800}, Case{600, 300, 43200}}) {
    // The first pass leaves a rest running, which would make Open show the waiting window in the
    // second; the coins are refilled for the same reason.
    owner->data.fortuneTellingCoolTime = 0;
    owner->data.coinNum = 1000;
    Level(c.exp);
    Read();
    EXPECT_EQ(teller->_needCoinLael->text(), std::to_string(c.price));
    EXPECT_EQ(owner->data.coinNum, 1000 - c.price) << c.exp;
    EXPECT_NEAR(owner->data.fortuneTellingCoolTime, c.cool, 0.1f) << c.exp;  // counting down
    EXPECT_FLOAT_EQ(owner->data.fortuneTellingCoolMaxTime, c.cool) << c.exp;
    EXPECT_NEAR(owner->data.fortuneTellingTime, 10800, 0.1f) << c.exp;
    const int type = owner->data.fortuneTellingType;
    EXPECT_GE(type, 1);
    EXPECT_LE(type, 4);
    EXPECT_EQ(Shown(teller->_resultEffectObjects), type);
    EXPECT_TRUE(teller->_resultWindow->IsOpen());
    EXPECT_FALSE(teller->_animationWindow->IsOpen());
  }
  const auto logs = SentTo("/history/insertUserItems");
  // Stops the test here if a log is missing, as the next lines read logs[1], the level 6 reading:
  // 1000 - 300 = 700.
  ASSERT_EQ(logs.size(), 2u);
  EXPECT_NE(logs[1].find("item_category=99"), std::string::npos);
  EXPECT_NE(logs[1].find("coin_usage=300"), std::string::npos);
  EXPECT_NE(logs[1].find("coin_before=1000"), std::string::npos);
  EXPECT_NE(logs[1].find("coin_after=700"), std::string::npos);
}

TEST_F(FortuneTellingTest, CoinsAreTakenOnlyWhenTheAnimationEnds) {
  Level(400);
  // An animator with no controller never gets to the end of a clip here, so the reading plays on
  // until the skip.
  auto* anim = teller->gameObject()->AddComponent<engine::Animator>();
  teller->_animator = anim;
  teller->Open();
  teller->StartAnimation();
  Step(5);
  EXPECT_EQ(owner->data.coinNum, 1000);  // the reading still plays
  EXPECT_TRUE(teller->_animationWindow->IsOpen());
  teller->SkipAnimation();
  Step(2);
  EXPECT_EQ(owner->data.coinNum, 750);
}

TEST_F(FortuneTellingTest, ShortOfCoinsDrawsNothing) {
  Level(400);
  // One coin short of the 250 that level 5 costs. StartAnimation returns before it closes
  // anything, so the offer stays open.
  owner->data.coinNum = 249;
  teller->Open();
  teller->StartAnimation();
  Step(3);
  EXPECT_EQ(owner->data.coinNum, 249);
  EXPECT_EQ(owner->data.fortuneTellingType, 0);
  EXPECT_FALSE(teller->_animationWindow->IsOpen());
  EXPECT_TRUE(teller->_readyWindow->IsOpen());
}

TEST_F(FortuneTellingTest, EffectOverReadsNoneAndTheEffectWindowShowsNothing) {
  owner->data.fortuneTellingType = 3;
  owner->data.fortuneTellingTime = 5;
  owner->data.fortuneTellingCoolTime = 100;
  teller->OpenEffect();
  EXPECT_EQ(Shown(teller->_effectEffectObjects), 3);
  // With the time at 0 the getter reports None although the stored type is still 3, so OpenEffect
  // has to go by the getter.
  owner->data.fortuneTellingTime = 0;
  EXPECT_EQ(owner->GetFortuneTellingType(), Type::None);
  EXPECT_EQ(owner->data.fortuneTellingType, 3);
  teller->OpenEffect();
  EXPECT_EQ(Shown(teller->_effectEffectObjects), 0);
}

TEST_F(FortuneTellingTest, TimerWindowGivesWayToTheOfferAtZero) {
  // Short enough to run out within the test, while the maximum of 10800 selects the beginner's
  // note.
  owner->data.fortuneTellingCoolTime = 0.5f;
  owner->data.fortuneTellingCoolMaxTime = 10800;
  owner->data.fortuneTellingTime = 0;
  teller->Open();
  EXPECT_TRUE(teller->_timerWindow->IsOpen());
  EXPECT_FALSE(teller->_readyWindow->IsOpen());
  // Lets Update store a positive cool time first; without it there would be no crossing to 0 to
  // react to.
  Step();
  EXPECT_TRUE(teller->_timeBeginnerObject->activeSelf());
  EXPECT_TRUE(teller->_noneEffectObject->activeSelf());
  StepSeconds(1);
  EXPECT_TRUE(teller->_readyWindow->IsOpen());
  EXPECT_FALSE(teller->_timerWindow->IsOpen());
  EXPECT_EQ(owner->data.fortuneTellingFlag, 0);  // Open cleared the flag the record set
}

TEST_F(FortuneTellingTest, VisitAndTutorialRefuse) {
  PostManager::VisitMode() = true;
  teller->Open();
  EXPECT_FALSE(teller->_readyWindow->IsOpen());
  // Switched off before the tutorial check, so that step 20 alone is what refuses.
  PostManager::VisitMode() = false;
  owner->data.tutorial = 20;
  teller->Open();
  EXPECT_FALSE(teller->_readyWindow->IsOpen());
  owner->data.tutorial = 21;
  teller->Open();
  EXPECT_TRUE(teller->_readyWindow->IsOpen());
}

// The teller as the town builds it: its building's tap opens the offer, the
// building shows "On" while ready and "Off" while resting, and the reading
// plays to its end before the result shows.
TEST_F(FortuneTellingTest, TheTownsTellerReadsWhenItsBuildingIsTapped) {
  Level(400);
  engine::GameObject* city = engine::GameObject::Create("City");
  engine::ui::UiRoot* root = engine::ui::UiRoot::Create("UI");
  // A second teller beside the fixture's, working on the same record but with its own windows and
  // a real animation.
  FortuneTellingManager* town = AddFortuneTelling(city, root->gameObject());
  Step();
  engine::Transform* building = city->transform().Find("FortuneTelling");
  ASSERT_NE(building, nullptr);
  EXPECT_TRUE(town->_buildingAnimator->GetCurrentAnimatorStateInfo(0).IsName("On"));
  building->gameObject()->SendMessage("TouchEventDown");
  Step();
  EXPECT_TRUE(town->_readyWindow->IsOpen());
  EXPECT_EQ(town->_needCoinLael->text(), "250");
  town->StartAnimation();
  // The reading lasts 2.5 s: after 1 s nothing is paid, after 3 s the 250 coins are gone and the
  // result is open.
  StepSeconds(1);
  EXPECT_TRUE(town->_animationWindow->IsOpen());
  EXPECT_EQ(owner->data.coinNum, 1000);
  StepSeconds(2);
  EXPECT_EQ(owner->data.coinNum, 750);
  EXPECT_TRUE(town->_resultWindow->IsOpen());
  EXPECT_GT(Shown(town->_resultEffectObjects), 0);
  // Gives Update a frame to see the new cool time and switch the building.
  Step();
  EXPECT_TRUE(town->_buildingAnimator->GetCurrentAnimatorStateInfo(0).IsName("Off"));
  // Resting, a tap opens the waiting window.
  town->_resultWindow->Close();
  StationaryMove::TouchMessage() = false;  // the scene clears it after each frame
  Step();
  building->gameObject()->SendMessage("TouchEventDown");
  Step();
  EXPECT_TRUE(town->_timerWindow->IsOpen());
  // The waiting window must show the same fortune that the reading drew.
  EXPECT_EQ(Shown(town->_timerEffectObjects), owner->data.fortuneTellingType);
}

}  // namespace
