/*
 * Switches the building shop to a tab's category when the tab is clicked. Awake names the object
 * after the category and shows the new mark if BuyDiamondWindow reports one. OnClick hands the
 * tab's flags to the ShopWindow and, only when the category differs, rebuilds the list, hides the
 * mark and updates the stored tab value through UpdateTabKeyValue.
 */
#include "town/tab_item.h"

#include "engine/core/messages.h"
#include "shell/main_manager.h"
#include "shop/buy_diamond_window.h"
#include "town/shop_window.h"

namespace {

using Cat = BuyDiamondWindow::Category;

// The enumeration's name of the shop's tab categories; the number otherwise.
std::string CategoryName(int category) {
  switch (Cat(category)) {
    case Cat::Cat:
      return "Cat";
    case Cat::Kitchen:
      return "Kitchen";
    case Cat::Table:
      return "Table";
    case Cat::Obstacle:
      return "Obstacle";
    case Cat::Decoration:
      return "Decoration";
    case Cat::Food:
      return "Food";
    case Cat::Recipe:
      return "Recipe";
    default:
      return std::to_string(category);
  }
}

}  // namespace

void TabItem::Awake() {
  gameObject()->set_name(CategoryName(category));
  newFlag = BuyDiamondWindow::GetTabIsNew(Cat(category));
  if (newSprite) newSprite->gameObject()->SetActive(newFlag);
}

void TabItem::OnClick() {
  ShopWindow* shop = shopWindow.get();
  if (!shop) return;
  // Both flags are set before the list is rebuilt, and also when the category stays the same.
  shop->recipeFlag = recipeFlag;
  shop->buildingFlag = buildingFlag;
  if (shop->baseCategory != category) {
    shop->baseCategory = category;
    // The old selection belongs to the previous category, so it is dropped before the new list is
    // made.
    shop->selectTab = -1;
    shop->CreateShopitemList();
    shop->PanelReset();
    if (newSprite) newSprite->gameObject()->SetActive(false);
    BuyDiamondWindow::UpdateTabKeyValue(Cat(category));
    if (MainManager* m = MainManager::instance())
      m->PlaySound(MainManager::Sound("ChangeShopCategory"));
  }
  if (shop->nonTab && shop->messageWindow) shop->messageWindow->openFlag(true);
}

void TabItem::OnCloned(const engine::CloneMap& map) {
  tabSprite = map.Map(tabSprite);
  newSprite = map.Map(newSprite);
  tabLabel = map.Map(tabLabel);
  itemNameLabel = map.Map(itemNameLabel);
}

const engine::MethodTable* TabItem::GetMethods() const {
  static const engine::MethodTable table(Behaviour::GetMethods(),
                                         {engine::Method("OnClick", &TabItem::OnClick)});
  return &table;
}
