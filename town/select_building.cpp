#include "town/select_building.h"

#include "town/create_furniture.h"
#include "town/furniture_manager.h"
#include "town/stationary_move.h"

// The held building's origin and its cancel, the builder's lists and the
// buildings' rows come with the placed buildings; until then nothing is held
// from the box or the shop and the lists are empty.
void SelectBuilding::BuindlingMoveCancelCode() {}

bool SelectBuilding::PlacingFromBox() {
  return false;
}

bool SelectBuilding::PlacingFromShop() {
  return false;
}

std::vector<SelectBuilding::Placed> SelectBuilding::Kitchens() {
  return {};
}

std::vector<SelectBuilding::Placed> SelectBuilding::Tables() {
  return {};
}

std::string SelectBuilding::SpriteName(const FurnitureManager* /*building*/) {
  return {};
}
