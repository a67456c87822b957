/*
 * Turns stored, bought or boxed items into building objects by cloning one base object per
 * category, and fills the floors of the showroom. Init empties the shared lists and counters, then
 * CreateCategory feeds the rows of the player, or of a visited friend, to Create. Create dresses
 * the clone, places it and enters it in the lists, while AddFurnitureNum keeps the numbers that
 * SetLimitLabel prints against the level's limits. The showroom half works apart from this: social
 * code reaches it through hooks, and two of them depend on the instance that Initialize records.
 */
#include "town/create_furniture.h"

#include <algorithm>
#include <string>

#include "framework/reset_static.h"
#include "social/showroom_floor.h"
#include "social/showroom_furniture_manager.h"
#include "social/social_links.h"
#include "social/visit_flags.h"
#include "state/save_data.h"
#include "town/box_item.h"
#include "town/free_place.h"
#include "town/furniture_manager.h"
#include "town/shop_window.h"

namespace {
using BC = ORMAccessMst::BuildingCategory;
using Cat = ORMAccess::CategoryType;

const char* CategoryName(BC c) {
  switch (c) {
    case BC::kitchen:
      return "kitchen";
    case BC::table:
      return "table";
    case BC::obstacle:
      return "obstacle";
    case BC::decoration:
      return "decoration";
    default:
      return "none";
  }
}
// Translates the building category into the one used for stored item rows; anything without a
// counterpart becomes Max.
Cat ItemCategory(BC c) {
  switch (c) {
    case BC::kitchen:
      return Cat::Kitchen;
    case BC::table:
      return Cat::Table;
    case BC::obstacle:
      return Cat::Obstacle;
    case BC::decoration:
      return Cat::Decoration;
    default:
      return Cat::Max;
  }
}
bool Listed(const CreateFurniture::List& l, FurnitureManager* f) {
  return std::any_of(l.begin(), l.end(), [&](const auto& r) { return r.get() == f; });
}
void Unlist(CreateFurniture::List& l, FurnitureManager* f) {
  std::erase_if(l, [&](const auto& r) { return r.get() == f; });
}
}  // namespace

// A category without a base object yields null, on which Create gives up before making anything.
FurnitureManager* CreateFurniture::Base(BuildingCategory category) const {
  switch (category) {
    case BC::kitchen:
      return kitchenBase.get();
    case BC::table:
      return tableBase.get();
    case BC::obstacle:
      return obstacleBase.get();
    case BC::decoration:
      return decorationBase.get();
    default:
      return nullptr;
  }
}

void CreateFurniture::Init() {
  // Resetting comes before the rows are read, since each stored building raises these numbers
  // again; a second Init would otherwise count them twice.
  KitchenNum() = 0;
  TableNum() = 0;
  kitchenList().clear();
  tableList().clear();
  decorationList().clear();
  obstacleList().clear();
  for (BC c : {BC::kitchen, BC::table, BC::decoration, BC::obstacle}) CreateCategory(c);
  // The bases serve only as patterns and are hidden once the rows are built. Create switches on
  // each clone itself, so later clones of a hidden base still show.
  for (auto* base : {kitchenBase.get(), tableBase.get(), obstacleBase.get(), decorationBase.get()})
    ActiveFalse(base);
}

void CreateFurniture::CreateCategory(BuildingCategory category) {
  const int cat = int(ItemCategory(category));
  const auto& city = PostManager::FriendCityData();
  // Visit mode alone is not enough: until the friend's data is there, the player's own rows are
  // used.
  const bool visiting = PostManager::VisitMode() && city;
  std::vector<Tbl_User_Item> rows;
  if (visiting) {
    rows = city->GetUserItemList(cat);
  } else if (SaveData* owner = SaveData::instance(); owner && owner->oRMAccess) {
    rows = owner->oRMAccess->GetDataItemList(ItemCategory(category));
  }
  // Rows with use_flag 0 or Building are built and others skipped. The row pointer is passed only
  // on a visit and points into the local vector, so it is good only for the duration of the call.
  for (const Tbl_User_Item& r : rows)
    if (r.use_flag == 0 || r.use_flag == int(ORMAccess::UseFlagType::Building))
      Create(category, r.item_id, r.state03, nullptr, nullptr, false, visiting ? &r : nullptr, {},
             false);
}

// The source decides the path: a shop item wins over a box item, and with neither the building
// comes from a stored row. The first two are placed by SetPosition, the last by its stored
// position.
void CreateFurniture::Create(BuildingCategory category, int itemNo, int identityNo,
                             ShopItem* shopItem, BoxItem* boxItem, bool continued,
                             const Tbl_User_Item* visitedRow, engine::Vector3 previous, bool seed) {
  FurnitureManager* base = Base(category);
  if (!base) return;
  engine::Transform* parent = base->transform().parent();
  FurnitureManager* f = engine::Instantiate(base, parent);
  // Item 5 with identity 2 in the kitchen category becomes "kitchen5_2".
  f->gameObject()->set_name(std::string(CategoryName(category)) + std::to_string(itemNo) + "_" +
                            std::to_string(identityNo));
  f->transform().set_localScale(base->transform().localScale());
  f->transform().set_localEulerAngles(base->transform().localEulerAngles());
  f->SetSprite(category, itemNo);
  f->gameObject()->SetActive(true);
  f->InitVisit();
  f->identityNo = identityNo;
  StationaryMove* move = f->stationaryMove.get();
  if (move) {
    move->shopItem = shopItem;
    move->boxItem = boxItem;
  }
  f->seedFlag = seed;
  if (shopItem) {
    f->SetMstBuilding();
    if (move) move->SetStationary();
    SetPosition(f, previous, continued);
  } else if (boxItem) {
    f->SetUseItem(false);
    if (move) move->SetStationary();
    SetPosition(f, previous, continued);
  } else {
    // Stays null for the player's own buildings; a visited row brings its timer values along, as
    // they are not in the player's save.
    std::shared_ptr<SaveData::BuildingItem> timer;
    if (visitedRow)
      timer = std::make_shared<SaveData::BuildingItem>(
          Cat(visitedRow->category_id), visitedRow->item_id, visitedRow->state03,
          float(visitedRow->state07), visitedRow->state09, visitedRow->state10,
          visitedRow->state06);
    f->SetUseItem(false, visitedRow, timer);
    f->UpdatePositionFromDatabase();
    AddFurnitureNum(int(category), 1, f);
    // The list entry is removed directly, because AddFurnitureNum with a negative step would lower
    // the number too. With three kitchens, one of them on floor 0, KitchenNum is 3 and kitchenList
    // holds 2.
    if (f->floorId() == 0) {
      // Still counted toward the limits: its row stays placed.
      Unlist(category == BC::kitchen ? kitchenList()
             : category == BC::table ? tableList()
                                     : decorationList(),
             f);
      engine::Destroy(f->gameObject());
      return;
    }
  }
  // AddFurnitureNum ignores a building without mstBuilding, so nothing has been counted or listed
  // that would need undoing here.
  if (!f->mstBuilding) {
    engine::Destroy(f->gameObject());
    return;
  }
  f->InitMeter();
  f->InitSpriteRenderer();
  if (move) move->TileCheck(!continued);
  currentFurniture = f;
  // Bought and boxed buildings skipped AddFurnitureNum, so they enter the list here without
  // raising TableNum or KitchenNum. Stored ones are listed already, and the Listed check keeps
  // them from appearing twice.
  if (category == BC::table && !Listed(tableList(), f)) tableList().emplace_back(f);
  if (category == BC::kitchen && !Listed(kitchenList(), f)) kitchenList().emplace_back(f);
}

void CreateFurniture::SetPosition(FurnitureManager* building, engine::Vector3 previous,
                                  bool continued) {
  if (!building) return;
  if (continued) {
    // Each further building goes below the one before it by 40 units per size1; a size1 of 2 moves
    // it down 80. No free place is searched for in this case.
    building->transform().set_localPosition(previous +
                                            engine::Vector3{0, -40 * building->size1, 0});
    return;
  }
  if (!camera) return;
  // Viewport (0.5, 0.5) is the middle of the screen. The z is then set to 0 so that the building
  // does not take on the camera's depth.
  engine::Vector3 world = camera->ViewportToWorldPoint({0.5f, 0.5f, 0});
  world.z = 0;
  building->transform().set_position(world);
  // From the centre's lattice point to the nearest one where it can stand.
  StationaryMove* move = building->stationaryMove.get();
  if (!move) return;
  // Has to run before localPosition is read below, as the search is meant to start from a lattice
  // point and not from the raw screen centre.
  move->TileCheck(true);
  building->transform().set_localPosition(
      free_place::Nearest(building, building->transform().localPosition()));
}

void CreateFurniture::ActiveFalse(FurnitureManager* base) {
  if (base) base->gameObject()->SetActive(false);
}

// The sign of step chooses the action: above zero lists the building, otherwise it is unlisted.
// The number moves by step on each call, even if the building was already listed. Decorations are
// listed without a number, and obstacles get neither.
void CreateFurniture::AddFurnitureNum(int buildingCategory, int step, FurnitureManager* building) {
  if (!building || !building->mstBuilding) return;
  auto count = [&](List& list, int* num) {
    if (num) *num += step;
    if (step > 0) {
      if (!Listed(list, building)) list.emplace_back(building);
    } else {
      Unlist(list, building);
    }
  };
  switch (BC(buildingCategory)) {
    case BC::decoration:
      count(decorationList(), nullptr);
      break;
    case BC::table:
      count(tableList(), &TableNum());
      break;
    case BC::kitchen:
      count(kitchenList(), &KitchenNum());
      break;
    default:
      break;
  }
}

// Writes the count over the limit, such as "3/5". Either label may be null, and without a current
// level both keep their text.
void CreateFurniture::SetLimitLabel(engine::ui::Label* kitchenLabel,
                                    engine::ui::Label* tableLabel) {
  SaveData* owner = SaveData::instance();
  const Mst_User_Level* level = owner ? owner->GetLevel().currentLevel : nullptr;
  if (!level) return;
  if (kitchenLabel)
    kitchenLabel->set_text(std::to_string(KitchenNum()) + "/" + std::to_string(level->kitchen_num));
  if (tableLabel)
    tableLabel->set_text(std::to_string(TableNum()) + "/" + std::to_string(level->table_num));
}

engine::Ref<CreateShowroomFurniture>& CreateShowroomFurniture::Instance() {
  return ResetStatic<engine::Ref<CreateShowroomFurniture>>();
}

void CreateShowroomFurniture::SetShowroomFloors() {
  showroomFloors.clear();
  // Passing true includes inactive floors, which matters because Initialize switches unfilled ones
  // off. The order found here decides which showroom entry each floor gets, and Initialize relies
  // on this list being filled beforehand.
  for (ShowroomFloor* f : gameObject()->GetComponentsInChildren<ShowroomFloor>(true))
    showroomFloors.emplace_back(f);
}

void CreateShowroomFurniture::Initialize() {
  // Recorded before the early return, so the hooks can find the builder even when there is no
  // showroom data.
  Instance() = this;
  const auto& json = ShowroomManager::ShowroomJson();
  if (!json || !json->userShowroom) return;
  const auto& list = *json->userShowroom;
  // With 5 floors and 3 entries, floors 0 to 2 are on and 3 and 4 off; entries beyond the last
  // floor are ignored. A null entry leaves its floor on but not initialized.
  const size_t n = std::min(showroomFloors.size(), list.size());
  for (size_t i = 0; i < showroomFloors.size(); ++i) {
    ShowroomFloor* floor = showroomFloors[i].get();
    if (!floor) continue;
    const bool filled = i < n;
    if (filled && list[i]) floor->Initialize(*list[i]);
    floor->gameObject()->SetActive(filled);
  }
}

void RegisterShowroomBuilder() {
  auto& hooks = social_links::Hooks();
  hooks.fillShowroomFloors = [](engine::GameObject* builder) {
    if (auto* b = builder ? builder->GetComponent<CreateShowroomFurniture>() : nullptr)
      b->Initialize();
  };
  // Looks the builder up on each call, so the answer is null until an Initialize has run and
  // follows a later builder afterwards.
  hooks.showroomBuildingBase = []() -> engine::GameObject* {
    CreateShowroomFurniture* b = CreateShowroomFurniture::Instance().get();
    return b && b->buildingBase ? b->buildingBase->gameObject() : nullptr;
  };
  hooks.showroomCatBase = []() -> engine::GameObject* {
    CreateShowroomFurniture* b = CreateShowroomFurniture::Instance().get();
    return b ? b->catBase.get() : nullptr;
  };
}
