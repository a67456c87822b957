// The owner's pets and town rows: the pet list and its counters, the default
// kitchen, table, decorations and obstacles, the removal text, the building
// entries with their catch-up and scans, the sale timers, the request slots
// and the breeding table.

#include <algorithm>
#include <charconv>
#include <cmath>

#include "framework/debug.h"
#include "framework/text_split.h"
#include "state/cage_cats.h"
#include "state/save_data.h"
#include "state/save_data_rows.h"

namespace {

using Category = ORMAccess::CategoryType;

// The default kitchen and table that every town with pets starts with.
struct DefaultBuilding {
  Category category;
  int itemNo;
  engine::Vector2 pos;
  bool r;
};
// These are inserted where the row is missing, so a new position here doesn't move a building that
// an owner already has.
constexpr DefaultBuilding kDefaultBuildings[] = {
    {Category::Kitchen, 1, {-474, -260}, true},
    {Category::Table, 13, {-632, -260}, false},
};

// The building categories, in the order their entries are rebuilt.
constexpr Category kBuildingCategories[] = {Category::Kitchen, Category::Table, Category::Obstacle,
                                            Category::Decoration};

// Used just when no slot rows exist yet. An owner with saved rows gets as many slots as there are
// rows, whatever this number says.
constexpr int kRequestSlots = 4;

// A whole decimal number, the whole piece; nothing otherwise.
std::optional<int> WholeNumber(std::string_view piece) {
  int value = 0;
  const char* end = piece.data() + piece.size();
  auto [p, ec] = std::from_chars(piece.data(), end, value);
  // The whole piece has to be used up: "12a" stops at the letter and gives nothing, and so does a
  // number too large for int. A leading minus is accepted, a plus or a space is not.
  if (piece.empty() || ec != std::errc() || p != end) return std::nullopt;
  return value;
}

}  // namespace

// ---- pets

void SaveData::LoadCat() {
  RecordShell* shell = Shell("pet data");
  // Each early return in this method also skips the defaults and the reset of the login counters,
  // which then keep their former values.
  if (!shell || !shell->catFlag()) return;
  ORMAccessMst* mst = Mst("pet master");
  if (!mst) return;
  mst_catList = mst->GetMstCatAll();
  if (mst_catList.empty()) return;
  // The master list has to be filled by now, because LoadUserCat counts a pet towards the love
  // maximum only if SearchCat finds its kind.
  LoadUserCat();
  LoadStrokeCoolTimeCat();
  for (const DefaultBuilding& b : kDefaultBuildings)
    GetDefaultItem(b.category, b.itemNo, 0, b.pos, b.r);
  for (const ObstacleData& o : ObstacleDataList)
    GetDefaultItem(Category::Obstacle, o.itemNo, o.identityNo, o.pos, o.r);
  loginStrokeNum = 0;
  loginEatNum = 0;
}

// The rows are read through the shared instance but stored in this object. Without an instance or
// database the list and all three counters become empty or 0, so no old totals remain.
void SaveData::LoadUserCat() {
  SaveData* owner = instance();
  ORMAccess* access = owner ? owner->oRMAccess : nullptr;
  tbl_user_catList = access ? access->GetDataItemList(Category::Cat) : std::vector<Tbl_User_Item>{};
  int strokes = 0, feedings = 0, loveMax = 0;
  for (const Tbl_User_Item& row : tbl_user_catList) {
    // Negative values are left out of the sums: 4, -1 and 3 give 7.
    if (row.state01 > 0) strokes += row.state01;
    if (row.state02 > 0) feedings += row.state02;
    if (SearchCat(row.item_id) && CatManager::CheckCityLoveMax(row.state06)) ++loveMax;
  }
  CatManager::StrokeNum() = strokes;
  CatManager::EatNum() = feedings;
  CatManager::LoveMaxNum() = loveMax;
}

// Searches the shared instance's list and falls back to this object's own. The pointer leads into
// that list and is valid only until the list is loaded again.
const Mst_Cat* SaveData::SearchCat(int catNo) const {
  const SaveData* owner = instance();
  if (!owner) owner = this;
  for (const Mst_Cat& c : owner->mst_catList)
    if (c.image_id == catNo) return &c;
  return nullptr;
}

std::string SaveData::GetCatName(int catNo) {
  const Mst_Cat* kind = SearchCat(catNo);
  // An unknown pet, a kind without a name and a missing shell all end in an empty string, so
  // callers can't tell them apart.
  if (!kind || !kind->name) return "";
  RecordShell* shell = Shell("pet name");
  return shell ? shell->LocalizationGet(*kind->name, RecordShell::TextSlot::Normal) : "";
}

// Asks the database rather than the loaded list. A pet with state04 from 1 to 99, the range
// GetBabyCatNum counts, isn't enough: 40 gives false, 0 or 100 gives true.
bool SaveData::CheckHaveCat(int catNo) {
  SaveData* owner = instance();
  ORMAccess* access = owner ? owner->oRMAccess : nullptr;
  if (!access) return false;
  const auto rows = access->GetDataItemList(Category::Cat, catNo);
  if (!rows) return false;
  return std::any_of(rows->begin(), rows->end(),
                     [](const Tbl_User_Item& r) { return r.state04 == 0 || r.state04 >= 100; });
}

int SaveData::GetBabyCatNum() const {
  return static_cast<int>(
      std::count_if(tbl_user_catList.begin(), tbl_user_catList.end(), [](const Tbl_User_Item& r) {
        // Counts in the loaded list, so the result is as fresh as that list. Sold pets are left
        // out here, a condition CheckHaveCat doesn't have.
        return r.use_flag != static_cast<int>(ORMAccess::UseFlagType::Sell) && r.state04 >= 1 &&
               r.state04 <= 99;
      }));
}

// ---- default rows

void SaveData::GetDefaultItem(Category categoryType, int itemNo, int identityNo,
                              engine::Vector2 pos, bool r) {
  if (!oRMAccess) return;
  // An existing row wins, whatever its position, so running this at every load doesn't undo what
  // the player has moved.
  if (oRMAccess->GetDataItemOne(categoryType, itemNo, identityNo)) return;
  // Positions lose their fraction towards zero, so -474.9 becomes -474. The zeros for time, food
  // and animal make LoadBuildingItem build an idle entry from this row.
  oRMAccess->InsertDataItem(categoryType, itemNo, static_cast<int>(std::trunc(pos.x)),
                            static_cast<int>(std::trunc(pos.y)), identityNo, 0, 0, 0, 0, r ? 1 : 0,
                            0, 0, ORMAccess::UseFlagType::Cage1);
}

void SaveData::GetDefaultItem(Category categoryType, int itemNo, engine::Vector2 pos, bool r) {
  GetDefaultItem(categoryType, itemNo, 0, pos, r);
}

void SaveData::GetDefaultItem(Category categoryType, engine::Vector2 pos, bool r) {
  GetDefaultItem(categoryType, 1, 0, pos, r);
}

// Unlike GetDefaultItem, this overwrites an existing row's use flag, position and r. The update
// passes no time, food or animal.
void SaveData::UpdateOrInsertDefaultItem(Category categoryType, int itemNo, int identityNo,
                                         engine::Vector2 pos, bool r,
                                         ORMAccess::UseFlagType useFlag) {
  if (!oRMAccess) return;
  const int x = static_cast<int>(std::trunc(pos.x));
  const int y = static_cast<int>(std::trunc(pos.y));
  if (oRMAccess->GetDataItemOne(categoryType, itemNo, identityNo)) {
    oRMAccess->UpdateDataItem(categoryType, itemNo, identityNo, useFlag, x, y, r ? 1 : 0);
    return;
  }
  oRMAccess->InsertDataItem(categoryType, itemNo, x, y, identityNo, 0, 0, 0, 0, r ? 1 : 0, 0, 0,
                            useFlag);
}

// Splits the obstacle table by a text such as "21&0_2,22&1": kind 21 with identities 0 and 2, kind
// 22 with identity 1. Both results point into ObstacleDataList, so nothing has to be freed.
void SaveData::GetObstacleDataList(const std::string& deleteData,
                                   std::vector<const ObstacleData*>& deleteObstacle,
                                   std::vector<const ObstacleData*>& useObstacle) {
  deleteObstacle.clear();
  useObstacle.clear();
  for (std::string_view piece : SplitPieces(deleteData, ",")) {
    const auto parts = SplitPieces(piece, "&");
    // A piece without an identity part is skipped, as is a kind or identity that isn't a whole
    // number; the rest of the text still counts.
    if (parts.size() < 2) continue;
    const std::optional<int> kind = WholeNumber(parts[0]);
    if (!kind) continue;
    for (std::string_view idText : SplitPieces(parts[1], "_")) {
      const std::optional<int> identity = WholeNumber(idText);
      if (!identity) continue;
      // A pair the table doesn't hold adds nothing. The deleted list follows the order of the
      // text, and a pair named twice appears twice.
      for (const ObstacleData& o : ObstacleDataList)
        if (o.itemNo == *kind && o.identityNo == *identity) {
          deleteObstacle.push_back(&o);
          break;
        }
    }
  }
  // Addresses can be compared because both sides point into the same table. With an empty text
  // every obstacle ends up in use.
  for (const ObstacleData& o : ObstacleDataList)
    if (std::find(deleteObstacle.begin(), deleteObstacle.end(), &o) == deleteObstacle.end())
      useObstacle.push_back(&o);
}

void SaveData::GetTutorialOrder(Category categoryType, int itemId) {
  // Finding the row stops the insert, so calling this again for the same item adds no second one.
  if (!oRMAccess || oRMAccess->GetDataItemOne(categoryType, itemId)) return;
  oRMAccess->InsertDataItem(categoryType, itemId, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                            ORMAccess::UseFlagType::Cage1);
}

// ---- building entries

void SaveData::LoadBuildingItem(OpenEntries open) {
  // The rows are older than the running entries, so these are written before the list is cleared;
  // otherwise the time counted since the last save would be lost. Any other mode drops them in
  // favour of the rows.
  if (open == OpenEntries::Write && !buildingItemList.empty()) SaveBuildingItemTransaction();
  buildingItemList.clear();
  for (Category c : kBuildingCategories) LoadBuildingItem(c);
}

void SaveData::LoadBuildingItem(Category categoryType) {
  if (!oRMAccess) return;
  // Adds to the list without clearing it, so a second call for the same category would double its
  // entries; the overload above clears first.
  for (const Tbl_User_Item& row : oRMAccess->GetDataItemList(categoryType)) {
    if (row.use_flag != static_cast<int>(ORMAccess::UseFlagType::Cage1) &&
        row.use_flag != static_cast<int>(ORMAccess::UseFlagType::Building))
      continue;
    buildingItemList.push_back(std::make_shared<BuildingItem>(
        categoryType, row.item_id, row.state03, static_cast<float>(row.state07), row.state09,
        row.state10, row.state06));
  }
}

bool SaveData::SaveBuildingItemTransaction() {
  // Grouping the writes keeps a failure halfway from leaving some timers new and others old.
  return save_data_rows::InOneTransaction(oRMAccess, "building timers",
                                          [&] { SaveBuildingItem(); });
}

void SaveData::AddBuildingItem(Category categoryType, int itemNo, int identityNo, int restTime,
                               int createNo, int animalId, int animalIdentityNo) {
  // Category, item and identity together identify an entry. If one exists it keeps its time and
  // food, and the new values are dropped.
  if (GetBuildingItem(categoryType, itemNo, identityNo)) return;
  buildingItemList.push_back(std::make_shared<BuildingItem>(categoryType, itemNo, identityNo,
                                                            static_cast<float>(restTime), createNo,
                                                            animalId, animalIdentityNo));
}

void SaveData::RemoveBuildingItem(Category categoryType, int itemNo, int identityNo) {
  for (size_t i = buildingItemList.size(); i-- > 0;) {
    const auto& b = buildingItemList[i];
    if (b && b->categoryType == categoryType && b->itemNo == itemNo &&
        b->identityNo == identityNo) {
      // Saving has to come before the erase, which ends the reference b and may destroy the entry.
      b->SaveBuildingItem();
      buildingItemList.erase(buildingItemList.begin() + static_cast<std::ptrdiff_t>(i));
      return;
    }
  }
}

// The result is shared with the list: changes to it count for the next save, and it stays usable
// after the entry is removed. Null means no such entry.
std::shared_ptr<SaveData::BuildingItem> SaveData::GetBuildingItem(Category categoryType, int itemNo,
                                                                  int identityNo) const {
  for (const auto& b : buildingItemList)
    if (b && b->categoryType == categoryType && b->itemNo == itemNo && b->identityNo == identityNo)
      return b;
  return nullptr;
}

namespace {
// Takes time that has already passed off a timer: 50 less 20 leaves 30, 50 less 80 leaves 0. The
// flag ends the timer whatever is left.
void CatchUp(float& restTime, float minusTime, bool zeroFlag) {
  restTime = zeroFlag ? 0.0f : std::max(0.0f, restTime - minusTime);
}
}  // namespace

// Changes memory only; the rows follow with the next save.
void SaveData::InitBuildingItem(float minusTime, bool zeroFlag) {
  for (size_t i = buildingItemList.size(); i-- > 0;)
    if (buildingItemList[i]) CatchUp(buildingItemList[i]->restTime, minusTime, zeroFlag);
}

void SaveData::InitRestaurantOrder(float minusTime, bool zeroFlag) {
  for (size_t i = restaurantOrderList.size(); i-- > 0;) {
    auto& o = restaurantOrderList[i];
    // An order with no total time isn't running and is left as it is, even when zeroFlag is set.
    if (o && o->totalTime > 0) CatchUp(o->restTime, minusTime, zeroFlag);
  }
}

// The scans: the first entry that passes answers true. `masterCategory`, when
// given, must equal the category of the entry's master building.
namespace {
template <class Test>
bool AnyEntry(const SaveData& owner, Test test, std::optional<int> masterCategory = {}) {
  for (const auto& b : owner.buildingItemList) {
    if (!b || !test(*b)) continue;
    // Tests for a given value, not for a non-zero one, so category 0 is checked as well. An entry
    // without a master building fails and the scan goes on.
    if (masterCategory) {
      const Mst_Building* m = owner.GetMstBuilding(b->itemNo);
      if (!m || m->category != *masterCategory) continue;
    }
    return true;
  }
  return false;
}

template <class Test>
float LongestRest(const SaveData& owner, Test test) {
  // Starting from 0 means that no matching entry and only finished entries give the same answer.
  float longest = 0;
  for (const auto& b : owner.buildingItemList)
    if (b && test(*b)) longest = std::max(longest, b->restTime);
  return longest;
}
}  // namespace

bool SaveData::CheckExistBuildingItem(Category categoryType) const {
  return AnyEntry(*this, [&](const BuildingItem& b) { return b.categoryType == categoryType; });
}

bool SaveData::CheckExistBuildingItem(Category categoryType, int itemNo) const {
  return AnyEntry(*this, [&](const BuildingItem& b) {
    return b.categoryType == categoryType && b.itemNo == itemNo;
  });
}

// The type is compared with the category in the master table, not with the entry's item number.
bool SaveData::CheckExistCare(Category categoryType, int type) const {
  return AnyEntry(
      *this, [&](const BuildingItem& b) { return b.categoryType == categoryType; }, type);
}

// Despite its name, itemNo is handed on as the master category, and catId is compared with
// createNo.
bool SaveData::CheckRunCare(Category categoryType, int itemNo, int catId) const {
  return AnyEntry(
      *this,
      [&](const BuildingItem& b) { return b.categoryType == categoryType && b.createNo == catId; },
      itemNo);
}

bool SaveData::CheckUnuseCare(Category categoryType, int itemNo) const {
  return AnyEntry(
      *this,
      [&](const BuildingItem& b) {
        // Both conditions are needed: an entry with nothing assigned may still be cooling down,
        // and one whose time is up may still hold its createNo.
        return b.categoryType == categoryType && b.createNo == 0 && b.restTime <= 0;
      },
      itemNo);
}

// Here catId is compared with animalId, whereas the overload with three arguments compares it with
// createNo.
bool SaveData::CheckRunCare(int catId) const {
  return AnyEntry(*this, [&](const BuildingItem& b) {
    return b.categoryType == Category::Kitchen && b.animalId == catId;
  });
}

bool SaveData::CheckRunKitchen(int animalId, int identityNo) const {
  return AnyEntry(*this, [&](const BuildingItem& b) {
    return b.categoryType == Category::Kitchen && b.animalId == animalId &&
           b.animalIdentityNo == identityNo;
  });
}

bool SaveData::CheckCookingFood(int itemId) const {
  return AnyEntry(*this, [&](const BuildingItem& b) {
    return b.categoryType == Category::Kitchen && b.createNo == itemId;
  });
}

// The first table entry alone decides. If it has createNo 0 and a second table has 5, the answer
// is false, so the list order matters.
bool SaveData::CheckRestaurantCooking() const {
  for (const auto& b : buildingItemList)
    if (b && b->categoryType == Category::Table) return b->createNo > 0;
  return false;
}

float SaveData::GetBuildingItemRestTime(Category categoryType) const {
  return LongestRest(*this, [&](const BuildingItem& b) { return b.categoryType == categoryType; });
}

float SaveData::GetCareBuildingItemRestTime(bool isRun) const {
  return LongestRest(*this, [&](const BuildingItem& b) {
    // With isRun true this covers kitchens that have something assigned, with false those that
    // have nothing, whose remaining time is then a wait.
    return b.categoryType == Category::Kitchen && (b.createNo > 0) == isRun;
  });
}

float SaveData::GetMakerBuildingItemRestTime(int type) const {
  return LongestRest(*this, [&](const BuildingItem& b) {
    if (b.categoryType != Category::Table) return false;
    const Mst_Building* m = GetMstBuilding(b.itemNo);
    return m && m->category == type;
  });
}

float SaveData::GetTableRestCoolTime() const {
  return LongestRest(*this,
                     [&](const BuildingItem& b) { return b.categoryType == Category::Table; });
}

float SaveData::GetRestaurantOrderRestTime() const {
  float longest = 0;
  // Uses the same test for a running order as the catch-up above, so an order without a total time
  // can't lengthen the result.
  for (const auto& o : restaurantOrderList)
    if (o && o->totalTime > 0) longest = std::max(longest, o->restTime);
  return longest;
}

// ---- sale timers

void SaveData::LoadSaleRestTime() {
  saleRestTimeList.clear();
  if (!oRMAccess) return;
  for (const Tbl_User_Item& row : oRMAccess->GetDataItemList(Category::Sale)) {
    // An ended sale is stored with -1, so it doesn't come back as a running timer.
    if (row.state01 <= 0) continue;
    if (row.state03 == 0 && row.state08 > 0) continue;  // a one-off sale already bought
    saleRestTimeList.emplace_back(row.item_id, row.state03, static_cast<float>(row.state01));
  }
}

void SaveData::InitSaleRestTime(float minusTime) {
  // Going backwards keeps the remaining indexes valid while entries are erased. A sale that ends
  // here leaves the list without its row being written.
  for (size_t i = saleRestTimeList.size(); i-- > 0;) {
    saleRestTimeList[i].restTime -= minusTime;
    if (saleRestTimeList[i].CheckTime())
      saleRestTimeList.erase(saleRestTimeList.begin() + static_cast<std::ptrdiff_t>(i));
  }
}

// The pointer leads into the vector, so adding or removing a sale can make it invalid; use it at
// once and don't keep it.
SaveData::SaleRestTime* SaveData::GetSaleRestTime(int id) {
  for (SaleRestTime& s : saleRestTimeList)
    if (s.id == id) return &s;
  return nullptr;
}

bool SaveData::CheckAndAddSaleRestTime(int id, int identityNo, float restTime) {
  // One timer per id: a second one is refused even with another identityNo, and false tells the
  // caller so.
  if (GetSaleRestTime(id)) return false;
  saleRestTimeList.emplace_back(id, identityNo, restTime);
  return true;
}

void SaveData::RemoveSaleRestTime(int id, bool buy) {
  for (size_t i = saleRestTimeList.size(); i-- > 0;) {
    if (saleRestTimeList[i].id != id) continue;
    // The row is written while the entry still exists, since its id, generation and time are
    // needed for that. An unknown id changes nothing.
    saleRestTimeList[i].SaveSaleRestTime(buy);
    saleRestTimeList.erase(saleRestTimeList.begin() + static_cast<std::ptrdiff_t>(i));
    return;
  }
}

// ---- request slots

void SaveData::LoadRequestItemData() {
  requestItemDataList.clear();
  const std::vector<Tbl_User_Item> rows =
      oRMAccess ? oRMAccess->GetDataItemList(Category::RequestItem) : std::vector<Tbl_User_Item>{};
  // On first use the rows are created along with the empty slots. Without a database the slots
  // exist in memory alone, so callers still find indexes 0 to 3.
  if (rows.empty()) {
    for (int slot = 0; slot < kRequestSlots; ++slot) {
      if (oRMAccess)
        oRMAccess->InsertDataItem(Category::RequestItem, slot, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0,
                                  ORMAccess::UseFlagType::Cage1);
      requestItemDataList.emplace_back(0, slot, 0.0f);
    }
    return;
  }
  // The list takes the order of the rows, and saving writes a slot only where its index equals its
  // position, so that order matters.
  for (const Tbl_User_Item& row : rows)
    requestItemDataList.emplace_back(row.state06, row.item_id, static_cast<float>(row.state07));
}

void SaveData::InitRequestItemData(float minusTime) {
  // Change returns a new slot with the time taken off, which replaces the old one. Idle slots are
  // passed over and so aren't marked for writing.
  for (size_t i = requestItemDataList.size(); i-- > 0;)
    if (requestItemDataList[i].time > 0)
      requestItemDataList[i] = requestItemDataList[i].Change(minusTime);
}

// Returns a copy, so changes have to go through the setters. An unknown index gives an empty slot
// with that index instead of an error.
RequestItem::Data SaveData::GetRequestItemData(int index) const {
  for (const RequestItem::Data& slot : requestItemDataList)
    if (slot.index == index) return slot;
  return RequestItem::Data(0, index, 0.0f);
}

// The type of the second argument picks the overload: (2, 30) sets the item, (2, 30.0f) sets the
// time. Pass times as float.
void SaveData::SetRequestItemData(int index, int mstId) {
  for (RequestItem::Data& slot : requestItemDataList)
    if (slot.index == index) {
      slot.mstId = mstId;
      slot.change = true;
      return;
    }
}

void SaveData::SetRequestItemData(int index, float time) {
  for (RequestItem::Data& slot : requestItemDataList)
    if (slot.index == index) {
      slot.time = time;
      // The mark tells the save that this slot differs from its row. An index that isn't in the
      // list is ignored.
      slot.change = true;
      return;
    }
}

bool SaveData::SaveRequestItemDataTransaction() {
  return save_data_rows::InOneTransaction(oRMAccess, "request slots",
                                          [&] { SaveRequestItemData(); });
}

// ---- breeding table

void SaveData::LoadMix() {
  ORMAccessMst* mst = Mst("breeding table");
  if (!mst) return;
  mstMixList = mst->GetMstMixAll();
  // An empty master table leaves the former mixList in place, although mstMixList has already been
  // emptied.
  if (mstMixList.empty()) return;
  mixList.clear();
  // Each entry is ten numbers in pairs, probability then born id, so pair k (from 0) stands at 2k
  // and 2k + 1: the third probability is at 4 and its id at 5.
  for (const Mst_Mix& m : mstMixList)
    mixList.emplace_back(std::vector<int>{m.probability1, m.born_id1, m.probability2, m.born_id2,
                                          m.probability3, m.born_id3, m.probability4, m.born_id4,
                                          m.probability5, m.born_id5});
}
