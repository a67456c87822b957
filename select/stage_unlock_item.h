#pragma once
// The reward of a stage as the map's reward rows and the stage result show
// it: a pet or one more house slot. The rows themselves come with the map.
//
//   StageUnlockItem::SetStageItemSpriteName(sprite, true, 16);

#include <string>

#include "engine/ui/sprite_widget.h"
#include "shell/localization_custom.h"

class StageUnlockItem {
 public:
  // The pet's picture, or the house slot's.
  static void SetStageItemSpriteName(engine::ui::SpriteWidget* sprite, bool recipe, int recipeNo) {
    if (!sprite) return;
    sprite->set_spriteName(recipe ? "chara_" + std::to_string(recipeNo) + "_1" : "pict_5");
  }
  static std::string GetStageItemDes(bool recipe) {
    return LocalizationCustom::Get(recipe ? "709" : "728",
                                   LocalizationCustom::LocalizeType::Normal);
  }
};
