/*
 * Builds the widget tree of the restaurant menu in code and hands its parts to a RecipeMenuWindow,
 * which does the work at run time. Two windows are made under the UI root: the menu with its slots
 * and cook gauges, and the recipe choice that opens above it. Each gets one row template inside a
 * grid, and RecipeMenuWindow later copies that template for the rows it needs. Buttons reach their
 * targets by method name, so those names must be listed in the target's GetMethods.
 */
#include "town/recipe_menu_scene.h"

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/callback.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_root.h"
#include "shell/dialog_parts.h"
#include "shell/dialog_widgets.h"
#include "shell/town_entrances.h"
#include "town/restaurant_scene.h"

namespace {

using dialog_parts::kDepth;
using engine::GameObject;
using engine::ui::Label;

using restaurant_scene::Body;
using restaurant_scene::OverFrame;
using restaurant_scene::TextAt;

// A row template: a slot of the menu or a choice of the recipe list, its
// texts at `depth` and above, over the frame of a window two below.
RecipeMenuItem* RowTemplate(GameObject* grid, const std::string& name, int depth) {
  GameObject* go = engine::ui::CreateChild(grid, name);
  auto* row = go->AddComponent<RecipeMenuItem>();
  // The button calls the row's "Click". It is the parent of both Normal and Unset, so it stays
  // active in either look and an empty slot can still be pressed.
  GameObject* button = OverFrame(
      dialog_parts::Button(go, "Button", "", 360, {0, 0, 0}, go, "Click", {0.93f, 0.86f, 0.72f, 1}),
      depth - 2);
  row->normalObject = engine::ui::CreateChild(button, "Normal");
  GameObject* normal = row->normalObject.get();
  // The sprite names start empty here and in FoodType; Initialize sets them for each recipe.
  row->iconSprite = dialog_widgets::Sprite(normal, "Icon", "", 44, 44, depth + 2);
  row->iconSprite->transform().set_localPosition({-150, 0, 0});
  row->nameLabel = TextAt(normal, "Name", 16, {-60, 10, 0}, depth + 2);
  row->timeLabel = TextAt(normal, "Time", 12, {-60, -12, 0}, depth + 2);
  row->priceLabel = TextAt(normal, "Price", 14, {40, -12, 0}, depth + 2);
  row->numLabel = TextAt(normal, "Num", 14, {90, 10, 0}, depth + 2);
  row->foodTypeIcon = dialog_widgets::Sprite(normal, "FoodType", "", 24, 24, depth + 2);
  row->foodTypeIcon->transform().set_localPosition({130, 10, 0});
  row->foodLevelLabel = TextAt(normal, "Level", 12, {130, -12, 0}, depth + 2);
  row->unsetObject = engine::ui::CreateChild(button, "Unset");
  TextAt(row->unsetObject.get(), "Empty", 16, {}, depth + 2)->set_text("-");
  row->selectObject =
      dialog_parts::Picture(go, "Select", "menu_select", 28, 28, depth + 3, {160, 0, 0});
  return row;
}

// Rows are spaced 56 apart, starting from a grid placed at height y in the parent.
engine::ui::Grid* VerticalGrid(GameObject* parent, const std::string& name, float y) {
  GameObject* grid = engine::ui::CreateChild(parent, name);
  grid->transform().set_localPosition({0, y, 0});
  auto* layout = grid->AddComponent<engine::ui::Grid>();
  layout->arrangement = engine::ui::Grid::Arrangement::Vertical;
  layout->cellHeight = 56;
  return layout;
}

}  // namespace

RecipeMenuWindow* BuildRecipeMenuWindow(GameObject* uiRoot) {
  GameObject* button = engine::ui::CreateChild(uiRoot, "MenuButtonRoot");
  auto [menu, window, body] =
      dialog_parts::Build<RecipeMenuWindow>(uiRoot, "RecipeMenuWindow", "MenuWindow", 440, 640);
  GameObject* open = town_entrances::Button(
      button, "MenuButton", {"RestaurantMenu", LocalizationCustom::LocalizeType::Normal});
  // Found by name through RecipeMenuWindow::GetMethods, so renaming Open means changing this
  // string too.
  open->GetComponent<engine::ui::Button>()->onClick.push_back(
      engine::ui::Callback(menu->gameObject(), "Open"));

  window->titleLabel->set_text(Body("RestaurantMenu"));
  menu->listWindow = window;
  const int d = kDepth + 2;
  menu->menuListGrid = VerticalGrid(body, "Slots", 230);
  // The template sits in the grid because Row puts its copies under the template's parent.
  menu->menuListItemBase = RowTemplate(menu->menuListGrid->gameObject(), "Slot", d);
  for (int i = 0; i < 6; ++i) {
    GameObject* row = engine::ui::CreateChild(body, "Cook" + std::to_string(i + 1));
    // The six rows run from y = -70 down to -70 - 32 * 5 = -230, which leaves room for the close
    // button at -280.
    row->transform().set_localPosition({0, -70 - 32.0f * float(i), 0});
    dialog_parts::Picture(row, "Icon", "food_type_" + std::to_string(i + 1), 24, 24, d,
                          {-170, 0, 0});
    auto* gauge = dialog_widgets::Sprite(row, "Gauge", "gauge", 220, 14, d);
    // SetCookLevel drives the bar through fillAmount, which needs the Filled type.
    gauge->type = engine::ui::SpriteWidget::Type::Filled;
    menu->cookExpGauges[size_t(i)] = gauge;
    // One depth above the gauge, so the text is drawn over the bar.
    menu->cookExpLabels[size_t(i)] = TextAt(row, "Label", 12, {0, 0, 0}, d + 1);
  }
  dialog_parts::Button(body, "CloseButton", Body("15"), 140, {0, -280, 0}, body, "Close");

  // At kDepth + 20 the choice covers the menu, whose slot parts reach kDepth + 5 at most (d + 3
  // for the select mark).
  MessageWindow* choice =
      dialog_widgets::Window(uiRoot, "RecipeChoiceWindow", 420, 600, kDepth + 20, true);
  choice->titleLabel->set_text(Body("RestaurantMenu"));
  menu->recipeWindow = choice;
  menu->recipeListGrid = VerticalGrid(choice->gameObject(), "Choices", 220);
  // RowTemplate puts the button at depth - 2, here kDepth + 20, level with this window's own
  // depth; the texts land at kDepth + 24.
  menu->recipeListItemBase = RowTemplate(menu->recipeListGrid->gameObject(), "Choice", kDepth + 22);
  OverFrame(dialog_parts::Button(choice->gameObject(), "CloseButton", Body("15"), 140, {0, -260, 0},
                                 choice->gameObject(), "Close"),
            kDepth + 20);

  return menu;
}
