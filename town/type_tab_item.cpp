/*
 * Names a sub-tab's picture and passes its click to whichever window it is linked to. The window
 * holds the selection in selectTab; the tab compares its own tabId with that, stores it and has
 * the list rebuilt.
 */
#include "town/type_tab_item.h"

#include "engine/core/messages.h"
#include "shell/localization_custom.h"
#include "shell/main_manager.h"
#include "town/box_window.h"
#include "town/shop_window.h"

// Ids 0 and -1 ignore the category: -1 unselected gives "bt_detail_tab_all_en" in any language but
// Japanese. The language suffix follows the selected one.
std::string TypeTabItem::SpriteName(int tabId, int category, bool selected) {
  std::string name = "bt_detail_tab_";
  if (tabId == 0)
    name += "use";
  else if (tabId == -1)
    name += "all";
  else
    name += std::to_string(category) + "_" + std::to_string(tabId);
  if (selected) name += ShopWindow::TabOnName;
  if (tabId <= 0 &&
      LocalizationCustom::GetLanguage(LocalizationCustom::LocalizeType::Normal) != "Japanese")
    name += "_en";
  return name;
}

void TypeTabItem::Init(int id, int category, bool selected) {
  tabId = id;
  if (tabSprite) tabSprite->set_spriteName(SpriteName(id, category, selected));
}

void TypeTabItem::OnClick() {
  if (shopWindow)
    OnClickShop();
  else if (boxWindow)
    OnClickBox();
}

namespace {
void TabSound() {
  if (MainManager* m = MainManager::instance())
    m->PlaySound(MainManager::Sound("ChangeShopCategory"));
}
}  // namespace

void TypeTabItem::OnClickShop() {
  ShopWindow* shop = shopWindow.get();
  if (!shop) return;
  if (shop->selectTab != tabId) {
    // Stored before the rebuild, so the window already holds the new tab when its list is created.
    shop->selectTab = tabId;
    shop->CreateShopitemList(1);
    shop->PanelReset();
    TabSound();
  }
  // Outside the check above, so a click on the tab already selected also opens the message.
  if (shop->nonTab && shop->messageWindow) shop->messageWindow->openFlag(true);
}

void TypeTabItem::OnClickBox() {
  BoxWindow* box = boxWindow.get();
  if (!box || box->selectTab == tabId) return;
  box->selectTab = tabId;
  box->Create(true, true);
  TabSound();
}

const engine::MethodTable* TypeTabItem::GetMethods() const {
  static const engine::MethodTable table(Behaviour::GetMethods(),
                                         {engine::Method("OnClick", &TypeTabItem::OnClick)});
  return &table;
}
