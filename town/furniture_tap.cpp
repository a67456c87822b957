// A placed building's taps: the kitchen's harvest and cooking, the table's
// restaurant actions, a grown seed, the timers finished for diamonds, the
// removal of an obstacle and the town food a pet ate.

#include <array>
#include <cmath>
#include <optional>
#include <string>

#include "engine/core/time.h"
#include "framework/global.h"
#include "net/json_manager.h"
#include "net/url.h"
#include "shell/main_manager.h"
#include "shop/collection_list_window.h"
#include "shop/daily_mission_manager.h"
#include "social/visit_flags.h"
#include "stages/world_manager.h"
#include "state/cage_cats.h"
#include "town/building_links.h"
#include "town/city_header.h"
#include "town/city_mission_manager.h"
#include "town/city_tutorial.h"
#include "town/decoration_seed_animation.h"
#include "town/extension_manager.h"
#include "town/fortune_telling_manager.h"
#include "town/furniture_animation.h"
#include "town/furniture_manager.h"
#include "town/obstacle_removal_window.h"
#include "town/order_manager.h"
#include "town/restaurant_manager.h"

namespace {

using Sound = MainManager::SoundType;
using Place = CityTutorial::Place;

// The building sounds by Mst_Building.sound_id (1 .. 14).
constexpr std::array<Sound, 14> kBuildingSounds{MainManager::Sound("LuckyCat"),
                                                MainManager::Sound("JapaneseDrum"),
                                                MainManager::Sound("Gong"),
                                                MainManager::Sound("Conga"),
                                                MainManager::Sound("Do"),
                                                MainManager::Sound("Re"),
                                                MainManager::Sound("Mi"),
                                                MainManager::Sound("Fa"),
                                                MainManager::Sound("Sol"),
                                                MainManager::Sound("La"),
                                                MainManager::Sound("Si"),
                                                MainManager::Sound("Do_High"),
                                                MainManager::Sound("MonetaryOffering"),
                                                MainManager::Sound("JapaneseBell")};

void Play(Sound s) {
  if (MainManager* m = MainManager::instance()) m->PlaySound(s);
}
// Without save data the step reads as 0.
int TutorialStep() {
  SaveData* owner = SaveData::instance();
  return owner ? owner->data.tutorial : 0;
}
void PlayState(const engine::Ref<engine::Animator>& a, const char* state) {
  if (a) a->Play(state);
}

}  // namespace

// True means the tap is blocked. While the tutorial runs, categories 3 and 4 are blocked
// throughout, 1 and 2 open only at their own two steps, and a building without a master is
// blocked; other categories stay open.
bool FurnitureManager::CheckTutorial() const {
  if (!CityTutorial::Tutorial()) return false;
  if (!mstBuilding) return true;
  const int step = TutorialStep();
  switch (mstBuilding->category) {
    case 3:
    case 4:
      return true;
    case 2:
      return step != int(Place::TapTable) && step != int(Place::CollectTable);
    case 1:
      return step != int(Place::TapKitchen) && step != int(Place::CollectFood);
    default:
      return false;
  }
}

void FurnitureManager::PlaySound() const {
  // The range check guards the table lookup, which is shifted by one: id 1 reads entry 0 and id 14
  // reads entry 13. An id outside 1 to 14 is silent.
  if (!mstBuilding || mstBuilding->sound_id < 1 || mstBuilding->sound_id > 14) return;
  if (MainManager* m = MainManager::instance())
    m->PlaySound(kBuildingSounds[size_t(mstBuilding->sound_id - 1)], true);
}

void FurnitureManager::FurnitureTap() {
  if (isDelete) return;
  if (mstBuilding && mstBuilding->anim_type == 3 && furnitureAnimation)
    PlayState(furnitureAnimation->buildingAnimator, "tap");
  PlaySound();
  // The sound and the tap animation above also run in a visited town and in the tutorial;
  // everything that changes data comes after this check.
  if (visitMode || !useItem || CheckTutorial()) return;
  building_links::Steps& links = building_links::Hooks();
  switch (itemType) {
    case Category::Kitchen:
      // A kitchen with a dish still cooking ignores the tap, and a finished one is harvested. Only
      // a kitchen without a dish offers the recipes, and then only if no other window is open.
      if (buildingItem && buildingItem->createNo > 0) {
        if (buildingItem->restTime <= 0) HarvestKitchen();
      } else if (links.windowOpen && !building_links::WindowOpen() && links.recipeWindowCreate &&
                 links.recipeWindowCreate(this)) {
        Play(MainManager::Sound("TouchSound"));
      }
      break;
    case Category::Obstacle:
      ObstacleRemovalWindow::OpenStatic(this);
      break;
    case Category::Decoration:
      if (useItem->use_flag == int(ORMAccess::UseFlagType::Building) && buildingItem &&
          buildingItem->restTime <= 0)
        FinishSeed();
      break;
    case Category::Shop:
      if (links.openShopWindow && links.openShopWindow()) Play(MainManager::Sound("TouchSound"));
      break;
    // Tables arrive here, as does any category without a case of its own; TapTable returns at once
    // if there is no order.
    default:
      TapTable();
      break;
  }
}

void FurnitureManager::TapTable() {
  if (!order_) return;
  RestaurantManager* restaurant = RestaurantManager::Instance();
  // An order with time left is being eaten, so the tap is a stroke, which needs no manager. A
  // total of 0 means it has not been served yet; a total with no time left means the meal is over.
  if (order_->restTime > 0 && order_->totalTime > 0)
    StrokeRestaurant();
  else if (!restaurant)
    return;
  else if (order_->totalTime <= 0)
    restaurant->OpenReady(this);
  else
    restaurant->OpenResult(this);
}

// Returns the cook, hands out the dish, and only then empties the kitchen. An unknown dish leaves
// before anything has changed.
void FurnitureManager::HarvestKitchen() {
  SaveData* owner = SaveData::instance();
  if (!owner || !buildingItem) return;
  const int food = buildingItem->createNo;
  const Mst_Item* item = owner->GetMstItem(food);
  if (!item) return;
  const building_links::Steps& links = building_links::Hooks();
  // Copied now because the timer's fields are zeroed further down, while the order progress after
  // that still needs the dish and the cook's kind.
  const int kind = buildingItem->animalId, identity = buildingItem->animalIdentityNo;
  if (engine::GameObject* pet = links.petObject ? links.petObject(kind, identity) : nullptr) {
    pet->SetActive(true);
    if (links.setPetCooking) links.setPetCooking(kind, identity, false);
    const engine::Vector3 here = transform().localPosition();
    // Stays empty when no floor manager matches this building's floor, and the return position
    // then uses its fixed direction.
    std::optional<engine::Vector3> centre;
    if (ExtensionManager* e = ExtensionManager::Instance())
      for (const auto& f : e->floorManagers)
        if (f && f->floorId == floorId_) {
          centre = f->transform().localPosition();
          break;
        }
    pet->transform().set_localPosition(CookReturnPosition(here, centre ? &*centre : nullptr));
    // A Love fortune doubles what the cook gains, 2 instead of 1.
    const bool love = owner->GetFortuneTellingType() == FortuneTellingManager::Type::Love;
    if (owner->oRMAccess)
      owner->oRMAccess->AddDataState(ORMAccess::CategoryType::Cat, buildingItem->animalId,
                                     buildingItem->animalIdentityNo, 6, love ? 2 : 1);
    // The gain was written to the database, so the cats are loaded again afterwards to bring the
    // copy in memory into line.
    owner->LoadUserCat();
    CollectionListWindow::AddLoveCollect();
  }
  owner->AddItemCity(ORMAccessMst::MstItemCategory(item->category), item->id, 1, true);
  owner->AddHarvestCount();
  // A dish without a recipe still reaches the inventory but counts for neither the collection nor
  // the missions.
  if (const Mst_Recipe* recipe = owner->GetRecipeFromItemId(food)) {
    CollectionListWindow::AddFoodCollect(recipe, 1);
    DailyMissionManager::AddMissionProgress(recipe->CookingCategory(), 1);
    CityMissionManager::AddMissionProgress(CityMissionManager::MissionType::MakeFood, 1);
  }
  // A dish number of 0 is what marks the kitchen as free: the next tap goes to the recipe window
  // instead of harvesting again.
  buildingItem->createNo = 0;
  buildingItem->animalId = 0;
  buildingItem->restTime = 0;
  buildingItem->maxTime = 0;
  buildingItem->SaveBuildingItem();
  if (const auto& fly = building_links::Hooks().harvestEffect) {
    building_links::Steps::Flight f;
    f.sprite = "item_" + std::to_string(food);
    f.atlas = "Item";
    f.start = GetWorldPosFromTargetCamera();
    f.overshoot = true;
    fly(f);
  }
  OrderManager::OrderAddProgress(OrderManager::OrderType::Cooking, food, 1, false, -1, -1);
  // The cook's care work counts for its own order's care task.
  if (mstBuilding)
    OrderManager::OrderAddProgress(OrderManager::OrderType::Care, mstBuilding->category, 1, false,
                                   kind, -1);
  Play(MainManager::Sound("FoodHarvest"));
  if (mstBuilding && mstBuilding->anim_type == 1 && furnitureAnimation)
    PlayState(furnitureAnimation->buildingAnimator, "stop");
  CityTutorial::SetData(Place::TapTable, false);
}

// Puts the pet 160 units from the kitchen, towards the floor's centre. With the kitchen at (0, 0)
// and the centre at (300, 400) the distance is 500, the factor 0.32 and the result (96, 128).
engine::Vector3 FurnitureManager::CookReturnPosition(engine::Vector3 kitchen,
                                                     const engine::Vector3* floorCentre) {
  engine::Vector3 v = floorCentre ? *floorCentre - kitchen : engine::Vector3{};
  float len = std::sqrt(v.x * v.x + v.y * v.y + v.z * v.z);
  // Without a centre, or with the kitchen exactly on it, there is no direction and the division
  // would be by zero. The fixed direction (2, -1) has length sqrt(5) and gives an offset of about
  // (143, -72).
  if (len == 0) {
    v = {2, -1, 0};
    len = std::sqrt(5.0f);
  }
  return kitchen + v * (160 / len);
}

void FurnitureManager::StratCooking() {
  if (!buildingItem) return;
  const building_links::Steps& links = building_links::Hooks();
  const int kind = buildingItem->animalId, identity = buildingItem->animalIdentityNo;
  if (engine::GameObject* pet = links.petObject ? links.petObject(kind, identity) : nullptr) {
    // In a visited town the pet is neither hidden nor marked as cooking, yet the kitchen's run
    // animation below still plays.
    if (!visitMode) {
      pet->SetActive(false);
      if (links.setPetCooking) links.setPetCooking(kind, identity, true);
    }
    if (mstBuilding && mstBuilding->anim_type == 1 && furnitureAnimation) {
      PlayState(furnitureAnimation->buildingAnimator, "run");
      PlayState(furnitureAnimation->hamsterAnimator, "run");
    }
    return;
  }
  // With no pet to do the cooking, the job is dropped and the kitchen becomes free again. A
  // visited town is changed in memory only.
  buildingItem->maxTime = 0;
  buildingItem->restTime = 0;
  buildingItem->createNo = 0;
  buildingItem->animalId = 0;
  if (!visitMode) buildingItem->SaveBuildingItem();
}

// Ends the seed's timer and flag first, then hangs the grown picture beside the seed. The exchange
// itself is spread over the following frames by UpdateDeleteSeed.
void FurnitureManager::FinishSeed() {
  if (buildingItem) {
    buildingItem->restTime = 0;
    // For a seed this field holds the full growing time, so it is cleared together with the rest.
    buildingItem->animalIdentityNo = 0;
    buildingItem->SaveBuildingItem();
  }
  if (useItem) {
    useItem->use_flag = 0;
    if (SaveData* owner = SaveData::instance(); owner && owner->oRMAccess)
      owner->oRMAccess->UpdateDataItem(Category::Decoration, useItem->item_id, useItem->state03,
                                       ORMAccess::UseFlagType::Cage1);
  }
  // The seed's sprites leave the mover's list before the seed object is destroyed at the end of
  // the exchange; otherwise the list would keep entries for sprites that are gone.
  if (decorationSeedAnimation && stationaryMove)
    if (auto* seedSprites = decorationSeedAnimation->GetComponent<FurnitureAnimation>())
      stationaryMove->RemoveSpriterendererList(seedSprites->spriteRendererList);
  engine::GameObject* copy = CopyResource(GetSpriteRendererPrefabName());
  // The data is already saved at this point, so a missing picture skips only the exchange of
  // looks.
  if (!copy) return;
  auto* anim = copy->GetComponent<FurnitureAnimation>();
  if (!anim) {
    engine::Destroy(copy);
    return;
  }
  furnitureAnimation = anim;
  HangAnimation(copy, anim);
  if (stationaryMove) stationaryMove->TileCheck(false);
  anim->DeleteHamsterSprite();
  anim->DeleteFoodSprite();
  // The grown picture starts at size 0, and growingIn_ below lets UpdateDeleteSeed enlarge it.
  copy->transform().set_localScale({0, 0, 0});
  oldDeleteMeter = false;
  DeleteMeterObject();
  deleteSeedCount = 0;
  growingIn_ = true;
}

void FurnitureManager::UpdateDeleteSeed() {
  if (!growingIn_) return;
  deleteSeedCount += engine::Time::deltaTime;
  // Both scales come from one share, so a quarter of the way through the new picture is at 0.25
  // and the seed at 0.75. The comparison caps the share at 1 and also avoids dividing when
  // deleteSeedTime is 0.
  const float t = deleteSeedCount >= deleteSeedTime ? 1 : deleteSeedCount / deleteSeedTime;
  if (furnitureAnimation) furnitureAnimation->transform().set_localScale({t, t, t});
  if (decorationSeedAnimation)
    decorationSeedAnimation->transform().set_localScale({1 - t, 1 - t, 1 - t});
  if (t < 1) return;
  // Clearing the flag makes this the last run, so the seed is destroyed once and the pointer to it
  // is dropped.
  growingIn_ = false;
  if (decorationSeedAnimation) engine::Destroy(decorationSeedAnimation->gameObject());
  decorationSeedAnimation = nullptr;
}

void FurnitureManager::Shortening() {
  if (const auto& open = building_links::Hooks().shorterWorkingWindowOpen) open(this);
}

// Each started block counts in full: a kitchen with 600 seconds left gives 1, with 601 it gives 2.
// Blocks are 120 long for a table's own timer and 600 for other buildings, while an order is
// divided by 300 and takes precedence.
int FurnitureManager::GetShorteningValue() const {
  float v = 0;
  if (order_)
    v = std::ceil(order_->restTime / 300);
  else if (buildingItem)
    v = std::ceil(buildingItem->restTime / (itemType == Category::Table ? 120.0f : 600.0f));
  return v > 0 ? int(v) : 0;
}

void FurnitureManager::SuccessShortening() {
  if (visitMode) return;
  // Uses the same precedence as GetShorteningValue, so the timer that was priced is the one that
  // ends. Only the rest is zeroed: the dish or the order stays, ready for the next tap to collect.
  if (order_) {
    order_->restTime = 0;
    order_->SaveRestaurantOrder();
  } else if (buildingItem) {
    buildingItem->restTime = 0;
    buildingItem->SaveBuildingItem();
  }
  Play(MainManager::Sound("BuildingComplete"));
}

void FurnitureManager::DeleteObstacle() {
  if (visitMode) return;
  SaveData* owner = SaveData::instance();
  UpdateUseFlag(int(ORMAccess::UseFlagType::Get));
  if (useItem) useItem->use_flag = int(ORMAccess::UseFlagType::Get);
  if (owner) owner->RemoveBuildingItem(itemType, itemNo, identityNo);
  if (owner) {
    // These figures are gathered before the reward is added, so the coins reported are the balance
    // before the removal.
    const std::string level = std::to_string(owner->GetCurrentLevelNum());
    if (auto op = JsonManager::Create(
            URL::InsertUserAction_2(),
            {"device_id", Global::deviceId, "action_state01", std::to_string(itemNo),
             "action_state02", std::to_string(identityNo), "user_state01", level, "user_state02",
             std::to_string(owner->data.diamondPoint), "user_state03",
             std::to_string(owner->data.coinNum), "user_state04",
             std::to_string(WorldManager::getStageStarsNum(WorldManager::Mode::Normal)),
             "action_category", "3", "app_ver", "45"}))
      op->Start();
  }
  Play(MainManager::Sound("RemoveObstacle"));
  // From here FurnitureTap returns at once, so a second tap cannot start the removal again while
  // the object still exists.
  isDelete = true;
  const int type = mstBuilding ? mstBuilding->money_type : 0;
  if (type > 0 && type < int(ObstacleRemovalWindow::NeedExpandItem.size())) {
    // The count for this money_type picks the reward and is 1-based: a count of 2 reads
    // RemoveRewardCoin[1], which is multiplied by the master's money. A type of 0 or a count of 0
    // earns nothing.
    const int n = ObstacleRemovalWindow::NeedExpandItem[size_t(type)];
    if (n > 0) {
      harvestCoin = mstBuilding->money * RemoveRewardCoin[size_t(n - 1)];
      if (owner) owner->data.coinNum += harvestCoin;
      CityHeader::AddMinusCoin(harvestCoin);
    }
  }
  // The animator's speed is set back to 1 first, since at speed 0 the removal would not move.
  if (furnitureAnimation && furnitureAnimation->buildingAnimator) {
    furnitureAnimation->buildingAnimator->speed = 1;
    furnitureAnimation->buildingAnimator->Play("removal");
  }
  DeleteObstacleObject();
}

void FurnitureManager::DeleteObstacleObject() {
  // The meter is destroyed separately from the building, with the same delay argument.
  if (meterObject) engine::Destroy(meterObject.get(), 8);
  engine::Destroy(gameObject(), 8);
}

// Shows the coins flying but adds none, as DeleteObstacle has already credited them. One sprite
// stands for ten coins: a reward of 250 sends 25 and still shows 250.
void FurnitureManager::HarvestCoin() {
  const auto& fly = building_links::Hooks().harvestEffect;
  if (!fly) return;
  building_links::Steps::Flight f;
  f.sprite = "coin";
  f.box = false;
  f.count = harvestCoin / 10;
  f.shown = harvestCoin;
  f.coins = harvestCoin;
  f.start = GetWorldPosFromTargetCamera();
  f.startScale = {0, 0, 0};
  fly(f);
}

// Drops whatever is being made before the building is boxed, so no timer keeps running for it. In
// a visited town the change is not saved.
void FurnitureManager::ForceBoxWork() {
  if (buildingItem) {
    buildingItem->createNo = 0;
    buildingItem->maxTime = 0;
    buildingItem->restTime = 0;
    if (!visitMode) buildingItem->SaveBuildingItem();
  }
  if (stationaryMove) stationaryMove->BoxWork();
}

// The stored row is marked before the object goes, because the update needs this building's own
// numbers.
void FurnitureManager::EatCityFood() {
  UpdateUseFlag(int(ORMAccess::UseFlagType::Sell));
  engine::Destroy(gameObject());
}
