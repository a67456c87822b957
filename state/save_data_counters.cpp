// The owner's counters: the five town collections (a list on the owner, a
// "_"-joined text in the record), the collectible counts, the town floors,
// fortune, harvests with the review request, notices, the emergency order
// and the nursery catch-up.

#include <algorithm>
#include <charconv>
#include <cstdlib>

#include "framework/debug.h"
#include "state/counter_text.h"
#include "state/diamond_shop_prefs.h"
#include "state/review_rule.h"
#include "state/save_data.h"

namespace {

using Category = SaveData::CollectionCategory;

// Each collection: its list on the owner, its text in the record, its name
// in the status upload.
struct CollectionSlot {
  Category category;
  // Pointers to members rather than to one owner's fields, so this constant table serves whichever
  // owner the code applies it to with this->* or data.*.
  std::vector<int> SaveData::*list;
  std::optional<std::string> SaveData::Data::*text;
  const char* serverName;
};
// The order of the rows is the order of the entries in the status upload. A category without a row
// here has no list and no text, and the methods below treat it as empty or do nothing.
constexpr CollectionSlot kCollections[] = {
    {Category::food, &SaveData::collectionFoodList, &SaveData::Data::collectionFood,
     "collectionFood"},
    {Category::foodRank, &SaveData::collectionFoodRankList, &SaveData::Data::collectionFoodRank,
     "collectionFoodRank"},
    {Category::restaurantRank, &SaveData::collectionRestaurantRankList,
     &SaveData::Data::collectionRestaurantRank, "collectionRestaurantRank"},
    {Category::loveRank, &SaveData::collectionLoveRankList, &SaveData::Data::collectionLoveRank,
     "collectionLoveRank"},
    {Category::cookingRank, &SaveData::collectionCookingRankList,
     &SaveData::Data::collectionCookingRank, "collectionCookingRank"},
};

// Null for None and for a number cast to Category that matches no row, so callers test the result
// before they use it.
const CollectionSlot* SlotOf(Category category) {
  for (const CollectionSlot& s : kCollections)
    if (s.category == category) return &s;
  return nullptr;
}

bool AnyAboveZero(const std::vector<int>& list) {
  return std::any_of(list.begin(), list.end(), [](int v) { return v > 0; });
}

}  // namespace

// ---- collections

int SaveData::GetCollectionListCount(CollectionCategory category) const {
  // The wanted length of a collection's list. Three of the lengths come from master lists, so
  // those must be filled before LoadCollectionCityList; with an empty master list the counters are
  // only as many as the text holds. The two food collections share one length.
  switch (category) {
    case Category::food:
    case Category::foodRank:
      return static_cast<int>(mstFoodList.size());
    case Category::restaurantRank:
      return static_cast<int>(kitchenList.size());
    case Category::loveRank:
      return static_cast<int>(mst_catList.size());
    case Category::cookingRank:
      return CookLevelNum;
    default:
      return 0;
  }
}

// The reference is to the owner's live list, so a change through it changes the counters but not
// the record text until SaveCollectionCityList runs.
std::vector<int>& SaveData::GetCollectionCityList(CollectionCategory category) {
  if (const CollectionSlot* s = SlotOf(category)) return this->*(s->list);
  noCollection_.clear();
  return noCollection_;
}

void SaveData::LoadCollectionCityList() {
  for (const CollectionSlot& s : kCollections) LoadCollectionCityList(s.category);
}

void SaveData::LoadCollectionCityList(CollectionCategory category) {
  const CollectionSlot* s = SlotOf(category);
  if (!s) return;
  const auto length = static_cast<size_t>(GetCollectionListCount(category));
  // Replaces the list, so loading twice is harmless. A piece that is no number reads as 0, and
  // padding only lengthens: "2_0_5" with four foods gives 2, 0, 5, 0, while six counters for four
  // foods stay six. The record text is left as it was.
  this->*(s->list) =
      counter_text::Padded(counter_text::Read((data.*(s->text)).value_or("")), length);
}

void SaveData::SaveCollectionCityList(CollectionCategory category) {
  const CollectionSlot* s = SlotOf(category);
  // An empty list, as before the first load, must not overwrite counters already in the record.
  if (s && !(this->*(s->list)).empty()) data.*(s->text) = counter_text::Write(this->*(s->list));
}

int SaveData::GetCollectionCityNum(CollectionCategory category, int itemNo) {
  const std::vector<int>& list = GetCollectionCityList(category);
  // Item numbers start at 1. The lower bound is tested first because a negative number cast to
  // size_t would turn into a huge one.
  if (itemNo < 1 || static_cast<size_t>(itemNo) > list.size()) return 0;
  return list[static_cast<size_t>(itemNo) - 1];
}

void SaveData::AddCollectionCity(CollectionCategory category, int itemNo, int add, bool save) {
  std::vector<int>& list = GetCollectionCityList(category);
  // Leaves before the Save below, so an item out of range writes nothing even when save is true.
  // This also covers an unknown category, whose list is empty.
  if (itemNo < 1 || static_cast<size_t>(itemNo) > list.size()) return;
  int& counter = list[static_cast<size_t>(itemNo) - 1];
  // The sum is made in 64 bits, since 2 + 2147483647 would overflow an int; it is cut to
  // 2147483647 instead. A sum below zero, such as 5 - 10, becomes 0.
  counter = std::max(
      0, static_cast<int>(std::clamp<int64_t>(int64_t(counter) + add, INT32_MIN, INT32_MAX)));
  // The record text follows the list at once, whatever save says; save decides only whether the
  // record is also stored now.
  SaveCollectionCityList(category);
  if (save) Save();
}

void SaveData::SetCollectionCity(CollectionCategory category, int itemNo, int num, bool save) {
  std::vector<int>& list = GetCollectionCityList(category);
  if (itemNo < 1 || static_cast<size_t>(itemNo) > list.size()) return;
  list[static_cast<size_t>(itemNo) - 1] = std::max(0, num);
  SaveCollectionCityList(category);
  if (save) Save();
}

// Changes no counter: it rewrites the record text from the list as it stands. The item number
// serves only to skip the write when it lies past the end.
void SaveData::SetCollectionCity(CollectionCategory category, int itemNo) {
  const std::vector<int>& list = GetCollectionCityList(category);
  if (static_cast<int64_t>(itemNo) - 1 < static_cast<int64_t>(list.size()))
    SaveCollectionCityList(category);
}

void SaveData::SetCollectionCityList(CollectionCategory category, std::vector<int> list) {
  // The list is taken over as given, without padding, and the record text keeps its old counters
  // until a later SaveCollectionCityList.
  if (const CollectionSlot* s = SlotOf(category)) this->*(s->list) = std::move(list);
}

// False means just one thing, a text that was refused. An unknown category and a missing or empty
// text count as success.
bool SaveData::RestoreCollectionCityList(CollectionCategory category,
                                         const std::optional<std::string>& itemData) {
  const CollectionSlot* s = SlotOf(category);
  if (!s) return true;
  const auto length = static_cast<size_t>(GetCollectionListCount(category));
  if (!itemData || itemData->empty()) {
    // Only the list is zeroed. The record text stays, so the next LoadCollectionCityList brings
    // the old counters back.
    this->*(s->list) = std::vector<int>(length, 0);
    return true;
  }
  // The whole text is read strictly before anything is assigned, so a refusal leaves both list and
  // record untouched.
  auto counters = counter_text::ReadStrict(*itemData);
  if (!counters) {
    Debug::LogError(std::string("server collection refused: ") + s->serverName);
    return false;
  }
  this->*(s->list) = counter_text::Padded(std::move(*counters), length);
  // Writes the padded form: "7_8" with three foods is recorded as "7_8_0". The record is not
  // stored here; that is left to the caller.
  SaveCollectionCityList(category);
  return true;
}

bool SaveData::CheckCollectionCityHaveOnce(CollectionCategory category) {
  return AnyAboveZero(GetCollectionCityList(category));
}

// Counts the items owned, not their sum: 2, 0, 5 gives 2.
int SaveData::CheckCollectionCityHaveTypeNum(CollectionCategory category) {
  const std::vector<int>& list = GetCollectionCityList(category);
  return static_cast<int>(std::count_if(list.begin(), list.end(), [](int v) { return v > 0; }));
}

void SaveData::SaveServerCollectionCityList(std::vector<std::string>* list) {
  bool any = false;
  // The decision to upload looks at the lists, while the texts sent below come from the record, so
  // the two should agree when this is called.
  for (const CollectionSlot& s : kCollections) any = any || AnyAboveZero(this->*(s.list));
  if (!any || !list) return;
  // Once one counter is above zero, all five collections are appended as name and text pairs,
  // those with an empty text included.
  for (const CollectionSlot& s : kCollections) {
    std::string text = (data.*(s.text)).value_or("");
    while (!text.empty() && text.back() == '_') text.pop_back();
    list->push_back(s.serverName);
    list->push_back(std::move(text));
  }
}

// ---- floors

int SaveData::GetExtension(bool visitMode) const {
  if (!visitMode) return data.extension;
  auto& friendExtension = record_links::Hooks().friendExtension;
  // Without a registered step for the friend's town the answer is 0, not the owner's own value.
  return friendExtension ? friendExtension() : 0;
}

std::optional<std::string> SaveData::GetExtensionFloor(bool visitMode) const {
  if (!visitMode) return data.extensionFloor;
  auto& friendFloor = record_links::Hooks().friendExtensionFloor;
  return friendFloor ? friendFloor() : std::nullopt;
}

std::vector<int> SaveData::GetExtensionFloorList(bool visitMode) const {
  std::vector<int> out;
  const auto text = GetExtensionFloor(visitMode);
  // No text at all (a friend whose floors never arrived): no floors.
  if (!text) return out;
  const std::string_view t = *text;
  // Cuts at commas and runs at least once, so an empty text gives one floor, 0, rather than none.
  for (size_t start = 0;;) {
    const size_t cut = t.find(',', start);
    const std::string_view piece =
        t.substr(start, cut == std::string_view::npos ? cut : cut - start);
    int v = 0;
    auto [end, ec] = std::from_chars(piece.data(), piece.data() + piece.size(), v);
    // A piece counts only if the number fills it completely and fits an int. A bad one keeps its
    // place as 0: "2,x,6" gives 2, 0, 6.
    out.push_back(ec == std::errc() && end == piece.data() + piece.size() ? v : 0);
    if (cut == std::string_view::npos) break;
    start = cut + 1;
  }
  return out;
}

int SaveData::GetExtensionFloorCount(bool visitMode) const {
  return static_cast<int>(GetExtensionFloorList(visitMode).size());
}

void SaveData::AddExtensionFloor(int floorId) {
  // The comma goes in front even when there is no text yet: "2" becomes "2,5", but an empty text
  // becomes ",3", which reads back as 0 and 3.
  data.extensionFloor = data.extensionFloor.value_or("") + "," + std::to_string(floorId);
}

// ---- fortune and market

FortuneTellingType SaveData::GetFortuneTellingType() const {
  // The stored type outlives its time, so it counts only while time is left.
  return data.fortuneTellingTime > 0 ? static_cast<FortuneTellingType>(data.fortuneTellingType)
                                     : FortuneTellingType::None;
}

void SaveData::InitFortuneTelling(float minusTime) {
  data.fortuneTellingTime = std::max(0.0f, data.fortuneTellingTime - minusTime);
  // Kept to tell a cooldown that runs out now from one that was already over. From 100, minus 250
  // gives 0 and raises the flag; a second call starts at 0 and leaves the flag alone.
  const float before = data.fortuneTellingCoolTime;
  data.fortuneTellingCoolTime = before - minusTime;
  if (data.fortuneTellingCoolTime <= 0) {
    data.fortuneTellingCoolTime = 0;
    if (before > 0) data.set_FortuneTellingFlag(true);
  }
}

void SaveData::SetNewMarketFlag(bool flag) {
  data.newMarketFlag = flag ? 1 : 0;
}

bool SaveData::GetNewMarketFlag() const {
  // Exactly 1 is true; another stored number, such as 2, reads as false.
  return data.newMarketFlag == 1;
}

// ---- harvests and notices

void SaveData::AddHarvestCount() {
  // Counted before the review setting is looked at, so harvests add up with the request off, and
  // the rule below sees the number with this harvest included.
  data.harvestCount += 1;
  if (!DiamondShopPrefs::ReviewHarvest()) return;
  RecordShell* shell = Shell("review request language");
  const bool japanese = shell && shell->Japanese(RecordShell::TextSlot::Normal);
  review_rule::Apply(review_rule::Kind::Harvest, data.harvestCount, japanese);
}

bool SaveData::GetHarvestNotification(HarvestNotificationType harvestNotificationType) const {
  SaveData* owner = instance();
  if (!owner) return true;
  // A set bit means the notice is off. With 256 stored, type 256 is off and type 1 is on, as 256 &
  // 1 is 0. Both methods work on the owner from instance(), not on this object.
  const int bits = owner->data.harvestNotification;
  const int type = static_cast<int>(harvestNotificationType);
  if (bits == 0) return true;
  return (bits & type) != type;
}

void SaveData::SetHarvestNotification(HarvestNotificationType harvestNotificationType,
                                      bool active) {
  SaveData* owner = instance();
  if (!owner) return;
  const int type = static_cast<int>(harvestNotificationType);
  int& bits = owner->data.harvestNotification;
  bits = active ? bits & ~type : bits | type;
  owner->Save();
}

// ---- collectible counts

int SaveData::GetHaveCollection() const {
  return static_cast<int>(std::count_if(collectionNumList.begin(), collectionNumList.end(),
                                        [](int v) { return v > 0; }));
}

void SaveData::SaveCollectionNumList() {
  if (!collectionNumList.empty()) data.collectionNum = counter_text::Write(collectionNumList);
}

void SaveData::LoadCollectionNumList() {
  // Appends to the list instead of replacing it, so the list must be empty beforehand; a second
  // load adds the recorded counters again.
  for (int v : counter_text::Read(data.collectionNum.value_or(""))) collectionNumList.push_back(v);
  while (collectionNumList.size() < static_cast<size_t>(Collection_Type_Num))
    collectionNumList.push_back(0);
}

// ---- emergency order and nursery

void SaveData::EmergencyOrderReset() {
  data.emergencyOrderOutTimer = 0;
  data.emergencyOrderAnimalId = 0;
  data.emergencyOrderUserId = 0;
  data.emergencyOrderMstItemId1 = 0;
  data.emergencyOrderNeedNum1 = 0;
  data.emergencyOrderMstItemId2 = 0;
  data.emergencyOrderNeedNum2 = 0;
  // The order is wiped and the wait for the next one starts over.
  data.emergencyOrderInTimer = EmergencyOrderWaitTime;
}

void SaveData::InitBabyCare(float minusTime) {
  if (data.babySeedNum > 0) {
    auto& care = record_links::Hooks().babyCareCoolTimeSecond;
    // Without a period for the present baby count, neither the seeds nor the cooldown change.
    if (auto period = care ? care(data.babyCount) : std::nullopt) {
      data.babyCoolTime -= minusTime;
      // Uses up one seed per elapsed period. Two seeds, cooldown 100, 1000 seconds gone, period
      // 300: -900, then -600 with one seed, then -300 with none. The falling seed count ends the
      // loop whatever the period is, and the cooldown may stay below zero.
      while (data.babyCoolTime <= 0 && data.babySeedNum > 0) {
        data.babySeedNum -= 1;
        data.babyCoolTime += static_cast<float>(*period);
        data.babyCareFinish = true;
      }
    }
  }
  if (data.babyEatTime > 0) data.babyEatTime = std::max(0.0f, data.babyEatTime - minusTime);
}
