/*
 * Shows one order as a row with its count, task text and either a go button or a completion mark,
 * and leads the player to where the task is done. Init keeps the ids and calls UpdateCondition,
 * which stores the type, target and `max` that Complete and ClickCreateGo read later, so a row
 * must be set up before either is called. ClickGo only passes the row to the order manager;
 * ClickCreateGo does the leading, through hooks that are tested before use because they may be
 * unset.
 */
#include "town/animal_order_item.h"

#include <algorithm>

#include "shell/localization_custom.h"
#include "shell/main_manager.h"
#include "shell/scene_manager2.h"
#include "state/save_data.h"
#include "town/order_board_links.h"
#include "town/order_manager.h"
#include "town/select_vegetables.h"

namespace {

using T = OrderManager::OrderType;
using Cat = ORMAccess::CategoryType;
using L = LocalizationCustom;

std::string Text(const std::string& key) {
  return L::Get(key, L::LocalizeType::Normal);
}

// Name first in Japanese, the task text first otherwise.
std::string Joined(const std::string& name, const std::string& task) {
  return L::Japanese(L::LocalizeType::Normal) ? name + task : task + name;
}

}  // namespace

bool AnimalOrderItem::Check(int orderType, int state05, int state06) {
  // With 3 needed and 2 done this is false, unless the type is 0, which needs nothing.
  return state06 >= state05 || orderType == 0;
}

bool AnimalOrderItem::CheckCompleteButNotSee(const std::vector<Tbl_User_Item>& list) {
  // all_of is true for an empty list, so that case is ruled out first.
  return !list.empty() && std::all_of(list.begin(), list.end(), [](const Tbl_User_Item& r) {
    return Check(r.state03, r.state05, r.state06);
  });
}

std::string AnimalOrderItem::CountText(int progress, int need) {
  // 2 of 5 gives "[FFBDBD]2[FFFFFF]/5" and 5 of 5 gives "5[FFFFFF]/5": only a count that falls
  // short gets the leading tag.
  const std::string count = std::to_string(progress) + "[FFFFFF]/" + std::to_string(need);
  return progress >= need ? count : "[FFBDBD]" + count;
}

std::string AnimalOrderItem::TaskText(int orderType, int target) {
  SaveData* owner = SaveData::instance();
  switch (T(orderType)) {
    case T::Care:
      // The target's number is part of the text key: target 7 reads "bt0_7".
      return Joined(Text("bt0_" + std::to_string(target)), Text("or2"));
    case T::Funiture:
      return Text("or3");
    case T::Puzzle:
      return Text("or4");
    case T::Plant:
    case T::Cooking:
      // Without save data the name is empty and the task text stands alone.
      return Joined(owner ? owner->GetMstItemName(target) : "", Text("or1"));
    default:
      return "";
  }
}

void AnimalOrderItem::Init(int i, const Tbl_User_Item* tblOrder, int conditionCount) {
  // A null order leaves the ids as they were, while UpdateCondition below treats it as type 0 with
  // nothing needed.
  if (tblOrder) {
    itemId = tblOrder->item_id;
    catId = tblOrder->state02;
  }
  index = i;
  UpdateCondition(i, tblOrder, conditionCount);
  // Must follow UpdateCondition, which sets both the row's visibility and `max`.
  if (gameObject()->activeSelf() && max)
    if (MainManager* m = MainManager::instance())
      m->PlaySound(MainManager::Sound("OrderStamp2"), true);
}

bool AnimalOrderItem::UpdateCondition(int, const Tbl_User_Item* tblOrder, int conditionCount) {
  orderType = tblOrder ? tblOrder->state03 : 0;
  mstItemId = tblOrder ? tblOrder->state04 : 0;
  const int need = tblOrder ? tblOrder->state05 : 0;
  max = conditionCount >= need;
  if (num) num->set_text(CountText(conditionCount, need));
  if (des) des->set_text(TaskText(orderType, mstItemId));
  const bool shown = orderType != int(T::None);
  gameObject()->SetActive(shown);
  if (goButton) goButton->SetActive(!max);
  if (completionMark) completionMark->SetActive(max);
  // A hidden row counts as done, so an empty place never reads as open work.
  return max || !shown;
}

void AnimalOrderItem::ClickGo() {
  if (orderManager) orderManager->ClickGo(index, this);
}

void AnimalOrderItem::CloseAllWindow() {
  if (orderManager) orderManager->CloseAllWindow();
}

void AnimalOrderItem::Complete() {
  OrderManager::OrderAddProgress(T(orderType), mstItemId, 0, true, -1, itemId);
}

void AnimalOrderItem::ClickCreateGo() {
  SaveData* owner = SaveData::instance();
  const auto& links = order_board_links::Hooks();
  switch (T(orderType)) {
    case T::Care:
      // Closing comes first, so that it cannot shut the window opened next.
      CloseAllWindow();
      CheckExistAndOpenShopOrBox(Cat::Kitchen, 42, mstItemId);
      return;
    case T::Funiture:
      CloseAllWindow();
      if (links.openShopWindow) links.openShopWindow(45);
      return;
    case T::Puzzle:
      SceneManager2::Load("Stage");
      return;
    case T::Plant:
    case T::Cooking:
      break;
    default:
      return;
  }
  CloseAllWindow();
  // Plant and Cooking share this lookup. An unknown item ends here, with the windows already
  // closed.
  const Mst_Item* item = owner && mstItemId > 0 ? owner->GetMstItem(mstItemId) : nullptr;
  if (!item) return;
  if (item->category == int(ORMAccessMst::MstItemCategory::expand)) {
    CheckExistAndOpenShopOrBox(Cat::Table, 43, item->id);
    return;
  }
  if (item->category != int(ORMAccessMst::MstItemCategory::food)) return;
  const std::vector<Tbl_User_Item> tables = owner->oRMAccess
                                                ? owner->oRMAccess->GetDataItemList(Cat::Table)
                                                : std::vector<Tbl_User_Item>{};
  // Acts on the first row that has a table building and returns, so later tables are not tried.
  // One that fails the existence check opens the box, and one with state09 at 0 opens its recipes;
  // the camera hook is called in either case.
  for (const Tbl_User_Item& t : tables) {
    if (!owner->GetMstBuilding(ORMAccessMst::BuildingCategory::table, t.item_id)) continue;
    if (!owner->CheckExistBuildingItem(Cat::Table, t.item_id)) {
      if (links.openBoxWindow) links.openBoxWindow(43, 1);
    } else if (t.state09 == 0 && links.openRecipeWindow) {
      links.openRecipeWindow(t);
    }
    if (links.moveRecipeCamera) links.moveRecipeCamera(t.item_id);
    return;
  }
  // Reached when no row has a table building.
  if (links.openShopWindow) links.openShopWindow(45);
}

void AnimalOrderItem::CheckExistAndOpenShopOrBox(ORMAccess::CategoryType categoryType, int category,
                                                 int target) {
  SaveData* owner = SaveData::instance();
  const auto& links = order_board_links::Hooks();
  if (!owner) return;
  const std::vector<Tbl_User_Item> rows = owner->oRMAccess
                                              ? owner->oRMAccess->GetDataItemList(categoryType)
                                              : std::vector<Tbl_User_Item>{};
  // With no rows in the category the shop opens, even for a target of 0, as that is tested later.
  // Category 43 becomes shop 45; 42 stays 42.
  if (rows.empty()) {
    if (links.openShopWindow) links.openShopWindow(category == 43 ? 45 : category);
    return;
  }
  if (target <= 0) return;
  if (categoryType == Cat::Kitchen) {
    if (owner->CheckExistCare(Cat::Kitchen, target)) {
      // If this cat's care is running, or no unused one is left, the player is taken to the
      // object; otherwise the choice window opens.
      if (owner->CheckRunCare(Cat::Kitchen, target, catId) ||
          !owner->CheckUnuseCare(Cat::Kitchen, target)) {
        if (links.moveCareObject) links.moveCareObject(target);
      } else if (links.openCareSelectWindow) {
        links.openCareSelectWindow(target);
      }
      return;
    }
  } else if (owner->CheckExistBuildingItem(categoryType, rows.front().item_id)) {
    // Buildings go by the first row, not by `target`, which matters only for the box below.
    if (SelectVegetables* v = SelectVegetables::Instance()) {
      if (rows.front().state09 != 0)
        v->MoveCamera(rows.front().item_id);
      else
        v->Open(rows.front().item_id);
    }
    return;
  }
  // Left for a care, or a first building, that failed its existence check.
  if (links.openBoxWindow) links.openBoxWindow(category, target);
}

const engine::MethodTable* AnimalOrderItem::GetMethods() const {
  using A = AnimalOrderItem;
  // Built once, on the first call, on top of the base class's table. The method is listed under a
  // string, so renaming it means changing both.
  static const engine::MethodTable table(Behaviour::GetMethods(),
                                         {engine::Method("ClickGo", &A::ClickGo)});
  return &table;
}
