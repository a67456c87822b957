// The bought set in the town: made at the screen centre, held for placing,
// moved, mirrored and overlapped as one, and confirmed or cancelled.

#include <algorithm>

#include "framework/debug.h"
#include "shell/main_manager.h"
#include "shop/buy_diamond_window.h"
#include "shop/daily_mission_manager.h"
#include "state/save_data.h"
#include "town/exhibition_sale_manager.h"
#include "town/furniture_manager.h"

namespace {
using BC = ORMAccessMst::BuildingCategory;
using Cat = ORMAccess::CategoryType;

// One step of pos1 shifts a member by (+39.5, +20) and one of pos2 by (-39.5, +20), in the local
// units of the members' parent.
constexpr float kHalfTileX = 39.5f, kHalfTileY = 20;

SaveData* Owner() {
  return SaveData::instance();
}
}  // namespace

// Starts from MainManager's number for the building, or 0 without a MainManager, and raises it
// past the first `before` members of that building. If the number is 3 and an earlier member holds
// 3, the result is 4. With `before` 0, as FinishWork passes it, the list is ignored.
int ExhibitionSaleManager::NextIdentity(int itemId, size_t before) const {
  MainManager* main = MainManager::instance();
  int identity = main ? main->GetIdentityNo(Cat::Decoration, itemId) : 0;
  // A set may name a building twice: each member keeps an identity of its own.
  for (size_t i = 0; i < before && i < _furnitureDataList.size(); ++i) {
    const FurnitureManager* f = _furnitureDataList[i].furnitureManager.get();
    if (f && f->itemNo == itemId) identity = std::max(identity, f->identityNo + 1);
  }
  return identity;
}

// Copies _decorationBase for the parsed entries, under the base's own parent. The rows and the
// price wait for FinishWork.
void ExhibitionSaleManager::CreateSet() {
  if (_confirmationWindow) _confirmationWindow->Close();
  if (!_currentExhibitionSaleDto || !_decorationBase) return;
  engine::Vector3 centre{};
  if (_cityCamera) centre = _cityCamera->ViewportToWorldPoint({0.5f, 0.5f, 0});
  centre.z = 0;
  FurnitureManager* base = _decorationBase.get();
  for (const Entry& e : ParseArrangement(_currentExhibitionSaleDto->data)) {
    FurnitureManager* f = engine::Instantiate(base, base->transform().parent());
    const int identity = NextIdentity(e.id, _furnitureDataList.size());
    f->gameObject()->set_name("decoration" + std::to_string(e.id) + "_" + std::to_string(identity));
    f->transform().set_localScale(base->transform().localScale());
    f->transform().set_localEulerAngles(base->transform().localEulerAngles());
    f->transform().set_position(centre);
    f->SetSprite(BC::decoration, e.id);
    f->gameObject()->SetActive(true);
    f->InitVisit();
    f->identityNo = identity;
    f->SetMstBuilding();
    StationaryMove* move = f->stationaryMove.get();
    if (!f->mstBuilding || !move) {
      engine::Destroy(f->gameObject());
      break;
    }
    move->SetStationary();
    f->InitMeter();
    f->InitSpriteRenderer();
    // Only the sprite side turns here: the cell stays as the arrangement gives it, while the
    // manager's ReverseWork also swaps pos1 and pos2.
    if (e.mirror) move->ReverseWork();
    move->TileCheck(true);
    // Arrangement cells count from 1 and offsets from 0, so a 1, b 2 becomes pos1 0, pos2 1 and
    // lies (-39.5, +20) from the held point.
    _furnitureDataList.push_back({f, e.a - 1, e.b - 1, e.mirror});
  }
  IsMove() = true;
  // The members were all made at the centre; this call spreads them to their cells and sets
  // lastPosWorld, which a mirror before the first drag needs.
  UpdateMove(centre);
}

// Lays the set out around one held point. With that point at local (100, 50), a member with pos1
// 1, pos2 2 goes to x 100 + 39.5 - 79 = 60.5 and y 50 + 20 + 40 = 110.
void ExhibitionSaleManager::UpdateMove(engine::Vector3 posWorld) {
  if (_furnitureDataList.empty()) return;
  lastPosWorld = posWorld;
  FurnitureManager* first = _furnitureDataList.front().furnitureManager.get();
  // CreateSet puts the members under one parent, so the first member's parent converts the point
  // for the whole set.
  engine::Transform* parent = first ? first->transform().parent() : nullptr;
  const engine::Vector3 p = parent ? parent->InverseTransformPoint(posWorld) : posWorld;
  for (const FurnitureData& d : _furnitureDataList) {
    FurnitureManager* f = d.furnitureManager.get();
    if (!f || !f->stationaryMove) continue;
    f->stationaryMove->UpdateLocalPosition({p.x + d.pos1 * kHalfTileX - d.pos2 * kHalfTileX,
                                            p.y + d.pos1 * kHalfTileY + d.pos2 * kHalfTileY, p.z});
  }
}

// Mirrors the set about the vertical line through the held point. Swapping pos1 and pos2 negates
// the x offset and keeps y: pos1 2, pos2 0 moves from (79, 40) to (-79, 40). A second call
// restores the layout.
void ExhibitionSaleManager::ReverseWork() {
  if (_furnitureDataList.empty()) return;
  for (auto it = _furnitureDataList.rbegin(); it != _furnitureDataList.rend(); ++it) {
    if (FurnitureManager* f = it->furnitureManager.get(); f && f->stationaryMove)
      f->stationaryMove->ReverseWork();
    std::swap(it->pos1, it->pos2);
    it->r = !it->r;
  }
  UpdateMove(lastPosWorld);
}

void ExhibitionSaleManager::CollisionEnter() {
  for (const FurnitureData& d : _furnitureDataList)
    if (FurnitureManager* f = d.furnitureManager.get(); f && f->stationaryMove)
      f->stationaryMove->CollisionEnter();
}

void ExhibitionSaleManager::CollisionExit() {
  for (const FurnitureData& d : _furnitureDataList)
    if (FurnitureManager* f = d.furnitureManager.get(); f && f->stationaryMove)
      f->stationaryMove->CollisionExit();
}

// The list is emptied only after the loop has used it, and IsMove goes false so that Placing()
// gives none again.
void ExhibitionSaleManager::DropSet() {
  for (auto it = _furnitureDataList.rbegin(); it != _furnitureDataList.rend(); ++it) {
    FurnitureManager* f = it->furnitureManager.get();
    if (!f) continue;
    // A fresh building's cancel destroys it with its meter.
    if (f->stationaryMove)
      f->stationaryMove->CancelWork();
    else
      engine::Destroy(f->gameObject());
  }
  _furnitureDataList.clear();
  IsMove() = false;
}

void ExhibitionSaleManager::CancelWork() {
  DropSet();
}

// Refusals before the transaction leave the set held and move mode on, so the player can move it
// or try again. Later exits end the placing, either with the set bought or with it removed.
void ExhibitionSaleManager::FinishWork() {
  if (_furnitureDataList.empty() || !_currentExhibitionSaleDto) return;
  // One overlapping member holds back the whole set.
  for (const FurnitureData& d : _furnitureDataList)
    if (FurnitureManager* f = d.furnitureManager.get();
        f && f->stationaryMove && f->stationaryMove->inCollision())
      return;
  SaveData* owner = Owner();
  ORMAccess* access = owner ? owner->oRMAccess : nullptr;
  if (!owner || !access || !access->dbManager) return;
  const int coin = _currentExhibitionSaleDto->coin;
  const int diamond = _currentExhibitionSaleDto->diamond;
  // The money may have gone since the confirmation: checked again at the debit.
  if (diamond > 0 && !BuyDiamondWindow::CheckCurrency(true, 0, diamond, _buyDiamondWindow.get()))
    return;
  if (coin > 0 && !BuyDiamondWindow::CheckCurrency(true, 1, coin, _buyDiamondWindow.get())) return;

  // Ending the transaction does not restore memory, so this copy must be taken before the members
  // finish and the price is taken.
  const SaveData::Data before = owner->data;
  auto tx = access->dbManager->BeginTransaction();
  if (!tx.active()) {
    Debug::LogError("market set not placed: " + access->dbManager->lastError());
    return;
  }
  // The inserts are not checked one by one: a changed count at the end shows that some write
  // failed since this point.
  const int failedBefore = access->failedWrites();
  std::vector<FurnitureManager*> placed;
  for (const FurnitureData& d : _furnitureDataList) {
    FurnitureManager* f = d.furnitureManager.get();
    if (!f || !f->stationaryMove) continue;
    // The member keeps the identity it was made with unless a row took it since.
    if (access->GetDataItemOne(Cat::Decoration, f->itemNo, f->identityNo))
      f->identityNo = std::max(NextIdentity(f->itemNo, 0), f->identityNo + 1);
    access->InsertDataItem(Cat::Decoration, f->itemNo, 0, 0, f->identityNo, 0, 0, 0, 0, 0, 0, 0,
                           ORMAccess::UseFlagType::Cage1);
    f->stationaryMove->FinishWork();
    f->SetUseItem(true);
    placed.push_back(f);
  }
  if (coin > 0) {
    DailyMissionManager::AddMissionProgress(DailyMissionManager::MissionType::UseCoin, coin);
    owner->data.coinNum -= coin;
  }
  if (diamond > 0) owner->data.diamondPoint -= diamond;
  owner->Save();
  // Commit is tried only if the failure count has not moved. Save comes before this check, while
  // the transaction is still open.
  if (access->failedWrites() != failedBefore || !tx.Commit()) {
    // Nothing bought: the record and the timers go back, the set goes.
    Debug::LogError("market set not placed, rows left as they were");
    owner->data = before;
    // These members have already finished their placing, so they are taken apart here, record
    // entry, meter and object, instead of through DropSet's CancelWork.
    for (FurnitureManager* f : placed) {
      owner->RemoveBuildingItem(Cat::Decoration, f->itemNo, f->identityNo);
      f->DestroyMeter();
      engine::Destroy(f->gameObject());
    }
    _furnitureDataList.clear();
    IsMove() = false;
    return;
  }
  InsertHistory(History::Buy, _currentExhibitionSaleDto->id, coin, diamond);
  if (diamond > 0) {
    // The debit is already done, so the old balance is rebuilt by adding the price: 380 left after
    // a price of 120 is reported as 500 before and 380 after.
    const int after = owner->data.diamondPoint;
    BuyDiamondWindow::SendUserItemsData(int(BuyDiamondWindow::Category::ExhibitionSale),
                                        _currentExhibitionSaleDto->id, 0, 0, 0, 0, diamond,
                                        after + diamond, after);
  }
  // Only the list is cleared; the objects stay in the town as placed decorations.
  _furnitureDataList.clear();
  IsMove() = false;
}
