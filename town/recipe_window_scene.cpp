/*
 * Builds the recipe window's object tree in code and wires it to one RecipeWindow component.
 * BuildRecipeWindow makes the list, the cook choice, the confirmation and the charge window and
 * stores each in the component, while RowTemplate makes the single row kept as recipeItemBase. A
 * button carries a target object and a method name as text, so renaming a method means changing
 * the string here too. Depths are offsets from kDepth, with 20 between one window and the next, so
 * each window has room for its own parts.
 */
#include "town/recipe_window_scene.h"

#include <string>

#include "engine/physics/collider2d.h"
#include "engine/ui/button.h"
#include "engine/ui/callback.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/texture_widget.h"
#include "engine/ui/ui_root.h"
#include "shell/dialog_parts.h"
#include "shell/dialog_widgets.h"
#include "shell/localization_custom.h"
#include "town/restaurant_scene.h"

namespace {

using dialog_parts::kDepth;
using engine::GameObject;
using restaurant_scene::Body;
using restaurant_scene::TextAt;

RecipeItem* RowTemplate(GameObject* parent, RecipeWindow* window, int depth) {
  GameObject* go = engine::ui::CreateChild(parent, "RecipeItem");
  // The place of the top row. With the 140 step between rows that the window's test expects, the
  // next ones fall at 80 and -60.
  go->transform().set_localPosition({0, 220, 0});
  auto* row = go->AddComponent<RecipeItem>();
  row->recipeWindow = window;
  GameObject* button =
      dialog_widgets::Button(go, "Button", "", 400, 124, depth, {0.93f, 0.86f, 0.72f, 1});
  // The click goes to the row's own object, not to the button or the window, so the call
  // identifies the row that was touched.
  button->GetComponent<engine::ui::Button>()->onClick.push_back(
      engine::ui::Callback(go, "SetCreateFood"));
  row->boxCollider = button->GetComponent<engine::BoxCollider2D>();
  row->recipeItemSprite = dialog_widgets::Sprite(go, "Dish", "", 80, 80, depth + 2);
  row->recipeItemSprite->transform().set_localPosition({-140, 0, 0});
  row->recipeNameLabel = TextAt(go, "Name", 18, {-20, 36, 0}, depth + 2);
  row->recipeTimeLabel = TextAt(go, "Time", 16, {-40, 0, 0}, depth + 2);
  row->recipeMoneyLabel = TextAt(go, "Money", 16, {40, 0, 0}, depth + 2);
  row->recipeHaveNumLabel = TextAt(go, "Num", 14, {-40, -36, 0}, depth + 2);
  // The loop follows the array's size, so icons and level labels must have the same count. Slot 0
  // gets x 120 and slot 1 gets x 170, each label 32 below its icon.
  for (size_t i = 0; i < row->foodTypeIcons.size(); ++i) {
    const float x = 120 + 50 * float(i);
    row->foodTypeIcons[i] = dialog_widgets::Sprite(go, "FoodType", "", 30, 30, depth + 2);
    row->foodTypeIcons[i]->transform().set_localPosition({x, 20, 0});
    row->foodLevelLabels[i] = TextAt(go, "FoodLevel", 12, {x, -12, 0}, depth + 2);
  }
  row->_fortuneTellingObject =
      dialog_parts::Picture(go, "Fortune", "Fortune_Effect_Icon_2", 28, 28, depth + 3, {-90, 0, 0});
  row->_normalBaseColor = {0.3f, 0.2f, 0.1f, 1};
  row->_fortuneBaseColor = {0.85f, 0.2f, 0.5f, 1};
  // The shade has the button's size and lies above the row's pictures and texts at depth + 2 and +
  // 3. The NEW mark at depth + 6 stays above the shade.
  auto* lock = engine::ui::SolidBox(go, "Lock", {0, 0, 0, 0.45f}, 400, 124);
  lock->depth = depth + 5;
  row->lockObject = lock->gameObject();
  auto* fresh = TextAt(go, "New", 16, {-170, 44, 0}, depth + 6);
  fresh->set_text(LocalizationCustom::Get("NewMark", LocalizationCustom::LocalizeType::Normal));
  fresh->color = {0.9f, 0.1f, 0.1f, 1};
  row->newLabel = fresh->gameObject();
  return row;
}

// A button over a window of depth `depth` sending `method` to `target`.
void ClickAt(GameObject* parent, const std::string& name, const std::string& caption,
             engine::Vector3 at, int depth, GameObject* target, const char* method) {
  // For the confirmation window at kDepth + 40 this gives kDepth + 44, above its pictures at + 42
  // and + 43.
  GameObject* b = dialog_widgets::Button(parent, name, caption, 120, 50, depth + 4);
  b->transform().set_localPosition(at);
  b->GetComponent<engine::ui::Button>()->onClick.push_back(engine::ui::Callback(target, method));
}

}  // namespace

RecipeWindow* BuildRecipeWindow(GameObject* uiRoot, engine::Camera* fieldCamera) {
  auto [recipes, window, body] =
      dialog_parts::Build<RecipeWindow>(uiRoot, "RecipeWindow", "RecipeListWindow", 460, 720);
  window->titleLabel->set_text(Body("RecipeList"));
  recipes->messageWindow = window;
  recipes->fieldCamera = fieldCamera;
  GameObject* scroll = engine::ui::CreateChild(body, "Scroll");
  scroll->transform().set_localPosition({0, 10, 0});
  auto* clip = scroll->AddComponent<engine::ui::Panel>();
  // Five rows take 4 * 140 + 124 = 684, more than the 580 shown, so the list has to be cut and
  // scrolled.
  clip->clipping = engine::ui::Clipping::Clip;
  clip->clipSize = {440, 580};
  clip->depth = kDepth + 1;
  recipes->uIScrollView = scroll->AddComponent<engine::ui::ScrollView>();
  // The template hangs below the scroll object, inside the clipping panel, and takes the depth
  // just above that panel.
  recipes->recipeItemBase =
      RowTemplate(engine::ui::CreateChild(scroll, "Rows"), recipes, kDepth + 2);
  // Close is sent to the object of the recipe component, while the cook and confirmation windows
  // below send theirs to their own objects.
  dialog_parts::Button(body, "CloseButton", Body("15"), 140, {0, -310, 0}, recipes->gameObject(),
                       "Close");

  MessageWindow* pets =
      dialog_widgets::Window(uiRoot, "RecipeAnimalSelectWindow", 400, 520, kDepth + 20, true);
  pets->titleLabel->set_text(Body("RecipeSelectCook"));
  // Each window above the clipped rows draws in its own layer.
  pets->gameObject()->AddComponent<engine::ui::Panel>()->depth = kDepth + 20;
  recipes->animalSelectWindow = pets;
  GameObject* gridObject = engine::ui::CreateChild(pets->gameObject(), "Grid");
  gridObject->transform().set_localPosition({-120, 150, 0});
  auto* grid = gridObject->AddComponent<engine::ui::Grid>();
  // Three cells of 120 take 360 of the window's 400.
  grid->cellWidth = grid->cellHeight = 120;
  grid->maxPerLine = 3;
  recipes->scrollGrid = grid;
  ClickAt(pets->gameObject(), "CloseButton", Body("15"), {0, -220, 0}, kDepth + 20,
          pets->gameObject(), "Close");

  MessageWindow* confirm =
      dialog_widgets::Window(uiRoot, "RecipeConfirmationWindow", 380, 320, kDepth + 40, true);
  recipes->confirmationMessageWindow = confirm;
  confirm->gameObject()->AddComponent<engine::ui::Panel>()->depth = kDepth + 40;
  GameObject* c = confirm->gameObject();
  recipes->createFoodSprite = dialog_widgets::Sprite(c, "Dish", "", 80, 80, kDepth + 42);
  recipes->createFoodSprite->transform().set_localPosition({-70, 50, 0});
  recipes->workHamsterSprite = dialog_widgets::Sprite(c, "Cook", "", 80, 80, kDepth + 42);
  recipes->workHamsterSprite->transform().set_localPosition({70, 50, 0});
  // The icon overlaps the lower left corner of the cook's picture, so it needs a depth one higher
  // to stay visible.
  recipes->babyIcon = dialog_widgets::Sprite(c, "BabyIcon", "", 36, 36, kDepth + 43);
  recipes->babyIcon->transform().set_localPosition({40, 20, 0});
  recipes->createFoodNameLabel = TextAt(c, "Name", 18, {0, -30, 0}, kDepth + 42);
  // OK runs CheckMaterial on the recipe component, which goes on with the order. The other button
  // only closes this window.
  ClickAt(c, "OkButton", "OK", {-80, -110, 0}, kDepth + 40, recipes->gameObject(), "CheckMaterial");
  ClickAt(c, "NoButton", Body("15"), {80, -110, 0}, kDepth + 40, c, "Close");

  // The charge window's diamond payment is not built; the window only exists.
  recipes->chargeMessageWindow =
      dialog_widgets::Window(uiRoot, "RecipeChargeWindow", 320, 200, kDepth + 60, true);
  recipes->chargeMessageWindow->gameObject()->AddComponent<engine::ui::Panel>()->depth =
      kDepth + 60;
  return recipes;
}
