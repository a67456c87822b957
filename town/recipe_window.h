#pragma once
// Stand-in of the kitchens' recipe window, with only what the window hub
// calls; the kitchens' screens bring the real one. It keeps what it was asked.
//
//   recipeWindow->Create(kitchenRow);

#include "engine/core/component.h"
#include "state/user_tables.h"

class RecipeWindow : public engine::Behaviour {
 public:
  // Opens the recipes for the first kitchen of the row's building.
  void Create(const Tbl_User_Item& kitchen) {
    ++created;
    kitchenId = kitchen.item_id;
  }
  // Moves the town camera onto an idle kitchen of the building.
  void MoveCamera(int buildingId) { cameraBuildingId = buildingId; }
  int created = 0, kitchenId = 0, cameraBuildingId = 0;
};
