#pragma once
// The daily loop's windows as the house has them: the login bonus calendar,
// the daily missions, the collectibles, the collection book, the timed sale
// and the achievements, each wired to its button. The sale also stands in
// the puzzle scene.
//
//   BuildDailyLoopWindows(uiRoot);   // a house window builder
//   BuildSaleWindow(uiRoot, {290, 300, 0});  // the puzzle scene, its button clear of the board

#include "engine/core/game_object.h"

class SaleManager;

// The house's place of the sale button: in the right column under the daily
// buttons, clear of the box entrance.
inline constexpr engine::Vector3 kHouseSaleButtonAt{190, -90, 0};

void BuildDailyLoopWindows(engine::GameObject* uiRoot);
// The sale window with its button at `buttonAt` in the root's units.
SaleManager* BuildSaleWindow(engine::GameObject* uiRoot, engine::Vector3 buttonAt);
