#pragma once
// The kitchens' recipe window in the house scene: the recipe list with its
// row template, the cook choice (its pet buttons come from the pets), the
// confirmation and the charge window.
//
//   RecipeWindow* recipes = BuildRecipeWindow(uiRoot, townCamera);

#include "engine/core/game_object.h"
#include "engine/render/camera.h"
#include "town/recipe_window.h"

RecipeWindow* BuildRecipeWindow(engine::GameObject* uiRoot, engine::Camera* fieldCamera);
