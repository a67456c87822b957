/*
 * Binds a placed object to its saved row, master row, timer and order, then keeps its meter, flag,
 * colliders and tint in step with them frame by frame. Set-up order matters: the sprite call
 * stores the number and category the master lookup needs, and that lookup resets the size offset
 * which the saved mirror state then flips. In a frame the meter goes first, because it decides the
 * flag that the collider steps read. A single focus shared by the objects selects whose meter may
 * show, and database writes are skipped when there is no save data.
 */
#include "town/furniture_manager.h"

#include <cmath>
#include <string>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/physics/physics2d.h"
#include "engine/ui/widget.h"
#include "framework/reset_static.h"
#include "framework/resources.h"
#include "social/visit_flags.h"
#include "social/visit_manager.h"
#include "town/album_floor_choice.h"
#include "town/city_tutorial.h"
#include "town/decoration_seed_animation.h"
#include "town/edit_polygon_collider_city.h"
#include "town/extension_manager.h"
#include "town/fortune_telling_manager.h"
#include "town/furniture_animation.h"
#include "town/tile_depth.h"

namespace {
// One focus serves every object, so taking it for one building hides the previous holder's meter
// the next time that building updates it.
struct State {
  engine::Ref<FurnitureManager> focus;
};
constexpr engine::Color kGray{0.5f, 0.5f, 0.5f, 1};

void Show(engine::GameObject* go, bool on) {
  if (go) go->SetActive(on);
}
ORMAccess* Access() {
  SaveData* owner = SaveData::instance();
  return owner ? owner->oRMAccess : nullptr;
}
}  // namespace

engine::Ref<FurnitureManager>& FurnitureManager::touchEventDownFurniture() {
  return ResetStatic<State>().focus;
}

// Gives null when the resource is missing or is not a game object. The loaded original stays
// untouched, and whoever asked for the copy has to hang or destroy it.
engine::GameObject* FurnitureManager::CopyResource(const std::string& path) {
  auto* original = dynamic_cast<engine::GameObject*>(
      Resources::Load(path, ResourceTypeOf<engine::GameObject>(), false));
  if (!original) return nullptr;
  engine::GameObject* copy = engine::Instantiate(original);
  copy->SetActive(true);
  return copy;
}

void FurnitureManager::SetLayerCollisions() {
  for (Layer l : {Layer::Building, Layer::BuildingAnimal, Layer::BuildingPileUp})
    engine::Physics2D::IgnoreLayerCollision(int(l), int(Layer::Animal));
  // Widgets' colliders take touches only: a building or a pet under a
  // window or a touch mask does not bump into it.
  for (int l = 0; l < 32; ++l) engine::Physics2D::IgnoreLayerCollision(l, engine::ui::kLayer);
}

// Unlike set_restaurantOrder, this also ends the creatingRestaurant state.
void FurnitureManager::SetRestaurantOrder(std::shared_ptr<SaveData::RestaurantOrder> o) {
  order_ = std::move(o);
  creatingRestaurant = false;
}

// ---- set-up

void FurnitureManager::SetSprite(BuildingCategory category, int number) {
  // The number is stored even without a renderer, but the category below is not, and
  // SetMstBuilding looks the row up by both.
  itemNo = number;
  if (!spriteRenderer) return;
  buildingCategory = category;
  if (!notChangeSprite)
    spriteRenderer->SetSprite(GetBuildingSpriteName(category, number, true, false));
}

void FurnitureManager::InitVisit() {
  visitMode = PostManager::VisitMode();
}

// Copies the master row for the current category and number and passes its layer and sizes on to
// the body. When no row is found, mstBuilding is left empty and size1 and size2 keep their earlier
// values.
void FurnitureManager::SetMstBuilding() {
  SaveData* owner = SaveData::instance();
  const Mst_Building* row = owner ? owner->GetMstBuilding(buildingCategory, itemNo) : nullptr;
  mstBuilding.reset();
  if (row) mstBuilding = *row;
  StationaryMove* move = stationaryMove.get();
  if (mstBuilding && move) {
    if (move->rigidbody) {
      // The pile-up test comes first, so a row with bottom 1 gets that layer whatever its entry
      // value is.
      const Layer layer = mstBuilding->bottom == 1  ? Layer::BuildingPileUp
                          : mstBuilding->entry != 0 ? Layer::BuildingAnimal
                                                    : Layer::Building;
      move->rigidbody->gameObject()->set_layer(int(layer));
    }
    move->bottom = mstBuilding->bottom != 0;
    size1 = float(mstBuilding->size1);
    size2 = float(mstBuilding->size2);
    if (move->boxCollider && move->boxCollider2) {
      // Exactly one of the two colliders is on: boxCollider for a size1 of 1, boxCollider2 for
      // anything else.
      move->boxCollider->set_enabled(int(size1) == 1);
      move->boxCollider2->set_enabled(int(size1) != 1);
    }
  }
  if (move) {
    if (move->editPolygonColliderCity) move->editPolygonColliderCity->Set(size1, size2);
    if (itemType != Category::Obstacle) move->InitTile(size1, size2);
  }
  // A 1 by 1 building gives (0, 0), 2 by 1 gives (0.25, 0.25) and 2 by 2 gives (0, 0.5). This is
  // the unmirrored offset, so running this method after a flip loses the sign of x.
  sizeOffset = {(size1 - size2) * 0.25f, (size1 + size2 - 2) * 0.25f};
}

// Binds the owned row, the timer and a table's order, either from a visited town's data or from
// the player's own save. With registerTimer set, the master row is left as it was.
void FurnitureManager::SetUseItem(bool registerTimer, const Tbl_User_Item* visitedRow,
                                  std::shared_ptr<SaveData::BuildingItem> visitedTimer) {
  SaveData* owner = SaveData::instance();
  useItem.reset();
  if (visitedRow) {
    useItem = *visitedRow;
  } else if (ORMAccess* access = Access()) {
    useItem = access->GetDataItemOne(itemType, itemNo, identityNo);
  }
  // The timer is added from the row before GetBuildingItem asks for it further down.
  if (useItem && registerTimer && owner)
    owner->AddBuildingItem(itemType, useItem->item_id, useItem->state03, useItem->state07,
                           useItem->state09, useItem->state10, useItem->state06);
  if (visitedTimer) {
    buildingItem = std::move(visitedTimer);
    if (itemType == Category::Table) {
      const auto& city = PostManager::FriendCityData();
      const SaveData::RestaurantOrder* o =
          city ? city->GetRestaurantOrder(itemNo, identityNo) : nullptr;
      // A visited order is copied, so it does not depend on how long the friend's data lives; the
      // player's own order below is shared with whoever else holds it.
      order_ = o ? std::make_shared<SaveData::RestaurantOrder>(*o) : nullptr;
    }
  } else {
    buildingItem = owner ? owner->GetBuildingItem(itemType, itemNo, identityNo) : nullptr;
    if (itemType == Category::Table)
      order_ = owner ? owner->GetRestaurantOrder(itemNo, identityNo) : nullptr;
  }
  // This also resets sizeOffset, so UpdatePositionFromDatabase has to come afterwards.
  if (!registerTimer) SetMstBuilding();
}

// Places the object from its row and finds its floor. Mirroring negates the current scales instead
// of setting them, so a second call on a mirrored row would turn the object back.
void FurnitureManager::UpdatePositionFromDatabase() {
  if (!useItem) return;
  if (useItem->state08 == 1) {
    sizeOffset.x = -sizeOffset.x;
    auto flip = [](engine::Transform& t) {
      engine::Vector3 s = t.localScale();
      t.set_localScale({-s.x, s.y, s.z});
    };
    if (animationParent) flip(animationParent->transform());
    if (stationaryMove && stationaryMove->editPolygonColliderCity)
      flip(stationaryMove->editPolygonColliderCity->transform());
  }
  const engine::Vector3 p = transform().localPosition();
  const engine::Vector3 at{float(useItem->state01), float(useItem->state02), p.z};
  transform().set_localPosition(at);
  floorId_ = FindFloorId(at);
}

// The floors are tried in list order and the first hit wins; p must be in the same space as their
// local positions. A floor reaches 474 sideways and 240 up and down from its centre, which is 12
// half tiles of 39.5 by 20, so its sides are 12 tiles long.
int FurnitureManager::FindFloorId(engine::Vector3 p) {
  ExtensionManager* e = ExtensionManager::Instance();
  if (!e) return 0;
  for (const auto& f : e->floorManagers) {
    if (!f) continue;
    const engine::Vector3 c = f->transform().localPosition();
    if (ExtensionManager::HittestPointPolygon(
            c - engine::Vector3{474, 0, 0}, c + engine::Vector3{0, 240, 0},
            c + engine::Vector3{474, 0, 0}, c - engine::Vector3{0, 240, 0}, p))
      return f->floorId;
  }
  return 0;
}

void FurnitureManager::InitMeter() {
  if (!sendMeterObject || !meterObject) return;
  engine::Transform& m = meterObject->transform();
  const engine::Vector3 parent = m.parent() ? m.parent()->localPosition() : engine::Vector3{};
  // Taken before the meter changes parents, as it adds up the offsets of the old hierarchy.
  // UpdateMeterValue later adds the building's position, so repeating this once the meter is
  // placed would count that position into the offset.
  defaultMeterPos = m.localPosition() + parent;
  if (m.parent() != &sendMeterObject->transform()) m.SetParent(&sendMeterObject->transform());
  // Opens the guard in UpdateMeterValue, which uses meterObject without a check of its own.
  meter = true;
  UpdateMeter();
}

// The local transform is reset after parenting, so the copy takes its place and its mirroring from
// the parent. The sprites are then handed to stationaryMove, when there is one.
void FurnitureManager::HangAnimation(engine::GameObject* copy, FurnitureAnimation* anim) {
  engine::Transform* parent = animationParent ? &animationParent->transform() : &transform();
  copy->transform().SetParent(parent);
  copy->transform().set_localScale({1, 1, 1});
  copy->transform().set_localEulerAngles({0, 0, 0});
  copy->transform().set_localPosition({0, 0, 0});
  copy->SetActive(true);
  if (stationaryMove && anim) stationaryMove->SetSpriterendererList(anim->spriteRendererList);
}

void FurnitureManager::InitSpriteRenderer() {
  // The earlier animation goes first, so the method can run again when the picture has to change.
  if (furnitureAnimation) {
    engine::Destroy(furnitureAnimation->gameObject());
    furnitureAnimation = nullptr;
  }
  // A decoration counts as a seed while its row is still marked Building, even if seedFlag is not
  // set.
  const bool seed = seedFlag || (itemType == Category::Decoration && useItem &&
                                 useItem->use_flag == int(ORMAccess::UseFlagType::Building));
  if (seed) {
    if (engine::GameObject* copy = CopyResource(SeedPrefab)) {
      decorationSeedAnimation = copy->GetComponent<DecorationSeedAnimation>();
      HangAnimation(copy, copy->GetComponent<FurnitureAnimation>());
    }
  } else if (engine::GameObject* copy = CopyResource(GetSpriteRendererPrefabName())) {
    if (auto* anim = copy->GetComponent<FurnitureAnimation>()) {
      furnitureAnimation = anim;
      HangAnimation(copy, anim);
      if (stationaryMove) stationaryMove->TileCheck(false);
      // The template's pet and dish pictures are cleared before StratCooking below, which would
      // otherwise have its pet wiped again.
      anim->DeleteHamsterSprite();
      anim->DeleteFoodSprite();
      if (itemType == Category::Obstacle && anim->buildingAnimator)
        anim->buildingAnimator->speed = engine::Random::Range(0.25f, 1.25f);
      if (mstBuilding && mstBuilding->category == 1 && buildingItem && buildingItem->createNo > 0)
        StratCooking();
    } else {
      // A prefab without the animation component is of no use here, and its copy would stay in the
      // scene unowned.
      engine::Destroy(copy);
    }
  }
  // The still picture is the fallback for when no furnitureAnimation is bound; showing both would
  // draw the building twice.
  if (spriteRenderer) spriteRenderer->gameObject()->SetActive(!furnitureAnimation);
}

// ---- the row

void FurnitureManager::UpdatePositionDatabase() {
  if (VisitManager::VisitMode()) return;
  const engine::Vector3 p = transform().localPosition();
  floorId_ = FindFloorId(p);
  if (ORMAccess* access = Access())
    access->UpdatePosition(
        itemType, itemNo, identityNo,
        {p.x - TileDepth::TileScaleX * sizeOffset.x, p.y - TileDepth::TileScaleY * sizeOffset.y},
        ORMAccess::State05Type::Use);
}

// Toggles the mirror state and saves it. The picture, the polygon collider and sizeOffset.x have
// to change sign together, or touches and placement would no longer match what is seen.
void FurnitureManager::UpdateReverce() {
  if (!animationParent) return;
  engine::Transform& a = animationParent->transform();
  engine::Vector3 s = a.localScale();
  a.set_localScale({-s.x, s.y, s.z});
  sizeOffset.x = -sizeOffset.x;
  float newScale = -s.x;
  if (stationaryMove && stationaryMove->editPolygonColliderCity) {
    engine::Transform& c = stationaryMove->editPolygonColliderCity->transform();
    engine::Vector3 cs = c.localScale();
    c.set_localScale({-cs.x, cs.y, cs.z});
    // When there is a polygon collider, its sign rather than the picture's is saved: a scale going
    // from 1 to -1 is stored as mirrored.
    newScale = -cs.x;
  }
  if (ORMAccess* access = Access())
    access->UpdateCityReverce(itemType, itemNo, identityNo, newScale < 0);
}

// The value is compared, not assigned, so it should be the current scale or its negative. With 1
// shown, passing -1 toggles once and passing it again does nothing, but passing 2 would toggle on
// each call.
void FurnitureManager::UpdateReverce(float scaleX) {
  if (animationParent && animationParent->transform().localScale().x != scaleX) UpdateReverce();
}

void FurnitureManager::SaveReverce() {
  if (!animationParent) return;
  if (ORMAccess* access = Access())
    access->UpdateCityReverce(itemType, itemNo, identityNo,
                              animationParent->transform().localScale().x < 0);
}

void FurnitureManager::UpdateUseFlag(int useFlag) {
  if (ORMAccess* access = Access())
    access->UpdateDataItem(itemType, itemNo, identityNo, ORMAccess::UseFlagType(useFlag));
}

void FurnitureManager::UpdateOrInsertDataItem(int useFlag) {
  if (ORMAccess* access = Access())
    access->UpdateOrInsertDataItem(itemType, itemNo, identityNo, ORMAccess::UseFlagType(useFlag));
}

// ---- names

std::string FurnitureManager::GetBuildingSpriteName(BuildingCategory, int number,
                                                    bool spriteRendererFlag, bool animationFlag) {
  // The category plays no part, and animationFlag counts only together with spriteRendererFlag.
  // Number 12 gives "Sprite/Building/building_12", "Sprite/Animation/building_12" or plain
  // "building_12".
  const std::string name = "building_" + std::to_string(number);
  if (spriteRendererFlag && animationFlag) return AnimationSpritePath + name;
  if (spriteRendererFlag) return BuildingSpritePath + name;
  return name;
}

std::string FurnitureManager::GetBuildingSpriteName(const Mst_Building* row,
                                                    bool spriteRendererFlag) {
  if (!row) return {};
  return GetBuildingSpriteName(BuildingCategory(row->category), row->id, spriteRendererFlag, false);
}

std::string FurnitureManager::GetSpriteName(bool spriteRendererFlag) const {
  return GetBuildingSpriteName(mstBuilding ? &*mstBuilding : nullptr, spriteRendererFlag);
}

std::string FurnitureManager::GetSpriteRendererPrefabName(BuildingCategory, int number) {
  return "Animation/Building_" + std::to_string(number);
}

std::string FurnitureManager::GetSpriteRendererPrefabName() const {
  return GetSpriteRendererPrefabName(buildingCategory, itemNo);
}

// Viewport coordinates bridge the two cameras: a building in the middle of myCamera's view comes
// out in the middle of targetCamera's. The depth is dropped on both sides, and without both
// cameras the plain world position is returned.
engine::Vector3 FurnitureManager::GetWorldPosFromTargetCamera() const {
  if (!myCamera || !targetCamera) return transform().position();
  engine::Vector3 v = myCamera->WorldToViewportPoint(transform().position());
  v.z = 0;
  engine::Vector3 w = targetCamera->ViewportToWorldPoint(v);
  w.z = 0;
  return w;
}

// ---- the frame

bool FurnitureManager::Selecting() const {
  return ExtensionManager::SelectInterior() || ExtensionManager::IsRemoveFloorInterior() ||
         AlbumFloorChoice::IsSelectingFloor();
}

// The order of the steps carries meaning, since later ones overrule earlier ones. UpdateMeter
// settles the flag, its collider copies that, and a ripe seed may switch the collider on again.
void FurnitureManager::Update() {
  UpdateMeter();
  if (flagSpriteRenderer) {
    engine::GameObject* flag = flagSpriteRenderer->gameObject();
    if (itemType != Category::Obstacle && visitMode) flag->SetActive(false);
    if (flagBoxCollider) flagBoxCollider->set_enabled(flag->activeSelf());
  }
  UpdateDecorationSeed();
  // Has to follow UpdateDecorationSeed, or a ripe seed could still be tapped while a floor or
  // interior is being chosen.
  if (flagBoxCollider && flagBoxCollider->enabled() && Selecting())
    flagBoxCollider->set_enabled(false);
  // Set afresh each frame; UpdateObstacle, which runs later, can then only narrow it.
  if (boxCollider)
    boxCollider->set_enabled(!Selecting() &&
                             !(PostManager::VisitMode() && PostManager::VoteMode()));
  if (itemType == Category::Table) UpdateRestaurant();
  if (itemType == Category::Obstacle) UpdateObstacle();
  UpdateDeleteSeed();
}

// An order takes precedence over the timer, so a table's cooling time appears only once it has no
// order. A timer with createNo 0 counts as cooling.
void FurnitureManager::UpdateMeter() {
  if (itemType == Category::Obstacle || itemType == Category::Decoration) {
    DeleteMeterObject();
    return;
  }
  if (order_) {
    UpdateMeterValue(order_->restTime, order_->totalTime, false);
  } else if (buildingItem) {
    UpdateMeterValue(buildingItem->restTime, buildingItem->maxTime, buildingItem->createNo == 0);
  } else {
    DeleteMeterObject();
    return;
  }
  oldDeleteMeter = false;
}

// Hides the parts once and then does nothing until a timer or order has been shown again. Without
// that latch, a ripe seed's flag, raised by UpdateDecorationSeed, would be switched off every
// frame.
void FurnitureManager::DeleteMeterObject() {
  if (oldDeleteMeter) return;
  Show(meterObject.get(), false);
  Show(coolTimeObject.get(), false);
  if (flagSpriteRenderer) flagSpriteRenderer->gameObject()->SetActive(false);
  oldDeleteMeter = true;
}

// Shows the state of a timer or order in two stages: the first half works out what the times call
// for, and the later checks for row, visit, animation and focus switch parts off again. Moving
// those checks up would let the first half undo them.
void FurnitureManager::UpdateMeterValue(float rest, float max, bool cooling) {
  if (!meter) return;
  // The meter is not a child of the building, so it has to be moved along with it.
  meterObject->transform().set_localPosition(defaultMeterPos + transform().localPosition());
  if (max > 0) {
    if (meterFrontSprite) {
      engine::Transform& t = meterFrontSprite->transform();
      const engine::Vector3 sc = t.localScale();
      // The bar grows as time runs out: 30 s left of 120 gives 0.75 of the full scale.
      t.set_localScale({meterFill * (1 - rest / max), sc.y, sc.z});
    }
    // The text is rebuilt when the whole second changes; 59.9 and 59.2 both count as 59.
    if (timeLabel && (int(rest) != shownRest_ || timeLabel->text.empty())) {
      shownRest_ = int(rest);
      timeLabel->text = SaveData::TimeConvertToString(shownRest_);
    }
  }
  const bool running = max > 0 && rest > 0;
  const bool table = itemType == Category::Table;
  const bool tutorial = CityTutorial::Tutorial();
  if (tutorial) {
    meterObject->SetActive(running && !(table && cooling));
    Show(coolTimeObject.get(), false);
  } else {
    meterObject->SetActive(running);
    Show(coolTimeObject.get(), table && cooling);
  }
  // Ready means a real duration has run out on something other than cooling; a timer with a max of
  // 0 raises no flag.
  const bool flag = max > 0 && rest <= 0 && !cooling;
  if (flagSpriteRenderer) {
    flagSpriteRenderer->gameObject()->SetActive(flag);
    if (flag) SetFlagSprite();
  }
  if (itemType == Category::Kitchen && _fortuneTellingObject) {
    SaveData* owner = SaveData::instance();
    const bool love = owner && owner->GetFortuneTellingType() == FortuneTellingManager::Type::Love;
    _fortuneTellingObject->SetActive(flag && love);
  }
  if (rest <= 0 && !cooling && furnitureAnimation && furnitureAnimation->buildingAnimator &&
      mstBuilding && mstBuilding->anim_type == 1 && itemType == Category::Kitchen) {
    // The state is checked first, because this runs each frame and would otherwise keep restarting
    // the animation.
    auto play = [](engine::Animator* a, const char* state) {
      if (a && !a->GetCurrentAnimatorStateInfo().IsName(state)) a->Play(state);
    };
    play(furnitureAnimation->buildingAnimator.get(), "finish");
    play(furnitureAnimation->hamsterAnimator.get(), "completion");
  }
  if (!useItem || useItem->use_flag == int(ORMAccess::UseFlagType::Get) || visitMode) {
    meterObject->SetActive(false);
    if (flagSpriteRenderer) flagSpriteRenderer->gameObject()->SetActive(false);
  }
  if (completedAnime) meterObject->SetActive(false);
  // Only the focus holder keeps its meter. Resetting the count for the others makes the display
  // time start when the focus is gained.
  if (touchEventDownFurniture().get() != this) {
    meterObject->SetActive(false);
    eventCount = 0;
  }
  if (meterIconSprite) {
    // Read after the checks above, so the icon follows the meter's final state.
    const bool icon = itemType == Category::Kitchen && meterObject->activeSelf();
    meterIconSprite->gameObject()->SetActive(icon);
    if (icon) {
      static const std::string kItem = std::string(FlagSpritePath) + "item_";
      const std::string& name = iconName_.Of(kItem, buildingItem ? buildingItem->createNo : 0);
      if (meterIconSprite->spriteName() != name) meterIconSprite->SetSprite(name);
    }
  }
  // After 5 s the holder gives the focus up and its meter goes at its next update; during the
  // tutorial it stays. Touching the holder again does not restart the count in TouchEventDown.
  eventCount += engine::Time::deltaTime;
  if (eventCount >= eventTime && !tutorial && touchEventDownFurniture().get() == this)
    touchEventDownFurniture() = nullptr;
  if (tutorialFinger) {
    SaveData* owner = SaveData::instance();
    const int step = owner ? owner->data.tutorial : 0;
    tutorialFinger->SetActive(meterObject->activeSelf() && tutorial && (step == 7 || step == 12));
  }
}

// A table shows the completion flag, a kitchen with a row the item it made, and other objects
// their own number: createNo 4 gives "Sprite/Flag/item_4", a decoration 9
// "Sprite/Flag/flag_item_9".
void FurnitureManager::SetFlagSprite() {
  if (!flagSpriteRenderer || notChangeSprite) return;
  static const std::string kCompletion = std::string(FlagSpritePath) + "flag_completion";
  static const std::string kItem = std::string(FlagSpritePath) + "item_";
  static const std::string kFlagItem = std::string(FlagSpritePath) + "flag_item_";
  const std::string& path = itemType == Category::Table ? kCompletion
                            : itemType == Category::Kitchen && useItem
                                ? flagName_.Of(kItem, buildingItem ? buildingItem->createNo : 0)
                                : flagName_.Of(kFlagItem, itemNo);
  // Comparing names first avoids setting the same picture each frame.
  if (flagSpriteRenderer->spriteName() != path) flagSpriteRenderer->SetSprite(path);
}

void FurnitureManager::UpdateDecorationSeed() {
  if (itemType != Category::Decoration || !useItem ||
      useItem->use_flag != int(ORMAccess::UseFlagType::Building) || !buildingItem ||
      !decorationSeedAnimation)
    return;
  // For a seed, the timer's animalIdentityNo serves as the total growing time.
  const float total = float(buildingItem->animalIdentityNo);
  const float f = total != 0 ? buildingItem->restTime / total : 1;
  // Phases follow the share of time left: with a total of 100, 80 left is phase 1, 50 is phase 2
  // and 20 is phase 3. A total of 0 stays at phase 1 instead of dividing.
  const int phase = total == 0 ? 1 : f <= 0.33f ? 3 : f <= 0.66f ? 2 : 1;
  if (phase != phaseOld) {
    decorationSeedAnimation->ChangePhase(phase);
    phaseOld = phase;
  }
  // UpdateMeter does not raise flags for decorations, so a ripe seed raises its own flag and
  // collider here.
  if (!visitMode && buildingItem->restTime <= 0) {
    if (flagBoxCollider) flagBoxCollider->set_enabled(true);
    if (flagSpriteRenderer) {
      flagSpriteRenderer->gameObject()->SetActive(true);
      SetFlagSprite();
    }
  }
}

void FurnitureManager::UpdateObstacle() {
  SaveData* owner = SaveData::instance();
  if (!owner) return;
  const std::string s = owner->GetExtensionFloor(visitMode).value_or("");
  // The floor list and the tint are worked out again just when the extension text changes. An
  // obstacle moved to another floor keeps its old state until then, so floorId_ should be set
  // before the first frame.
  if (s != prevExtension) {
    isReleaseFloor = false;
    for (int id : owner->GetExtensionFloorList(visitMode))
      if (id == floorId_) isReleaseFloor = true;
    if (furnitureAnimation)
      for (const auto& r : furnitureAnimation->spriteRendererList)
        if (r) r->color = isReleaseFloor ? engine::Color::white() : kGray;
    prevExtension = s;
  }
  // Touches only a collider that Update left on, so it cannot undo the block during a floor
  // choice.
  if (boxCollider && boxCollider->enabled()) boxCollider->set_enabled(isReleaseFloor && !isDelete);
}

// InitMeter moved the meter under sendMeterObject, so destroying the building alone would not take
// it along.
void FurnitureManager::DestroyMeter() {
  if (meterObject) engine::Destroy(meterObject.get());
}

void FurnitureManager::TouchEventDown() {
  if (StationaryMove::TouchMessage() || CheckTutorial()) return;
  touchEventDownFurniture() = this;
}

void FurnitureManager::OnDestroy() {
  // Without the comparison, removing one building would take the focus away from another.
  if (touchEventDownFurniture().get() == this) touchEventDownFurniture() = nullptr;
}

// References into the template are exchanged for the clone's own parts; one left out would make
// the clone drive the template's object. The two cameras are not remapped.
void FurnitureManager::OnCloned(const engine::CloneMap& map) {
  stationaryMove = map.Map(stationaryMove);
  furnitureAnimation = map.Map(furnitureAnimation);
  decorationSeedAnimation = map.Map(decorationSeedAnimation);
  boxCollider = map.Map(boxCollider);
  flagBoxCollider = map.Map(flagBoxCollider);
  for (auto* r :
       {&spriteRenderer, &flagSpriteRenderer, &needFlagSprite, &meterFrontSprite, &meterIconSprite})
    *r = map.Map(*r);
  for (auto* r : {&animationParent, &_fortuneTellingObject, &sendMeterObject, &meterObject,
                  &coolTimeObject, &tutorialFinger, &needFlagObject})
    *r = map.Map(*r);
  timeLabel = map.Map(timeLabel);
  restaurantAnimator = map.Map(restaurantAnimator);
}

// Lists the methods that can be found by name, on top of those of the base class. The table is
// static, built at the first call and shared by the instances.
const engine::MethodTable* FurnitureManager::GetMethods() const {
  static const engine::MethodTable table(
      Behaviour::GetMethods(), {engine::Method("TouchEventDown", &FurnitureManager::TouchEventDown),
                                engine::Method("AnimationEnd", &FurnitureManager::AnimationEnd),
                                engine::Method("FurnitureTap", &FurnitureManager::FurnitureTap),
                                engine::Method("Shortening", &FurnitureManager::Shortening),
                                engine::Method("HarvestCoin", &FurnitureManager::HarvestCoin),
                                engine::Method("ForceBoxWork", &FurnitureManager::ForceBoxWork)});
  return &table;
}
