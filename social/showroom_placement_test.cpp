// The floor origins and the placing of one building, shared by the showroom
// and the photo album.

#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "framework/builtin_resources.h"
#include "social/showroom_floor.h"
#include "social/showroom_furniture_manager.h"
#include "social/social_links.h"
#include "state/save_data_fixture.h"

TEST(ShowroomPlacementTest, FloorOriginsAreTheFixedTable) {
  struct Case {
    int floor;
    float x, y;
  };
  for (Case c : {Case{1, 0, 0}, Case{2, -474, -280}, Case{3, 474, -280}, Case{4, -948, -560},
                 Case{5, 0, -560}, Case{6, 948, -560}, Case{8, -474, -840}, Case{9, 474, -840},
                 Case{13, 0, -1120}}) {
    auto p = ShowroomFloor::GetFloorPosition(c.floor);
    ASSERT_TRUE(p) << c.floor;
    EXPECT_EQ(p->floorId, c.floor);
    EXPECT_FLOAT_EQ(p->floorPos.x, c.x) << c.floor;
    EXPECT_FLOAT_EQ(p->floorPos.y, c.y) << c.floor;
    EXPECT_FLOAT_EQ(p->floorPos.z, 0) << c.floor;
  }
  // 7 and 10 to 12 are gaps inside the table; 0, 14 and -1 lie outside it.
  for (int none : {0, 7, 10, 11, 12, 14, -1}) EXPECT_FALSE(ShowroomFloor::GetFloorPosition(none));
}

TEST(ShowroomPlacementTest, DrawingOrderRoundsHalvesToEvenAndDropsFlatOnes) {
  // 35 is negated to -35 and cut to -3, and the flat building then drops by 500.
  EXPECT_EQ(ShowroomFurnitureManager::SortingOrder(35, true), -503);
  EXPECT_EQ(ShowroomFurnitureManager::SortingOrder(35, false), -3);
  EXPECT_EQ(ShowroomFurnitureManager::SortingOrder(-10, false), 1);
  // The pair -19.5 and -18.5 shows rounding to even: they become 20 and 18, which divide to 2 and
  // 1. Rounding halves upward would give 19 for the second, so the comments name the rounded
  // values.
  EXPECT_EQ(ShowroomFurnitureManager::SortingOrder(-19.5f, false), 2);  // 20
  EXPECT_EQ(ShowroomFurnitureManager::SortingOrder(-18.5f, false), 1);  // 18
  // 9 / 10 is 0: places less than ten from zero share the order 0.
  EXPECT_EQ(ShowroomFurnitureManager::SortingOrder(-9, false), 0);
}

// Sets up one ShowroomFurnitureManager on a floor inside a builder object. The three levels let a
// test move the floor and see whether the order follows the local y or the y in the builder's
// space.
class ShowroomFurnitureTest : public SaveDataTest {
 protected:
  void SetUp() override {
    SaveDataTest::SetUp();
    owner = MakeOwner();
    Mst_Building table;
    // The uneven 2 by 1 size gives the table a sideways offset, without which mirroring could not
    // be seen in x. The rug is square and is both flat and enterable.
    table.id = 13, table.category = 2, table.size1 = 2, table.size2 = 1;
    Mst_Building rug;
    rug.id = 14, rug.category = 4, rug.size1 = 3, rug.size2 = 3, rug.bottom = 1, rug.entry = 1;
    owner->buildingList = {table, rug};
    for (int id : {13, 14})
      BuiltinResources::RegisterTemplate(
          "Animation/Building_" + std::to_string(id), [](engine::GameObject& root) {
            // The renderer sits on a child of the template, so SetInfo has to search below the
            // copy to set the order.
            auto* part = engine::GameObject::Create("part", &root.transform());
            part->AddComponent<engine::SpriteRenderer>();
          });
    // Records each reported footprint, so a test can also tell that none was reported.
    social_links::Hooks().setFootprint = [this](engine::GameObject&, int a, int b) {
      footprints.push_back({a, b});
    };
    builder = engine::GameObject::Create("Builder");
    floor = engine::GameObject::Create("Floor", &builder->transform());
    piece = engine::GameObject::Create("Building", &floor->transform())
                ->AddComponent<ShowroomFurnitureManager>();
  }
  // Valid only after a successful SetInfo; before that buildingObject is empty.
  int Order() {
    return piece->buildingObject->GetComponentInChildren<engine::SpriteRenderer>(true)
        ->sortingOrder;
  }

  SaveData* owner = nullptr;
  engine::GameObject* builder = nullptr;
  engine::GameObject* floor = nullptr;
  ShowroomFurnitureManager* piece = nullptr;
  std::vector<std::pair<int, int>> footprints;
};

TEST_F(ShowroomFurnitureTest, PlacesByTheFootprintOffsetAndDepth) {
  ASSERT_TRUE(piece->SetInfo(13, 10, -20, 0));
  const engine::Vector3 p = piece->transform().localPosition();
  // (2 - 1) * 0.25 tiles of width 79 move it 19.75 to the right, and (2 + 1 - 2) * 0.25 tiles of
  // height 40 move it 10 up.
  EXPECT_FLOAT_EQ(p.x, 10 + 79 * 0.25f);
  EXPECT_FLOAT_EQ(p.y, -20 + 40 * 0.25f);
  EXPECT_FLOAT_EQ(p.z, 20);  // (-20 mod 10) - (-20)
  EXPECT_FLOAT_EQ(piece->transform().localScale().x, 1);
  ASSERT_TRUE(piece->buildingObject);
  EXPECT_TRUE(piece->buildingObject->activeSelf());
  EXPECT_EQ(piece->buildingObject->transform().parent(), &piece->transform());
  // No sortingSpace is set, so the piece's own local y of -20 + 10 = -10 decides, giving 10 / 10 =
  // 1.
  EXPECT_EQ(Order(), 1);  // y -10
  EXPECT_EQ(footprints, (std::vector<std::pair<int, int>>{{2, 1}}));
}

TEST_F(ShowroomFurnitureTest, MirrorNegatesTheOffsetAndFlipsTheObject) {
  // The same x as in the test above with r 1: the offset of 19.75 is now taken off instead of
  // added.
  ASSERT_TRUE(piece->SetInfo(13, 10, -23, 1));
  const engine::Vector3 p = piece->transform().localPosition();
  EXPECT_FLOAT_EQ(p.x, 10 - 79 * 0.25f);
  EXPECT_FLOAT_EQ(p.z, -3 + 23);  // the remainder keeps y's sign
  EXPECT_FLOAT_EQ(piece->transform().localScale().x, -1);
  ASSERT_TRUE(piece->SetInfo(13, 10, -23, 0));  // placed again: one building, unmirrored
  EXPECT_FLOAT_EQ(piece->transform().localScale().x, 1);
  // The second placing destroyed the first copy; the frame lets that take effect before the
  // renderers are counted.
  Step();
  EXPECT_EQ(piece->GetComponentsInChildren<engine::SpriteRenderer>(true).size(), 1u);
}

TEST_F(ShowroomFurnitureTest, FlatEnterableBuildingSortsLowAndHasNoFootprint) {
  // Raising the floor by 100 makes the two possible y values differ: 74 within the floor and 174
  // in the builder's space.
  floor->transform().set_localPosition({0, 100, 0});
  piece->sortingSpace = builder;
  ASSERT_TRUE(piece->SetInfo(14, 0, 34, 0));  // y 100 + 34 + 40 in the builder's space
  // 174 gives -17, less 500 for the flat rug. The local y of 74 would have given -507.
  EXPECT_EQ(Order(), -517);
  EXPECT_EQ(footprints, (std::vector<std::pair<int, int>>{{0, 0}}));
}

TEST_F(ShowroomFurnitureTest, UnknownBuildingChangesNothing) {
  // A place that SetInfo would not choose, so any write to the position would show.
  piece->transform().set_localPosition({5, 6, 7});
  EXPECT_FALSE(piece->SetInfo(99, 10, 10, 1));
  EXPECT_FALSE(piece->mstBuilding);
  EXPECT_FALSE(piece->buildingObject);
  EXPECT_FLOAT_EQ(piece->transform().localPosition().x, 5);
  EXPECT_TRUE(footprints.empty());
}
