/*
 * Reads how many of an item the player holds, checks and charges the price of chosen cells, and
 * keeps a cell's labels current. ShortCurrency takes nothing and Pay does no check of its own, so
 * a caller asks ShortCurrency first and pays when it returns nothing.
 */
#include "select/stage_item.h"

#include <array>
#include <string>

#include "engine/ui/shown.h"
#include "play/count_text.h"
#include "shop/buy_diamond_window.h"
#include "state/save_data.h"

int StageItem::Stock(ItemType type) {
  const SaveData* owner = SaveData::instance();
  if (!owner) return 0;
  const auto& d = owner->data;
  switch (type) {
    case ItemType::Rainbow:
    case ItemType::RainbowOne:
      return d.rainbowPoint;
    case ItemType::Slow:
    case ItemType::SlowOne:
      return d.slowPoint;
    case ItemType::Bomb:
    case ItemType::BombOne:
      return d.bombPoint;
    case ItemType::Cross:
    case ItemType::CrossOne:
      return d.crossPoint;
    case ItemType::MovePlus:
      return d.movePlus;
    default:
      return 0;
  }
}

// Prices are summed per currency before the check, so cells affordable singly but not together are
// caught: two at 30 coins with 50 in hand owe 60. Diamonds are tested first, so 0 is returned when
// both fall short.
std::optional<int> StageItem::ShortCurrency(const std::vector<StageItem*>& unpaid) {
  std::array<int, 2> owed{};  // diamonds, coins
  for (const StageItem* cell : unpaid) {
    const ItemType t = cell->BuyType();
    owed[size_t(BuyDiamondButton::GetCurrencyType(t) == 1)] += BuyDiamondButton::GetPriceButton(t);
  }
  for (int currency = 0; currency < 2; ++currency)
    if (owed[size_t(currency)] > 0 &&
        !BuyDiamondWindow::CheckCurrency(false, currency, owed[size_t(currency)]))
      return currency;
  return std::nullopt;
}

void StageItem::Pay(const std::vector<StageItem*>& unpaid) {
  for (StageItem* cell : unpaid) {
    const ItemType t = cell->BuyType();
    BuyDiamondButton::MinusPrice(t);
    // Without a button the item is granted by type, and the save has to be made here.
    if (cell->buyButton) {
      cell->buyButton->BuySccessItem();
    } else {
      BuyDiamondButton::BuySccessItem(t);
      if (SaveData* owner = SaveData::instance()) owner->Save();
    }
  }
}

bool StageItem::Selected() const {
  return engine::ui::Shown(checkSprite);
}

void StageItem::SetSelected(bool selected) {
  if (checkSprite) checkSprite->gameObject()->SetActive(selected);
}

bool StageItem::Locked() const {
  return engine::ui::Shown(lockSprite);
}

void StageItem::Update() {
  if (!update || itemType == ItemType::Max) return;
  const int stock = Stock();
  bool countShown = false;
  if (numLabel) {
    numLabel->set_text(CountText("x", stock));
    // A lock hides the count except for MovePlus. The price takes the place of a hidden count.
    countShown = stock > 0 && (!Locked() || itemType == ItemType::MovePlus);
    numLabel->gameObject()->SetActive(countShown);
  }
  if (price) price->SetActive(!countShown);
  if (priceLabel) priceLabel->set_text(CountText("x", BuyDiamondButton::GetPriceButton(itemType)));
}
