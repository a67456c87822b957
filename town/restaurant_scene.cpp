#include "town/restaurant_scene.h"

#include <string>

#include "engine/ui/button.h"
#include "engine/ui/layout.h"
#include "engine/ui/ui_root.h"
#include "shell/dialog_parts.h"
#include "shell/dialog_widgets.h"
#include "shell/localization_custom.h"
#include "town/restaurant_item.h"

namespace {

using dialog_parts::kDepth;
using engine::GameObject;
using engine::ui::Label;

std::string Body(const char* key) {
  return LocalizationCustom::Get(key, LocalizationCustom::LocalizeType::Normal);
}
Label* TextAt(GameObject* parent, const std::string& name, int size, engine::Vector3 at,
              int depth) {
  Label* l = dialog_widgets::Text(parent, name, "", size, depth);
  l->transform().set_localPosition(at);
  return l;
}

// One dish row: its picture and name, the stock, the go button, the box mark.
RestaurantItem* DishRow(GameObject* grid, int n, RestaurantManager* manager) {
  GameObject* slot = engine::ui::CreateChild(grid, "Dish" + std::to_string(n));
  auto* row = slot->AddComponent<RestaurantItem>();
  row->restaurantManager = manager;
  row->itemIcon = dialog_widgets::Sprite(slot, "Icon", "", 64, 64, kDepth + 14);
  row->itemLabel = TextAt(slot, "Name", 14, {0, -44, 0}, kDepth + 15);
  row->volumeLabel = TextAt(slot, "Volume", 16, {28, 24, 0}, kDepth + 16);
  row->boxObject =
      dialog_parts::Picture(slot, "Box", "icon_box", 24, 24, kDepth + 15, {-28, 24, 0});
  row->cookingObject =
      dialog_parts::Picture(slot, "Cooking", "icon_cooking", 24, 24, kDepth + 15, {28, -20, 0});
  row->goButton = dialog_parts::Button(slot, "GoButton", Body("RestaurantGo"), 70, {0, -72, 0},
                                       slot, "Click", {0.3f, 0.55f, 0.8f, 1});
  return row;
}

}  // namespace

RestaurantManager* BuildRestaurantWindows(GameObject* uiRoot) {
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
  for (int n = 1; n <= 3; ++n) manager->restaurantItems.emplace_back(DishRow(grid, n, manager));

  GameObject* rewards = engine::ui::CreateChild(body, "Rewards");
  rewards->transform().set_localPosition({0, -90, 0});
  auto* rewardLayout = rewards->AddComponent<engine::ui::Grid>();
  rewardLayout->cellWidth = 100;
  manager->readyRewardGrid = rewardLayout;
  const char* icons[4] = {"coin", "exp", "diamond", ""};
  for (int k = 0; k < 4; ++k) {
    GameObject* slot = engine::ui::CreateChild(rewards, "Reward" + std::to_string(k));
    auto* icon = dialog_widgets::Sprite(slot, "Icon", icons[k], 32, 32, kDepth + 12);
    icon->transform().set_localPosition({-24, 0, 0});
    if (k == 3) manager->readyExpandSprite = icon;
    manager->readyRewardObjects[size_t(k)] = slot;
    manager->readyRewardLabels[size_t(k)] = TextAt(slot, "Num", 18, {16, 0, 0}, kDepth + 12);
  }
  manager->feedButton =
      dialog_parts::Button(body, "FeedButton", Body("RestaurantServe"), 140, {-80, -180, 0}, owner,
                           "ClickFeed", {0.35f, 0.6f, 0.3f, 1});
  dialog_parts::Button(body, "CloseButton", Body("15"), 140, {80, -180, 0}, owner, "CloseReady");
  return manager;
}
