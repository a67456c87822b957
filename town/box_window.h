#pragma once
// The item box: what the player owns of each kind of building, with the
// copies still unplaced, on kitchen, table and decoration tabs, and a
// read-only tab of crops and foods with their counts.
//
//   box->Create();               // rebuild and open (the hub)
//   box->SetTab(43, 1);          // the table tab, sub-tab 1 (the order board)

#include <string>
#include <vector>

#include "engine/core/component.h"
#include "engine/core/math.h"
#include "engine/ui/label.h"
#include "engine/ui/panel.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/sprite_widget.h"
#include "shell/message_window.h"
#include "town/box_item.h"

class BoxWindow : public engine::Behaviour {
 public:
  enum class Type : int { Kitchen = 0, Table = 1, Decoration = 2, Item = 3, Max = 4 };
  static constexpr float distanceX = 105, distanceY = 105, materialDistanceX = 105,
                         materialDistanceY = 105;
  static constexpr const char* TabOnName = "_on";

  // ---- scene data
  int baseType = 0;  // a Type
  engine::Ref<BoxItem> buildingItem, materialItem;
  std::vector<engine::Ref<engine::ui::SpriteWidget>> tabBackSpriteList;  // by Type
  engine::Ref<MessageWindow> messageWindow, limitWindow, limitValueWindow;
  engine::Ref<engine::ui::Label> kitchenLimitLabel, tableLimitLabel;
  engine::Ref<engine::ui::Panel> itemBoxViewPanel;
  engine::Ref<engine::ui::ScrollView> itemBoxScrollView;

  // ---- state
  int baseCategory = -1;  // a BuyDiamondWindow::Category
  int selectTab = -1;     // -1 all, 0 in use, 1.. numbered
  bool material = false;
  std::vector<engine::Ref<BoxItem>> buildingItemList, materialItemList;
  bool initScrollView = false;
  engine::Vector2 panelClipOffsetDefault;
  engine::Vector3 panelPosDefault;

  void Awake() override { Create(true, false); }
  void Update() override { UpdateLimit(); }

  void Create() { Create(true, false); }
  void Create(bool windowOpen, bool changeType);
  void UpdateLimit();
  // The tab by its number as text; 0 when it does not parse.
  void SetTabString(std::string indexString);
  void SetTab(int type);
  // A purchase category's tab (42, 43, 45) with a sub-tab; other categories
  // change nothing.
  void SetTab(int category, int itemId);
  void SetTypeTab(int type, int tab);
  void OpenCode();
  void Close();
  BoxItem* GetBoxItemCopy(std::vector<engine::Ref<BoxItem>>& list, int itemCount,
                          BoxItem* baseItem);
  void InitScrollView();
  // The owned rows of a building tab's purchase category, in item order,
  // without the growing seeds.
  static std::vector<Tbl_User_Item> GetOwnedRows(int purchaseCategory);

  const engine::MethodTable* GetMethods() const override;
};
