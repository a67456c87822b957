// The town's seven count lists (expansion items, food, recipes, menu, cooking
// experience, decoration seeds, town missions): a list on the owner, a
// "_"-joined text in the record.

#include <algorithm>

#include "framework/debug.h"
#include "state/counter_text.h"
#include "state/save_data.h"

namespace {

using ItemCategory = ORMAccessMst::MstItemCategory;

// Shared by the expand, food, decoration seed and mission lists; the other three get their caps in
// GetCityItemListUpperLimit.
constexpr int kCountCap = 9999;
// The length of the decoration seed table of the shop.
constexpr int kDecorationSeedNum = 18;
// The town missions and the bit set of rewards taken.
constexpr int kCityMissionNum = 11;
// The recipes every player starts with.
constexpr int kStartingRecipes[] = {1, 3, 8, 12, 16, 17};

// Pointers to members let the same functions serve all seven lists. A further category needs a row
// in kCityLists, a place in kLoadOrder and cases in both switches below; without the cases its
// length and cap are 0.
struct CityListSlot {
  ItemCategory category;
  std::vector<int> SaveData::*list;
  std::optional<std::string> SaveData::Data::*text;
  const char* serverName;
};
// In the order of the status upload.
constexpr CityListSlot kCityLists[] = {
    {ItemCategory::expand, &SaveData::expandList, &SaveData::Data::cityExpand, "cityExpand"},
    {ItemCategory::food, &SaveData::foodList, &SaveData::Data::cityFood, "cityFood"},
    {ItemCategory::recipe, &SaveData::recipeList, &SaveData::Data::cityRecipe, "cityRecipe"},
    {ItemCategory::menu, &SaveData::menuList, &SaveData::Data::cityMenu, "cityMenu"},
    {ItemCategory::cookExp, &SaveData::cookExpList, &SaveData::Data::cityCookExp, "cityCookExp"},
    {ItemCategory::decorationSeed, &SaveData::decorationSeedList,
     &SaveData::Data::cityDecorationSeed, "cityDecorationSeed"},
    {ItemCategory::cityMission, &SaveData::cityMissionList, &SaveData::Data::cityMission,
     "cityMission"},
};
// The order of the load.
constexpr ItemCategory kLoadOrder[] = {ItemCategory::food,       ItemCategory::recipe,
                                       ItemCategory::expand,     ItemCategory::menu,
                                       ItemCategory::cookExp,    ItemCategory::decorationSeed,
                                       ItemCategory::cityMission};

const CityListSlot* SlotOf(ItemCategory category) {
  for (const CityListSlot& s : kCityLists)
    if (s.category == category) return &s;
  return nullptr;
}

// The entry at number itemNo (from 1), or nullptr.
int* Entry(std::vector<int>& list, int itemNo) {
  // Zero needs the first test: it would pass the size check, and the subtraction below would then
  // wrap round.
  if (itemNo < 1 || static_cast<size_t>(itemNo) > list.size()) return nullptr;
  return &list[static_cast<size_t>(itemNo) - 1];
}

// AddItemCityNew without its save: whether the entry changed.
bool MarkItemCityNew(SaveData& owner, ItemCategory category, int itemNo) {
  int* entry = Entry(owner.GetItemCityList(category), itemNo);
  // -1 again would change nothing, yet save the whole record at every load.
  if (!entry || *entry > 0 || *entry == -1) return false;
  *entry = -1;
  owner.SaveItemCityList(category);
  return true;
}

}  // namespace

// A category without a row in kCityLists gets a shared spare list, emptied at each such call so
// that nothing put there earlier survives. Callers then see size 0, and Entry gives nullptr with
// no special case.
std::vector<int>& SaveData::GetItemCityList(ItemCategory mstItemCategory) {
  if (const CityListSlot* s = SlotOf(mstItemCategory)) return this->*(s->list);
  noItemCity_.clear();
  return noItemCity_;
}

// The list is taken as it comes, with no padding or cap, and the record's text stays as it was
// until SaveItemCityList runs.
void SaveData::SetItemCityList(ItemCategory mstItemCategory, std::vector<int> itemCityList) {
  if (const CityListSlot* s = SlotOf(mstItemCategory)) this->*(s->list) = std::move(itemCityList);
}

int SaveData::GetMstItemListCount(ItemCategory mstItemCategory) {
  switch (mstItemCategory) {
    case ItemCategory::expand:
      return static_cast<int>(mstPlantList.size());
    case ItemCategory::food:
      return static_cast<int>(mstFoodList.size());
    case ItemCategory::recipe:
      return static_cast<int>(mstRecipeList.size());
    case ItemCategory::menu: {
      // The menu length follows the current level; with no current level it is 0 and a load adds
      // no padding.
      const Level& l = GetLevel();
      return l.currentLevel ? l.currentLevel->menu_num : 0;
    }
    case ItemCategory::cookExp:
      return CookLevelNum;
    case ItemCategory::decorationSeed:
      return kDecorationSeedNum;
    case ItemCategory::cityMission:
      return kCityMissionNum;
    default:
      return 0;
  }
}

int SaveData::GetCityItemListUpperLimit(ItemCategory mstItemCategory) const {
  switch (mstItemCategory) {
    case ItemCategory::recipe:
      return 1;
    case ItemCategory::menu:
      return static_cast<int>(mstRecipeList.size());
    case ItemCategory::cookExp: {
      // Starting from 0 keeps the cap from going negative even with no levels loaded.
      // ChangeItemCity relies on this, since std::clamp needs an upper bound not below its lower
      // bound of 0.
      int cap = 0;
      for (const Mst_User_Level& l : userLevelList) cap = std::max(cap, l.cook_exp);
      return cap;
    }
    case ItemCategory::expand:
    case ItemCategory::food:
    case ItemCategory::decorationSeed:
    case ItemCategory::cityMission:
      return kCountCap;
    default:
      return 0;
  }
}

void SaveData::LoadItemCityList() {
  for (ItemCategory c : kLoadOrder) LoadItemCityList(c);
  // One save for all the marks: a save writes the whole record.
  bool marked = false;
  // This must follow the loads above, because a mark needs an existing entry. The |= below calls
  // MarkItemCityNew for each recipe, where || would stop calling it after the first change.
  for (int recipe : kStartingRecipes)
    marked |= MarkItemCityNew(*this, ItemCategory::recipe, recipe);
  if (marked) Save();
}

void SaveData::LoadItemCityList(ItemCategory mstItemCategory) {
  const CityListSlot* s = SlotOf(mstItemCategory);
  if (!s) return;
  const auto length = static_cast<size_t>(GetMstItemListCount(mstItemCategory));
  // A missing text counts as empty. Padding adds zeros but cuts nothing: with a length of 6, "5"
  // becomes 5, 0, 0, 0, 0, 0.
  this->*(s->list) =
      counter_text::Padded(counter_text::Read((data.*(s->text)).value_or("")), length);
}

void SaveData::SaveItemCityList(ItemCategory mstItemCategory) {
  const CityListSlot* s = SlotOf(mstItemCategory);
  // An empty list leaves the text alone, so a call before the list is loaded does not wipe stored
  // counts. This changes the record in memory; writing it out is left to Save().
  if (s && !(this->*(s->list)).empty()) data.*(s->text) = counter_text::Write(this->*(s->list));
}

// The text is parsed in full before anything is stored, so a refused one leaves both the list and
// the record's text as they were. A missing text is not refused: it reads as empty and sets zeros.
// Counts are stored without a cap, and Save() is left to the caller.
bool SaveData::RestoreItemCityList(ItemCategory mstItemCategory,
                                   const std::optional<std::string>& itemData) {
  const CityListSlot* s = SlotOf(mstItemCategory);
  if (!s) return true;
  auto counters = counter_text::ReadStrict(itemData.value_or(""));
  if (!counters) {
    Debug::LogError(std::string("server town counts refused: ") + s->serverName);
    return false;
  }
  const auto length = static_cast<size_t>(GetMstItemListCount(mstItemCategory));
  this->*(s->list) = counter_text::Padded(std::move(*counters), length);
  SaveItemCityList(mstItemCategory);
  return true;
}

// The value is 64 bits wide so that callers can add to an int without overflow before the clamp:
// for food, 2147483647 + 1 arrives intact and becomes 9999. Since the lower bound is 0, the -1
// mark cannot be set through here.
void SaveData::ChangeItemCity(ItemCategory category, size_t position, int64_t value) {
  std::vector<int>& list = GetItemCityList(category);
  if (position >= list.size()) return;
  const int64_t cap = GetCityItemListUpperLimit(category);
  list[position] = static_cast<int>(std::clamp<int64_t>(value, 0, cap));
}

// itemNo is an item id for expand and food, but a place in the list, from 1, for the other
// categories. The save flag decides whether the record is written out as well as updated.
void SaveData::AddItemCity(ItemCategory mstItemCategory, int itemNo, int add, bool save) {
  if (mstItemCategory == ItemCategory::expand || mstItemCategory == ItemCategory::food) {
    AddItemCityFromItemId(itemNo, add, save);
    return;
  }
  int* entry = Entry(GetItemCityList(mstItemCategory), itemNo);
  if (!entry) return;
  ChangeItemCity(mstItemCategory, static_cast<size_t>(itemNo) - 1, int64_t(*entry) + add);
  SaveItemCityList(mstItemCategory);
  if (save) Save();
}

void SaveData::SetItemCity(ItemCategory mstItemCategory, int itemNo, int num, bool save) {
  if (mstItemCategory == ItemCategory::expand || mstItemCategory == ItemCategory::food) {
    SetItemCityFromItemId(itemNo, num, save);
    return;
  }
  // Checked up front so that a number outside the list skips the save too, not just the change.
  if (!Entry(GetItemCityList(mstItemCategory), itemNo)) return;
  ChangeItemCity(mstItemCategory, static_cast<size_t>(itemNo) - 1, num);
  SaveItemCityList(mstItemCategory);
  if (save) Save();
}

// Finds an item's place, from 0, among the master rows of its category. With categories 1, 2, 1,
// 2, 2, 2 for ids 1 to 6, id 6 has three rows of category 2 before it and gets position 3. Stored
// counts carry no ids, so reordering the master rows would move counts to other items.
bool SaveData::ItemCityPosition(int itemId, ItemCategory& category, size_t& position) {
  const Mst_Item* item = GetMstItem(itemId);
  if (!item) return false;
  category = static_cast<ItemCategory>(item->category);
  size_t counted = 0;
  for (const Mst_Item& m : mstItemList) {
    if (m.category != item->category) continue;
    if (m.id == itemId) {
      position = counted;
      return true;
    }
    ++counted;
  }
  return false;
}

void SaveData::AddItemCityFromItemId(int itemId, int add, bool save) {
  ItemCategory category{};
  size_t position = 0;
  if (!ItemCityPosition(itemId, category, position)) return;  // no master row: nothing changes
  const std::vector<int>& list = GetItemCityList(category);
  // The size is checked here because list[position] is read before ChangeItemCity can make its own
  // check.
  if (position < list.size()) ChangeItemCity(category, position, int64_t(list[position]) + add);
  SaveItemCityList(category);
  if (save) Save();
}

void SaveData::SetItemCityFromItemId(int itemId, int num, bool save) {
  ItemCategory category{};
  size_t position = 0;
  if (!ItemCityPosition(itemId, category, position)) return;
  ChangeItemCity(category, position, num);
  SaveItemCityList(category);
  if (save) Save();
}

// Changes no count: it rewrites the category's text from the list if itemNo names an entry.
void SaveData::SetItemCity(ItemCategory mstItemCategory, int itemNo) {
  if (Entry(GetItemCityList(mstItemCategory), itemNo)) SaveItemCityList(mstItemCategory);
}

int SaveData::GetItemCityNum(ItemCategory mstItemCategory, int itemNo) {
  if (mstItemCategory == ItemCategory::expand || mstItemCategory == ItemCategory::food)
    return GetItemCityNumFromItemId(itemNo);
  const int* entry = Entry(GetItemCityList(mstItemCategory), itemNo);
  return entry ? *entry : 0;
}

int SaveData::GetItemCityNumFromItemId(int itemId) {
  ItemCategory category{};
  size_t position = 0;
  if (!ItemCityPosition(itemId, category, position)) return 0;
  const std::vector<int>& list = GetItemCityList(category);
  return position < list.size() ? list[position] : 0;
}

void SaveData::AddItemCityNew(ItemCategory mstItemCategory, int itemNo) {
  if (MarkItemCityNew(*this, mstItemCategory, itemNo)) Save();
}

// Turns a marked entry into a positive count, so -1 becomes 1; entries at 0 or above return before
// the save. INT32_MIN has no positive counterpart in an int, so it becomes INT32_MAX.
void SaveData::ClearItemCityNew(ItemCategory mstItemCategory, int itemNo) {
  int* entry = Entry(GetItemCityList(mstItemCategory), itemNo);
  if (!entry || *entry >= 0) return;
  *entry = *entry == INT32_MIN ? INT32_MAX : -*entry;
  SaveItemCityList(mstItemCategory);
  Save();
}

// An entry at -1 is marked new but not counted as held.
bool SaveData::CheckItemCityHaveOnce(ItemCategory mstItemCategory) {
  const std::vector<int>& list = GetItemCityList(mstItemCategory);
  return std::any_of(list.begin(), list.end(), [](int v) { return v > 0; });
}

int SaveData::CheckItemCityHaveTypeNum(ItemCategory mstItemCategory) {
  const std::vector<int>& list = GetItemCityList(mstItemCategory);
  return static_cast<int>(std::count_if(list.begin(), list.end(), [](int v) { return v > 0; }));
}

// Appends keys and texts in turn, 14 strings in all, or nothing if no count is above 0. That test
// reads the lists while the texts come from the record, so changed lists must go through
// SaveItemCityList first.
void SaveData::SaveServerItemCityList(std::vector<std::string>* paramsRef) {
  bool any = false;
  for (const CityListSlot& s : kCityLists) any = any || CheckItemCityHaveOnce(s.category);
  if (!any || !paramsRef) return;
  for (const CityListSlot& s : kCityLists) {
    std::string text = (data.*(s.text)).value_or("");
    while (!text.empty() && text.back() == '_') text.pop_back();
    paramsRef->push_back(s.serverName);
    paramsRef->push_back(std::move(text));
  }
}

std::vector<SaveData::ItemSort> SaveData::GetItemCitySort(ItemCategory mstItemCategory) {
  std::vector<ItemSort> sorted;
  const std::vector<int>& list = GetItemCityList(mstItemCategory);
  for (size_t i = 0; i < list.size(); ++i) {
    if (list[i] <= 0) continue;
    // Numbers start at 1, hence i + 1. An entry without a master row is still listed, with id 0.
    const Mst_Item* item = GetMstItem(mstItemCategory, static_cast<int>(i) + 1);
    sorted.emplace_back(item ? item->id : 0, list[i]);
  }
  // Largest count first; the stable sort keeps equal counts in list order.
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const ItemSort& a, const ItemSort& b) { return a.num > b.num; });
  return sorted;
}

// Joins id and count pairs: counts of 2, 5 and 2 for items 4, 7 and 9 give "7_5,4_2,9_2".
std::string SaveData::GetItemCitywSortString(ItemCategory mstItemCategory) {
  std::string text;
  for (const ItemSort& s : GetItemCitySort(mstItemCategory)) {
    if (!text.empty()) text += ",";
    text += std::to_string(s.index) + "_" + std::to_string(s.num);
  }
  return text;
}
