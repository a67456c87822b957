#pragma once
// Stand-in of the town builder's placement limit, with only what the shop's
// grants read; the town's screens bring the real one. Tests set the answer.
//
//   bool full = CreateFurniture::CheckLimit(1, building.category);

#include "framework/reset_static.h"

class CreateFurniture {
 public:
  struct StandIn {
    bool kitchenFull = false, tableFull = false, noLevelData = false;
  };
  static StandIn& standIn() { return ResetStatic<StandIn>(); }

  // True when no more of a building category (1 kitchen, 2 table, 3
  // obstacle, 4 decoration, 5 other) may be placed: never for obstacles and
  // decorations; without level data for the rest; kitchens and tables at
  // their level's count.
  static bool CheckLimit(int buildingCategory, int /*mstCategory*/) {
    const StandIn& s = standIn();
    if (buildingCategory == 3 || buildingCategory == 4) return false;
    if (s.noLevelData) return true;
    if (buildingCategory == 1) return s.kitchenFull;
    if (buildingCategory == 2) return s.tableFull;
    return false;
  }
};
