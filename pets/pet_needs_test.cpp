/*
 * Checks how a town pet eats, falls sick, asks for water, is pushed out of buildings and uses care
 * furniture. The tests drive one pet through its public calls, then advance frames with Step()
 * where an effect arrives later, such as a destroyed food or a timed motion. Results are read from
 * the pet, from its saved row and from the player data in owner, which have to agree. Experience
 * and love depend on the master row and level table written in SetUp(), so a change there shifts
 * the numbers asserted further down.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "engine/render/sprite_renderer.h"
#include "pets/animal_select_window.h"
#include "pets/cat_needs_relays.h"
#include "pets/house_fixture.h"
#include "shop/buy_diamond_button.h"
#include "social/visit_flags.h"
#include "state/diamond_shop_prefs.h"
#include "town/city_level_up_manager.h"
#include "town/furniture_manager.h"
#include "town/shop_window.h"
#include "town/stationary_move.h"
#include "town/tab_item.h"

namespace {

using M = CatManager::MotionType;
using Need = SaveData::FeelingType;

constexpr int kLiked = 7;  // kind 1's liked dish

class PetNeedsTest : public HouseTest {
 protected:
  void SetUp() override {
    HouseTest::SetUp();
    owner->mst_catList[0].like_recipe_id = kLiked;
    owner->mst_catList[0].eating_exp = 5;
    // Level n from (n - 1) * 100 experience: 900 is level 10.
    owner->userLevelList.clear();
    // Twelve levels reach up to 1100 experience, so the test that eats three times can pass 1000
    // (900 + 61 + 61 = 1022, level 11) and still find its level in the table.
    for (int n = 1; n <= 12; ++n) {
      Mst_User_Level l;
      l.id = n;
      l.exp = (n - 1) * 100;
      owner->userLevelList.push_back(l);
    }
    // 900 meets the threshold of level 10 exactly. One meal of 61 stays below the 1000 of level
    // 11, so a second meal is still scaled by 10.
    owner->data.trainingExp = 900;
    AddStrokeMarks();
    // The need bubble on the template.
    auto* bubble = house_parts::Child(catBase->gameObject(), "Bubble");
    catBase->fukidasiSprite = bubble->AddComponent<engine::SpriteRenderer>();
    catBase->feelingSprite =
        house_parts::Child(bubble, "Need")->AddComponent<engine::SpriteRenderer>();
  }

  // A town food object beside the pet.
  FurnitureManager* Food(int itemNo) {
    auto* go = house_parts::Child(city, "Food", {20, 0, 0});
    auto* f = go->AddComponent<FurnitureManager>();
    // The meal check passes over food whose catchFlag is set on this component, so each food is
    // built with one.
    f->stationaryMove = go->AddComponent<StationaryMove>();
    f->itemType = FurnitureManager::Category::Decoration;
    f->itemNo = itemNo;
    return f;
  }
  // Leaves a single entry, for kind 1 and identity 0, so a need set earlier cannot be found in its
  // place. The bubble and the motion follow on the next Step().
  void SetNeed(Need need) {
    owner->feelingTimeCatList.clear();
    owner->feelingTimeCatList.emplace_back(1, 0, 0.0f, need);
  }
  Tbl_User_Item& Row() { return owner->tbl_user_catList[0]; }
};

// The liked dish scales experience by 1.2 and the other by 0.8, and the result is rounded to the
// nearest whole: 61.2 gives 61, while 40.8 gives 41 where truncation would give 40.
TEST_F(PetNeedsTest, AMealGivesLevelScaledExperienceAndMoreLoveForTheLikedDish) {
  struct Case {
    int dish;
    int exp, love;
  };
  CatManager* pet = OnePet();
  // 10 x 50 / 49 x 5 x 1.2 = 61.2..., x 0.8 = 40.8...
  for (const Case c : {Case{kLiked, 61, 8}, Case{3, 41, 2}}) {
    // A meal leaves the pet in Eat with love and experience added. Without this reset the second
    // dish would be measured on top of the first.
    pet->ChangeMotion(M::Look);
    pet->SetCityLove(0);
    Row().state06 = Row().state02 = 0;
    owner->data.trainingExp = 900;
    // Compared by difference, since the second turn starts with the first meal already counted.
    const int eaten = CatManager::EatNum(), reported = owner->loginEatNum;
    FurnitureManager* food = Food(c.dish);
    // The raw pointer dangles once the food is destroyed. The Ref turns false instead, so it can
    // still be asked after Step().
    engine::Ref<FurnitureManager> alive(food);
    pet->AddCityFoodList(food);
    ASSERT_TRUE(pet->CheckEat()) << c.dish;
    EXPECT_EQ(pet->motionType, M::Eat);
    EXPECT_EQ(owner->data.trainingExp, 900 + c.exp) << c.dish;
    EXPECT_EQ(pet->cityLove, c.love) << c.dish;
    EXPECT_EQ(Row().state06, c.love) << c.dish;
    EXPECT_EQ(Row().state02, 1);
    EXPECT_EQ(CatManager::EatNum(), eaten + 1);
    EXPECT_EQ(owner->loginEatNum, reported + 1);
    EXPECT_FALSE(pet->loveMax);
    Step();
    EXPECT_FALSE(alive) << "the food is eaten";
    Step();
    EXPECT_TRUE(pet->cityFoodList.empty()) << "a food gone is dropped the next frame";
  }
}

TEST_F(PetNeedsTest, LoveStopsAtOneHundredAndReachesItsMaximumOnce) {
  CatManager* pet = OnePet();
  // 97 + 8 would be 105, so the liked dish makes the limit visible. Pet and row start at the same
  // value because both are asserted afterwards.
  pet->SetCityLove(97);
  Row().state06 = 97;
  pet->AddCityFoodList(Food(kLiked));
  ASSERT_TRUE(pet->CheckEat());
  EXPECT_EQ(pet->cityLove, 100);
  EXPECT_EQ(Row().state06, 100);
  EXPECT_TRUE(pet->loveMax);
  EXPECT_EQ(CatManager::LoveMaxNum(), 1);
  EXPECT_EQ(AnimalSelectWindow::LoveMaxAnimalNo(), 1);
  Step();
  // At 100 it still eats and earns experience, but gains no love.
  pet->ChangeMotion(M::Look);
  pet->AddCityFoodList(Food(kLiked));
  const int exp = owner->data.trainingExp;
  ASSERT_TRUE(pet->CheckEat());
  EXPECT_EQ(owner->data.trainingExp, exp + 61);
  EXPECT_EQ(pet->cityLove, 100);
  EXPECT_EQ(CatManager::LoveMaxNum(), 1);

  // Above the maximum nothing is taken away either.
  Step();
  pet->ChangeMotion(M::Look);
  // Cutting the sum down to 100 would lower this pet from 102. The limit has to stop gains only,
  // and leave a higher value as it is.
  pet->SetCityLove(102);
  Row().state06 = 102;
  pet->AddCityFoodList(Food(3));
  ASSERT_TRUE(pet->CheckEat());
  EXPECT_EQ(pet->cityLove, 102);
  EXPECT_EQ(Row().state06, 102);
}

TEST_F(PetNeedsTest, ABusyOrCarriedOrVisitingMealConsumesNothing) {
  CatManager* pet = OnePet();
  FurnitureManager* carried = Food(kLiked);
  carried->stationaryMove->catchFlag = true;
  pet->AddCityFoodList(carried);
  EXPECT_FALSE(pet->CheckEat()) << "the only food is being carried";
  FurnitureManager* second = Food(3);
  pet->AddCityFoodList(second);
  // Adding the same food again leaves two entries, the carried one and this one. The lookup then
  // skips the carried entry although it came first.
  pet->AddCityFoodList(second);
  EXPECT_EQ(pet->cityFoodList.size(), 2u);
  EXPECT_EQ(pet->CheckCityFood(), second);
  pet->ChangeMotion(M::Sleep);
  EXPECT_FALSE(pet->CheckEat()) << "asleep";

  pet->ChangeMotion(M::Look);
  // On a visit the pet still plays its eating motion, but the counter, experience, love and food
  // stay untouched. VisitMode() gives a reference to a shared flag, so the test sets it back at
  // the end.
  PostManager::VisitMode() = true;
  engine::Ref<FurnitureManager> alive(second);
  ASSERT_TRUE(pet->CheckEat());
  EXPECT_EQ(pet->motionType, M::Eat);
  EXPECT_EQ(CatManager::EatNum(), 0);
  EXPECT_EQ(owner->data.trainingExp, 900);
  EXPECT_EQ(pet->cityLove, 0);
  Step();
  EXPECT_TRUE(alive);
  PostManager::VisitMode() = false;
}

TEST_F(PetNeedsTest, AKindWithoutAMasterRowCountsTheMealButLeavesTheFood) {
  CatManager* pet = OnePet();
  // Without the kind's master row the meal has no experience, love or removal of the food, yet it
  // still succeeds and raises the counter.
  owner->mst_catList.clear();
  FurnitureManager* food = Food(kLiked);
  engine::Ref<FurnitureManager> alive(food);
  pet->AddCityFoodList(food);
  ASSERT_TRUE(pet->CheckEat());
  EXPECT_EQ(CatManager::EatNum(), 1);
  EXPECT_EQ(owner->data.trainingExp, 900);
  EXPECT_EQ(pet->cityLove, 0);
  Step();
  EXPECT_TRUE(alive);
}

TEST_F(PetNeedsTest, TheBubbleShowsTheNeedAndASickPetStaysDizzyUntilItsMedicine) {
  CatManager* pet = OnePet();
  SetNeed(Need::Food);
  Step();
  EXPECT_TRUE(pet->fukidasiSprite->gameObject()->activeSelf());
  EXPECT_EQ(pet->GetFeelingType(), int(Need::Food));
  EXPECT_FALSE(pet->CheckDisease());

  SetNeed(Need::Disease);
  // Sickness takes over the motion within three frames, with no touch from the player.
  Step(3);
  EXPECT_EQ(pet->motionType, M::GiveUp);
  EXPECT_TRUE(pet->CheckDisease()) << "no medicine button: the stroke is swallowed";

  // The medicine row takes the server's price; the button buys at once
  // without a window and its success gives the medicine.
  DiamondShopPrefs::kMedicinePrice.Set(5);
  auto* buttonObject = engine::GameObject::Create("Medicine");
  auto* button = buttonObject->AddComponent<BuyDiamondButton>();
  button->itemType = BuyDiamondButton::ItemType::DiseaseMedicine;
  // The purchase reaches the pet through the method's name as text, so renaming UseMedicine would
  // break this link at run time and not at compile time.
  button->buySccessMethodList.emplace_back(pet->gameObject(), "UseMedicine", "");
  pet->medicineButton = button;
  // 10 - 5 leaves 5, which shows that one call made exactly one purchase at the price set above.
  owner->data.diamondPoint = 10;
  EXPECT_TRUE(pet->CheckDisease());
  EXPECT_EQ(BuyDiamondButton::GetPrice(BuyDiamondButton::ItemType::DiseaseMedicine), 5);
  EXPECT_EQ(owner->data.diamondPoint, 5);
  EXPECT_EQ(owner->GetFeelingType(1, 0), Need::None);
  EXPECT_EQ(pet->motionType, M::Medicine);
  Step();
  EXPECT_FALSE(pet->fukidasiSprite->gameObject()->activeSelf());
  EXPECT_FALSE(pet->CheckDisease());
}

TEST_F(PetNeedsTest, TheWaterHintOpensTheShopTwiceARunWhileTheBowlIsNotPlaced) {
  auto* bowl = house_parts::Child(city, "Bowl");
  // The hint judges the bowl by its active state: active counts as placed, inactive as missing.
  house->pool = bowl->AddComponent<FurnitureManager>();
  auto* shopObject = engine::GameObject::Create("Shop");
  hub->shopWindow = shopObject->AddComponent<ShopWindow>();
  auto* tableTab = engine::GameObject::Create("Tab")->AddComponent<TabItem>();
  tableTab->category = int(BuyDiamondWindow::Category::Table);
  tableTab->shopWindow = hub->shopWindow;
  hub->shopWindow->tabItemList.emplace_back(tableTab);
  CatManager* pet = OnePet();
  SetNeed(Need::Water);
  Step();
  // Refused calls do not use up the limit: two answers are false here, and the next two hints are
  // still granted.
  EXPECT_FALSE(pet->CheckWaterHint()) << "the pet tutorial flag is not set";
  CageManager::CatTutorialFlag(true);
  EXPECT_FALSE(pet->CheckWaterHint()) << "the bowl is placed";
  bowl->SetActive(false);
  EXPECT_TRUE(pet->CheckWaterHint());
  EXPECT_EQ(hub->shopWindow->baseCategory, int(BuyDiamondWindow::Category::Table));
  EXPECT_TRUE(pet->CheckWaterHint());
  EXPECT_FALSE(pet->CheckWaterHint()) << "two hints a run";
}

TEST_F(PetNeedsTest, TheBodyRelayPushesThePetOutOfABuildingExceptInCare) {
  CatManager* pet = OnePet();
  pet->transform().set_localPosition({0, 0, 0});
  auto* relayObject = house_parts::Child(pet->gameObject(), "Body");
  auto* relay = relayObject->AddComponent<CollisionCheck2DAnimal>();
  relay->catManager = pet;
  // The circle reaches 10 units out while the wall starts at 25 - 40 / 2 = 5, an overlap of 5, so
  // one frame is enough to push the pet left.
  relayObject->AddComponent<engine::CircleCollider2D>()->radius = 10;
  relayObject->AddComponent<engine::Rigidbody2D>();
  // A wall whose left edge is 5 town units right of the pet's centre.
  auto* wall = house_parts::Child(city, "Wall", {25, 0, 0});
  wall->AddComponent<engine::BoxCollider2D>()->size = {40, 200};
  const engine::Vector3 start = pet->transform().localPosition();
  Step();
  const engine::Vector3 moved = pet->transform().localPosition();
  EXPECT_LT(moved.x, start.x);
  EXPECT_NEAR(moved.y, start.y, 1e-3f);
  // The push moves the pet itself. If the collider's child moved instead, it would drift away from
  // the pet it stands for.
  EXPECT_EQ(relayObject->transform().localPosition(), (engine::Vector3{0, 0, 0}));

  // During care the furniture decides the position, so even a direct push of 50 has to change
  // nothing.
  pet->careFlag = true;
  pet->CollisionBuilding({-50, 0, 0});
  EXPECT_EQ(pet->transform().localPosition(), moved);
}

TEST_F(PetNeedsTest, ATowerCareClimbsAndComesDownAndLeavingStepsTowardTheFloor) {
  CatManager* pet = OnePet();
  ASSERT_GE(floors->floorManagers.size(), 2u);
  const engine::Vector3 centre = floors->floorManagers[1]->transform().localPosition();
  // The offset (120, 90) is 150 long, which keeps the leaving step at the end easy to work out.
  auto* go = house_parts::Child(city, "Tower", centre + engine::Vector3{120, 90, 0});
  auto* tower = go->AddComponent<FurnitureManager>();
  tower->animationParent = house_parts::Child(go, "AnimationParent");
  Mst_Building m;
  // The category selects the motion family: 4 leads to the Care4 motions, as 6 leads to Care6 in
  // the bath test.
  m.category = 4;
  tower->mstBuilding = m;
  pet->StartCare(tower);
  EXPECT_TRUE(pet->careFlag);
  EXPECT_EQ(pet->motionType, M::Care4_Stop);
  EXPECT_EQ(pet->transform().localPosition(), pet->towerDownPos);
  EXPECT_EQ(pet->transform().parent(), &tower->animationParent->transform());
  const float wait = pet->motionDeltaTimer;
  EXPECT_GE(wait, 2.0f);
  EXPECT_LE(wait, 5.0f);
  // Frames last 1/60 s, so a wait of 2.5 s is 150 frames. The two extra cover the truncation and
  // the frame of the switch.
  Step(int(wait * 60) + 2);
  EXPECT_EQ(pet->motionType, M::Care4_Up);
  Step(15);  // a quarter of a second: about half way up
  const engine::Vector3 p = pet->transform().localPosition();
  EXPECT_GT(p.y, pet->towerDownPos.y);
  EXPECT_LT(p.y, pet->towerUpPos.y);

  pet->FinishCare(tower, false);
  EXPECT_FALSE(pet->careFlag);
  EXPECT_EQ(pet->motionType, M::FinishCare);
  EXPECT_EQ(pet->transform().parent(), go->transform().parent());
  // 79 from the tower toward its floor's centre: (-120, -90) is 150 long.
  const engine::Vector3 d = pet->transform().localPosition() - go->transform().localPosition();
  // The pet is back under the tower's parent, so both positions share one space and their
  // difference is the step itself: 79 / 150 of (-120, -90), about (-63.2, -47.4).
  EXPECT_NEAR(d.x, -120 * 79 / 150.0f, 1e-2f);
  EXPECT_NEAR(d.y, -90 * 79 / 150.0f, 1e-2f);
}

TEST_F(PetNeedsTest, ABathCareTakesTurnsBetweenItsTwoMotions) {
  CatManager* pet = OnePet();
  auto* go = house_parts::Child(city, "Bath", {0, 0, 0});
  auto* bath = go->AddComponent<FurnitureManager>();
  bath->animationParent = house_parts::Child(go, "AnimationParent");
  Mst_Building m;
  m.category = 6;
  bath->mstBuilding = m;
  pet->StartCare(bath);
  EXPECT_TRUE(pet->careFlag);
  EXPECT_EQ(pet->transform().localPosition(), (engine::Vector3{0, 20, -10}));
  // Each step lasts 3 to 6 s, then the other motion takes over.
  for (M next : {M::Care6_2, M::Care6_1, M::Care6_2}) {
    const M now = pet->motionType;
    EXPECT_EQ(now, next == M::Care6_2 ? M::Care6_1 : M::Care6_2);
    const float wait = pet->motionDeltaTimer;
    EXPECT_GE(wait, 3.0f);
    EXPECT_LE(wait, 6.0f);
    // Stops just short of the switch and then steps past it: a wait of 4 s is checked at frame 238
    // and again at 242. The wait is read afresh each turn because the switch sets a new one.
    Step(int(wait * 60) - 2);
    EXPECT_EQ(pet->motionType, now);
    Step(4);
    EXPECT_EQ(pet->motionType, next);
  }
}

}  // namespace
