#pragma once
// The town builder: makes the placed buildings of the scene "Cage" from the
// owned rows (or a visited player's), and one building at a time for the
// shop or the item box, already held for placing. It keeps the town's
// kitchen and table lists and the counts the level's limits are compared
// with.
//
//   createFurniture->Init();                              // the house, at start
//   if (CreateFurniture::CheckLimit(1, row.category)) ... // kitchens full
//   createFurniture->Create(BC::table, 13, 0, shopItem, nullptr, false, nullptr, {}, false);

#include <vector>

#include "engine/core/component.h"
#include "engine/render/camera.h"
#include "engine/ui/label.h"
#include "framework/reset_static.h"
#include "state/orm_access_mst.h"
#include "state/save_data.h"
#include "state/user_tables.h"

class ShowroomFloor;
class ShowroomFurnitureManager;

class FurnitureManager;
class ShopItem;
class BoxItem;

class CreateFurniture : public engine::Behaviour {
 public:
  using BuildingCategory = ORMAccessMst::BuildingCategory;
  using List = std::vector<engine::Ref<FurnitureManager>>;

  // ---- scene data
  engine::Ref<engine::Camera> camera;
  engine::Ref<FurnitureManager> kitchenBase, tableBase, obstacleBase, decorationBase;

  // ---- the town's lists and counts; cleared by Init, empty at reset.
  // Inline with the limit, which the shop's grants read below the town.
  static List& kitchenList() { return Town().kitchens; }
  static List& tableList() { return Town().tables; }
  static List& decorationList() { return Town().decorations; }
  static List& obstacleList() { return Town().obstacles; }
  static int& KitchenNum() { return Town().kitchenNum; }
  static int& TableNum() { return Town().tableNum; }

  engine::Ref<FurnitureManager> currentFurniture;

  // Rebuilds every placed building.
  void Init();
  // One building; `visitedRow` for a visited town's row, `previous` the
  // position a continued copy goes below.
  void Create(BuildingCategory category, int itemNo, int identityNo, ShopItem* shopItem,
              BoxItem* boxItem, bool continued, const Tbl_User_Item* visitedRow,
              engine::Vector3 previous, bool seed);
  // Counts a building in (+1) or out (-1); nothing without it or its master row.
  static void AddFurnitureNum(int buildingCategory, int step, FurnitureManager* building);
  // True when no more buildings of the category may be placed: never for
  // obstacles and decorations, always without level data.
  static bool CheckLimit(int buildingCategory, int /*mstCategory*/) {
    const auto c = BuildingCategory(buildingCategory);
    if (c == BuildingCategory::obstacle || c == BuildingCategory::decoration) return false;
    SaveData* owner = SaveData::instance();
    const Mst_User_Level* level = owner ? owner->GetLevel().currentLevel : nullptr;
    if (!level) return true;
    if (c == BuildingCategory::table) return TableNum() >= level->table_num;
    if (c == BuildingCategory::kitchen) return KitchenNum() >= level->kitchen_num;
    return false;
  }
  // Writes placed "/" limit for kitchens and tables; nothing without level data.
  static void SetLimitLabel(engine::ui::Label* kitchenLabel, engine::ui::Label* tableLabel);
  void SetPosition(FurnitureManager* building, engine::Vector3 previous, bool continued);
  static void ActiveFalse(FurnitureManager* base);

 private:
  struct TownState {
    List kitchens, tables, decorations, obstacles;
    int kitchenNum = 0, tableNum = 0;
  };
  static TownState& Town() { return ResetStatic<TownState>(); }
  FurnitureManager* Base(BuildingCategory category) const;
  void CreateCategory(BuildingCategory category);
};

// The showroom's floor builder: gives the i-th floor record of the loaded
// showroom list to the i-th floor object and hides the floors left over.
//
//   builder->SetShowroomFloors();   // when the scene is made
//   builder->Initialize();          // the showroom's manager, at its start
class CreateShowroomFurniture : public engine::Behaviour {
 public:
  // The builder of the live showroom (set by Initialize); none at reset.
  static engine::Ref<CreateShowroomFurniture>& Instance();

  // ---- scene data
  std::vector<engine::Ref<ShowroomFloor>> showroomFloors;
  engine::Ref<ShowroomFurnitureManager> buildingBase;
  engine::Ref<engine::GameObject> catBase;

  // The floor objects among the children, hidden ones too, in order.
  void SetShowroomFloors();
  // Nothing past Instance without a loaded list.
  void Initialize();
};

// The showroom reaches its floor builder and templates through the
// friends' links; call with the scenes, after every engine reset.
void RegisterShowroomBuilder();
