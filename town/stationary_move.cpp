/*
 * Lets the player pick up a town piece by holding it, drag it over the tile lattice and then keep,
 * cancel, box or turn it. TouchEventDown starts a touch, TouchEventStationary adds up the hold and
 * calls SetStationary, and from then on Update moves the piece after the finger. FinishWork,
 * CancelWork or BoxWork ends the move. catchFlag marks a held piece and touchDownFlag a running
 * touch, while TouchMove::OtherCatch and NowStationaryMove tell the rest of the game. TileCheck
 * turns a position into lattice place, draw order and depth, so it follows a change of position or
 * of catchFlag.
 */
#include "town/stationary_move.h"

#include <algorithm>

#include "engine/core/scenes.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "framework/reset_static.h"
#include "shell/main_manager.h"
#include "shell/touch_message.h"
#include "shell/touch_move.h"
#include "social/visit_flags.h"
#include "social/visit_manager.h"
#include "town/box_item.h"
#include "town/building_links.h"
#include "town/city_tutorial.h"
#include "town/create_furniture.h"
#include "town/edit_polygon_collider_city.h"
#include "town/exhibition_sale_manager.h"
#include "town/furniture_manager.h"
#include "town/shop_window.h"
#include "town/tile_depth.h"

const engine::Color StationaryMove::alphaHalf{1, 1, 1, 0.5f};
const engine::Color StationaryMove::redHalf{1, 0, 0, 0.5f};
const engine::Color StationaryMove::cyanHalf{0, 1, 1, 0.5f};

namespace {
// Shared by the pieces: the flag set by a touch on a message, and the piece now held.
struct State {
  bool touchMessage = false;
  engine::Ref<StationaryMove> now;
};
State& S() {
  return ResetStatic<State>();
}
}  // namespace

bool& StationaryMove::TouchMessage() {
  return S().touchMessage;
}

engine::Ref<StationaryMove>& StationaryMove::NowStationaryMove() {
  return S().now;
}

// While the flag is set, a new touch is ignored and a hold doesn't count, so touching a message
// can't pick up what lies behind it.
void StationaryMove::RegisterTouchHook() {
  TouchMessage::TouchDownHook() = [] { StationaryMove::TouchMessage() = true; };
}

// ---- the lattice

void StationaryMove::TileCheck(engine::GameObject* obj,
                               const std::vector<engine::Ref<engine::SpriteRenderer>>* sprites,
                               engine::SpriteRenderer* sprite,
                               const std::vector<engine::Ref<engine::SpriteRenderer>>* tiles,
                               float offsetX, float offsetY, bool held, bool snap,
                               engine::GameObject* marker, bool bottom) {
  // Works in the parent's space. Snapping changes x and y only; the draw order comes from the y
  // after the snap, so the order of these steps matters.
  if (!obj) return;
  engine::Transform& t = obj->transform();
  engine::Vector3 p = t.localPosition();
  if (snap) {
    const engine::Vector2 at = TileDepth::Snap({p.x, p.y}, {offsetX, offsetY});
    p.x = at.x;
    p.y = at.y;
  }
  const int order = TileDepth::SortingOrder(p.y, bottom);
  // A higher draw order gives a smaller z by the same amount: order 12 lies at BaseDepth - 12.
  p.z = TileDepth::BaseDepth - float(order);
  bool set = false;
  if (sprites)
    for (const auto& s : *sprites)
      if (s) {
        s->sortingOrder = order;
        set = true;
      }
  if (sprite) {
    sprite->sortingOrder = order;
    set = true;
  }
  // A held piece leaves the depth sorting for one fixed depth, but only if some renderer took the
  // order.
  if (set && held) p.z = TileDepth::HeldDepth;
  t.set_localPosition(p);
  if (held && marker) marker->transform().set_localPosition(p);
  if (tiles)
    for (const auto& tile : *tiles)
      if (tile) {
        // The tiles are drawn one order below the piece, 11 under 12, and lie 1 further back.
        // Their x and y stay as InitTile set them.
        tile->sortingOrder = order - 1;
        const engine::Vector3 own = tile->transform().localPosition();
        tile->transform().set_localPosition({own.x, own.y, p.z + 1});
      }
}

void StationaryMove::TileCheck(bool snap) {
  const engine::Vector2 o = furnitureManager ? furnitureManager->sizeOffset : engine::Vector2{};
  TileCheck(gameObject(), &spriteRendererList, nullptr, &tileList, o.x, o.y, catchFlag, snap,
            moveParent.get(), bottom);
  // The renderers have just been given the same order, so the first one that still exists will do.
  for (const auto& s : spriteRendererList)
    if (s) {
      furnitureSortingOrder_ = s->sortingOrder;
      break;
    }
}

// The raw position is set first and snapped from there. During a drag each snap starts from the
// finger and not from the last snapped place, so no rounding adds up.
void StationaryMove::UpdateWorldPosition(engine::Vector3 world) {
  transform().set_position(world);
  TileCheck(true);
}

void StationaryMove::UpdateLocalPosition(engine::Vector3 local) {
  transform().set_localPosition(local);
  TileCheck(true);
}

// Lays one tile for each cell of the footprint, centred on the piece. A size of 2 by 1 gives the
// offset (0.25, 0.25) and tiles at (0.25, 0.25) and (-0.25, -0.25), times the tile scales. A
// second call does nothing, even with another size.
void StationaryMove::InitTile(float size1, float size2) {
  if (!tile || !tileList.empty()) return;
  // The template is hidden before it is copied; TileColorChange switches the copies on when they
  // are needed.
  tile->gameObject()->SetActive(false);
  const engine::Vector2 o{(size1 - size2) / 4, (size1 + size2 - 2) / 4};
  engine::Transform* parent = tile->transform().parent();
  for (int i = 0; i < int(size1); ++i)
    for (int j = 0; j < int(size2); ++j) {
      auto* copy = engine::Instantiate(tile.get(), parent);
      copy->transform().set_localScale({1, 1, 1});
      copy->transform().set_localPosition(
          {(o.x - i / 2.0f + j / 2.0f) * TileScaleX, (o.y - i / 2.0f - j / 2.0f) * TileScaleY, 0});
      tileList.emplace_back(copy);
    }
}

// Adds to the list without looking for duplicates. RemoveSpriterendererList takes out every entry
// that matches, so one removal undoes repeated adds.
void StationaryMove::SetSpriterendererList(
    const std::vector<engine::Ref<engine::SpriteRenderer>>& list) {
  for (const auto& s : list) spriteRendererList.push_back(s);
}

void StationaryMove::RemoveSpriterendererList(
    const std::vector<engine::Ref<engine::SpriteRenderer>>& list) {
  std::erase_if(spriteRendererList, [&](const auto& s) {
    return std::find(list.begin(), list.end(), s) != list.end();
  });
}

// ---- walls

void StationaryMove::InitWall(float x, float y, float topGap, float underGap) {
  // scaleHalf is half the longer side of the box, so the box collider should be in place before
  // this call; without one the old value stays. Setting init keeps Start from putting the default
  // walls over these.
  wallX = x;
  wallY = y;
  wallYTopGap = topGap;
  wallYUnderGap = underGap;
  if (boxCollider) scaleHalf = std::max(boxCollider->size.x, boxCollider->size.y) / 2;
  init = true;
}

void StationaryMove::InitWallReset() {
  InitWall(WallX, WallY, WallYTopGap, WallYUnderGap);
}

// Pushes the piece back inside the walls and returns the sides it touched as bits, two of them in
// a corner. With wallX 10, scaleHalf 1 and no gap the left limit is -9: an x of -9.5 becomes -9
// and sets Left. Standing exactly on the limit counts as a touch. With nonWall set the position
// isn't limited at all.
int StationaryMove::CheckCollisionWall() {
  if (nonWall) return int(CollisionType::None);
  int hit = 0;
  engine::Vector3 p = transform().localPosition();
  const float s = scaleHalf;
  if (p.x <= s - wallX + wallXLeftGap) {
    p.x = s - wallX + wallXLeftGap;
    hit |= int(CollisionType::Left);
  } else if (p.x >= wallX - s - wallXRightGap) {
    p.x = wallX - s - wallXRightGap;
    hit |= int(CollisionType::Right);
  }
  if (p.y <= s - wallY + wallYUnderGap) {
    p.y = s - wallY + wallYUnderGap;
    hit |= int(CollisionType::Down);
  } else if (p.y >= wallY - s - wallYTopGap) {
    p.y = wallY - s - wallYTopGap;
    hit |= int(CollisionType::Up);
  }
  transform().set_localPosition(p);
  return hit;
}

// ---- colours and body

void StationaryMove::SetSpritesColor(const engine::Color& c) {
  for (const auto& s : spriteRendererList)
    if (s && s->sprite) s->color = c;
}

// Cyan marks a free place and red a blocked one. When hiding, entry has no effect.
void StationaryMove::TileColorChange(bool show, bool entry) {
  for (const auto& t : tileList) {
    if (!t) continue;
    t->gameObject()->SetActive(show);
    if (show) t->color = entry ? cyanHalf : redHalf;
  }
}

// Picking up calls this with false: the body turns dynamic but frozen on its axes, so physics
// can't push it while the finger moves it. The tiles show exactly while the body is not kinematic,
// and start out cyan.
void StationaryMove::SetKinematic(bool kinematic) {
  if (rigidbody) {
    rigidbody->set_isKinematic(kinematic);
    rigidbody->constraints = kinematic ? engine::kConstraintsNone : engine::kFreezeAll;
  }
  TileColorChange(!kinematic, true);
}

// ---- catching and releasing

void StationaryMove::SetStationary() {
  TouchMove::OtherCatch() = true;
  NowStationaryMove() = this;
  count = 0;
  catchFlag = true;
  SetKinematic(false);
  // Overlaps are counted from zero for each move, as CollisionExit relies on the count to find the
  // last one.
  collisionCounter = 0;
  if (moveParent) moveParent->SetActive(true);
  SetSpritesColor(alphaHalf);
  // Position and scale are kept for CancelWork, so they must be taken before the first drag.
  catchObjectPos = transform().localPosition();
  catchObjectScl = furnitureManager && furnitureManager->animationParent
                       ? furnitureManager->animationParent->transform().localScale()
                       : engine::Vector3{1, 1, 1};
}

void StationaryMove::InitStationary() {
  // Checked before catchFlag is cleared, and only for its own entry: a piece that resets itself
  // must not drop another one that is being held.
  if (catchFlag && NowStationaryMove().get() == this) NowStationaryMove() = nullptr;
  count = 0;
  catchFlag = false;
  SetKinematic(true);
  inCollision_ = false;
  collisionCounter = 0;
  if (moveParent) moveParent->SetActive(false);
  SetSpritesColor(engine::Color::white());
}

// Concerns pieces without a FurnitureManager. This is VisitManager's flag; the one of PostManager
// is read separately in Start.
bool StationaryMove::BlockedByOldVisit() const {
  return !furnitureManager && VisitManager::VisitMode();
}

void StationaryMove::Start() {
  // Read once, so a piece keeps the mode it started in.
  visitMode = PostManager::VisitMode();
  // The default walls apply only in this scene, and only if InitWall hasn't been called yet.
  if (!init && engine::Scenes::GetActiveSceneName() == "Cage") InitWallReset();
  if (building_links::Hooks().addMoveItem) building_links::Hooks().addMoveItem(this);
  if (tile) tile->gameObject()->SetActive(false);
}

// When the touch is refused, touchDownFlag isn't set, so neither the hold nor the tap in
// TouchEventUp starts from it.
void StationaryMove::TouchEventDown() {
  if (building_links::WindowOpen() || TouchMessage()) return;
  touchDownFlag = true;
  touchMoveFlag = false;
  // Each touch holds from zero: short taps never add up to a catch.
  count = 0;
  // A held piece stays caught between touches, but lifting the finger cleared the shared flag; the
  // next drag has to set it again.
  if (catchFlag) TouchMove::OtherCatch() = true;
}

void StationaryMove::TouchEventStationary() {
  // An item whose use flag is Building can't be picked up; BoxWork turns it away as well.
  const bool seed = furnitureManager && furnitureManager->useItem &&
                    furnitureManager->useItem->use_flag == int(ORMAccess::UseFlagType::Building);
  const bool may = !catchFlag && !building_links::WindowOpen() && !building_links::CatsCatch() &&
                   !building_links::ItemCatch() && !BlockedByOldVisit() && !notCatch &&
                   touchDownFlag && !TouchMessage() && !CityTutorial::Tutorial() && !visitMode &&
                   !seed;
  if (!may) {
    // The hold must be unbroken: one frame in which a condition fails, such as a window opening,
    // starts the count over.
    count = 0;
    return;
  }
  count += engine::Time::deltaTime;
  if (count >= CatchLimit) SetStationary();
}

void StationaryMove::TouchEventMove() {
  touchMoveFlag = true;
}

// A tap is a touch that neither moved nor ended up holding the piece. Since a long hold sets
// catchFlag, letting go after it doesn't also tap the building.
void StationaryMove::TouchEventUp() {
  if (touchDownFlag && !touchMoveFlag && !catchFlag && furnitureManager)
    furnitureManager->FurnitureTap();
  touchDownFlag = false;
  count = 0;
  if (catchFlag) TouchMove::OtherCatch() = false;
}

void StationaryMove::Update() {
  if (!catchFlag || !touchDownFlag || notCatch || BlockedByOldVisit()) return;
  if (engine::Input::touchCount() < 1) return;
  const engine::Touch touch = engine::Input::GetTouch(0);
  // The drag ends here, but the code below still runs, so the piece takes the finger's last
  // position in this frame.
  if (touch.phase == engine::TouchPhase::Ended || touch.phase == engine::TouchPhase::Canceled) {
    touchDownFlag = false;
    TouchMove::OtherCatch() = false;
  }
  if (!camera) return;
  const engine::Vector3 world = camera->ScreenToWorldPoint({touch.position.x, touch.position.y, 0});
  // While a market sale is being placed, the manager moves the goods; otherwise the piece moves
  // itself.
  if (ExhibitionSaleManager* market = ExhibitionSaleManager::Placing())
    market->UpdateMove(world);
  else
    UpdateWorldPosition(world);
}

// ---- overlaps

void StationaryMove::CollisionEnter() {
  ++collisionCounter;
  SetSpritesColor(alphaHalf);
  TileColorChange(true, false);
  inCollision_ = true;
}

// Only the end of the last overlap frees the place. With two neighbours touched the count is 2:
// the first exit leaves 1 and the tiles red, the second finds 1 and turns them cyan. The test
// therefore comes before the decrement.
void StationaryMove::CollisionExit() {
  if (collisionCounter == 1) {
    SetSpritesColor(alphaHalf);
    TileColorChange(true, true);
    inCollision_ = false;
  }
  --collisionCounter;
}

// Only the held piece reacts, so the neighbour it is dragged over doesn't turn red too.
void StationaryMove::OnCollisionEnter2D(engine::Collider2D*) {
  if (!catchFlag) return;
  if (ExhibitionSaleManager* market = ExhibitionSaleManager::Placing())
    market->CollisionEnter();
  else
    CollisionEnter();
}

void StationaryMove::OnCollisionExit2D(engine::Collider2D*) {
  if (!catchFlag) return;
  if (ExhibitionSaleManager* market = ExhibitionSaleManager::Placing())
    market->CollisionExit();
  else
    CollisionExit();
}

// Passes on the overlaps of another collider, leaving out objects tagged "Animal". Enter and exit
// use the same filter; otherwise the overlap count would drift.
void CollisionCheck2D::OnCollisionEnter2D(engine::Collider2D* other) {
  if (!stationaryMove || (other && other->gameObject()->tag() == "Animal")) return;
  stationaryMove->OnCollisionEnter2D(other);
}

void CollisionCheck2D::OnCollisionExit2D(engine::Collider2D* other) {
  if (!stationaryMove || (other && other->gameObject()->tag() == "Animal")) return;
  stationaryMove->OnCollisionExit2D(other);
}

// ---- ending the move

void StationaryMove::DestroyWithMeter() {
  if (furnitureManager) furnitureManager->DestroyMeter();
  engine::Destroy(gameObject());
}

// Settles where the piece came from first, then stores the position, and only then lets go.
// shopItem and boxItem must stay set until after the release, because the second half needs them
// again.
void StationaryMove::FinishWork() {
  if (inCollision_) {
    // The move stays open; the player is told why.
    if (auto& tell = building_links::Hooks().cannotPlace) tell();
    return;
  }
  if (shopItem) {
    shopItem->BuySuccess();
    if (furnitureManager) furnitureManager->SaveReverce();
  } else if (boxItem) {
    if (furnitureManager) {
      // The item's record is written before its turned state is saved.
      furnitureManager->UpdateOrInsertDataItem(0);
      furnitureManager->SaveReverce();
    }
    boxItem->SetSuccess();
  } else if (ExhibitionSaleManager::IsMove() && furnitureManager) {
    furnitureManager->SaveReverce();
  }
  if (catchFlag && furnitureManager) {
    // The piece is pushed inside the walls first, so the stored position is one within them.
    CheckCollisionWall();
    furnitureManager->UpdatePositionDatabase();
  }
  // Must run while catchFlag is still set: that keeps this from counting as a tap on the building
  // and clears the shared catch flag. InitStationary then resets catchFlag.
  TouchEventUp();
  InitStationary();
  if (shopItem) {
    // In a continued purchase the next piece starts from the place where this one was put down.
    if (shopItem->continueFlag) shopItem->SetPriceAndBuy(true, transform().localPosition());
    shopItem = nullptr;
  }
  if (boxItem) {
    boxItem->FinishWork(transform().localPosition());
    boxItem = nullptr;
  }
  // With catchFlag cleared, this takes the piece from the held depth back to the depth of its row,
  // without snapping it again.
  TileCheck(false);
}

void StationaryMove::CancelWork() {
  // Worked out before the references below are cleared. A piece from the shop, the box or the
  // market has no earlier place to return to, so it is destroyed; one that already stood in the
  // town goes back.
  const bool fresh = shopItem || boxItem || ExhibitionSaleManager::IsMove();
  if (shopItem) {
    shopItem->BuyCancel();
    shopItem = nullptr;
  }
  if (boxItem) {
    boxItem->SetCancel();
    boxItem = nullptr;
  }
  if (fresh) {
    DestroyWithMeter();
    TouchEventUp();
    InitStationary();
    TileCheck(false);
    return;
  }
  transform().set_localPosition(catchObjectPos);
  // Hands back the x scale saved at the pick-up, so a turn made during the move doesn't outlast
  // the cancel.
  if (furnitureManager) furnitureManager->UpdateReverce(catchObjectScl.x);
  InitStationary();
  TileCheck(false);
}

// Puts the piece away: its use flag becomes Get, its building item leaves the save data and the
// object is destroyed.
void StationaryMove::BoxWork() {
  FurnitureManager* f = furnitureManager.get();
  if (!f || !f->useItem || f->useItem->use_flag == int(ORMAccess::UseFlagType::Building)) return;
  f->UpdateUseFlag(int(ORMAccess::UseFlagType::Get));
  if (SaveData* owner = SaveData::instance())
    owner->RemoveBuildingItem(f->itemType, f->itemNo, f->identityNo);
  // A piece that stood in the town lowers the count of its kind by one and flies off with a sound.
  // One just taken from the box only has that step cancelled.
  if (!boxItem) {
    CreateFurniture::AddFurnitureNum(int(f->buildingCategory), -1, f);
    if (auto& fly = building_links::Hooks().harvestEffect) {
      building_links::Steps::Flight flight;
      flight.sprite = f->GetBuildingSpriteName(f->buildingCategory, f->itemNo, false, false);
      flight.atlas = "Shop";
      flight.start = f->GetWorldPosFromTargetCamera();
      flight.startScale = {2, 2, 2};
      fly(flight);
    }
    if (MainManager* m = MainManager::instance()) m->PlaySound(MainManager::Sound("Box"));
  } else {
    boxItem->SetCancel();
    boxItem = nullptr;
  }
  DestroyWithMeter();
  TouchEventUp();
}

// Turning can change the size offset, so the piece is shifted by the difference to keep its place
// on the lattice. An x offset going from 0.25 to -0.25 moves it left by half of TileScaleX. The
// marker follows.
void StationaryMove::ReverseWork() {
  FurnitureManager* f = furnitureManager.get();
  if (!f) return;
  const engine::Vector2 before = f->sizeOffset;
  f->UpdateReverce();
  const engine::Vector2 after = f->sizeOffset;
  engine::Vector3 p = transform().localPosition();
  p.x += TileScaleX * (after.x - before.x);
  p.y += TileScaleY * (after.y - before.y);
  transform().set_localPosition(p);
  if (moveParent) moveParent->transform().set_localPosition(p);
}

// The renderer and tile lists are mapped entry by entry, so that a copied piece colours and sorts
// its own parts.
void StationaryMove::OnCloned(const engine::CloneMap& map) {
  furnitureManager = map.Map(furnitureManager);
  boxCollider = map.Map(boxCollider);
  boxCollider2 = map.Map(boxCollider2);
  for (auto& s : spriteRendererList) s = map.Map(s);
  tile = map.Map(tile);
  for (auto& t : tileList) t = map.Map(t);
  editPolygonColliderCity = map.Map(editPolygonColliderCity);
  moveParent = map.Map(moveParent);
  rigidbody = map.Map(rigidbody);
}

// Touch events and the move's buttons can find these methods by name, so a rename has to be
// carried through to whoever uses the string.
const engine::MethodTable* StationaryMove::GetMethods() const {
  static const engine::MethodTable table(
      Behaviour::GetMethods(),
      {engine::Method("TouchEventDown", &StationaryMove::TouchEventDown),
       engine::Method("TouchEventStationary", &StationaryMove::TouchEventStationary),
       engine::Method("TouchEventMove", &StationaryMove::TouchEventMove),
       engine::Method("TouchEventUp", &StationaryMove::TouchEventUp),
       engine::Method("FinishWork", &StationaryMove::FinishWork),
       engine::Method("CancelWork", &StationaryMove::CancelWork),
       engine::Method("BoxWork", &StationaryMove::BoxWork),
       engine::Method("ReverseWork", &StationaryMove::ReverseWork)});
  return &table;
}
