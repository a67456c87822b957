/*
 * Makes, advances and pays out the pets' orders. An order is a group of user rows sharing item_id,
 * with one task per row; use_flag is 0 while it is open and holds the receipt's serial once paid.
 * CreateNewOrder writes a group, OrderAddProgress raises its rows as the player acts, and
 * GetRewardAndSave pays and closes it. The methods read the table again through AllOrders instead
 * of keeping a copy, so a row changed in memory counts only after it is written back.
 */
#include "town/order_manager.h"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/core/random.h"
#include "framework/debug.h"
#include "shell/ui_notice.h"
#include "stages/world_manager.h"
#include "state/cage_cats.h"
#include "state/orm_access.h"
#include "state/save_data.h"
#include "state/save_data_rows.h"
#include "town/animal_order_item.h"
#include "town/city_level_up_manager.h"
#include "town/city_tutorial.h"
#include "town/weight_string.h"

namespace {

using Cat = ORMAccess::CategoryType;
constexpr int kOrder = static_cast<int>(Cat::Order);

// Null unless the save data, its accessor and the database manager all exist. Callers must check
// it.
ORMAccess* Access() {
  SaveData* owner = SaveData::instance();
  return owner && owner->oRMAccess && owner->oRMAccess->dbManager ? owner->oRMAccess : nullptr;
}

std::vector<Tbl_User_Item> HousePets() {
  return CageManager::GetCageCats(0);
}

// Compares kinds, not single pets: one pet of the kind is enough.
bool LivesInHouse(const std::vector<Tbl_User_Item>& pets, int kind) {
  return std::any_of(pets.begin(), pets.end(),
                     [&](const Tbl_User_Item& p) { return p.item_id == kind; });
}

// Keeps the order of the input rows, so the group's front is its first listed row.
std::vector<Tbl_User_Item> GroupOf(const std::vector<Tbl_User_Item>& rows, int groupId) {
  std::vector<Tbl_User_Item> group;
  for (const Tbl_User_Item& r : rows)
    if (r.item_id == groupId) group.push_back(r);
  return group;
}

// Distinct group ids in order of first appearance.
std::vector<int> GroupIds(const std::vector<Tbl_User_Item>& rows) {
  std::vector<int> ids;
  for (const Tbl_User_Item& r : rows)
    if (std::find(ids.begin(), ids.end(), r.item_id) == ids.end()) ids.push_back(r.item_id);
  return ids;
}

// Pairs of item id and count, split by commas: ten of item 1000, and with the diamond also one of
// 1001. RewardPairs reads this form back.
std::string RewardText(bool diamond) {
  return diamond ? "1000_10,1001_1" : "1000_10";
}

// The exp of a new order: a share of the span to the next level, divided
// over the floors (at most four; no floors counts as one).
int OrderExp(SaveData& owner) {
  const SaveData::Level& level = owner.GetLevel();
  const float L = level.currentLevel ? float(level.currentLevel->id) : 0.0f;
  const float E = level.currentLevel && level.nextLevel
                      ? float(level.nextLevel->exp - level.currentLevel->exp)
                      : 0.0f;
  // Both divisions round up. At level 7 with a span of 110, (9 - 1) / 100 * 110 = 8.8 becomes 9;
  // over two floors 4.5 becomes 5. At the last level there is no next one, so the span and the exp
  // are 0.
  const float a = std::ceil((9.0f + L / -7.0f) / 100.0f * E);
  const int floors = std::max(1, std::min(owner.GetExtensionFloorCount(false), 4));
  return int(std::ceil(a / float(floors)));
}

}  // namespace

int OrderManager::WeightString(const std::string& str) {
  // The leading :: picks the free function; without it the method would call itself for ever.
  return ::WeightString(str);
}

std::vector<Tbl_User_Item> OrderManager::AllOrders() {
  ORMAccess* access = Access();
  return access ? access->GetDataItemList(Cat::Order) : std::vector<Tbl_User_Item>{};
}

// Falls back to 1 in the tutorial, without save data or without kitchens. Otherwise each listed
// kitchen is equally likely, and the upper bound of the draw must be exclusive for the index to
// stay in range.
int OrderManager::GetCareId() {
  if (CityTutorial::Tutorial()) return 1;
  SaveData* owner = SaveData::instance();
  if (!owner) return 1;
  const std::vector<Mst_Building>& kitchens =
      owner->GetBuildingList(ORMAccessMst::BuildingCategory::kitchen);
  if (kitchens.empty()) return 1;
  return kitchens[size_t(engine::Random::Range(0, int(kitchens.size())))].category;
}

// Makes and stores one order for the house pet that has waited longest. maxGroupId is read and
// then raised by one, so a caller can pass the same variable for several orders without their ids
// clashing.
std::vector<Tbl_User_Item> OrderManager::CreateNewOrder(int& maxGroupId) {
  SaveData* owner = SaveData::instance();
  if (!owner) return {};
  const SaveData::Level level = owner->GetLevel();
  std::vector<Tbl_User_Item> open, closed;
  for (const Tbl_User_Item& r : AllOrders()) (r.use_flag == 0 ? open : closed).push_back(r);

  std::vector<Tbl_User_Item> candidates;
  // A kind with an open order is passed over, so two pets of one kind do not get an order each.
  for (const Tbl_User_Item& pet : HousePets())
    if (std::none_of(open.begin(), open.end(),
                     [&](const Tbl_User_Item& o) { return o.state02 == pet.item_id; }))
      candidates.push_back(pet);
  if (candidates.size() > 1) {
    // Latest receipt first, since use_flag grows with each receipt. The loop below strikes out the
    // most recently served kinds until one pet is left: with pets 2, 3, 4 served in the order 3,
    // 4, 2, it removes 2, then 4, and picks 3. Pets never served are not struck out, and the first
    // of them wins.
    std::stable_sort(closed.begin(), closed.end(),
                     [](const auto& a, const auto& b) { return a.use_flag > b.use_flag; });
    for (const Tbl_User_Item& served : closed) {
      if (candidates.size() <= 1) break;
      for (auto it = candidates.rbegin(); it != candidates.rend(); ++it)
        if (it->item_id == served.state02) {
          // Turns the reverse iterator into the forward one for the same element. The erase makes
          // the loop's iterators invalid, so the break must follow.
          candidates.erase(std::next(it).base());
          break;
        }
    }
  }
  const int kind = candidates.empty() ? 1 : candidates.front().item_id;
  const int exp = OrderExp(*owner);
  const bool diamond = engine::Random::Range(0, 100) < CatFoodRate;
  const int groupId = maxGroupId + 1;
  const OrderRate rate;
  // Column meanings for a task: state01 index, state02 pet kind, state03 type, state04 target (-1
  // for any), state05 need, state06 progress, state07 exp, state09 love, name the reward text. A
  // diamond order gives no love. All rows repeat the order's exp, love and reward; the receipt
  // reads them from the first.
  auto row = [&](int index, OrderType type, int target, int need) {
    return Tbl_User_Item(kOrder, groupId, 0, index, kind, int(type), target, need, 0, exp, 0,
                         diamond ? 0 : 1, diamond ? 1 : 0, RewardText(diamond));
  };
  std::vector<Tbl_User_Item> rows = {
      row(0, OrderType::Care, GetCareId(), WeightString("1_1") * rate.careRate)};
  if (level.currentLevel) {
    for (const std::string& slot : level.currentLevel->cates()) {
      const int type = WeightString(slot);
      // Has to come before the rate lookup, because rateArray starts at type 1. Skipped slots
      // leave no gap, as the index comes from rows.size().
      if (type <= int(OrderType::None) || type > int(OrderType::Cooking)) continue;
      // Other slot types are never drawn here; their targets are "any".
      rows.push_back(
          row(int(rows.size()), OrderType(type), -1, OrderRate::rateArray[size_t(type - 1)]));
    }
  }
  // Without a database the rows are still returned and the id still advances, but nothing is
  // stored.
  if (ORMAccess* access = Access()) access->InsertItemList(rows);
  maxGroupId = groupId;
  return rows;
}

// Adds progress to each open row that fits the action, so one action can advance several orders. A
// care task also needs the cared-for pet to be of the order's kind; mstId -1 means any group.
void OrderManager::OrderAddProgress(OrderType orderType, int itemId, int add, bool max,
                                    int runCatId, int mstId) {
  ORMAccess* access = Access();
  if (!access) return;
  std::vector<Tbl_User_Item> rows = AllOrders();
  const std::vector<Tbl_User_Item> pets = HousePets();
  for (Tbl_User_Item& r : rows) {
    if (r.use_flag != 0 || (mstId != -1 && mstId != r.item_id)) continue;
    // An order stands still while no pet of its kind is in the house.
    if (!LivesInHouse(pets, r.state02)) continue;
    if (r.state03 != int(orderType) || r.state06 >= r.state05) continue;
    if (r.state04 != -1 && r.state04 != itemId) continue;
    if (orderType == OrderType::Care && runCatId != r.state02) continue;
    // Never passes the need: 2 of 3 plus 5 gives 3. With `max` the row is filled at once.
    const int progress = max ? r.state05 : std::min(r.state06 + add, r.state05);
    if (progress == r.state06) continue;
    r.state06 = progress;
    if (progress >= r.state05 && orderType != OrderType::None) r.state08 = -1;
    access->UpdateOrderData(&r);
    // Taken after the change, and `r` refers into `rows`, so the copied group includes the new
    // progress.
    const std::vector<Tbl_User_Item> group = GroupOf(rows, r.item_id);
    if (AnimalOrderItem::CheckCompleteButNotSee(group)) UINotice::SetNotice(UINoticeType::Order, 1);
  }
}

// Recomputes the notice from the stored orders. Unlike OrderAddProgress, which only switches it
// on, this can also clear it.
bool OrderManager::NoticeCheck() {
  const std::vector<Tbl_User_Item> pets = HousePets();
  std::vector<Tbl_User_Item> open;
  for (const Tbl_User_Item& r : AllOrders())
    if (r.use_flag == 0 && LivesInHouse(pets, r.state02)) open.push_back(r);
  for (int id : GroupIds(open))
    if (AnimalOrderItem::CheckCompleteButNotSee(GroupOf(open, id))) {
      UINotice::SetNotice(UINoticeType::Order, 1);
      return true;
    }
  UINotice::SetNotice(UINoticeType::Order, 0);
  return false;
}

void OrderManager::CheckFinishPuzzle() {
  SaveData* owner = SaveData::instance();
  if (!owner) return;
  // Puzzle tasks are met once the star list is as long as the number of stages; the 10 is cut down
  // to each row's need.
  if (int(owner->data.stageStars.size()) >= WorldManager::GetStageTotal())
    OrderAddProgress(OrderType::Puzzle, 0, 10, false, -1, -1);
}

// Moves completed orders to the front without splitting groups or changing the order within each
// half. If group 1 has an unmet row and group 2 has none, the rows of 2 come first.
std::vector<Tbl_User_Item> OrderManager::SortList(const std::vector<Tbl_User_Item>& list) {
  std::vector<Tbl_User_Item> met, rest;
  std::map<int, bool> groupMet;
  for (int id : GroupIds(list)) {
    const std::vector<Tbl_User_Item> group = GroupOf(list, id);
    groupMet[id] = std::none_of(group.begin(), group.end(),
                                [](const Tbl_User_Item& r) { return r.state06 < r.state05; });
  }
  for (const Tbl_User_Item& r : list) (groupMet[r.item_id] ? met : rest).push_back(r);
  met.insert(met.end(), rest.begin(), rest.end());
  return met;
}

std::vector<std::pair<int, int>> OrderManager::RewardPairs(const std::optional<std::string>& name) {
  std::vector<std::pair<int, int>> pairs;
  const std::string text = name.value_or("");
  // Reads two pairs at most. For "1000_10,1001_1" the first part ends at the comma at 7, the
  // second runs from 8 to the end at 14, and the next start of 15 stops the loop. A null name
  // gives no pairs.
  for (size_t start = 0; pairs.size() < 2 && start <= text.size() && !text.empty();) {
    const size_t comma = std::min(text.find(',', start), text.size());
    const NumberPair p = ReadPair(std::string_view(text).substr(start, comma - start));
    pairs.emplace_back(p.first, p.second);
    start = comma + 1;
  }
  return pairs;
}

// Changes the save data in memory only; the caller saves it. Ids other than Coin and Diamond add
// nothing.
void OrderManager::GetRewardItem(int itemId, int itemNum) {
  SaveData* owner = SaveData::instance();
  if (!owner || itemNum <= 0) return;
  if (itemId == Coin) owner->data.coinNum += itemNum;
  if (itemId == Diamond) owner->data.diamondPoint += itemNum;
}

void OrderManager::DrawOldReward(std::vector<Tbl_User_Item>& tblOrder) {
  if (tblOrder.empty() || !tblOrder.front().name.value_or("").empty()) return;
  // One draw for the whole group, so that its rows agree on the reward.
  const bool diamond = engine::Random::Range(0, 100) < 5;
  ORMAccess* access = Access();
  for (Tbl_User_Item& r : tblOrder) {
    r.name = RewardText(diamond);
    r.state09 = diamond ? 0 : 1;
    // The text is not a column of this write: it is drawn again next time.
    if (access) access->UpdateOrderData(&r);
  }
}

// Pays an order and closes it as one step: the grant, the love and the closing are stored together
// or not at all. Returns false, with the save data unchanged, when the order is empty, already
// closed or cannot be stored.
bool OrderManager::GetRewardAndSave(const std::vector<Tbl_User_Item>& tblOrder) {
  SaveData* owner = SaveData::instance();
  ORMAccess* access = Access();
  if (tblOrder.empty() || !owner || !access) return false;
  const Tbl_User_Item& first = tblOrder.front();
  // A group received once is closed: a second receipt grants nothing.
  const std::vector<Tbl_User_Item> stored = GroupOf(AllOrders(), first.item_id);
  if (stored.empty() || std::any_of(stored.begin(), stored.end(),
                                    [](const Tbl_User_Item& r) { return r.use_flag != 0; }))
    return false;

  // The love goes to the first house pet of the kind.
  std::optional<int> identity;
  if (first.state09 > 0) {
    for (const Tbl_User_Item& pet : HousePets())
      if (pet.item_id == first.state02) {
        identity = pet.state03;
        break;
      }
    if (!identity)
      Debug::Log("order " + std::to_string(first.item_id) + ": no pet of kind " +
                 std::to_string(first.state02) + " in the house for its love");
  }
  int serial = 0;
  // The new serial is one above the highest in use, so flags 0, 1 and 2 lead to 3. CreateNewOrder
  // relies on this growth to tell who was served last.
  for (const Tbl_User_Item& r : AllOrders()) serial = std::max(serial, r.use_flag);

  // Copied before the grant so that a failed write can put coins and diamonds back.
  const SaveData::Data before = owner->data;
  for (const auto& [id, num] : RewardPairs(first.name)) GetRewardItem(id, num);
  bool saved = false;
  const bool done = save_data_rows::InOneTransaction(access, "order reward", [&] {
    if (!save_data_rows::Save(*access, owner->data)) return;
    // An early return from the step leaves this false, so a failed save counts as failure whatever
    // the transaction itself reports.
    saved = true;
    if (identity) access->AddDataState(Cat::Cat, first.state02, *identity, 6, first.state09);
    access->UpdateDataUseFlag(Cat::Order, first.item_id, serial + 1);
  });
  if (!done || !saved) {
    owner->data = before;
    return false;
  }
  // The love was added in the table, so the loaded cats are read again.
  if (identity) owner->LoadUserCat();
  if (first.state07 > 0 && cityLevelUpManager) {
    cityLevelUpManager->AddExp(first.state07, 0.4f);
    // The exp is added after the transaction and so needs a save of its own.
    owner->Save();
  }
  return true;
}
