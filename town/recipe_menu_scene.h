#pragma once
// The restaurant menu in the house scene: the town's menu button, the menu
// window with its slot template and six cook gauges, and the recipe choice.
//
//   RecipeMenuWindow* menu = BuildRecipeMenuWindow(uiRoot);

#include "engine/core/game_object.h"
#include "town/recipe_menu_window.h"

RecipeMenuWindow* BuildRecipeMenuWindow(engine::GameObject* uiRoot);
