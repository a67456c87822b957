/*
 * Builds the restaurant's windows in code and wires them to one RestaurantManager.
 * BuildRestaurantWindows makes the manager with its ready window, then BuildResult adds the result
 * window and the new-recipe window to the same manager. Widgets are stored in the manager's
 * fields, while buttons and window events reach its methods by name, so a renamed method must be
 * renamed in these strings too. The windows are stacked by depth: the result's frame lies 20 above
 * kDepth and the new recipes' 40, and their contents are raised to match.
 */
#include "town/restaurant_scene.h"

#include <array>
#include <string>

#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/tweener.h"
#include "engine/ui/ui_root.h"
#include "shell/dialog_parts.h"
#include "shell/dialog_widgets.h"
#include "shell/localization_custom.h"
#include "town/restaurant_item.h"
#include "town/restaurant_new_recipe.h"

namespace {

using dialog_parts::kDepth;
using engine::GameObject;
using engine::ui::Label;

using restaurant_scene::Body;
using restaurant_scene::OverFrame;
using restaurant_scene::TextAt;

// The result opens in the town tutorial under its message at the top (a box
// 110 high at y 252): its top, 280 above its centre, stays clear below it.
constexpr float kResultY = -90;

// One dish row: its picture and name, the stock, the go button, the box mark.
RestaurantItem* DishRow(GameObject* grid, int n, RestaurantManager* manager) {
  GameObject* slot = engine::ui::CreateChild(grid, "Dish" + std::to_string(n));
  auto* row = slot->AddComponent<RestaurantItem>();
  // The row is given its manager here, as it sits on an object of its own.
  row->restaurantManager = manager;
  // Picture and texts are created empty and are filled for the order being shown.
  row->itemIcon = dialog_widgets::Sprite(slot, "Icon", "", 64, 64, kDepth + 14);
  row->itemLabel = TextAt(slot, "Name", 14, {0, -44, 0}, kDepth + 15);
  row->volumeLabel = TextAt(slot, "Volume", 16, {28, 24, 0}, kDepth + 16);
  row->boxObject =
      dialog_parts::Picture(slot, "Box", "icon_box", 24, 24, kDepth + 15, {-28, 24, 0});
  row->cookingObject =
      dialog_parts::Picture(slot, "Cooking", "icon_cooking", 24, 24, kDepth + 15, {28, -20, 0});
  // The target is the slot, not the manager's object: the click goes to this row's own
  // RestaurantItem, which stands for one dish.
  row->goButton = dialog_parts::Button(slot, "GoButton", Body("RestaurantGo"), 70, {0, -72, 0},
                                       slot, "Click", {0.3f, 0.55f, 0.8f, 1});
  return row;
}

// The four reward slots of a window (coins, town experience, cheese, crop).
engine::ui::Grid* RewardSlots(GameObject* body, float y, int depth,
                              std::array<engine::Ref<GameObject>, 4>& objects,
                              std::array<engine::Ref<Label>, 4>& labels,
                              engine::Ref<engine::ui::SpriteWidget>& cropIcon) {
  GameObject* rewards = engine::ui::CreateChild(body, "Rewards");
  rewards->transform().set_localPosition({0, y, 0});
  auto* layout = rewards->AddComponent<engine::ui::Grid>();
  layout->cellWidth = 100;
  // The last slot has no fixed picture because the crop differs from order to order.
  const char* icons[4] = {"coin", "exp", "diamond", ""};
  for (int k = 0; k < 4; ++k) {
    GameObject* slot = engine::ui::CreateChild(rewards, "Reward" + std::to_string(k));
    auto* icon = dialog_widgets::Sprite(slot, "Icon", icons[k], 32, 32, depth);
    icon->transform().set_localPosition({-24, 0, 0});
    // Handed back to the caller so that the manager can set the crop's picture later, as in
    // "item_2" for crop 2.
    if (k == 3) cropIcon = icon;
    // The index is the one the manager uses when it fills a reward: 0 coins, 1 experience, 2
    // cheese, 3 crop.
    objects[size_t(k)] = slot;
    labels[size_t(k)] = TextAt(slot, "Num", 18, {16, 0, 0}, depth);
  }
  return layout;
}

// The result: the visitor, the rewards, six cook gauges with their gains.
void BuildResult(GameObject* uiRoot, RestaurantManager* manager) {
  GameObject* owner = manager->gameObject();
  MessageWindow* window =
      dialog_widgets::Window(uiRoot, "RestaurantResultWindow", 460, 560, kDepth + 20, true);
  window->titleLabel->set_text(Body("RestaurantResult"));
  window->transform().set_localPosition({0, kResultY, 0});
  // The gains start to fade in when the window has finished opening, not while it is still moving.
  window->openFinishMethodList.emplace_back(owner, "OpenResultComplete");
  manager->resultWindow = window;
  // The paid figures in the ink of the window's texts, boosted ones as the
  // recipe list shows them.
  manager->_normalBaseColor = manager->_normalEffectColor = {0.3f, 0.2f, 0.1f, 1};
  manager->_fortuneBaseColor = manager->_fortuneEffectColor = {0.85f, 0.2f, 0.5f, 1};
  GameObject* body = window->gameObject();
  // Two above the window's frame, so the contents are drawn over it.
  const int d = kDepth + 22;
  manager->resultAnimalSprite = dialog_widgets::Sprite(body, "Visitor", "", 80, 80, d);
  manager->resultAnimalSprite->transform().set_localPosition({-150, 180, 0});
  manager->resultNameLabel = TextAt(body, "VisitorName", 18, {40, 190, 0}, d);
  manager->resultVisitButton =
      OverFrame(dialog_parts::Button(body, "VisitButton", Body("SocialVisit"), 100, {40, 150, 0},
                                     owner, "Visit", {0.3f, 0.55f, 0.8f, 1}),
                kDepth + 20);
  // The order of insertion matters: OpenResult shows badge k for the fortune numbered k + 1.
  for (int k = 0; k < 4; ++k)
    manager->_fortuneTellingObjects.emplace_back(
        dialog_parts::Picture(body, "Fortune" + std::to_string(k + 1),
                              "fortune_" + std::to_string(k + 1), 32, 32, d, {180, 190, 0}));
  for (auto& badge : manager->_fortuneTellingObjects) badge->SetActive(false);
  for (int i = 0; i < RestaurantManager::CookCategories; ++i) {
    // Six rows 40 apart run from y = 100 down to y = -100.
    const float y = 100 - 40.0f * float(i);
    GameObject* row = engine::ui::CreateChild(body, "Cook" + std::to_string(i + 1));
    row->transform().set_localPosition({0, y, 0});
    dialog_parts::Picture(row, "Icon", "food_type_" + std::to_string(i + 1), 28, 28, d,
                          {-180, 0, 0});
    auto* gauge = dialog_widgets::Sprite(row, "Gauge", "gauge", 200, 16, d);
    gauge->transform().set_localPosition({-40, 0, 0});
    // Without the filled type the fillAmount set by the manager would not shorten the bar.
    gauge->type = engine::ui::SpriteWidget::Type::Filled;
    // Row i belongs to cook category i + 1, in step with the experience lists the manager walks
    // through.
    manager->cookExpGauges[size_t(i)] = gauge;
    manager->cookExpLabels[size_t(i)] = TextAt(row, "Label", 14, {-40, 16, 0}, d + 1);
    manager->addExpLabels[size_t(i)] = TextAt(row, "Add", 16, {110, 0, 0}, d + 1);
    manager->levelUpObjects[size_t(i)] =
        dialog_parts::Picture(row, "LevelUp", "level_up", 48, 20, d + 2, {170, 0, 0});
    // Hidden until Update sees the category pass a level.
    manager->levelUpObjects[size_t(i)]->SetActive(false);
  }
  manager->resultRewardGrid = RewardSlots(body, -150, d, manager->resultRewardObjects,
                                          manager->resultRewardLabels, manager->resultExpandSprite);
  GameObject* ok = OverFrame(dialog_parts::Button(body, "OkButton", "OK", 160, {0, -220, 0}, owner,
                                                  "CloseResult", {0.35f, 0.6f, 0.3f, 1}),
                             kDepth + 20);
  // The manager keeps the tweener rather than the button: through it Update shows the button and
  // plays the pop from 0.6 to full size.
  auto* pop = ok->AddComponent<engine::ui::ScaleTweener>();
  pop->from = {0.6f, 0.6f, 1};
  pop->to = {1, 1, 1};
  pop->duration = 0.2f;
  manager->buttonObject = pop;
  // The window cannot be confirmed with this button before the gauges have run.
  ok->SetActive(false);

  // Drawn above the result window, which is still open when this one comes up.
  MessageWindow* recipes =
      dialog_widgets::Window(uiRoot, "NewRecipeWindow", 400, 360, kDepth + 40, true);
  recipes->titleLabel->set_text(Body("RestaurantNewRecipe"));
  // A level-up held back for this window is released here; without the call it would go on
  // waiting.
  recipes->closeFinishMethodList.emplace_back(owner, "RecipeWindowClosed");
  manager->recipeWindow = recipes;
  GameObject* grid = engine::ui::CreateChild(recipes->gameObject(), "Recipes");
  grid->transform().set_localPosition({0, 60, 0});
  auto* layout = grid->AddComponent<engine::ui::Grid>();
  layout->arrangement = engine::ui::Grid::Arrangement::Vertical;
  layout->cellHeight = 70;
  manager->recipeGrid = layout;
  // The template lies inside the grid because ShowNewRecipes hangs its clones under the template's
  // parent, which puts them in the same layout.
  GameObject* base = engine::ui::CreateChild(grid, "NewRecipeItem");
  auto* item = base->AddComponent<NewRecipeItem>();
  item->recipeIcon = dialog_widgets::Sprite(base, "Icon", "", 56, 56, kDepth + 42);
  item->recipeIcon->transform().set_localPosition({-120, 0, 0});
  item->kitchenIcon = dialog_widgets::Sprite(base, "Kitchen", "", 48, 48, kDepth + 42);
  item->kitchenIcon->transform().set_localPosition({120, 0, 0});
  item->nameLabel = TextAt(base, "Name", 18, {0, 0, 0}, kDepth + 42);
  // The template itself is not a row to be seen; its clones are switched on one by one.
  base->SetActive(false);
  manager->newRecipeItemBase = item;
  // Closes its own window directly. The manager hears of it through closeFinishMethodList.
  OverFrame(dialog_parts::Button(recipes->gameObject(), "CloseButton", Body("15"), 140,
                                 {0, -140, 0}, recipes->gameObject(), "Close"),
            kDepth + 40);
}

}  // namespace

std::string restaurant_scene::Body(const char* key) {
  return LocalizationCustom::Get(key, LocalizationCustom::LocalizeType::Normal);
}

Label* restaurant_scene::TextAt(GameObject* parent, const std::string& name, int size,
                                engine::Vector3 at, int depth) {
  Label* l = dialog_widgets::Text(parent, name, "", size, depth);
  l->transform().set_localPosition(at);
  return l;
}

GameObject* restaurant_scene::OverFrame(GameObject* button, int windowDepth) {
  // dialog_parts buttons are made for a window at kDepth. The difference is added to the widgets'
  // depths rather than set, so a label stays above its button: for a window at kDepth + 20 they
  // all rise by 20. Calling it twice on one button would raise it twice.
  for (engine::ui::Widget* w : button->GetComponentsInChildren<engine::ui::Widget>(true))
    w->depth += windowDepth - kDepth;
  return button;
}

RestaurantManager* BuildRestaurantWindows(GameObject* uiRoot) {
  // The manager's object comes from here and is the target of the buttons below, so this has to
  // run first.
  auto [manager, window, body] = dialog_parts::Build<RestaurantManager>(
      uiRoot, "RestaurantManager", "RestaurantReadyWindow", 460, 480);
  window->titleLabel->set_text(Body("RestaurantReady"));
  manager->readyWindow = window;
  GameObject* owner = manager->gameObject();
  manager->readyAnimalSprite = dialog_widgets::Sprite(body, "Visitor", "", 80, 80, kDepth + 12);
  manager->readyAnimalSprite->transform().set_localPosition({-150, 140, 0});
  manager->readyNameLabel = TextAt(body, "VisitorName", 18, {40, 150, 0}, kDepth + 12);
  manager->readyVisitButton =
      dialog_parts::Button(body, "VisitButton", Body("SocialVisit"), 100, {40, 110, 0}, owner,
                           "Visit", {0.3f, 0.55f, 0.8f, 1});

  GameObject* grid = engine::ui::CreateChild(body, "Dishes");
  grid->transform().set_localPosition({0, 30, 0});
  auto* layout = grid->AddComponent<engine::ui::Grid>();
  layout->cellWidth = 120;
  manager->itemGrid = layout;
  // Three rows are made up front; an order with fewer dishes hides the rest.
  for (int n = 1; n <= 3; ++n) manager->restaurantItems.emplace_back(DishRow(grid, n, manager));

  // The same four slots as in the result, stored in the ready window's own fields.
  manager->readyRewardGrid = RewardSlots(body, -90, kDepth + 12, manager->readyRewardObjects,
                                         manager->readyRewardLabels, manager->readyExpandSprite);
  manager->feedButton =
      dialog_parts::Button(body, "FeedButton", Body("RestaurantServe"), 140, {-80, -180, 0}, owner,
                           "ClickFeed", {0.35f, 0.6f, 0.3f, 1});
  dialog_parts::Button(body, "CloseButton", Body("15"), 140, {80, -180, 0}, owner, "CloseReady");
  // Comes after the ready window because it needs the manager made above.
  BuildResult(uiRoot, manager);
  return manager;
}
