#pragma once
// The building shop: one tab per purchase category listing the master
// buildings of that category (the decoration tab starts with the seed), a
// confirmation per row, and the shop moved out of sight while a bought copy
// is placed. The rows' buttons buy at once, so the purchase completes when
// the placement does.
//
//   shop->SetTabOpenCity(43);            // the hub: the table tab
//   shop->CreateShopitemList();          // rebuild the current tab

#include <functional>
#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/label.h"
#include "engine/ui/layout.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite_widget.h"
#include "framework/reset_static.h"
#include "shell/message_window.h"
#include "state/master_records.h"
#include "town/shop_item.h"

class ShopNewCatalogDialog;
class ShopTitleItem;
class TabItem;
class TypeTabItem;
class PossessionItem;
class BuyCheckWindow;

class ShopWindow : public engine::Behaviour {
 public:
  static constexpr const char* TabOnName = "_on";
  static constexpr float itemDistanceX = 226, itemDistanceY = 220, recipeItemDistanceY = 170,
                         possessionDistanceX = 90, tabDistanceX = 104;
  // The new-items window: column and line pitch, title to first line.
  static constexpr float NewShopDiffPosX = 140, NewShopDiffPosY = 140, ShopTitleDiffPosY = -120;
  static constexpr int newItemVersion = 15;
  static constexpr const char* NewItemVersionKey = "ShopWindow.NewItemVersion";

  // ---- state the tutorial and the order board set before opening
  int baseCategory = -1;  // a BuyDiamondWindow::Category
  int selectTab = -1;     // -1 all, 0 in use, 1.. numbered
  bool recipeFlag = false, buildingFlag = false;
  int tabOpenCategory = 0;

  // ---- scene data
  bool nonTab = false;
  engine::Ref<ShopItem> shopItemBase, recipeItemBase;
  engine::Ref<engine::GameObject> createdMenuItemBase;
  engine::Ref<PossessionItem> possessionItemBase;
  engine::Ref<TabItem> tabItemBase;
  std::vector<engine::Ref<TabItem>> tabItemList;
  std::vector<engine::Ref<TypeTabItem>> typeTabItemList;
  engine::Ref<engine::ui::Panel> draggablePanel, tabDraggablePanel, typeTabDraggablePanel;
  engine::Ref<engine::ui::ScrollView> uIScrollView, tabScrollView;
  engine::Ref<engine::ui::Grid> itemGrid, typeTabGrid, createdMenuGrid;
  engine::Ref<MessageWindow> messageWindow, confirmationWindow, newItemWindow, buySuccessWindow,
      limitWindow;
  engine::Ref<engine::ui::Label> kitchenLimitLabel, tableLimitLabel, volumeLabel, buyItemName,
      haveItemLabel;
  engine::Ref<engine::ui::SpriteWidget> buyItemIcon, haveItemSprite;
  engine::Ref<engine::GameObject> createdMenuObject, putOnFunction, soundFunction, seedHelpObject,
      limitObject, tutorialFinger;
  // The new releases: a notice per tab (kitchens, tables and the rest,
  // obstacles, decorations), the new-items button's notice, its window.
  std::vector<engine::Ref<engine::GameObject>> tabNotices;
  engine::Ref<engine::GameObject> newItemNotice;
  engine::Ref<ShopItem> newShopItemBase;
  engine::Ref<ShopTitleItem> shopTitleItemBase;
  engine::Ref<ShopNewCatalogDialog> shopNewCatalogDialog;
  std::vector<engine::Ref<ShopItem>> newShopItemList;
  std::vector<engine::Ref<ShopTitleItem>> shopTitleItemList;
  // The not-enough prompt the confirmation's checks open.
  engine::Ref<BuyCheckWindow> buyCheckWindow;
  // Asks the house to open its pet list once the scene comes back (the
  // house sets it; the pet tab's purchase reloads the scene).
  std::function<void()> openPetListAfterLoad;

  // ---- the list
  std::vector<engine::Ref<ShopItem>> shopItemList, recipeItemList;
  std::vector<engine::Ref<engine::GameObject>> createdMenuItemList;
  std::vector<Mst_Building> newReleaseList;
  engine::Ref<ShopItem> currentShopItem;
  bool create = false;

  // The confirmation in progress is for the decoration seed; the shop's
  // grants read it below the town, so it lives here inline.
  static bool& seedFlag() { return ResetStatic<State>().seedFlag; }

  // A tab's sprite name without "_on", then with it again when `on`.
  static void MarkTab(engine::ui::SpriteWidget* sprite, bool on);

  void Awake() override;
  void OnEnable() override;
  void Update() override { UpdateLimit(); }

  void CreateShopitemList() { CreateShopitemList(0); }
  // Rebuilds the current tab's rows; 0 also resets the sub-tab panel.
  void CreateShopitemList(int changeType);
  void UpdateLimit();
  // Opens the shop on a category's list (a pet's need).
  void SetTabOpen(int category, bool shopOpen);
  void SetTabOpen() { SetTabOpen(tabOpenCategory, false); }
  // Clicks the first tab of the category and opens the shop (the hub).
  void SetTabOpenCity(int category);
  void SetItemName();
  void PanelReset();
  void ResetCategoryPanel();
  void InitTabScrollView();
  void OpenConfirmationWindow(engine::ui::SpriteWidget* itemSprite, const std::string& itemName,
                              bool recipeFlag, bool placeLimit, bool seedFlag);
  // The confirmation's buy button.
  void SetPriceAndBuy();
  void OpenBuySuccessWindow();
  void CheckBuyCat();
  void CreateBuilding() {}
  void CloseNewItemWindow();
  // The new-release marks and the new-items notice (each enabling).
  void UpdateNewRelease();
  // The new-items button: every building of a numbered group, group by
  // group; a new highest group opens the catalogue once.
  void OpenNewItemWindow();
  void ClickTitleButton(int newFlag);

  const engine::MethodTable* GetMethods() const override;

 private:
  struct State {
    bool seedFlag = false;
  };
  bool tabScrollInit_ = false;
  engine::Vector2 tabClipOffset_;
  engine::Vector3 tabPosition_;
  void FillConfirmation(const ShopItem& row, bool recipe, bool seed);
};
