#pragma once
// Tests of the building shop and the item box: the town builder with the
// town's templates, an interface root, and the copy being placed.

#include "engine/ui/ui_root.h"
#include "town/building_fixture.h"
#include "town/building_templates.h"
#include "town/create_furniture.h"
#include "town/stationary_move.h"

class ShopBoxTest : public BuildingTest {
 protected:
  void SetUp() override {
    BuildingTest::SetUp();
    owner->data.extensionFloor = "2";
    owner->data.tutorial = 21;
  }
  // The level rows first: the floors read the level.
  void LevelsAndFloors(const std::vector<Level>& levels) {
    Levels(levels);
    Floors();
  }
  // The builder with its templates, and the root the windows go under.
  engine::GameObject* MakeBuilderAndUi() {
    building_templates::RegisterAnimations(owner->buildingList);
    auto* town = engine::GameObject::Create("City");
    const auto bases = building_templates::BuildBases(town, nullptr, nullptr);
    builder = engine::GameObject::Create("Builder")->AddComponent<CreateFurniture>();
    builder->kitchenBase = bases.kitchen;
    builder->tableBase = bases.table;
    builder->obstacleBase = bases.obstacle;
    builder->decorationBase = bases.decoration;
    return engine::ui::UiRoot::Create("UI")->gameObject();
  }
  StationaryMove* Held() { return builder->currentFurniture->stationaryMove.get(); }
  CreateFurniture* builder = nullptr;
};
