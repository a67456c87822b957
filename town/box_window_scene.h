#pragma once
// The item box's scene objects for "Cage": the box with its four tabs and
// two sub-tabs, the row templates, and the limit dialogs.
//
//   BoxWindow* box = box_window_scene::Build(ui, createFurniture);

#include "engine/core/game_object.h"

class BoxWindow;
class CreateFurniture;

namespace box_window_scene {

BoxWindow* Build(engine::GameObject* uiRoot, CreateFurniture* builder);

}  // namespace box_window_scene
