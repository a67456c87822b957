#pragma once
// Builds the animals list of the house scene: the grid window and its
// release, house-place, notice and love-max dialogs.
//
//   hub->animalSelectWindow = animal_select_scene::Build(ui, house);

#include "engine/core/game_object.h"

class AnimalSelectWindow;
class CageManager;

namespace animal_select_scene {

AnimalSelectWindow* Build(engine::GameObject* uiRoot, CageManager* house);

}  // namespace animal_select_scene
