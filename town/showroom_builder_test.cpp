// The showroom's floor builder: the i-th record to the i-th floor, the
// floors left over hidden, through the links the showroom calls.

#include <gtest/gtest.h>

#include "engine/physics/collider2d.h"
#include "engine/render/sprite_renderer.h"
#include "framework/builtin_resources.h"
#include "social/showroom_floor.h"
#include "social/showroom_furniture_manager.h"
#include "social/social_links.h"
#include "state/save_data_fixture.h"
#include "town/create_furniture.h"
#include "town/showroom_footprint.h"

namespace {

// Sets up a builder with six floors and the hooks it works through. Tests put a list of records in
// place with List, run the builder, then read the floors' own active flags and the pet kinds
// caught by the hook.
class ShowroomBuilderTest : public SaveDataTest {
 protected:
  void SetUp() override {
    SaveDataTest::SetUp();
    SaveData* owner = MakeOwner();
    Mst_Building kitchen;
    kitchen.id = 1, kitchen.category = 1, kitchen.size1 = 2, kitchen.size2 = 2;
    owner->buildingList = {kitchen};
    // The smallest building that will do: one child with a sprite renderer.
    BuiltinResources::RegisterTemplate("Animation/Building_1", [](engine::GameObject& root) {
      engine::GameObject::Create("part", &root.transform())->AddComponent<engine::SpriteRenderer>();
    });
    // Fills the footprint hook and registers the floor builder, so it has to run before a test
    // calls fillShowroomFloors.
    RegisterShowroomFootprint();
    city = engine::GameObject::Create("City");
    engine::GameObject* go = engine::GameObject::Create("Builder", &city->transform());
    builder = go->AddComponent<CreateShowroomFurniture>();
    for (int i = 0; i < 6; ++i) {
      engine::GameObject* f = engine::GameObject::Create("Floor", &go->transform());
      f->AddComponent<ShowroomFloor>();
      if (i == 4) f->SetActive(false);  // hidden ones count too
    }
    // Collects the floors, so it comes after they have been created. The hidden one at index 4 is
    // among the six.
    builder->SetShowroomFloors();
    engine::GameObject* base = engine::GameObject::Create("BuildingBase", &city->transform());
    builder->buildingBase = base->AddComponent<ShowroomFurnitureManager>();
    base->SetActive(false);
    builder->catBase = engine::GameObject::Create("CatBase", &city->transform());
    builder->catBase->SetActive(false);
    // Only the kind is kept, in the order of the calls, which shows both how many pets were asked
    // for and from which records.
    social_links::Hooks().showShowroomPet = [this](engine::GameObject&, int kind,
                                                   const std::string*) { kinds.push_back(kind); };
  }
  // Replaces the shared list. The icon ids count up from 10, so List(3) should give the kinds 10,
  // 11 and 12 in that order.
  void List(int entries) {
    auto json = std::make_shared<ShowroomManager::UserShowroomJson>();
    json->userShowroom.emplace();
    for (int i = 0; i < entries; ++i) {
      ShowroomManager::UserShowroomDto dto;
      dto.floorId = 1, dto.iconId = 10 + i, dto.building = "1_0_0_0";
      json->userShowroom->push_back(dto);
    }
    ShowroomManager::ShowroomJson() = json;
  }
  // activeSelf is the floor's own flag, whatever its parents are set to.
  std::vector<bool> Shown() {
    std::vector<bool> out;
    for (auto& f : builder->showroomFloors) out.push_back(f->gameObject()->activeSelf());
    return out;
  }

  engine::GameObject* city = nullptr;
  CreateShowroomFurniture* builder = nullptr;
  std::vector<int> kinds;
};

TEST_F(ShowroomBuilderTest, ThreeRecordsFillThreeOfSixFloors) {
  ASSERT_EQ(builder->showroomFloors.size(), 6u);
  List(3);
  // Goes through the hook, as the showroom does, while the other tests call Initialize directly.
  social_links::Hooks().fillShowroomFloors(builder->gameObject());
  EXPECT_EQ(CreateShowroomFurniture::Instance().get(), builder);
  // The floors at 3 and 5 were visible before and must have been hidden; the one at 4 was hidden
  // already.
  EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true, false, false, false}));
  EXPECT_EQ(kinds, (std::vector<int>{10, 11, 12}));
  const auto& first = builder->showroomFloors[0];
  // Passing true counts inactive objects too, so a second building left hidden on the floor would
  // be noticed.
  EXPECT_EQ(first->GetComponentsInChildren<ShowroomFurnitureManager>(true).size(), 1u);
  EXPECT_TRUE(first->GetComponentsInChildren<ShowroomFurnitureManager>(true)[0]
                  ->GetComponent<engine::PolygonCollider2D>())
      << "the town's footprint";
}

// Eight records on six floors: the last two are passed over, and the floor that started hidden is
// shown because it has a record now.
TEST_F(ShowroomBuilderTest, MoreRecordsThanFloorsShowOnlyTheFloors) {
  List(8);
  builder->Initialize();
  EXPECT_EQ(Shown(), std::vector<bool>(6, true));
  EXPECT_EQ(kinds.size(), 6u);
}

// No list is not the same as an empty one: the floors aren't touched, so the one at index 4 is
// still the only hidden one. The builder is registered as the instance all the same.
TEST_F(ShowroomBuilderTest, WithoutAListTheFloorsKeepTheirState) {
  ShowroomManager::ShowroomJson() = nullptr;
  builder->Initialize();
  EXPECT_EQ(CreateShowroomFurniture::Instance().get(), builder);
  EXPECT_EQ(Shown(), (std::vector<bool>{true, true, true, true, false, true}));
  EXPECT_TRUE(kinds.empty());
}

}  // namespace
