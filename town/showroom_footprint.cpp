/*
 * Hooks the town's footprint collider into the social code and registers the showroom's floor
 * builder.
 */
#include "town/showroom_footprint.h"

#include "engine/core/game_object.h"
#include "engine/physics/collider2d.h"
#include "social/social_links.h"
#include "town/create_furniture.h"
#include "town/edit_polygon_collider_city.h"

void RegisterShowroomFootprint() {
  social_links::Hooks().setFootprint = [](engine::GameObject& building, int size1, int size2) {
    // A building that already has the footprint is only resized, so repeated calls never stack
    // colliders.
    auto* footprint = building.GetComponent<EditPolygonColliderCity>();
    if (!footprint) {
      if (!building.GetComponent<engine::PolygonCollider2D>())
        building.AddComponent<engine::PolygonCollider2D>();
      footprint = building.AddComponent<EditPolygonColliderCity>();
    }
    footprint->Set(float(size1), float(size2));
  };
  RegisterShowroomBuilder();
}
