#pragma once
// Stand-in of the town builder: the placement limit the shop's grants read
// and the house's call to build the town; the town's screens bring the real
// one. Tests set the limit's answer.
//
//   bool full = CreateFurniture::CheckLimit(1, building.category);
//   createFurniture->Init();   // the house, after its pets

#include "engine/core/component.h"
#include "framework/reset_static.h"

class CreateFurniture : public engine::Behaviour {
 public:
  // Creates every placed building; the stand-in only counts the calls.
  void Init() { ++initCalls; }
  int initCalls = 0;

  struct StandIn {
    bool kitchenFull = false, tableFull = false, noLevelData = false;
    int counted = 0;
  };
  static StandIn& standIn() { return ResetStatic<StandIn>(); }

  // Counts a building in (+1) or out (-1); the stand-in keeps the sum.
  static void AddFurnitureNum(int /*buildingCategory*/, int step, const void* /*building*/) {
    standIn().counted += step;
  }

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
