#pragma once
// One row of the item box: a building with its copies in the box of all
// owned, or a crop or food with its count. Clicking a building row puts one
// unplaced copy in move mode; after it is placed the next copy follows.
//
//   row->Init(ownedRows, 0);           // a building row (mstBuilding set)
//   if (row->Click(true, below)) ...    // the next copy is held

#include <optional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "state/master_records.h"
#include "state/user_tables.h"

class BoxWindow;
class CreateFurniture;

class BoxItem : public engine::Behaviour {
 public:
  // ---- scene data
  engine::Ref<BoxWindow> boxWindow;
  engine::Ref<CreateFurniture> createFurniture;
  engine::Ref<engine::ui::Label> name, num;
  engine::Ref<engine::ui::SpriteWidget> icon, removeIcon;

  // ---- the row
  std::optional<Mst_Building> mstBuilding;
  std::optional<Mst_Item> mstItem;
  std::vector<Tbl_User_Item> userItemList;  // the copies in the box
  int itemNum = 0, itemMaxNum = 0;
  bool continueFlag = false;
  bool isRemoveAll = false, isFenceNone = false;

  void Clear();
  void Init(const std::vector<Tbl_User_Item>& userItemListData, int materialNum);
  // The row's button.
  void Click() { Click(false, {}); }
  // True when a copy went into move mode.
  bool Click(bool putContinue, engine::Vector3 prevPos);
  // The placement put the copy down: bind it and count it.
  void SetSuccess();
  // After the placement: rebuild, then the next copy or the box again.
  void FinishWork(engine::Vector3 prevPos);
  // The placement was cancelled or sent back: the box reopens.
  void SetCancel();

  void OnCloned(const engine::CloneMap& map) override {
    name = map.Map(name);
    num = map.Map(num);
    icon = map.Map(icon);
    removeIcon = map.Map(removeIcon);
  }
  const engine::MethodTable* GetMethods() const override;
};
