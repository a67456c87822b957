/*
 * Fills one row of the item box and carries a building's copy from the box into the placement and
 * back. The box sets mstBuilding or mstItem after Clear, and Init then turns it into icon, name
 * and count. Click hands one copy to createFurniture and closes the box; SetSuccess, FinishWork
 * and SetCancel act on the outcome. FinishWork calls Click again, so placing goes on copy by copy
 * until Click refuses and the box reopens.
 */
#include "town/box_item.h"

#include "engine/core/messages.h"
#include "shell/cat_atlas_list.h"
#include "shell/localization_custom.h"
#include "shop/shop_atlases.h"
#include "state/save_data.h"
#include "town/box_window.h"
#include "town/create_furniture.h"
#include "town/furniture_manager.h"

namespace {

using BC = ORMAccessMst::BuildingCategory;

std::string Text(const std::optional<std::string>& key) {
  return key ? LocalizationCustom::Get(*key, LocalizationCustom::LocalizeType::Normal) : "";
}

}  // namespace

void BoxItem::Clear() {
  mstBuilding.reset();
  mstItem.reset();
  userItemList.clear();
}

// Appends to userItemList without emptying it, so Clear must run first or copies are listed twice.
// For three copies of a building, one flagged Get and two with flag 0, the label reads 1/3; other
// flags count in neither number.
void BoxItem::Init(const std::vector<Tbl_User_Item>& userItemListData, int materialNum) {
  const bool materialTab = boxWindow && boxWindow->material;
  itemNum = materialNum;
  // A zero maximum makes the label a plain count, since crops and foods are not counted copy by
  // copy.
  itemMaxNum = materialTab ? 0 : materialNum;
  continueFlag = isFenceNone = isRemoveAll = false;
  if (removeIcon) removeIcon->gameObject()->SetActive(false);
  if (icon) icon->gameObject()->SetActive(true);
  if (mstBuilding) {
    if (icon) {
      icon->atlas.clear();
      icon->set_spriteName(FurnitureManager::GetBuildingSpriteName(&*mstBuilding, true));
    }
    if (name) name->set_text(Text(mstBuilding->name));
    continueFlag = true;
  } else if (mstItem) {
    if (icon) {
      icon->atlas = shop_atlases::Item();
      icon->set_spriteName("item_" + std::to_string(mstItem->id));
    }
    if (name) name->set_text(Text(mstItem->name));
  } else {
    isRemoveAll = true;
    if (removeIcon) {
      removeIcon->atlas = CatAtlasList::Normal();
      const bool japanese =
          LocalizationCustom::GetLanguage(LocalizationCustom::LocalizeType::Normal) == "Japanese";
      removeIcon->set_spriteName(japanese ? "remove_furniture" : "remove_furniture_en");
      removeIcon->gameObject()->SetActive(true);
    }
    if (icon) icon->gameObject()->SetActive(false);
    if (name) name->set_text("全撤去");
  }
  if (mstBuilding)
    for (const Tbl_User_Item& row : userItemListData) {
      if (row.item_id != mstBuilding->id) continue;
      if (row.use_flag == int(ORMAccess::UseFlagType::Get)) {
        userItemList.push_back(row);
        ++itemNum;
        ++itemMaxNum;
      } else if (row.use_flag == 0) {
        ++itemMaxNum;
      }
    }
  if (num)
    num->set_text(itemMaxNum > 0 ? std::to_string(itemNum) + "/" + std::to_string(itemMaxNum)
                                 : std::to_string(itemNum));
}

bool BoxItem::Click(bool putContinue, engine::Vector3 prevPos) {
  BoxWindow* box = boxWindow.get();
  if (itemNum <= 0 || !createFurniture || !box || box->baseCategory == -1 || !mstBuilding ||
      mstBuilding->category == int(BC::obstacle))
    return false;
  const Tbl_User_Item* copy = nullptr;
  for (const Tbl_User_Item& r : userItemList)
    if (r.use_flag == int(ORMAccess::UseFlagType::Get)) {
      copy = &r;
      break;
    }
  if (!copy) return false;
  const int category = mstBuilding->category;
  if (box->limitWindow && CreateFurniture::CheckLimit(category, category)) {
    box->limitWindow->Open();
    return false;
  }
  // Taken by value because copy points into userItemList, which a Clear of this row would empty.
  const Tbl_User_Item row = *copy;
  createFurniture->Create(BC(category), row.item_id, row.state03, nullptr, this, putContinue,
                          nullptr, prevPos, false);
  box->Close();
  return true;
}

void BoxItem::SetSuccess() {
  FurnitureManager* placed = createFurniture ? createFurniture->currentFurniture.get() : nullptr;
  if (!placed) return;
  placed->SetUseItem(true);
  if (mstBuilding) CreateFurniture::AddFurnitureNum(mstBuilding->category, 1, placed);
}

void BoxItem::FinishWork(engine::Vector3 prevPos) {
  BoxWindow* box = boxWindow.get();
  if (!box || box->material) return;
  // Create clears this row and may fill it for another building, so the building is saved first.
  const std::optional<Mst_Building> building = mstBuilding;
  box->Create(false, false);
  // This row again for the same building, with the copies now left.
  if (building) {
    Clear();
    mstBuilding = building;
    Init(BoxWindow::GetOwnedRows(box->baseCategory), 0);
  }
  if (continueFlag && building) {
    if (CreateFurniture::CheckLimit(building->category, building->category)) return;
    // With no copy left itemNum is 0, Click returns false and the box is opened below.
    if (Click(true, prevPos)) return;
  }
  box->OpenCode();
}

void BoxItem::SetCancel() {
  if (boxWindow) boxWindow->Create(true, false);
}

const engine::MethodTable* BoxItem::GetMethods() const {
  // The cast picks the overload without arguments, the one the row's button calls by name.
  static const engine::MethodTable table(
      Behaviour::GetMethods(),
      {engine::Method("Click", static_cast<void (BoxItem::*)()>(&BoxItem::Click))});
  return &table;
}
