#pragma once
// One row of the restaurant menu: a menu slot, or a choice in the recipe
// list (an empty row there takes the slot's recipe off the menu).
//
//   row->Initialize(recipe, onMenu);   // none: an empty slot or the take-off row

#include <functional>
#include <optional>

#include "engine/core/component.h"
#include "engine/core/game_object.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "state/master_records.h"

class RecipeMenuItem : public engine::Behaviour {
 public:
  std::optional<Mst_Recipe> mstRecipe;
  std::function<void(RecipeMenuItem*)> clickAction;
  engine::Ref<engine::ui::SpriteWidget> iconSprite, foodTypeIcon;
  engine::Ref<engine::ui::Label> nameLabel, timeLabel, priceLabel, numLabel, foodLevelLabel;
  engine::Ref<engine::GameObject> normalObject, unsetObject, selectObject;

  void Initialize(const Mst_Recipe* recipe, bool selected);
  void Click();

  void OnCloned(const engine::CloneMap& map) override;
  const engine::MethodTable* GetMethods() const override;
};
