// Building taps: the tutorial block, the building sounds, a kitchen's
// harvest, tables, seeds, the prices of finishing timers, obstacle removal
// and town food.

#include <cmath>

#include "engine/audio/audio.h"
#include "town/building_fixture.h"
#include "town/building_links.h"
#include "town/building_templates.h"
#include "town/city_header.h"
#include "town/city_mission_manager.h"
#include "town/city_tutorial.h"
#include "town/decoration_seed_animation.h"
#include "town/furniture_animation.h"
#include "town/obstacle_removal_window.h"
#include "town/order_manager.h"
#include "town/restaurant_manager.h"

namespace {

// Runs building taps with no animation templates registered at first. What a building asks of the
// house is answered by the hooks a test sets on building_links, and a yes-or-no question without a
// hook gets false.
class BuildingTapTest : public BuildingTest {
 protected:
  void SetUp() override {
    BuildingTest::SetUp();
    building_templates::RegisterAnimations({});
  }
  // Looks at what has been played since the last ClearPlayed, so a check on a single tap clears
  // first.
  static bool Played(const std::string& name) {
    return engine::Audio::WasPlayed("Sound/SE/" + name);
  }
  // A house pet of kind 3 with an open order for any dish; its progress.
  void CookingOrder() {
    access->InsertDataItem(Cat::Cat, 3, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, std::nullopt);
    owner->LoadUserCat();
    access->InsertDataItem(Cat::Order, 1, 0, 0, 3, int(OrderManager::OrderType::Cooking), -1, 5, 0,
                           0, 0, 1, 0, std::string("1000_10"));
  }
  int CookingProgress() { return access->GetDataItemList(Cat::Order).at(0).state06; }
};

TEST_F(BuildingTapTest, EachSoundIdPlaysItsSound) {
  const char* names[] = {"LuckyCat",
                         "JapaneseDrum",
                         "Gong",
                         "Conga",
                         "Do",
                         "Re",
                         "Mi",
                         "Fa",
                         "Sol",
                         "La",
                         "Si",
                         "Do_High",
                         "MonetaryOffering",
                         "JapaneseBell"};
  for (int id = 1; id <= 14; ++id) {
    SCOPED_TRACE(id);
    // Ids start at 1, so sound 1 is names[0] and sound 14 is names[13]. Each gets a building of
    // its own, 101 to 114, and the record is cleared so that an earlier sound can't pass for this
    // one.
    Master(BC::decoration, 100 + id).sound_id = id;
    FurnitureManager* f = Placed(Cat::Decoration, BC::decoration, 100 + id);
    engine::Audio::ClearPlayed();
    f->FurnitureTap();
    EXPECT_TRUE(Played(names[id - 1]));
  }
  Master(BC::decoration, 200).sound_id = 15;
  FurnitureManager* none = Placed(Cat::Decoration, BC::decoration, 200);
  engine::Audio::ClearPlayed();
  none->FurnitureTap();
  for (const char* n : names) EXPECT_FALSE(Played(n));
}

TEST_F(BuildingTapTest, TutorialLetsOnlyItsStepsThrough) {
  struct Case {
    BC category;
    int step;
    bool blocked;
  };
  Master(BC::kitchen, 1);
  Master(BC::table, 2);
  Master(BC::decoration, 3);
  const Case cases[] = {{BC::kitchen, 2, false},  {BC::kitchen, 8, false}, {BC::kitchen, 5, true},
                        {BC::table, 9, false},    {BC::table, 13, false},  {BC::table, 2, true},
                        {BC::decoration, 2, true}};
  CityTutorial::Tutorial() = true;
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << int(c.category) << " step " << c.step);
    owner->data.tutorial = c.step;
    // The category's number doubles as the building id, which is why the masters above are
    // numbered 1 to 3.
    FurnitureManager* f = MakeBuilding(Cat::Kitchen, c.category, int(c.category));
    f->SetMstBuilding();
    EXPECT_EQ(f->CheckTutorial(), c.blocked);
  }
  CityTutorial::Tutorial() = false;
  FurnitureManager* f = MakeBuilding(Cat::Kitchen, BC::kitchen, 99);  // no master row
  EXPECT_FALSE(f->CheckTutorial());
}

TEST_F(BuildingTapTest, IdleKitchenOpensItsRecipeWindowAtStepTwoNotFive) {
  FurnitureManager* k = Placed(Cat::Kitchen, BC::kitchen, 1);
  int opened = 0;
  building_links::Hooks().windowOpen = [] { return false; };
  building_links::Hooks().recipeWindowCreate = [&](FurnitureManager* f) {
    opened += f == k;
    return true;
  };
  CityTutorial::Tutorial() = true;
  owner->data.tutorial = 2;
  k->FurnitureTap();
  EXPECT_EQ(opened, 1);
  EXPECT_TRUE(Played("TouchSound"));
  owner->data.tutorial = 5;
  k->FurnitureTap();
  EXPECT_EQ(opened, 1);
}

TEST_F(BuildingTapTest, CookingKitchenOnlyPlaysUntilItsDishIsReady) {
  CookingOrder();
  // 30 of 60 is left on dish 4, so the tap must not harvest: the dish stays and the open order
  // gains nothing.
  FurnitureManager* k = Placed(Cat::Kitchen, BC::kitchen, 1, 30, 60, 4);
  int opened = 0;
  building_links::Hooks().recipeWindowCreate = [&](FurnitureManager*) { return ++opened > 0; };
  k->FurnitureTap();
  EXPECT_EQ(opened, 0);
  EXPECT_EQ(k->buildingItem->createNo, 4);
  EXPECT_EQ(CookingProgress(), 0);
}

TEST_F(BuildingTapTest, ReadyKitchenIsHarvested) {
  owner->mstItemList.clear();
  for (int id = 1; id <= 5; ++id) owner->mstItemList.push_back({id, 2, std::nullopt});
  owner->mstFoodList = owner->mstItemList;
  Mst_Recipe recipe;
  recipe.id = 7;
  recipe.item_id = 4;
  recipe.need_level = "3_1";
  owner->mstRecipeList = {recipe};
  owner->LoadItemCityList(ORMAccessMst::MstItemCategory::food);
  owner->LoadItemCityList(ORMAccessMst::MstItemCategory::cityMission);
  owner->data.tutorial = 21;
  owner->data.isStartMission = true;  // the starter missions count
  const int before = owner->GetItemCityNumFromItemId(4);
  CookingOrder();
  // A remaining time of 0 with a dish set means ready. One tap then does it all: the stock of item
  // 4 grows by one, the kitchen is emptied, the pet's order and the food mission each gain one,
  // and one icon flies to the box.
  FurnitureManager* k = Placed(Cat::Kitchen, BC::kitchen, 1, 0, 60, 4);
  std::vector<building_links::Steps::Flight> flights;
  building_links::Hooks().harvestEffect = [&](const auto& f) { flights.push_back(f); };
  k->FurnitureTap();
  EXPECT_EQ(owner->GetItemCityNumFromItemId(4), before + 1);
  EXPECT_EQ(k->buildingItem->createNo, 0);
  EXPECT_EQ(k->buildingItem->maxTime, 0);
  EXPECT_EQ(CookingProgress(), 1);
  EXPECT_EQ(CityMissionManager::GetProgress(int(CityMissionManager::MissionType::MakeFood)), 1);
  ASSERT_EQ(flights.size(), 1u);
  EXPECT_EQ(flights[0].sprite, "item_4");
  EXPECT_EQ(flights[0].atlas, "Item");
  EXPECT_TRUE(flights[0].box);
  EXPECT_TRUE(Played("FoodHarvest"));
}

TEST_F(BuildingTapTest, DishWithoutAMasterItemStaysReady) {
  // Without a master row the dish can't be put into the stock, so it is kept in the kitchen rather
  // than lost.
  owner->mstItemList.clear();
  FurnitureManager* k = Placed(Cat::Kitchen, BC::kitchen, 1, 0, 60, 4);
  k->FurnitureTap();
  EXPECT_EQ(k->buildingItem->createNo, 4);
}

TEST_F(BuildingTapTest, CookGoesBackTowardItsFloorOrAlongTwoMinusOne) {
  const engine::Vector3 floor{100, 0, 0};
  // The step is 160 long and not cut short at the floor: from 0 toward 100 it ends at 160.
  const engine::Vector3 toward = FurnitureManager::CookReturnPosition({0, 0, 0}, &floor);
  EXPECT_FLOAT_EQ(toward.x, 160);
  EXPECT_FLOAT_EQ(toward.y, 0);
  // With the cook on the floor point itself, or with no floor at all, there is no direction to
  // take, so it goes along (2, -1) scaled to a length of 160: about 143.1 in x and -71.6 in y.
  for (const engine::Vector3* f : {&floor, static_cast<const engine::Vector3*>(nullptr)}) {
    const engine::Vector3 at = f ? *f : engine::Vector3{5, 5, 0};
    const engine::Vector3 p = FurnitureManager::CookReturnPosition(at, f);
    EXPECT_NEAR(p.x - at.x, 160 * 2 / std::sqrt(5.0f), 1e-3);
    EXPECT_NEAR(p.y - at.y, -160 / std::sqrt(5.0f), 1e-3);
  }
}

TEST_F(BuildingTapTest, CookingWithoutItsPetIsCancelled) {
  FurnitureManager* k = Placed(Cat::Kitchen, BC::kitchen, 1, 30, 60, 4);
  k->buildingItem->animalId = 3;
  k->StratCooking();
  EXPECT_EQ(k->buildingItem->createNo, 0);
  EXPECT_EQ(k->buildingItem->restTime, 0);
  EXPECT_EQ(Stored(Cat::Kitchen, 1, 0)->state09, 0);
}

TEST_F(BuildingTapTest, TableTapFollowsItsGuest) {
  auto* restaurant = engine::GameObject::Create("Restaurant")->AddComponent<RestaurantManager>();
  Step();
  FurnitureManager* t = Placed(Cat::Table, BC::table, 2);
  t->FurnitureTap();
  EXPECT_FALSE(restaurant->currentFurnitureManager);
  // The table shares this order, so the changes below move its guest on: a fresh order opens the
  // ready window, 50 of 100 left counts a stroke, and 0 left opens the result and takes the order
  // off the table.
  auto order = std::make_shared<SaveData::RestaurantOrder>();
  t->set_restaurantOrder(order);
  t->FurnitureTap();
  EXPECT_EQ(restaurant->currentFurnitureManager.get(), t) << "the ready window";
  // Clears currentFurnitureManager, so that the stroke can be seen to open nothing.
  restaurant->CloseReady();
  order->totalTime = 100;
  order->restTime = 50;
  t->FurnitureTap();
  EXPECT_EQ(t->restaurantStokeCount, 1) << "a stroke";
  EXPECT_FALSE(restaurant->currentFurnitureManager);
  order->restTime = 0;
  t->FurnitureTap();
  EXPECT_EQ(restaurant->currentFurnitureManager.get(), t) << "the result";
  EXPECT_FALSE(t->restaurantOrder());
}

TEST_F(BuildingTapTest, VisitedTownAndUnboughtBuildingsOnlyPlay) {
  Mst_Building& m = Master(BC::obstacle, 5);
  m.sound_id = 3;
  m.money_type = 2;
  m.money = 1;
  auto* window = engine::GameObject::Create("Removal")->AddComponent<ObstacleRemovalWindow>();
  FurnitureManager* o = Placed(Cat::Obstacle, BC::obstacle, 5);
  // Two cases where a tap does nothing but play: the town is being visited, or the building has no
  // row. SetUseItem binds the row again, and the same obstacle then opens the removal window.
  o->visitMode = true;
  o->FurnitureTap();
  o->visitMode = false;
  o->useItem.reset();
  o->FurnitureTap();
  EXPECT_FALSE(window->furnitureManager);
  EXPECT_TRUE(Played("Gong"));
  o->SetUseItem(false);
  o->FurnitureTap();
  EXPECT_EQ(window->furnitureManager.get(), o);
}

TEST_F(BuildingTapTest, ShorteningPrices) {
  struct Case {
    Cat type;
    BC category;
    float rest;
    bool guest;
    int price;
  };
  // A started span costs a full unit: a kitchen's is 600, so 601 costs 2 and 600 costs 1, and a
  // table's is 120. A guest's 300.5 costs 2, where the table's own span would make it 3.
  const Case cases[] = {
      {Cat::Kitchen, BC::kitchen, 601, false, 2}, {Cat::Kitchen, BC::kitchen, 600, false, 1},
      {Cat::Kitchen, BC::kitchen, 0, false, 0},   {Cat::Table, BC::table, 121, false, 2},
      {Cat::Table, BC::table, 120, false, 1},     {Cat::Table, BC::table, 300.5f, true, 2},
  };
  int id = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.rest);
    // With a guest the row itself gets only 10, worth 1, so the expected 2 has to come from the
    // guest's time.
    FurnitureManager* f = Placed(c.type, c.category, id++, c.guest ? 10 : c.rest, 1000);
    if (c.guest) Guest(f, c.rest, 1000);
    EXPECT_EQ(f->GetShorteningValue(), c.price);
  }
  FurnitureManager* bare = MakeBuilding(Cat::Kitchen, BC::kitchen, 50);
  EXPECT_EQ(bare->GetShorteningValue(), 0);
}

TEST_F(BuildingTapTest, SuccessfulShorteningEndsTheTimer) {
  FurnitureManager* k = Placed(Cat::Kitchen, BC::kitchen, 1, 500, 600, 4);
  k->SuccessShortening();
  EXPECT_EQ(k->buildingItem->restTime, 0);
  EXPECT_EQ(Stored(Cat::Kitchen, 1, 0)->state07, 0);
  EXPECT_TRUE(Played("BuildingComplete"));
}

TEST_F(BuildingTapTest, RemovedObstacleRefundsByItsItemsAndGoesAfterEightSeconds) {
  struct Case {
    int moneyType, refund;
  };
  int id = 1;
  // Three items at 1000 coins each give 3000 for money type 2, three at 1500 give 4500 for type 3,
  // and type 1 refunds nothing.
  for (Case c : {Case{2, 3000}, Case{3, 4500}, Case{1, 0}}) {
    SCOPED_TRACE(c.moneyType);
    Mst_Building& m = Master(BC::obstacle, id);
    m.money_type = c.moneyType;
    m.money = 3;
    FurnitureManager* o = Placed(Cat::Obstacle, BC::obstacle, id++);
    const int coins = owner->data.coinNum;
    CityHeader::MinusCoin() = 0;
    std::vector<building_links::Steps::Flight> flights;
    // Registered anew each time round, because it captures this round's flights.
    building_links::Hooks().harvestEffect = [&](const auto& f) { flights.push_back(f); };
    engine::Ref<FurnitureManager> ref(o);
    o->DeleteObstacle();
    EXPECT_EQ(o->harvestCoin, c.refund);
    EXPECT_EQ(owner->data.coinNum, coins + c.refund);
    EXPECT_EQ(CityHeader::MinusCoin(), c.refund);
    // The row is kept and marked -1, not deleted. The id was already raised when the obstacle was
    // placed, hence id - 1.
    EXPECT_EQ(Stored(Cat::Obstacle, id - 1, 0)->use_flag, -1);
    EXPECT_TRUE(o->isDelete);
    o->HarvestCoin();
    ASSERT_EQ(flights.size(), 1u);
    // One icon for every 10 coins, so 3000 sends 300. With a refund of 0 the flight is still asked
    // for, with a count of 0.
    EXPECT_EQ(flights[0].count, c.refund / 10);
    EXPECT_FALSE(flights[0].box);
    StepSeconds(7.9f);
    EXPECT_TRUE(ref);
    StepSeconds(0.2f);
    EXPECT_FALSE(ref);
  }
  EXPECT_TRUE(Played("RemoveObstacle"));
}

TEST_F(BuildingTapTest, GrownSeedTurnsIntoItsDecoration) {
  Master(BC::decoration, 30);
  // SetUp registered no animations, so they are registered again once decoration 30 has its master
  // row.
  building_templates::RegisterAnimations(owner->decorationList);
  // A use_flag of -6 with no time left is a seed that has finished growing. The tap sets the flag
  // to 0 both in the store and on the bound row.
  FurnitureManager* d = Placed(Cat::Decoration, BC::decoration, 30, 0, 0, 0, -6);
  d->buildingItem->animalIdentityNo = 100;
  d->InitSpriteRenderer();
  ASSERT_TRUE(d->decorationSeedAnimation);
  engine::Ref<DecorationSeedAnimation> seed = d->decorationSeedAnimation;
  d->FurnitureTap();
  EXPECT_EQ(Stored(Cat::Decoration, 30, 0)->use_flag, 0);
  EXPECT_EQ(d->useItem->use_flag, 0);
  ASSERT_TRUE(d->furnitureAnimation);
  // The decoration grows out of nothing: half size at 0.35 seconds, full by 0.75, and one step
  // later the seed's own animation is gone.
  EXPECT_EQ(d->furnitureAnimation->transform().localScale().x, 0);
  StepSeconds(0.35f);
  EXPECT_NEAR(d->furnitureAnimation->transform().localScale().x, 0.5f, 0.05f);
  StepSeconds(0.4f);
  EXPECT_EQ(d->furnitureAnimation->transform().localScale().x, 1);
  Step();
  EXPECT_FALSE(seed);
}

TEST_F(BuildingTapTest, EatenTownFoodIsMarkedAndGone) {
  FurnitureManager* f = Placed(Cat::Decoration, BC::decoration, 40);
  engine::Ref<FurnitureManager> ref(f);
  // The object goes but its row stays, marked -5. The handle is taken beforehand, since f itself
  // can't be used once the object is destroyed.
  f->EatCityFood();
  Step();
  EXPECT_FALSE(ref);
  EXPECT_EQ(Stored(Cat::Decoration, 40, 0)->use_flag, -5);
}

}  // namespace
