#pragma once
// One row of the new-recipe window: the dish, its kitchen and its name.
//
//   row->Initialize(recipe);

#include "engine/core/component.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "state/master_records.h"

class NewRecipeItem : public engine::Behaviour {
 public:
  engine::Ref<engine::ui::SpriteWidget> recipeIcon, kitchenIcon;
  engine::Ref<engine::ui::Label> nameLabel;

  // A recipe whose kitchen cannot be found keeps the row as it was.
  void Initialize(const Mst_Recipe& recipe);

  void OnCloned(const engine::CloneMap& map) override;
};
