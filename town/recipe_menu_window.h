#pragma once
// RecipeMenuWindow: the restaurant's menu. Its slots hold the recipes the
// visitors order from; a slot's choice list puts a learned recipe in,
// swaps it with the slot that holds it, or takes the slot's recipe off (the
// ones behind move up, and the last recipe never comes off). The six cook
// gauges show the player's cook levels.
//
//   menuWindow->Open();   // the town's menu button

#include <array>
#include <vector>

#include "engine/core/component.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/sprite_widget.h"
#include "shell/message_window.h"
#include "town/recipe_menu_item.h"

class RecipeMenuWindow : public engine::Behaviour {
 public:
  engine::Ref<MessageWindow> listWindow, recipeWindow;
  engine::Ref<RecipeMenuItem> menuListItemBase, recipeListItemBase;
  engine::Ref<engine::ui::Grid> menuListGrid, recipeListGrid;
  std::vector<engine::Ref<RecipeMenuItem>> menuListItemList, recipeListItemList;
  std::array<engine::Ref<engine::ui::SpriteWidget>, 6> cookExpGauges;
  std::array<engine::Ref<engine::ui::Label>, 6> cookExpLabels;
  engine::Ref<RecipeMenuItem> currentMenuItem;

  void Open();
  void CreateMenuItem();
  void SetCookLevel();
  void OpenRecipe(RecipeMenuItem* slot);
  void ClickRecipe(RecipeMenuItem* choice);

  const engine::MethodTable* GetMethods() const override;

 private:
  // Row i of a list: reused, or a copy of the template under its parent.
  RecipeMenuItem* Row(std::vector<engine::Ref<RecipeMenuItem>>& rows,
                      const engine::Ref<RecipeMenuItem>& base, size_t i, bool slot);
  void CloseChoice();
};
