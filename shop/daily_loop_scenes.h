#pragma once
// The daily loop's windows as the house has them: the login bonus calendar,
// the daily missions, the collectibles, the collection book, the timed sale
// and the achievements, each wired to its button. The sale also stands in
// the puzzle scene.
//
//   BuildDailyLoopWindows(uiRoot);   // a house window builder
//   BuildSaleWindow(uiRoot);          // the puzzle scene

#include "engine/core/game_object.h"

class SaleManager;

void BuildDailyLoopWindows(engine::GameObject* uiRoot);
SaleManager* BuildSaleWindow(engine::GameObject* uiRoot);
