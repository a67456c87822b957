#pragma once
// The restaurant's windows in the house scene: its manager and the ready
// window with three dish rows and four reward slots, under the UI root.
//
//   RestaurantManager* r = BuildRestaurantWindows(uiRoot);

#include "engine/core/game_object.h"
#include "town/restaurant_manager.h"

RestaurantManager* BuildRestaurantWindows(engine::GameObject* uiRoot);
