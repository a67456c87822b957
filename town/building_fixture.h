/*
 * Sets up town data and objects on top of TownTest. Master and Row add the records, and
 * MakeBuilding wires a FurnitureManager to its StationaryMove and the parts they refer to. Placed
 * joins these steps in order: master row, owned row, optional timer, then the object. Floors
 * stands apart and makes the floor objects with their ExtensionManager.
 */
#pragma once
// Tests of the placed buildings: a building object as the town's templates
// make it (body, footprint collider, touch box, sprite, tiles, meter, flag),
// master rows and owned rows.

#include <memory>
#include <string>

#include "engine/physics/collider2d.h"
#include "engine/physics/rigidbody2d.h"
#include "state/orm_access.h"
#include "town/edit_polygon_collider_city.h"
#include "town/extension_manager.h"
#include "town/furniture_manager.h"
#include "town/town_fixture.h"

class BuildingTest : public TownTest {
 protected:
  using Cat = ORMAccess::CategoryType;
  using BC = ORMAccessMst::BuildingCategory;

  // A master row of the category's list.
  Mst_Building& Master(BC category, int id, int size1 = 1, int size2 = 1) {
    Mst_Building row;
    row.id = id;
    row.category = int(category);
    row.size1 = size1;
    row.size2 = size2;
    // Categories other than kitchen, table and obstacle go to the decoration list.
    auto& list = category == BC::kitchen    ? owner->kitchenList
                 : category == BC::table    ? owner->tableList
                 : category == BC::obstacle ? owner->obstacleList
                                            : owner->decorationList;
    list.push_back(row);
    // buildingList gets its own copy, so edits through the returned reference reach only the
    // category's list. Use the reference before adding another row there, as growth may move the
    // rows.
    owner->buildingList.push_back(row);
    return list.back();
  }
  // An owned row at a stored point.
  void Row(Cat category, int id, int identity, int useFlag, int x, int y, int mirrored = 0) {
    // InsertDataItem takes the point before the identity, the reverse of Row's own order.
    access->InsertDataItem(category, id, useFlag, x, y, identity, 0, 0, 0, 0, mirrored, 0, 0,
                           std::nullopt);
  }
  std::optional<Tbl_User_Item> Stored(Cat category, int id, int identity) {
    return access->GetDataItemOne(category, id, identity);
  }

  // A placed building with a row and, when `rest` >= 0, a timer.
  FurnitureManager* Placed(Cat type, BC category, int id, float rest = -1, float max = 0,
                           int food = 0, int useFlag = 0) {
    // A test that needs other sizes calls Master first, and its row is then kept.
    if (!owner->GetMstBuilding(category, id)) Master(category, id);
    // The identity is fixed at 0, so two calls with the same type and id would use the same key.
    Row(type, id, 0, useFlag, 39, 20);
    if (rest >= 0) {
      owner->AddBuildingItem(type, id, 0, int(rest), food, 0, 0);
      auto t = owner->GetBuildingItem(type, id, 0);
      // AddBuildingItem was given whole seconds and the exact value follows here: 2.5 goes in as 2
      // and then becomes 2.5.
      t->restTime = rest;
      t->maxTime = max;
    }
    FurnitureManager* f = MakeBuilding(type, category, id);
    f->SetUseItem(false);
    return f;
  }
  // A guest eating at a table: `dishes` courses, `rest` of `total` seconds left.
  static void Guest(FurnitureManager* table, float rest, float total, int dishes = 0) {
    auto order = std::make_shared<SaveData::RestaurantOrder>();
    // Courses are numbered from 1; with dishes at 0 the order has its times but no courses.
    for (int dish = 1; dish <= dishes; ++dish)
      order->restaurantItemList.emplace_back(1, 0, table->itemNo, 0, dish, 0, 0, 0, 0, 0, 0, 0,
                                             std::nullopt);
    order->totalTime = total;
    order->restTime = rest;
    table->set_restaurantOrder(order);
  }
  // A building with every part a template has.
  FurnitureManager* MakeBuilding(Cat type, BC category, int id, int identity = 0) {
    // Lives until the return, so the object is created and linked entirely within the batch.
    engine::CreationBatch batch;
    auto* go = engine::GameObject::Create("Building" + std::to_string(id));
    auto* f = go->AddComponent<FurnitureManager>();
    auto* move = go->AddComponent<StationaryMove>();
    f->stationaryMove = move;
    // The manager and its move component refer to each other, and they share the touch box set
    // below.
    move->furnitureManager = f;
    f->itemType = type;
    f->buildingCategory = category;
    f->itemNo = id;
    f->identityNo = identity;
    move->rigidbody = go->AddComponent<engine::Rigidbody2D>();
    // Kinematic, so gravity and collisions do not push the building around during a test.
    move->rigidbody->set_isKinematic(true);
    auto* footprint = engine::GameObject::Create("Footprint");
    footprint->transform().SetParent(&go->transform());
    footprint->AddComponent<engine::PolygonCollider2D>();
    move->editPolygonColliderCity = footprint->AddComponent<EditPolygonColliderCity>();
    footprint->AddComponent<CollisionCheck2D>()->stationaryMove = move;
    move->boxCollider = go->AddComponent<engine::BoxCollider>();
    move->boxCollider->size = {100, 60, 1};
    f->boxCollider = move->boxCollider;
    auto child = [&](const char* name) {
      auto* c = engine::GameObject::Create(name);
      c->transform().SetParent(&go->transform());
      return c;
    };
    f->animationParent = child("AnimationParent");
    f->spriteRenderer = child("Sprite")->AddComponent<engine::SpriteRenderer>();
    f->spriteRenderer->SetSprite("Sprite/Building/building_" + std::to_string(id));
    move->spriteRendererList.emplace_back(f->spriteRenderer);
    move->tile = child("Tile")->AddComponent<engine::SpriteRenderer>();
    move->tile->SetSprite("tile");
    move->moveParent = child("Marker");
    move->moveParent->SetActive(false);
    auto* flag = child("Flag");
    f->flagSpriteRenderer = flag->AddComponent<engine::SpriteRenderer>();
    f->flagBoxCollider = flag->AddComponent<engine::BoxCollider>();
    flag->SetActive(false);
    // Made on the first call and then shared by the fixture's buildings, while the other parts are
    // made anew for each.
    meters = meters ? meters : engine::GameObject::Create("Meters");
    auto* meter = child("Meter");
    f->meterObject = meter;
    f->sendMeterObject = meters;
    f->coolTimeObject = child("CoolTime");
    f->coolTimeObject->SetActive(false);
    // The label is a root object and not a child, so it does not follow the building's transform.
    f->timeLabel = engine::GameObject::Create("Time")->AddComponent<engine::TextRenderer>();
    return f;
  }
  engine::GameObject* meters = nullptr;

  // The nine floors at their centres, the live floors' controller.
  ExtensionManager* Floors() {
    engine::CreationBatch batch;
    auto* root = engine::GameObject::Create("Floors");
    auto* e = root->AddComponent<ExtensionManager>();
    for (int id = 1; id <= 9; ++id) {
      auto* go = engine::GameObject::Create("Floor" + std::to_string(id));
      go->transform().SetParent(&root->transform());
      // Floor ids start at 1 and the centres at index 0, hence id - 1.
      go->transform().set_localPosition(ExtensionManager::FloorCentres()[size_t(id - 1)]);
      auto* fl = go->AddComponent<FloorManager>();
      fl->floorId = id;
      fl->extensionManager = e;
      e->floorManagers.push_back(fl);
    }
    // Called once the list holds all nine floors, in id order.
    e->CreateInstance();
    return e;
  }
};
