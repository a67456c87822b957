// The town builder: the buildings made from the rows, the counts and limits,
// new buildings for the shop and the box, and the house's decoration slots.

#include "town/create_furniture.h"
#include "town/box_item.h"
#include "town/building_fixture.h"
#include "town/building_templates.h"
#include "town/decoration_seed_animation.h"
#include "town/furniture_animation.h"
#include "town/shop_window.h"

namespace {

// Fixture whose single level row allows 2 kitchens and 3 tables, the limits that the label texts
// below show. `two` is one of the floor centres; rows that should count as standing on a floor
// take their position from it.
class CreateFurnitureTest : public BuildingTest {
 protected:
  void SetUp() override {
    BuildingTest::SetUp();
    Levels({{1, 0, 2, 3, 1}});
    Floors();
    owner->data.extensionFloor = "2";
    two = ExtensionManager::FloorCentres()[1];
  }
  // Makes the templates and hands them to a new builder, but leaves Init to the test. The
  // animations are registered from owner->buildingList as it is at this moment, so a test has to
  // add its Master rows first.
  CreateFurniture* Builder() {
    engine::CreationBatch batch;
    building_templates::RegisterAnimations(owner->buildingList);
    auto* town = engine::GameObject::Create("City");
    const auto bases = building_templates::BuildBases(town, nullptr, nullptr);
    auto* b = engine::GameObject::Create("Builder")->AddComponent<CreateFurniture>();
    b->kitchenBase = bases.kitchen;
    b->tableBase = bases.table;
    b->obstacleBase = bases.obstacle;
    b->decorationBase = bases.decoration;
    return b;
  }
  static engine::GameObject* Named(const std::string& name) {
    // The alive() check passes over destroyed objects that are still listed, so a null result
    // means that no living object has the name.
    for (const auto& g : engine::AllGameObjects())
      if (g->alive() && g->name() == name) return g.get();
    return nullptr;
  }
  engine::Vector3 two;
};

// After the category, Row takes the item number, the identity number, use_flag, x and y. The two
// numbers make the object's name: item 12 with identity 1 becomes kitchen12_1. A use_flag of 0
// means placed, -1 means in the box.
TEST_F(CreateFurnitureTest, PlacedRowsAreBuiltAndCountedBoxedOnesNot) {
  Master(BC::kitchen, 12, 2, 2);
  Row(Cat::Kitchen, 12, 0, 0, int(two.x), int(two.y));
  Row(Cat::Kitchen, 12, 1, 0, int(two.x) + 79, int(two.y));
  Row(Cat::Kitchen, 12, 2, -1, int(two.x), int(two.y));
  CreateFurniture* b = Builder();
  b->Init();
  EXPECT_EQ(CreateFurniture::KitchenNum(), 2);
  EXPECT_EQ(CreateFurniture::kitchenList().size(), 2u);
  ASSERT_NE(Named("kitchen12_0"), nullptr);
  EXPECT_NE(Named("kitchen12_1"), nullptr);
  EXPECT_EQ(Named("kitchen12_2"), nullptr);
  // Init leaves the template hidden, so it does not stand in the town as a building of its own.
  EXPECT_FALSE(b->kitchenBase->gameObject()->activeSelf());
  FurnitureManager* k = Named("kitchen12_0")->GetComponent<FurnitureManager>();
  ASSERT_TRUE(k->furnitureAnimation);  // its picture from "Animation/Building_12"
  // With an animation as the picture, the building's plain sprite is switched off; otherwise both
  // would be drawn.
  EXPECT_FALSE(k->spriteRenderer->gameObject()->activeSelf());
  auto* kitchenLabel = engine::GameObject::Create("K")->AddComponent<engine::ui::Label>();
  auto* tableLabel = engine::GameObject::Create("T")->AddComponent<engine::ui::Label>();
  CreateFurniture::SetLimitLabel(kitchenLabel, tableLabel);
  EXPECT_EQ(kitchenLabel->text(), "2/2");
  EXPECT_EQ(tableLabel->text(), "0/3");
  // Kitchens are full because 2 >= 2, tables have room because 0 >= 3 is false, and categories 3
  // and 4 are answered before any level is read.
  EXPECT_TRUE(CreateFurniture::CheckLimit(1, 1));
  EXPECT_FALSE(CreateFurniture::CheckLimit(2, 2));
  EXPECT_FALSE(CreateFurniture::CheckLimit(3, 3));
  EXPECT_FALSE(CreateFurniture::CheckLimit(4, 4));
}

// The cooking meter follows its kitchen from the town's meter layer: it
// hangs right over the kitchen, wherever the kitchen stands.
TEST_F(CreateFurnitureTest, TheMeterHangsOverItsBuilding) {
  Master(BC::kitchen, 12, 2, 2);
  Row(Cat::Kitchen, 12, 0, 0, int(two.x), int(two.y));
  // The second kitchen is moved on both axes, so a meter that stayed at a fixed spot or followed x
  // alone would fail here.
  Row(Cat::Kitchen, 12, 1, 0, int(two.x) + 158, int(two.y) - 80);
  CreateFurniture* b = Builder();
  b->Init();
  for (const char* name : {"kitchen12_0", "kitchen12_1"}) {
    ASSERT_NE(Named(name), nullptr) << name;
    FurnitureManager* k = Named(name)->GetComponent<FurnitureManager>();
    k->UpdateMeterValue(30, 60, false);
    const engine::Vector3 kitchen = k->transform().position();
    const engine::Vector3 meter = k->meterObject->transform().position();
    EXPECT_FLOAT_EQ(meter.x, kitchen.x) << name;
    EXPECT_GT(meter.y, kitchen.y) << name << ": above the kitchen";
    EXPECT_LT(meter.y - kitchen.y, 200) << name << ": within a building's height";
  }
}

TEST_F(CreateFurnitureTest, WithoutLevelDataKitchensAndTablesAreFull) {
  // Without level rows there is no current level, and CheckLimit then returns true for kitchens
  // and tables before it compares counts. Decorations have been answered with false by then.
  owner->userLevelList.clear();
  EXPECT_TRUE(CreateFurniture::CheckLimit(1, 1));
  EXPECT_TRUE(CreateFurniture::CheckLimit(2, 2));
  EXPECT_FALSE(CreateFurniture::CheckLimit(4, 4));
  auto* label = engine::GameObject::Create("K")->AddComponent<engine::ui::Label>();
  label->set_text("before");
  // The same label is passed for kitchens and tables, so a write to either one would replace
  // "before".
  CreateFurniture::SetLimitLabel(label, label);
  EXPECT_EQ(label->text(), "before");
}

TEST_F(CreateFurnitureTest, GrowingSeedIsBuiltWithItsSeedEatenOrBoxedAreNot) {
  Master(BC::decoration, 30);
  // The rows differ only in identity and use_flag: -6 is a growing seed, -1 a boxed copy and -5 an
  // eaten one.
  Row(Cat::Decoration, 30, 0, -6, int(two.x), int(two.y));
  Row(Cat::Decoration, 30, 1, -1, int(two.x), int(two.y));
  Row(Cat::Decoration, 30, 2, -5, int(two.x), int(two.y));
  Builder()->Init();
  engine::GameObject* seed = Named("decoration30_0");
  ASSERT_NE(seed, nullptr);
  EXPECT_TRUE(seed->GetComponent<FurnitureManager>()->decorationSeedAnimation);
  EXPECT_EQ(Named("decoration30_1"), nullptr);
  EXPECT_EQ(Named("decoration30_2"), nullptr);
  EXPECT_EQ(CreateFurniture::decorationList().size(), 1u);
}

TEST_F(CreateFurnitureTest, RowOnNoFloorStaysCountedButIsNotBuilt) {
  Master(BC::table, 13);
  Row(Cat::Table, 13, 0, 0, 99999, 0);
  Row(Cat::Table, 99, 0, 0, int(two.x), int(two.y));  // no master row
  Builder()->Init();
  // The count of 1 comes from item 13, whose x of 99999 lies on no floor: it is counted but never
  // enters tableList. Item 99 is not counted at all, since counting needs a master row.
  EXPECT_EQ(CreateFurniture::TableNum(), 1);
  EXPECT_TRUE(CreateFurniture::tableList().empty());
  Step();
  EXPECT_EQ(Named("table13_0"), nullptr);
  EXPECT_EQ(Named("table99_0"), nullptr);
}

TEST_F(CreateFurnitureTest, ContinuedTablesStandFortyTimesTheirSizeBelow) {
  Master(BC::table, 13, 2, 1);
  CreateFurniture* b = Builder();
  auto* shop = engine::GameObject::Create("Entry")->AddComponent<ShopItem>();
  // The table's first size is 2, so the copy goes 40 * 2 = 80 below the previous position: y 100
  // becomes 20, while x stays 39.5.
  b->Create(BC::table, 13, 0, shop, nullptr, true, nullptr, {39.5f, 100, 0}, false);
  FurnitureManager* second = b->currentFurniture.get();
  ASSERT_NE(second, nullptr);
  EXPECT_FLOAT_EQ(second->transform().localPosition().x, 39.5f);
  EXPECT_FLOAT_EQ(second->transform().localPosition().y, 100 - 80);
  EXPECT_TRUE(second->stationaryMove->catchFlag);  // held for placing
  EXPECT_EQ(second->stationaryMove->shopItem.get(), shop);
  // The second copy is given the first one's position, so the steps add up: 20 - 80 = -60, which
  // is 100 - 160.
  b->Create(BC::table, 13, 1, shop, nullptr, true, nullptr, second->transform().localPosition(),
            false);
  EXPECT_FLOAT_EQ(b->currentFurniture->transform().localPosition().y, 100 - 160);
  EXPECT_EQ(CreateFurniture::TableNum(), 0);  // counted once the purchase succeeds
}

TEST_F(CreateFurnitureTest, FromTheBoxTheRowIsBoundAndCountedOnce) {
  Master(BC::kitchen, 12);
  Row(Cat::Kitchen, 12, 0, -1, 0, 0);
  CreateFurniture* b = Builder();
  auto* box = engine::GameObject::Create("Box")->AddComponent<BoxItem>();
  b->Create(BC::kitchen, 12, 0, nullptr, box, false, nullptr, {}, false);
  FurnitureManager* k = b->currentFurniture.get();
  ASSERT_NE(k, nullptr);
  ASSERT_TRUE(k->useItem);
  // Create binds the boxed row without changing it. The row keeps use_flag -1 and the kitchen
  // stays out of the count until AddFurnitureNum is called.
  EXPECT_EQ(k->useItem->use_flag, -1);
  EXPECT_EQ(CreateFurniture::KitchenNum(), 0);
  CreateFurniture::AddFurnitureNum(1, 1, k);
  CreateFurniture::AddFurnitureNum(1, 1, k);  // listed once
  EXPECT_EQ(CreateFurniture::kitchenList().size(), 1u);
}

TEST_F(CreateFurnitureTest, DecorationSlotsShowOnlyPlacedRowsOneToThirtyTwo) {
  // One row for each case: id 3 is placed, id 5 is boxed, and id 40 is placed but has no slot.
  Row(Cat::Decoration, 3, 0, 0, 0, 0);
  Row(Cat::Decoration, 5, 0, -1, 0, 0);
  Row(Cat::Decoration, 40, 0, 0, 0, 0);
  auto* baseGo = engine::GameObject::Create("DecorationBase");
  auto* base = baseGo->AddComponent<FurnitureManager>();
  // The slots are clones of this object and start out hidden as it is; Start then switches on the
  // placed ones.
  baseGo->SetActive(false);
  auto* slots = engine::GameObject::Create("Decorations")->AddComponent<DecorationManager>();
  slots->decorationBase = base;
  // The slots are made in DecorationManager::Start, which runs in this frame, so the list can be
  // checked only afterwards.
  Step();
  ASSERT_EQ(slots->decorationList.size(), 32u);
  for (int k = 1; k <= 32; ++k) {
    SCOPED_TRACE(k);
    FurnitureManager* f = slots->decorationList[size_t(k - 1)].get();
    EXPECT_EQ(f->itemNo, k);
    EXPECT_EQ(f->gameObject()->name(), "Decoration" + std::to_string(k));
    EXPECT_EQ(f->gameObject()->activeSelf(), k == 3);
  }
  // Index 4 is the slot of id 5. Its boxed row is bound although the slot stays hidden.
  EXPECT_TRUE(slots->decorationList[4]->useItem);
}

}  // namespace
