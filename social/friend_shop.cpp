// The friend shop of the friend window and its cells.

#include "framework/global.h"
#include "net/url.h"
#include "net/velkor_json_manager.h"
#include "platform/prefs.h"
#include "shell/localization_custom.h"
#include "shop/buy_diamond_button.h"
#include "social/friend_manager.h"
#include "social/friend_shop_item.h"
#include "social/stamp_shop_window.h"
#include "state/save_data.h"

namespace {
using Category = BuyDiamondWindow::Category;
std::string Body(const char* key) {
  return LocalizationCustom::Get(key, LocalizationCustom::LocalizeType::Normal);
}
}  // namespace

void FriendManager::OpenFriendShop() {
  // The flag blocks a second request until ApplyFriendShop or the failure callback clears it.
  if (openFriendShop) return;
  openFriendShop = true;
  engine::Ref<FriendManager> self(this);
  Velkor::JsonManager::Create(
      URL::LoadMstFriendShop(),
      [self](Velkor::JsonOperation& op) {
        if (!self) return;
        auto reply = op.GetJson<friend_records::FriendShopJson>();
        // An unreadable reply becomes an empty shop: the window still opens, without cells, and
        // the points shown stay.
        self->ApplyFriendShop(reply ? *reply : friend_records::FriendShopJson{});
      },
      [self](Velkor::JsonOperation&) {
        if (self) self->openFriendShop = false;
      },
      nullptr, {PostDeviceId, Global::deviceId})
      ->Start();
}

// Rebuilds all cells from the reply. It runs both when the shop opens and after a purchase, so
// pointers to earlier cells do not outlast it.
void FriendManager::ApplyFriendShop(const friend_records::FriendShopJson& reply) {
  openFriendShop = false;
  // Stores the current item version as seen, in step with hiding the new item mark below.
  platform::PlayerPrefs::SetInt(NewItemVersionKey, newItemVersion);
  platform::PlayerPrefs::Save();
  if (newItemFlag) newItemFlag->SetActive(false);
  for (auto& cell : friendShopItemList)
    if (cell) engine::Destroy(cell->gameObject());
  friendShopItemList.clear();
  if (friendShopItemBase) {
    const engine::Transform& t = friendShopItemBase->transform();
    // n counts the cells kept, not the rows read, so null rows and refused rows leave no gap in
    // the grid.
    int n = 0;
    for (const auto& row : reply.friendShop) {
      if (!row) continue;
      // The template is switched on for cloning and off again after the loop, so it does not show
      // as a cell itself.
      friendShopItemBase->gameObject()->SetActive(true);
      FriendShopItem* cell = engine::Instantiate(friendShopItemBase.get(), t.parent());
      if (!cell->Init(this, row)) {
        engine::Destroy(cell->gameObject());
        continue;
      }
      // Places are offsets from the template, three to a row: n = 4 gives column 1 and row 1, so
      // 140 to the right and 140 down.
      cell->transform().set_localPosition(t.localPosition() +
                                          engine::Vector3{FriendShopDiffPosX * float(n % 3),
                                                          -FriendShopDiffPosY * float(n / 3), 0});
      cell->transform().set_localScale(t.localScale());
      cell->transform().set_localRotation(t.localRotation());
      cell->gameObject()->SetActive(true);
      friendShopItemList.emplace_back(cell);
      ++n;
    }
    friendShopItemBase->gameObject()->SetActive(false);
  }
  // Without rows int1 may be just its default of 0, which would overwrite the balance on screen.
  if (!reply.friendShop.empty()) SetFriendPoint(reply.int1);
  if (friendShopWindow) friendShopWindow->Open();
}

void FriendManager::OpenConfirmation(FriendShopItem* cell, engine::ui::SpriteWidget* icon,
                                     const std::string& title, const std::string& count) {
  if (!cell || !icon) return;
  if (itemName) itemName->set_text(title);
  if (itemNumText) itemNumText->set_text(count);
  if (itemIcon) {
    itemIcon->atlas = icon->atlas;
    itemIcon->set_spriteName(icon->spriteName());
  }
  // Both the purchase request and the later grant read this cell, so it must be set before the buy
  // button can work.
  currentFriendShopItem = cell;
  if (buildingObject)
    buildingObject->SetActive(cell->category == Category::Kitchen ||
                              cell->category == Category::Table ||
                              cell->category == Category::Decoration);
  if (confirmationWindow) confirmationWindow->Open();
}

void FriendManager::BuyFriendItem() {
  // buyConnect keeps a second tap from sending another purchase while the first awaits its reply.
  if (!currentFriendShopItem || buyConnect) return;
  buyConnect = true;
  engine::Ref<FriendManager> self(this);
  Velkor::JsonManager::Create(
      URL::BuyFriendShop(),
      [self](Velkor::JsonOperation& op) {
        if (!self) return;
        // The same reply is read twice: once for the result and the remaining points, once for the
        // refreshed shop rows.
        auto info = op.GetJson<FriendInfoJson>();
        auto shop = op.GetJson<friend_records::FriendShopJson>();
        self->ApplyBuyFriendShop(info ? std::optional(*info) : std::nullopt,
                                 shop ? *shop : friend_records::FriendShopJson{});
      },
      [self](Velkor::JsonOperation&) {
        if (self) self->buyConnect = false;
      },
      nullptr,
      {PostDeviceId, Global::deviceId, PostMstShopId, currentFriendShopItem->GetMstShopId()})
      ->Start();
}

void FriendManager::ApplyBuyFriendShop(const std::optional<FriendInfoJson>& info,
                                       const friend_records::FriendShopJson& shop) {
  buyConnect = false;
  // An unreadable reply grants nothing, as a failed purchase.
  const int result = info ? info->int2 : 0;
  // Only 1 is a success. A 2 shows text 801; any other value, including the 0 used for an
  // unreadable reply, shows 804. Nothing is granted and the confirmation stays open.
  if (result != 1) {
    if (buyFailureText) buyFailureText->set_text(Body(result == 2 ? "801" : "804"));
    if (buyFailureWindow) buyFailureWindow->Open();
    return;
  }
  // The grant has to come before ApplyFriendShop, which destroys the cells, this one included.
  if (currentFriendShopItem)
    currentFriendShopItem->BuySuccess(buyDiamondButtonDummy.get(), info->int1);
  if (confirmationWindow) confirmationWindow->Close();
  ApplyFriendShop(shop);
  StampShopWindow::StampShopData().reset();
}

// ---- FriendShopItem

bool FriendShopItem::Init(FriendManager* manager,
                          const std::optional<friend_records::FriendShopDto>& row) {
  friendManager = manager;
  friendShopDto = row;
  // A row for version 45 is still shown and one for 46 is refused; the caller then destroys the
  // clone.
  if (!row || row->needVer > friend_records::kAppVersion) return false;
  category = Category(row->category);
  itemId = row->itemId;
  itemNum = row->volume;
  if (valueLabel) valueLabel->set_text(std::to_string(row->buyPrice));
  if (volumeLabel) volumeLabel->set_text(itemNum > 0 ? "x" + std::to_string(itemNum) : "");
  BuyDiamondWindow::SetSpriteName(itemIcon.get(), category, itemId, false);
  if (itemName) itemName->set_text(BuyDiamondWindow::GetItemNameCity(category, itemId));
  if (dailyLimitLabel) {
    dailyLimitLabel->set_text(std::to_string(row->dayLimit) + "/" +
                              std::to_string(row->dayLimitMax));
    dailyLimitLabel->gameObject()->SetActive(row->dayLimit > 0);
  }
  // Only exactly 0 counts as sold out and disables the button. A negative limit hides the label
  // but leaves the button usable, while 2 of 3 shows "2/3".
  const bool soldOut = row->dayLimit == 0;
  if (dailyLimitObject) dailyLimitObject->SetActive(soldOut);
  if (buttonCollider) buttonCollider->set_enabled(!soldOut);
  return true;
}

void FriendShopItem::OpenConfirmation() {
  if (!friendManager) return;
  const std::string name = itemName ? itemName->text() : "";
  // The name is set between two texts, so each language can put its words before and after it.
  // Recipes have their own pair.
  const std::string title = category == Category::Recipe ? Body("700") + name + Body("701")
                                                         : Body("699") + name + Body("732");
  friendManager->OpenConfirmation(this, itemIcon.get(), title,
                                  volumeLabel ? volumeLabel->text() : "");
}

void FriendShopItem::BuySuccess(BuyDiamondButton* button, int friendPoint) {
  if (!friendShopDto) return;
  // Without a volume the item id serves as the amount: volume 0 with item id 250 grants 250.
  int amount = itemNum > 0 ? itemNum : itemId;
  int foodNum = 1;
  // Food needs both numbers: the id says which food and the volume how many, with at least one
  // granted.
  if (category == Category::Food) {
    amount = itemId;
    foodNum = itemNum > 1 ? itemNum : 1;
  }
  if (button) button->AddItem(category, amount, true, true, foodNum);
  if (SaveData* owner = SaveData::instance()) owner->Save();
  const int price = friendShopDto->buyPrice;
  // friendPoint is the balance after the purchase, so adding the price gives the one before: 20
  // left at a price of 30 means 50 before.
  BuyDiamondWindow::SendUserItemsData(int(Category::FriendShop), 0, 0, friendShopDto->category,
                                      friendShopDto->itemId, itemNum, price, friendPoint + price,
                                      friendPoint);
}

const engine::MethodTable* FriendShopItem::GetMethods() const {
  static const engine::MethodTable table(
      Behaviour::GetMethods(),
      {engine::Method("OpenConfirmation", &FriendShopItem::OpenConfirmation)});
  return &table;
}
