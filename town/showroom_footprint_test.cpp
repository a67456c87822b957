// The town's footprint collider on a showroom building.

#include <gtest/gtest.h>

#include "engine/physics/collider2d.h"
#include "social/social_links.h"
#include "testing/engine_fixture.h"
#include "town/edit_polygon_collider_city.h"
#include "town/showroom_footprint.h"

class ShowroomFootprintTest : public testkit::EngineTest {};

// The two sizes must arrive as the collider's magnification, x from the first and y from the
// second; 2 by 1 would show them swapped.
TEST_F(ShowroomFootprintTest, SizesTheTownColliderOnTheBuilding) {
  // Fills the hook that the next lines call.
  RegisterShowroomFootprint();
  auto* building = engine::GameObject::Create("Building");
  social_links::Hooks().setFootprint(*building, 2, 1);
  auto* footprint = building->GetComponent<EditPolygonColliderCity>();
  ASSERT_TRUE(footprint);
  EXPECT_FLOAT_EQ(footprint->magnification.x, 2);
  EXPECT_FLOAT_EQ(footprint->magnification.y, 1);
  social_links::Hooks().setFootprint(*building, 0, 0);  // the same collider, emptied
  // A second call must find the footprint of the first one and resize it, with still one polygon
  // collider beside it.
  EXPECT_EQ(building->GetComponents<EditPolygonColliderCity>().size(), 1u);
  EXPECT_FLOAT_EQ(footprint->magnification.x, 0);
  EXPECT_EQ(building->GetComponents<engine::PolygonCollider2D>().size(), 1u);
}
