// The owner's master lookups: recipes, buildings, town items and town
// levels. Linear scans over lists of a few hundred rows.

#include "state/save_data.h"

namespace {

using BuildingCategory = ORMAccessMst::BuildingCategory;
using MstItemCategory = ORMAccessMst::MstItemCategory;

// The result points into rows: it holds until that vector is changed or reloaded, and it is null
// when nothing matches. With several matches the first row wins.
template <class T, class P>
const T* FirstOf(const std::vector<T>& rows, P&& pred) {
  for (const T& r : rows)
    if (pred(r)) return &r;
  return nullptr;
}

// Returns copies in the order of the rows, so the result stays valid when the master list is
// reloaded, and changes to it do not reach the master.
template <class T, class P>
std::vector<T> AllOf(const std::vector<T>& rows, P&& pred) {
  std::vector<T> out;
  for (const T& r : rows)
    if (pred(r)) out.push_back(r);
  return out;
}

}  // namespace

// ---- recipes

const Mst_Recipe* SaveData::GetRecipeFromId(int id) const {
  return FirstOf(mstRecipeList, [&](const Mst_Recipe& r) { return r.id == id; });
}

const Mst_Recipe* SaveData::GetRecipeFromItemId(int itemId) const {
  // Where several recipes make the same item, the first in list order is returned.
  return FirstOf(mstRecipeList, [&](const Mst_Recipe& r) { return r.item_id == itemId; });
}

std::vector<Mst_Recipe> SaveData::GetRecipeFromCategory(int category) const {
  return AllOf(mstRecipeList, [&](const Mst_Recipe& r) { return r.category == category; });
}

std::vector<Mst_Recipe> SaveData::GetRecipeFromCookingCategory(int category) const {
  return AllOf(mstRecipeList, [&](const Mst_Recipe& r) { return r.CookingCategory() == category; });
}

// ---- buildings

BuildingCategory SaveData::ChangeCategoryToBuildingCategory(int category) {
  // Grant categories 42 to 45 are the town buildings.
  return category >= 42 && category <= 45 ? static_cast<BuildingCategory>(category - 41)
                                          : BuildingCategory::max;
}

// Hands out the owner's live list, not a copy, so callers can change it; LoadBuildingList fills
// the lists through it.
std::vector<Mst_Building>& SaveData::GetBuildingList(BuildingCategory buildingCategory) {
  switch (buildingCategory) {
    case BuildingCategory::kitchen:
      return kitchenList;
    case BuildingCategory::table:
      return tableList;
    case BuildingCategory::obstacle:
      return obstacleList;
    case BuildingCategory::decoration:
      return decorationList;
    default:
      // Emptied each time so that rows one caller added to the shared empty list do not show up
      // for the next.
      noBuildings_.clear();
      return noBuildings_;
  }
}

std::vector<Mst_Building>& SaveData::GetBuildingList(int category) {
  // Takes a grant category: 42 becomes building category 1 and 45 becomes 4. A number outside that
  // range ends up at the shared empty list.
  return GetBuildingList(ChangeCategoryToBuildingCategory(category));
}

const Mst_Building* SaveData::GetMstBuilding(int itemId) const {
  // Searches the full master list, so it works before LoadBuildingList has sorted the rows into
  // the four lists.
  return FirstOf(buildingList, [&](const Mst_Building& b) { return b.id == itemId; });
}

const Mst_Building* SaveData::GetMstBuilding(BuildingCategory buildingCategory, int itemId) {
  if (buildingCategory == BuildingCategory::max) return nullptr;
  // Looks only in the list of that category, so it finds nothing until LoadBuildingList has run,
  // and nothing for an id that belongs to another category.
  return FirstOf(GetBuildingList(buildingCategory),
                 [&](const Mst_Building& b) { return b.id == itemId; });
}

const Mst_Building* SaveData::GetMstBuilding(int category, int itemId) {
  return GetMstBuilding(ChangeCategoryToBuildingCategory(category), itemId);
}

const Mst_Building* SaveData::GetMstBuilding(int category, int type, int color) const {
  // One column compared with all three: only equal arguments can match.
  return FirstOf(buildingList, [&](const Mst_Building& b) {
    return b.category == category && b.category == type && b.category == color;
  });
}

std::optional<std::vector<Mst_Building>> SaveData::GetMstBuildingFromType(
    BuildingCategory buildingCategory, int type) {
  if (buildingCategory == BuildingCategory::max) return std::nullopt;
  const auto& list = GetBuildingList(buildingCategory);
  // No value means an unknown category or a list with no rows at all. When the list has rows but
  // none match, the caller gets an empty vector instead.
  if (list.empty()) return std::nullopt;
  return AllOf(list, [&](const Mst_Building& b) { return b.category == type; });
}

int SaveData::GetCreateTime(int category, int itemId) {
  const Mst_Building* b = GetMstBuilding(category, itemId);
  return b ? b->category : 0;
}

std::vector<Mst_Building> SaveData::GetMstBuildingFromReleaseLv(int releaseLv) const {
  // Takes in the earlier levels too: for level 5, a building released at level 2 is included.
  return AllOf(buildingList, [&](const Mst_Building& b) { return b.release_lv <= releaseLv; });
}

const Mst_Building* SaveData::GetMstBuildingFromRecipeCategory(int recipeCategory) const {
  return FirstOf(buildingList,
                 [&](const Mst_Building& b) { return b.recipe_category == recipeCategory; });
}

void SaveData::LoadBuildingList() {
  // The four lists are emptied first, as the rows are appended below and a second load would
  // double them.
  kitchenList.clear();
  tableList.clear();
  obstacleList.clear();
  decorationList.clear();
  for (const Mst_Building& b : buildingList) {
    // Here the row's category is already the building category's own number, so it is not passed
    // through ChangeCategoryToBuildingCategory, which expects 42 to 45.
    const auto c = static_cast<BuildingCategory>(b.category);
    // Rows with another category are left out of the four lists but stay in buildingList. The
    // range test relies on the four categories being neighbours from kitchen to decoration.
    if (c >= BuildingCategory::kitchen && c <= BuildingCategory::decoration)
      GetBuildingList(c).push_back(b);
  }
}

// ---- town items

std::vector<Mst_Item>& SaveData::GetMstItemList(MstItemCategory mstItemCategory) {
  // The two lists are filled by LoadMstItemList. Another category gets the shared list, emptied
  // first.
  if (mstItemCategory == MstItemCategory::expand) return mstPlantList;
  if (mstItemCategory == MstItemCategory::food) return mstFoodList;
  noItems_.clear();
  return noItems_;
}

const Mst_Item* SaveData::GetMstItem(MstItemCategory mstItemCategory, int itemNo) const {
  int seen = 0;
  // itemNo is the place within the category, from 1. The && raises seen only for rows of that
  // category: with food, expand, food, food number 2 is the third row. Number 0 finds nothing, as
  // seen is at least 1 when compared.
  for (const Mst_Item& item : mstItemList)
    if (item.category == static_cast<int>(mstItemCategory) && ++seen == itemNo) return &item;
  return nullptr;
}

const Mst_Item* SaveData::GetMstItem(int itemId) const {
  if (itemId < 1 || static_cast<size_t>(itemId) > mstItemList.size()) return nullptr;
  // The id is used as a place in the list and is not compared with the row's own id, so this
  // depends on the rows being in order of id, from 1 and without gaps.
  return &mstItemList[static_cast<size_t>(itemId) - 1];
}

std::string SaveData::ItemNameOf(const Mst_Item* item) {
  // The name in the row is a key for the localization, not the text shown. A missing item, a
  // missing name and a missing shell all give an empty string.
  if (!item || !item->name) return "";
  RecordShell* shell = Shell("item names");
  return shell ? shell->LocalizationGet(*item->name, RecordShell::TextSlot::Normal) : "";
}

std::string SaveData::GetMstItemName(int itemId) {
  return ItemNameOf(GetMstItem(itemId));
}

std::string SaveData::GetMstItemName(MstItemCategory mstItemCategory, int itemNo) {
  return ItemNameOf(GetMstItem(mstItemCategory, itemNo));
}

int SaveData::GetMstItemMstId(MstItemCategory mstItemCategory, int itemNo) const {
  const Mst_Item* item = GetMstItem(mstItemCategory, itemNo);
  // 0 stands for no such item.
  return item ? item->id : 0;
}

MstItemCategory SaveData::GetMstItemCategory(ORMAccess::CategoryType categoryType) {
  return categoryType == ORMAccess::CategoryType::Table ? MstItemCategory::food
                                                        : MstItemCategory::None;
}

void SaveData::LoadMstItemList() {
  // Emptied first for the same reason as the building lists. The order of mstItemList is kept, so
  // entry N - 1 of the food list is the item that GetMstItem finds for food number N. Its size
  // also sets the length of the food collections, so this has to run before they are loaded.
  mstFoodList.clear();
  mstPlantList.clear();
  for (const Mst_Item& item : mstItemList) {
    if (item.category == static_cast<int>(MstItemCategory::expand)) mstPlantList.push_back(item);
    if (item.category == static_cast<int>(MstItemCategory::food)) mstFoodList.push_back(item);
  }
}

// ---- town levels

SaveData::Level& SaveData::GetLevel() {
  if (!level) level = Level{};
  *level = Level{};
  // Walks down from the last row, so the list must rise in exp. Each row out of reach replaces
  // nextLevel, which leaves the lowest of them. With rows at 0, 100 and 300 and 150 exp, 300 is
  // next and 100 is current. At the top nextLevel stays null; below the first row currentLevel
  // does.
  for (auto it = userLevelList.rbegin(); it != userLevelList.rend(); ++it) {
    if (it->exp > data.trainingExp) {
      level->nextLevel = &*it;
      continue;
    }
    level->currentLevel = &*it;
    break;
  }
  // The result is the owner's single level member, worked out anew and overwritten by the next
  // call. Its pointers lead into userLevelList and end with a reload of that list.
  return *level;
}

int SaveData::GetCurrentLevelNum() {
  const Level& l = GetLevel();
  // Below the first row, or with no rows loaded, the player counts as level 1.
  return l.currentLevel ? l.currentLevel->id : 1;
}

int SaveData::GetNextExp() {
  const Level& l = GetLevel();
  // The width of the present level, not the exp still missing: between 100 and 300 it is 200
  // whatever the player has. At the top level it is 0.
  return l.currentLevel && l.nextLevel ? l.nextLevel->exp - l.currentLevel->exp : 0;
}

bool SaveData::GetExpMax(int& expMax) const {
  // On false, expMax is left as it was, so the caller must check the result before using it.
  if (userLevelList.empty()) return false;
  expMax = userLevelList.back().exp;
  return true;
}

int SaveData::GetNextExtensionLevel(int currentExtension) const {
  // Finds the first level in list order that allows a larger extension than the present one. -1
  // means that no level does.
  const Mst_User_Level* l = FirstOf(
      userLevelList, [&](const Mst_User_Level& r) { return r.extended_lv > currentExtension; });
  return l ? l->id : -1;
}

const Mst_User_Level* SaveData::GetMstUserLevelFromId(int id) const {
  // Searches from the end, so with a repeated id the last row wins, unlike in the other lookups by
  // id.
  for (auto it = userLevelList.rbegin(); it != userLevelList.rend(); ++it)
    if (it->id == id) return &*it;
  return nullptr;
}

// The same walk as GetLevel, but over cook_exp and into a value of its own, so the owner's level
// member is not disturbed.
SaveData::Level SaveData::GetLevelFromCookExp(int cookExp) const {
  Level l;
  for (auto it = userLevelList.rbegin(); it != userLevelList.rend(); ++it) {
    // A row with a negative cook_exp is no cooking level and must become neither current nor next.
    // With 0, 50 and -1 and 60 cooking exp, the -1 is passed over and 50 is current.
    if (it->cook_exp < 0) continue;
    if (it->cook_exp > cookExp) {
      l.nextLevel = &*it;
      continue;
    }
    l.currentLevel = &*it;
    break;
  }
  // The top cooking level points at itself.
  if (l.currentLevel && !l.nextLevel) l.nextLevel = l.currentLevel;
  return l;
}
