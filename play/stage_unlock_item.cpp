/*
 * Fills one reward row from its public fields and supplies pictures and texts for the two kinds of
 * reward, pet and house slot. Init must be called again after a field changes, as nothing here
 * watches them.
 */
#include "play/stage_unlock_item.h"

#include "engine/ui/shown.h"
#include "play/count_text.h"
#include "shell/cat_atlas_list.h"
#include "shell/localization_custom.h"
#include "state/save_data.h"

namespace {

using engine::ui::Show;

constexpr float kPetGrey = 0.09803922f;
constexpr float kPetScale = 0.8f;

}  // namespace

void StageUnlockItem::Init() {
  const bool filled = stageNo != 0;
  Show(itemSprite, filled);
  Show(stageNoLabel, filled);
  // With userStageNo 12, stage 11 is checked and stage 12 is not: the player's next stage isn't
  // cleared yet.
  Show(checkSprite, filled && stageNo < userStageNo);
  if (itemSprite) {
    SetStageItemSpriteName(itemSprite.get(), recipe, recipeNo);
    // Colour and scale are set for both kinds, so a row reused for a house slot drops a pet's grey
    // and 0.8.
    itemSprite->color =
        recipe ? engine::Color{kPetGrey, kPetGrey, kPetGrey, 1} : engine::Color::white();
    const float scale = recipe ? kPetScale : 1.0f;
    itemSprite->transform().set_localScale({scale, scale, 1});
  }
  if (stageNoLabel)
    stageNoLabel->set_text(CountText(
        LocalizationCustom::Get("StageName", LocalizationCustom::LocalizeType::Normal), stageNo));
  if (!itemNameLabel) return;
  Show(itemNameLabel, filled && recipe);
  SaveData* owner = SaveData::instance();
  itemNameLabel->set_text(recipe && owner ? owner->GetCatName(recipeNo) : std::string());
}

void StageUnlockItem::SetStageItemSpriteName(engine::ui::SpriteWidget* sprite, bool recipe,
                                             int recipeNo) {
  if (!sprite) return;
  sprite->atlas = recipe ? CatAtlasList::Background() : CatAtlasList::Normal();
  sprite->set_spriteName(recipe ? CountText("chara_", recipeNo) + "_1" : "pict_5");
}

std::string StageUnlockItem::GetStageItemDes(bool recipe) {
  return LocalizationCustom::Get(recipe ? "709" : "728", LocalizationCustom::LocalizeType::Normal);
}

// Every pet shares "pict_3" here, unlike the picture by kind above, so the number is unused.
std::string StageUnlockItem::GetStageItemSpriteName(bool recipe, int /*recipeNo*/) {
  return recipe ? "pict_3" : "pict_5";
}
