#pragma once
// Builds the skill pet's button, its list of candidates and the unlock offer
// in the house scene.
//
//   cat_skill_select_scene::Build(ui, coinShopWindow);

#include "engine/core/game_object.h"

class CatSkillSelectWindow;
class MessageWindow;

namespace cat_skill_select_scene {

CatSkillSelectWindow* Build(engine::GameObject* uiRoot, MessageWindow* coinShopWindow);

}  // namespace cat_skill_select_scene
