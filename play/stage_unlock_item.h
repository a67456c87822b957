#pragma once
// One row of first-clear rewards: the pet or the extra house slot a stage
// gives when it is cleared the first time, with the stage's number and a
// check mark once the player is past it. The window before a stage fills
// the rows; the stage's reward window uses the statics.
//
//   row->stageNo = 12; row->recipe = true; row->recipeNo = 4; row->userStageNo = 9;
//   row->Init();
//   StageUnlockItem::SetStageItemSpriteName(sprite, true, 16);

#include <string>

#include "engine/core/component.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"

class StageUnlockItem : public engine::Behaviour {
 public:
  // A pet's picture comes from the manager's background atlas, the house
  // slot's from its normal atlas (MainManager::catAtlasList).
  engine::Ref<engine::ui::SpriteWidget> itemSprite;
  engine::Ref<engine::ui::Label> itemNameLabel;  // may be missing
  engine::Ref<engine::ui::Label> stageNoLabel;
  engine::Ref<engine::ui::SpriteWidget> checkSprite;
  bool recipe = false;  // a pet; else one more house slot
  int recipeNo = 0;     // the pet's kind
  int stageNo = 0;      // the stage giving it; 0 = an empty row
  int userStageNo = 0;  // the player's next stage

  // Shows the row from its fields: nothing of an empty row; a pet dark grey
  // at 0.8 with its name, a house slot white at full size.
  void Init();

  // The reward's picture on `sprite` (nothing without one): a pet's
  // "chara_<kind>_1" from the pet atlas, else "pict_5" from the normal atlas.
  static void SetStageItemSpriteName(engine::ui::SpriteWidget* sprite, bool recipe, int recipeNo);
  // "709" for a pet, "728" for a house slot.
  static std::string GetStageItemDes(bool recipe);
  static std::string GetStageItemSpriteName(bool recipe, int recipeNo);
};
