#pragma once
// The wheels on screen: the board with its template sector, pointer, hub,
// balloon, start button and result window, built under a panel; the prize
// wheel and the collection wheel among the house's windows; and the
// "RouletteSample" scene, which builds the collection wheel from its rows
// and spins it once armed.
//
//   RegisterRouletteScenes();

#include <string>

#include "engine/core/game_object.h"

class RouletteWheel;

inline constexpr const char* kRouletteSampleSceneName = "RouletteSample";

// Builds the board of `wheel` under a new hidden panel of `uiRoot`; its
// filter, panel and result window are named after `prefix` ("RoulettePanel"
// for none, "CollectionRoulettePanel" for "Collection").
void BuildWheelBoard(engine::GameObject* uiRoot, RouletteWheel* wheel,
                     const std::string& prefix = "");
// The prize wheel's panel and its entry button, for the house.
void BuildRouletteWindows(engine::GameObject* uiRoot);
// The collection wheel's panel, its price and the player's coins, sold a
// spin at a time through the house's buy window; the bar's gacha button
// opens the sale.
void BuildCollectionRouletteWindows(engine::GameObject* uiRoot);
void RegisterRouletteScenes();
