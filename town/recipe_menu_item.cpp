/*
 * Draws one row from a recipe record, or as an empty row when it is given none, and passes clicks
 * on to clickAction. Initialize keeps its own copy of the record, so a click handler can read back
 * from the row which recipe it stands for. A row cloned from a template has to go through OnCloned
 * before Initialize, so that it writes to its own widgets.
 */
#include "town/recipe_menu_item.h"

#include <string>

#include "shell/localization_custom.h"
#include "state/save_data.h"
#include "town/weight_string.h"

namespace {
void Show(const engine::Ref<engine::GameObject>& o, bool shown) {
  if (o) o->SetActive(shown);
}
void SetText(const engine::Ref<engine::ui::Label>& l, std::string text) {
  if (l) l->set_text(std::move(text));
}
}  // namespace

void RecipeMenuItem::Initialize(const Mst_Recipe* recipe, bool selected) {
  if (recipe)
    mstRecipe = *recipe;
  else
    mstRecipe.reset();
  // Without a recipe the labels keep their earlier texts; switching normalObject off below is what
  // hides them.
  if (recipe) {
    SaveData* owner = SaveData::instance();
    if (iconSprite) iconSprite->set_spriteName("item_" + std::to_string(recipe->item_id));
    SetText(nameLabel, LocalizationCustom::Get(recipe->name.value_or(""),
                                               LocalizationCustom::LocalizeType::Normal));
    SetText(timeLabel, SaveData::TimeConvertToString(recipe->eat_time));
    SetText(priceLabel, std::to_string(recipe->reward_coin));
    SetText(numLabel,
            "x" + std::to_string(owner ? owner->GetItemCityNumFromItemId(recipe->item_id) : 0));
    // A need_level of "2_3" gives the sprite food_type_2 and the text "Lv.3".
    const NumberPair need = ReadPair(recipe->need_level.value_or(""));
    if (foodTypeIcon) foodTypeIcon->set_spriteName("food_type_" + std::to_string(need.first));
    SetText(foodLevelLabel, "Lv." + std::to_string(need.second));
  }
  Show(normalObject, recipe != nullptr);
  Show(unsetObject, recipe == nullptr);
  Show(selectObject, selected);
}

void RecipeMenuItem::Click() {
  if (clickAction) clickAction(this);
}

void RecipeMenuItem::OnCloned(const engine::CloneMap& map) {
  // Each reference is swapped for its counterpart in the copy; otherwise Initialize on a copy
  // would draw into the template's widgets.
  iconSprite = map.Map(iconSprite);
  foodTypeIcon = map.Map(foodTypeIcon);
  for (auto* l : {&nameLabel, &timeLabel, &priceLabel, &numLabel, &foodLevelLabel})
    *l = map.Map(*l);
  for (auto* o : {&normalObject, &unsetObject, &selectObject}) *o = map.Map(*o);
}

const engine::MethodTable* RecipeMenuItem::GetMethods() const {
  static const engine::MethodTable table(Behaviour::GetMethods(),
                                         {engine::Method("Click", &RecipeMenuItem::Click)});
  return &table;
}
