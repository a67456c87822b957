// The owner's running clocks: building timers, restaurant orders, stroke
// cool-downs, sale timers, request slots, fortune telling, the emergency
// order and the nursery; their frame step and their write-back to the rows.

#include <algorithm>
#include <cstdio>

#include "engine/core/scenes.h"
#include "framework/debug.h"
#include "state/cage_cats.h"
#include "state/save_data.h"
#include "state/save_data_rows.h"

namespace {

using Category = ORMAccess::CategoryType;

// A clock written to an integer column keeps its whole seconds.
int WholeSeconds(float t) {
  // Cuts toward zero: 12.9 gives 12, 0.9 gives 0 and -1 stays -1, so less than a second left is
  // stored as none.
  return static_cast<int>(t);
}

// The records hold no link to their owner, so their writes go through the current instance. On
// null the callers skip the write.
ORMAccess* Access() {
  SaveData* owner = SaveData::instance();
  return owner ? owner->oRMAccess : nullptr;
}

}  // namespace

// ---- records

SaveData::BuildingItem::BuildingItem(ORMAccess::CategoryType categoryType, int itemNo,
                                     int identityNo, float restTime, int createFoodNo, int animalId,
                                     int animalIdentityNo)
    : categoryType(categoryType),
      itemNo(itemNo),
      identityNo(identityNo),
      restTime(restTime),
      createNo(createFoodNo),
      animalId(animalId),
      animalIdentityNo(animalIdentityNo) {
  // maxTime is looked up, not passed in: only a kitchen with a dish gets it here. The instance and
  // its recipes must be in place before the item is built, or the field keeps its initial value.
  if (categoryType == Category::Kitchen && createFoodNo > 0)
    if (SaveData* owner = SaveData::instance())
      if (const Mst_Recipe* recipe = owner->GetRecipeFromItemId(createFoodNo))
        maxTime = static_cast<float>(recipe->time);
}

void SaveData::BuildingItem::SaveBuildingItem() const {
  ORMAccess* access = Access();
  if (!access) return;
  // Kitchens and tables also store what is being made and the animal; obstacles write nothing; the
  // other categories write the remaining time alone.
  switch (categoryType) {
    case Category::Kitchen:
    case Category::Table:
      access->UpdateCityRestTimeAndFoodNo(categoryType, itemNo, identityNo, animalIdentityNo,
                                          WholeSeconds(restTime), createNo, animalId);
      break;
    case Category::Obstacle:
      break;
    default:
      access->UpdateCityRestTime(categoryType, itemNo, identityNo, animalIdentityNo,
                                 WholeSeconds(restTime));
  }
}

// Takes the columns in the order LoadRestaurantItem passes them, so a change of order has to be
// made in both places.
SaveData::RestaurantItem::RestaurantItem(int itemId, int useFlag, int state01, int state02,
                                         int state03, int state04, int state05, int state06,
                                         int state07, int state08, int state09, int state10,
                                         std::optional<std::string> name)
    : groupId(itemId),
      useFlag(useFlag),
      buildingId(state01),
      buildingIdentity(state02),
      indexId(state03),
      hamsterId(state04),
      foodId(state05),
      maxTime(static_cast<float>(state06)),
      restTime(static_cast<float>(state07)),
      rewardCheese(state08),
      rewardExpand(state09),
      userId(state10),
      visitorName(std::move(name)) {}

void SaveData::RestaurantItem::SaveRestaurantItem() const {
  if (ORMAccess* access = Access())
    access->UpdateRestaurantItem(groupId, useFlag, buildingId, buildingIdentity, indexId, hamsterId,
                                 foodId, WholeSeconds(maxTime), WholeSeconds(restTime),
                                 rewardCheese, rewardExpand, userId, visitorName);
}

SaveData::RestaurantOrder::RestaurantOrder(std::vector<RestaurantItem> courses)
    : restaurantItemList(std::move(courses)) {
  Initialize();
}

// Rebuilds the order's totals and shared fields from its courses. Summing restTime works because
// SaveRestaurantOrder puts the whole remaining time into the first course and 0 into the others:
// 70 and 0 give 70 again. The anger clock is not part of a course and restarts at 0. The shared
// fields end up with the values of the last course in the list.
void SaveData::RestaurantOrder::Initialize() {
  totalTime = 0;
  restTime = 0;
  angryTime = 0;
  for (const RestaurantItem& c : restaurantItemList) {
    totalTime += c.maxTime;
    restTime += c.restTime;
    groupId = c.groupId;
    hamsterId = c.hamsterId;
    buildingId = c.buildingId;
    buildingIdentity = c.buildingIdentity;
    cheese = c.rewardCheese;
    expand = c.rewardExpand;
    visitorName = c.visitorName;
    userId = c.userId;
  }
  // GetFoodInfo counts from the end of the list and SaveRestaurantOrder from its start, so both
  // rely on this order.
  std::sort(restaurantItemList.begin(), restaurantItemList.end(),
            [](const RestaurantItem& a, const RestaurantItem& b) { return a.indexId < b.indexId; });
}

// Courses run in list order, so the time left belongs to the last ones first. With courses of 60
// and 30 and 70 left, the last takes 30, 40 remain, and the first is current with a rate of 40/60,
// the share still to go. When the time exceeds all courses together, or there are none, both
// outputs keep what the caller put in them.
void SaveData::RestaurantOrder::GetFoodInfo(int& foodId, float& foodRate) const {
  float rest = restTime;
  for (auto it = restaurantItemList.rbegin(); it != restaurantItemList.rend(); ++it) {
    if (rest - it->maxTime <= 0) {
      foodId = it->foodId;
      foodRate = rest / it->maxTime;
      return;
    }
    rest -= it->maxTime;
  }
}

void SaveData::RestaurantOrder::SaveRestaurantOrder() {
  bool first = true;
  for (RestaurantItem& c : restaurantItemList) {
    c.restTime = first ? restTime : 0;
    first = false;
    c.SaveRestaurantItem();
  }
}

std::string SaveData::RestaurantOrder::GetName() const {
  if (visitorName && !visitorName->empty()) return *visitorName;
  SaveData* owner = SaveData::instance();
  RecordShell* shell = owner ? owner->Shell("visitor name language") : nullptr;
  return shell && shell->Japanese(RecordShell::TextSlot::Button) ? "ななし" : "No Name";
}

// Returns true when the sale is over; the caller then has to drop the entry, since another call
// would raise a positive identity again. It is judged on whole seconds: identity 2 with 0.9 left
// becomes 3 with state -1, while 40.7 left without a purchase keeps 2 and stores 40.
bool SaveData::SaleRestTime::SaveSaleRestTime(bool buy) {
  const int r = WholeSeconds(restTime);
  const int g = identityNo;
  const bool over = r <= 0 || buy;
  if (g > 0 && over) identityNo = g + 1;
  if (ORMAccess* access = Access()) {
    access->UpdateIdentityNo(Category::Sale, id, identityNo);
    const int state01 = (g > 0 && buy) ? -1 : (r > 0 ? r : -1);
    access->UpdateDataState(Category::Sale, id, identityNo, 1, state01);
  }
  return over;
}

bool SaveData::SaleRestTime::CheckTime() {
  if (restTime > 0) return false;
  // -1 makes the save count the sale as over, so the answer is true whenever this line is reached.
  restTime = -1;
  return SaveSaleRestTime(false);
}

// ---- the frame step

void SaveData::UpdateBuildingItem(float dt) {
  const bool inCage = engine::Scenes::GetActiveSceneName() == "Cage";
  for (size_t i = buildingItemList.size(); i-- > 0;) {
    BuildingItem* b = buildingItemList[i].get();
    if (!b) continue;
    // Limits the sound to the one step in which the clock reaches 0; afterwards `before` is 0 too.
    const float before = b->restTime;
    b->restTime = std::max(0.0f, b->restTime - dt);
    if (inCage && before > 0 && b->restTime <= 0 && b->createNo != 0)
      if (RecordShell* shell = Shell("building sound"))
        shell->PlaySound(RecordShell::BuildingComplete);
  }
}

void SaveData::UpdateRestaurantOrder(float dt) {
  for (size_t i = restaurantOrderList.size(); i-- > 0;) {
    RestaurantOrder* o = restaurantOrderList[i].get();
    if (!o || o->totalTime <= 0) continue;
    // The waiting time stands still while the anger clock runs, and overshoot is not carried over:
    // 0.1 of anger and a dt of 0.5 leave restTime untouched until the next step.
    if (o->angryTime > 0)
      o->angryTime = std::max(0.0f, o->angryTime - dt);
    else
      o->restTime = std::max(0.0f, o->restTime - dt);
  }
}

void SaveData::UpdateStrokeCoolTimeCat(float dt) {
  for (size_t i = strokeCoolTimeCatList.size(); i-- > 0;) {
    StrokeCoolTimeCat& c = strokeCoolTimeCatList[i];
    // Only cats in the current cage cool down. The clock is not clamped and may end a little below
    // 0, where the test stops it.
    if (c.restTime > 0 && CatManager::CheckCageCat(cageNo, c.catNo, c.identityNo)) c.restTime -= dt;
  }
}

void SaveData::UpdateSaleRestTime(float dt) {
  // Goes backwards so that erasing an entry does not move the ones still to visit.
  for (size_t i = saleRestTimeList.size(); i-- > 0;) {
    SaleRestTime& s = saleRestTimeList[i];
    if (s.restTime < 0) continue;
    s.restTime -= dt;
    if (s.CheckTime()) saleRestTimeList.erase(saleRestTimeList.begin() + std::ptrdiff_t(i));
  }
}

void SaveData::UpdateRequestItemData(float dt) {
  for (size_t i = requestItemDataList.size(); i-- > 0;)
    if (requestItemDataList[i].time > 0) requestItemDataList[i] = requestItemDataList[i].Change(dt);
}

void SaveData::UpdateFortuneTelling(float dt) {
  data.fortuneTellingTime = std::max(0.0f, data.fortuneTellingTime - dt);
  // The flag is raised only on the step that crosses 0. At rest `before` is 0, so a flag cleared
  // later stays cleared until a new cool-down ends.
  const float before = data.fortuneTellingCoolTime;
  data.fortuneTellingCoolTime -= dt;
  if (data.fortuneTellingCoolTime <= 0) {
    data.fortuneTellingCoolTime = 0;
    if (before > 0) data.set_FortuneTellingFlag(true);
  }
}

void SaveData::MinusEmergencyOrder(float minusTime) {
  if (data.emergencyOrderInTimer > 0)
    data.emergencyOrderInTimer = std::max(0.0f, data.emergencyOrderInTimer - minusTime);
  // Has to come after the other timer: the reset arms emergencyOrderInTimer anew, and in the
  // reverse order the fresh value would lose minusTime at once.
  if (data.emergencyOrderOutTimer > 0) {
    data.emergencyOrderOutTimer -= minusTime;
    if (data.emergencyOrderOutTimer <= 0) EmergencyOrderReset();
  }
}

void SaveData::UpdateBabyCare(float dt) {
  if (data.babySeedNum > 0) {
    data.babyCoolTime -= dt;
    if (data.babyCoolTime <= 0) {
      data.babyCoolTime = 0;
      auto& care = record_links::Hooks().babyCareCoolTimeSecond;
      // Without a hook or a period the seed is kept and the clock waits at 0, so the next step
      // asks again. One call uses at most one seed, however large dt is.
      if (auto period = care ? care(data.babyCount) : std::nullopt) {
        data.babySeedNum -= 1;
        data.babyCareFinish = true;
        if (data.babySeedNum > 0) data.babyCoolTime = static_cast<float>(*period);
      }
    }
  }
  if (data.babyEatTime > 0) data.babyEatTime = std::max(0.0f, data.babyEatTime - dt);
}

// ---- writing the clocks

void SaveData::SaveOtherData() {
  // A rolled-back write leaves the rows as they were; the sale timers that
  // left the list on the way come back with it.
  const std::vector<SaleRestTime> sales = saleRestTimeList;
  // One batch for the four groups, so the rows never mix clocks of this save with those of an
  // earlier one. The copy is taken before it because SaveSaleRestTimeAll erases entries while it
  // runs.
  const bool saved = save_data_rows::InOneTransaction(oRMAccess, "running timers", [&] {
    SaveBuildingItem();
    SaveRestaurantOrder();
    SaveSaleRestTimeAll();
    SaveRequestItemData();
  });
  if (!saved) saleRestTimeList = sales;
}

void SaveData::SaveBuildingItem() {
  for (const auto& b : buildingItemList)
    if (b) b->SaveBuildingItem();
}

void SaveData::SaveRestaurantOrder() {
  for (const auto& o : restaurantOrderList)
    if (o) o->SaveRestaurantOrder();
}

void SaveData::SaveSaleRestTimeAll() {
  // Saving can end a sale: 0.6 left is 0 whole seconds, so the entry leaves the list here and not
  // in the frame step.
  for (size_t i = saleRestTimeList.size(); i-- > 0;)
    if (saleRestTimeList[i].SaveSaleRestTime(false))
      saleRestTimeList.erase(saleRestTimeList.begin() + std::ptrdiff_t(i));
}

void SaveData::SaveRequestItemData() {
  if (!oRMAccess) return;
  for (size_t i = 0; i < requestItemDataList.size(); ++i) {
    const RequestItem::Data& slot = requestItemDataList[i];
    // Writes only slots marked as changed whose index equals their place in the list.
    if (slot.index != static_cast<int>(i) || !slot.change) continue;
    Tbl_User_Item row;
    row.category_id = static_cast<int>(Category::RequestItem);
    row.item_id = slot.index;
    row.state06 = slot.mstId;
    row.state07 = WholeSeconds(slot.time);
    oRMAccess->UpdateDataItemOrder(&row);
  }
}

bool SaveData::SaveRestaurantOrderTransaction() {
  return save_data_rows::InOneTransaction(oRMAccess, "restaurant orders",
                                          [&] { SaveRestaurantOrder(); });
}

std::vector<SaveData::RestaurantItem> SaveData::LoadRestaurantItem() {
  std::vector<RestaurantItem> out;
  if (!oRMAccess) return out;
  for (const Tbl_User_Item& r : oRMAccess->GetDataItemList(Category::Restaurant))
    if (r.use_flag == 0)
      out.emplace_back(r.item_id, r.use_flag, r.state01, r.state02, r.state03, r.state04, r.state05,
                       r.state06, r.state07, r.state08, r.state09, r.state10, r.name);
  return out;
}

void SaveData::LoadRestaurantOrder(OpenOrders open) {
  // The list is about to be thrown away, so with Write the running clocks go to the rows first;
  // otherwise the orders fall back to the clocks last stored.
  if (open == OpenOrders::Write && !restaurantOrderList.empty()) SaveRestaurantOrderTransaction();
  restaurantOrderList.clear();
  for (RestaurantItem& course : LoadRestaurantItem()) {
    auto same = std::find_if(restaurantOrderList.begin(), restaurantOrderList.end(),
                             [&](const auto& o) { return o && o->groupId == course.groupId; });
    if (same != restaurantOrderList.end()) {
      (*same)->restaurantItemList.push_back(std::move(course));
    } else {
      // groupId is set by hand because the search above needs it before Initialize has run.
      auto order = std::make_shared<RestaurantOrder>();
      order->groupId = course.groupId;
      order->restaurantItemList.push_back(std::move(course));
      restaurantOrderList.push_back(std::move(order));
    }
  }
  // Runs after the last row, so totals and sorting cover all courses of an order.
  for (const auto& o : restaurantOrderList) o->Initialize();
}

void SaveData::AddRestaurantOrder(std::shared_ptr<RestaurantOrder> order) {
  if (!order) return;
  // A second order of the same group is dropped, and the one in the list keeps its clocks.
  for (const auto& o : restaurantOrderList)
    if (o && o->groupId == order->groupId) return;
  restaurantOrderList.push_back(std::move(order));
}

void SaveData::RemoveRestaurantOrder(int groupId) {
  for (size_t i = restaurantOrderList.size(); i-- > 0;) {
    auto& o = restaurantOrderList[i];
    if (!o || o->groupId != groupId) continue;
    // The clocks are written before the order leaves the list, since later saves no longer see it.
    // `o` refers into the list and must not be used after the erase.
    o->SaveRestaurantOrder();
    restaurantOrderList.erase(restaurantOrderList.begin() + std::ptrdiff_t(i));
  }
}

void SaveData::RemoveRestaurantOrder(int buildingId, int buildingIdentity) {
  for (size_t i = restaurantOrderList.size(); i-- > 0;) {
    auto& o = restaurantOrderList[i];
    if (!o || o->buildingId != buildingId || o->buildingIdentity != buildingIdentity) continue;
    o->SaveRestaurantOrder();
    restaurantOrderList.erase(restaurantOrderList.begin() + std::ptrdiff_t(i));
  }
}

std::shared_ptr<SaveData::RestaurantOrder> SaveData::GetRestaurantOrder(int buildingId,
                                                                        int identityNo) const {
  // The first match wins. The pointer is shared with the list, so the order stays alive for the
  // caller even after its removal.
  for (const auto& o : restaurantOrderList)
    if (o && o->buildingId == buildingId && o->buildingIdentity == identityNo) return o;
  return nullptr;
}

std::vector<Tbl_User_Item> SaveData::GetRunOrderList() {
  std::vector<Tbl_User_Item> out;
  if (!oRMAccess) return out;
  for (const Tbl_User_Item& r : oRMAccess->GetDataItemList(Category::Order))
    if (r.use_flag == 0) out.push_back(r);
  return out;
}

std::optional<Tbl_User_Item> SaveData::GetUserCatFromId(int catId, int identityNo) const {
  // The cat's identity number is in state03. The result is a copy, so changing it does not touch
  // the list.
  for (const Tbl_User_Item& r : tbl_user_catList)
    if (r.item_id == catId && r.state03 == identityNo) return r;
  return std::nullopt;
}

// 3661 gives 01:01:01. Hours are not wrapped into days: 360000 gives 100:00:00.
std::string SaveData::TimeConvertToString(int time) {
  char text[32];
  std::snprintf(text, sizeof text, "%02d:%02d:%02d", time / 3600, (time / 60) % 60, time % 60);
  return text;
}
