#pragma once
// Builds the pairing window and the pet list's pairing parts in the house
// scene, and registers the pet icons' pairing steps.
//
//   coupling_scene::Build(ui, house->catSelectWindow.get());

#include "engine/core/game_object.h"

class CatSelectWindow;
class CouplingCheckWindow;

namespace coupling_scene {

CouplingCheckWindow* Build(engine::GameObject* uiRoot, CatSelectWindow* list);

}  // namespace coupling_scene
