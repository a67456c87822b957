#pragma once
// One task row of a pet's order window (its text, count, Go button and
// completion mark), and the met rules of order rows.
//
//   if (AnimalOrderItem::CheckCompleteButNotSee(group)) ...  // every task met

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/label.h"
#include "state/orm_access.h"
#include "state/user_tables.h"

class OrderManager;

class AnimalOrderItem : public engine::Behaviour {
 public:
  // ---- scene data
  engine::Ref<OrderManager> orderManager;
  engine::Ref<engine::ui::Label> des, num;
  engine::Ref<engine::GameObject> completionMark, goButton;

  // ---- state
  int orderType = 0;  // an OrderManager::OrderType
  int itemId = 0;     // group id
  int mstItemId = 0;  // target
  int index = 0;
  bool max = false;
  int catId = 0;

  // A task is met at its need, or when it has no type.
  static bool Check(int orderType, int state05, int state06);
  // Every row met; false for an empty list.
  static bool CheckCompleteButNotSee(const std::vector<Tbl_User_Item>& list);
  // The count text: progress over need, the progress pink while unmet.
  static std::string CountText(int progress, int need);
  // The task's words: the target's name or care kind with the task text,
  // in the order of the body-text language.
  static std::string TaskText(int orderType, int target);

  void Init(int index, const Tbl_User_Item* tblOrder, int conditionCount);
  // True when the row is met or hidden.
  bool UpdateCondition(int index, const Tbl_User_Item* tblOrder, int conditionCount);
  void ClickGo();
  void ClickCreateGo();
  void CheckExistAndOpenShopOrBox(ORMAccess::CategoryType categoryType, int category, int itemId);
  void Complete();
  void CloseAllWindow();

  const engine::MethodTable* GetMethods() const override;
};
