#pragma once
// The friend shop: goods for friend points, three cells to a row, each row
// with a daily limit the server keeps; the server takes the points and the
// shop grants the goods and logs the purchase.
//
//   friendManager->OpenFriendShop();          // the shop button
//   friendManager->BuyFriendItem();           // the confirmation's buy button

#include <optional>

#include "engine/core/game_object.h"
#include "engine/ui/button.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "shop/buy_diamond_window.h"
#include "social/friend_records.h"

class BuyDiamondButton;
class FriendManager;

// One cell of the friend shop.
class FriendShopItem : public engine::Behaviour {
 public:
  engine::Ref<FriendManager> friendManager;
  std::optional<friend_records::FriendShopDto> friendShopDto;
  engine::Ref<engine::ui::SpriteWidget> itemIcon;
  engine::Ref<engine::ui::Label> itemName, valueLabel, volumeLabel, dailyLimitLabel;
  engine::Ref<engine::GameObject> dailyLimitObject, buttonObject;
  engine::Ref<engine::ui::Button> buttonCollider;
  BuyDiamondWindow::Category category = BuyDiamondWindow::Category::None;
  int itemId = 0, itemNum = 0;

  // False (the cell is not shown) without a row or for a row too new.
  bool Init(FriendManager* manager, const std::optional<friend_records::FriendShopDto>& row);
  void OpenConfirmation();
  int GetMstShopId() const { return friendShopDto ? friendShopDto->id : -1; }
  // Grants the row's goods on `button` and logs the purchase.
  void BuySuccess(BuyDiamondButton* button, int friendPoint);
  // The clone's own parts, not the template's.
  void OnCloned(const engine::CloneMap& map) override {
    itemIcon = map.Map(itemIcon);
    itemName = map.Map(itemName);
    valueLabel = map.Map(valueLabel);
    volumeLabel = map.Map(volumeLabel);
    dailyLimitLabel = map.Map(dailyLimitLabel);
    dailyLimitObject = map.Map(dailyLimitObject);
    buttonObject = map.Map(buttonObject);
    buttonCollider = map.Map(buttonCollider);
  }
  const engine::MethodTable* GetMethods() const override;
};
