#pragma once
// The building panel's move controls that other windows use before they
// open (end the move of the held building, tell where it came from), and
// the town's placed buildings as the panels and the care choice read them.
//
//   if (!SelectBuilding::PlacingFromBox()) SelectBuilding::BuindlingMoveCancelCode();
//   for (const SelectBuilding::Placed& t : SelectBuilding::Tables()) ...

#include <string>
#include <vector>

class FurnitureManager;

class SelectBuilding {
 public:
  // A placed building with what its rows say.
  struct Placed {
    FurnitureManager* building = nullptr;
    int buildingId = 0;
    int buildingCategory = 0;  // 1 kitchen, 2 table, 3 obstacle, 4 decoration
    int mstCategory = 0;       // its master row's category
    bool hasTimer = false;     // it has a timer record
    int createNo = 0;          // what the timer makes, 0 nothing
    float restTime = 0;
  };

  // Cancels the held building's move; nothing when none is held.
  static void BuindlingMoveCancelCode();
  // A building is held that was taken from the item box / bought in the shop.
  static bool PlacingFromBox();
  static bool PlacingFromShop();

  // The town builder's kitchen-category and table lists, in order.
  static std::vector<Placed> Kitchens();
  static std::vector<Placed> Tables();
  // A building's picture in the shop atlas.
  static std::string SpriteName(const FurnitureManager* building);
};
