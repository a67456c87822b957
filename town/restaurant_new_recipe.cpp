/*
 * Fills one row of the new-recipe window from a recipe record, and after a clone points its widget
 * references at the copies, since otherwise a cloned row would write into the template's widgets.
 */
#include "town/restaurant_new_recipe.h"

#include <string>

#include "shell/localization_custom.h"
#include "state/save_data.h"
#include "town/furniture_manager.h"

void NewRecipeItem::Initialize(const Mst_Recipe& recipe) {
  SaveData* owner = SaveData::instance();
  const Mst_Building* kitchen =
      owner ? owner->GetMstBuildingFromRecipeCategory(recipe.category) : nullptr;
  // A missing save owner takes this exit too, before a widget is touched.
  if (!kitchen) return;
  if (recipeIcon) recipeIcon->set_spriteName("item_" + std::to_string(recipe.item_id));
  if (kitchenIcon)
    kitchenIcon->set_spriteName(FurnitureManager::GetBuildingSpriteName(kitchen, true));
  if (nameLabel)
    nameLabel->set_text(LocalizationCustom::Get(recipe.name.value_or(""),
                                                LocalizationCustom::LocalizeType::Normal));
}

void NewRecipeItem::OnCloned(const engine::CloneMap& map) {
  recipeIcon = map.Map(recipeIcon);
  kitchenIcon = map.Map(kitchenIcon);
  nameLabel = map.Map(nameLabel);
}
