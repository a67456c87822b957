/*
 * Runs the panel shown while a town building is being moved: it slides and fades the panel, dims
 * or enables its buttons, and pulses the floor grid. Each Update asks afresh which StationaryMove
 * is held and passes that state to the slide, the buttons and the grid, so no copy of the held
 * building is kept here. The button handlers go the other way, handing finish, cancel, box and
 * reverse steps to the held move or to the market set being placed.
 */
#include "town/select_building.h"

#include <algorithm>

#include "engine/core/time.h"
#include "framework/reset_static.h"
#include "social/visit_flags.h"
#include "state/save_data.h"
#include "town/exhibition_sale_manager.h"
#include "town/furniture_manager.h"
#include "town/stationary_move.h"

namespace {
struct State {
  bool objectDown = false;
};
State& S() {
  return ResetStatic<State>();
}

constexpr float kDimmed = 0.5f;
constexpr int kGrowingSeed = -6;

StationaryMove* Held() {
  return StationaryMove::NowStationaryMove().get();
}

// A move step goes to the market's set while it places one, else to the
// held building; nothing when none is held.
void Route(void (ExhibitionSaleManager::*market)(), void (StationaryMove::*own)()) {
  StationaryMove* move = Held();
  if (!move) return;
  if (ExhibitionSaleManager* set = ExhibitionSaleManager::Placing())
    (set->*market)();
  else
    (move->*own)();
}
}  // namespace

// Returned by reference, so a caller can write the flag too; Update overwrites it on each pass
// that has a panel.
bool& SelectBuilding::ObjectDown() {
  return S().objectDown;
}

void SelectBuilding::BuindlingMoveCancelCode() {
  Route(&ExhibitionSaleManager::CancelWork, &StationaryMove::CancelWork);
}

bool SelectBuilding::PlacingFromBox() {
  const StationaryMove* move = Held();
  return move && move->boxItem;
}

bool SelectBuilding::PlacingFromShop() {
  const StationaryMove* move = Held();
  return move && move->shopItem;
}

void SelectBuilding::BuildingMoveFinish() {
  Route(&ExhibitionSaleManager::FinishWork, &StationaryMove::FinishWork);
}

void SelectBuilding::BuildingBox() {
  // A market set has no box step: one member must not leave the set.
  if (ExhibitionSaleManager::IsMove()) return;
  if (StationaryMove* move = Held()) move->BoxWork();
}

void SelectBuilding::BuildingReverse() {
  Route(&ExhibitionSaleManager::ReverseWork, &StationaryMove::ReverseWork);
}

// Refuses a piece with no useItem, a kitchen whose buildingItem has a createNo above 0, and a
// table whose order has a totalTime above 0. A table with no order, or with a totalTime of 0, can
// still be boxed.
bool SelectBuilding::BoxUsable(const FurnitureManager& b) {
  using C = FurnitureManager::BuildingCategory;
  if (!b.useItem) return false;
  if (b.buildingCategory == C::kitchen && b.buildingItem && b.buildingItem->createNo > 0)
    return false;
  return !(b.buildingCategory == C::table && b.restaurantOrder() &&
           b.restaurantOrder()->totalTime > 0);
}

void SelectBuilding::Awake() {
  visitMode = PostManager::VisitMode();
}

// Records the panel's resting position, which must be read before Update starts writing slide
// positions to the same transform.
void SelectBuilding::Start() {
  if (panel) slide.defaultPos = panel->transform().localPosition();
}

void SelectBuilding::Update() {
  // Without a panel the whole pass is skipped, so the buttons, the grid and ObjectDown keep their
  // last values.
  if (!panel) return;
  StationaryMove* move = Held();
  const bool low = move && camera && PanelSlide::IsLow(*camera, move->transform().position());
  ObjectDown() = low;
  // The slide must advance before Position and T are read, or the panel would show the previous
  // frame's state.
  slide.Update(move != nullptr, low, engine::Time::deltaTime);
  panel->transform().set_localPosition(slide.Position());
  panel->alpha = slide.T();
  // Fully out, the clear panel lies over the footer's buttons: it is off
  // there, so that it takes none of their taps.
  panel->gameObject()->SetActive(slide.T() > 0);
  UpdateButtons(move ? move->furnitureManager.get() : nullptr);
  if (moveParent && !move) moveParent->SetActive(false);
  UpdateGrid(move != nullptr);
}

void SelectBuilding::UpdateButtons(const FurnitureManager* held) {
  // BoxUsable goes first because it rejects a null useItem, which the last test dereferences.
  const bool boxOn = held && BoxUsable(*held) && held->useItem->use_flag != kGrowingSeed;
  if (boxSprite) boxSprite->set_alpha(boxOn ? 1 : kDimmed);
  if (boxSpriteCollider) boxSpriteCollider->set_enabled(boxOn);
  const bool mirrorOn = held && held->mstBuilding && held->mstBuilding->reverce != 0;
  if (reverceSprite) reverceSprite->set_alpha(mirrorOn ? 1 : kDimmed);
  if (reverceSpriteCollider) reverceSpriteCollider->set_enabled(mirrorOn);
}

void SelectBuilding::UpdateGrid(bool held) {
  if (!gridContent) return;
  // Tested before SetActive below, while activeSelf still tells whether the grid was hidden, so
  // each showing starts its pulse from zero.
  if (held && !gridContent->activeSelf()) gridTimer = 0;
  gridContent->SetActive(held);
  gridTimer += engine::Time::deltaTime;
  if (gridTimer > GridTime) gridTimer -= GridTime;
  if (!held) return;  // hidden: the colours are set again when it shows
  // A triangle wave: at half of GridHalfTime c is 0.5, at GridHalfTime it is 1, and at one and a
  // half times it is back to 0.5. The clamp holds c in range if a long frame leaves the timer
  // beyond the wave.
  const float c = std::clamp(
      gridTimer <= GridHalfTime ? gridTimer / GridHalfTime : 2 - gridTimer / GridHalfTime, 0.0f,
      1.0f);
  const SaveData* owner = SaveData::instance();
  const std::vector<int> opened =
      owner ? owner->GetExtensionFloorList(visitMode) : std::vector<int>();
  for (std::size_t i = 0; i < grids.size(); ++i) {
    if (!grids[i]) continue;
    // Floor numbers start at 1 and grid indexes at 0: a list of 1 and 3 lights grids[0] and
    // grids[2], and the others get alpha 0.
    const bool open = std::find(opened.begin(), opened.end(), int(i) + 1) != opened.end();
    grids[i]->color = {1, 1, 1, open ? c : 0};
  }
}

const engine::MethodTable* SelectBuilding::GetMethods() const {
  using B = SelectBuilding;
  // Built once, on the first call, by adding these named handlers to the base class's table.
  static const engine::MethodTable table(
      Behaviour::GetMethods(), {
                                   engine::Method("BuildingMoveFinish", &B::BuildingMoveFinish),
                                   engine::Method("BuildingMoveCancel", &B::BuildingMoveCancel),
                                   engine::Method("BuildingBox", &B::BuildingBox),
                                   engine::Method("BuildingReverse", &B::BuildingReverse),
                               });
  return &table;
}
