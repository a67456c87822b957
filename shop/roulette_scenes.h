#pragma once
// The wheels on screen: the board with its template sector, pointer, hub,
// balloon, start button and result window, built under a panel; the prize
// wheel among the house's windows; and the "RouletteSample" scene, which
// builds the collection wheel from its rows and spins it once armed.
//
//   RegisterRouletteScenes();

#include "engine/core/game_object.h"

class RouletteWheel;

inline constexpr const char* kRouletteSampleSceneName = "RouletteSample";

// Builds the board of `wheel` under a new hidden panel of `uiRoot`.
void BuildWheelBoard(engine::GameObject* uiRoot, RouletteWheel* wheel);
// The prize wheel's panel and its entry button, for the house.
void BuildRouletteWindows(engine::GameObject* uiRoot);
void RegisterRouletteScenes();
