#include "shop/buy_diamond_window.h"

#include "framework/global.h"
#include "net/json_manager.h"
#include "net/url.h"
#include "state/save_data.h"

namespace {

// The record field a category adds to; none for the categories not granted here.
int* Field(SaveData::Data& d, BuyDiamondWindow::Category category) {
  using C = BuyDiamondWindow::Category;
  switch (category) {
    case C::Coin:
      return &d.coinNum;
    case C::ContinueTicket:
      return &d.continuePoint;
    case C::LifeUp:
      return &d.chancePoint;
    case C::Hammer:
      return &d.hammerPoint;
    case C::Rainbow:
      return &d.rainbowPoint;
    case C::Slow:
      return &d.slowPoint;
    case C::Bomb:
      return &d.bombPoint;
    case C::Cross:
      return &d.crossPoint;
    case C::Diamond:
      return &d.diamondPoint;
    case C::EventContinueTicket:
      return &d.eventContinueTicket;
    case C::MovePlus:
      return &d.movePlus;
    case C::Shuffle:
      return &d.shuffleNum;
    case C::ColorHammer:
      return &d.colorhammerPoint;
    default:
      return nullptr;
  }
}

}  // namespace

bool BuyDiamondWindow::CheckCurrency(bool /*shopOpen*/, int currency, int price) {
  SaveData* owner = SaveData::instance();
  if (!owner) return false;
  if (currency == 0) return owner->data.diamondPoint >= price;
  if (currency == 1) return owner->data.coinNum >= price;
  return false;
}

int BuyDiamondWindow::GetItem(Category category, int /*itemId*/, int number, bool save) {
  SaveData* owner = SaveData::instance();
  if (!owner) return 0;
  int result = 0;
  if (int* field = Field(owner->data, category)) {
    *field += number;
    result = *field;
  }
  if (save) owner->Save();
  return result;
}

void BuyDiamondWindow::SendUserItemsData(int itemCategory, int itemId, int stageNumber, int itemNum,
                                         int itemBefore, int itemAfter, int diamondValue,
                                         int diamondBefore, int diamondAfter) {
  auto s = [](int v) { return std::to_string(v); };
  JsonManager::Create(URL::InsertUserItems(), {"device_id",     Global::deviceId,
                                               "item_category", s(itemCategory),
                                               "item_id",       s(itemId),
                                               "coin_type",     s(stageNumber),
                                               "coin_usage",    s(diamondValue),
                                               "coin_before",   s(diamondBefore),
                                               "coin_after",    s(diamondAfter),
                                               "user_state01",  s(itemNum),
                                               "user_state02",  s(itemBefore),
                                               "user_state03",  s(itemAfter),
                                               "app_ver",       "3"})
      ->Start();
}

std::string BuyDiamondWindow::SetSpriteName(engine::ui::SpriteWidget* sprite, Category category,
                                            int itemId, bool hide) {
  const std::string name = category == Category::Cat ? "chara_" + std::to_string(itemId) + "_1"
                                                     : "item_" + std::to_string(int(category)) +
                                                           "_" + std::to_string(itemId);
  if (sprite) {
    sprite->set_spriteName(name);
    if (hide) sprite->gameObject()->SetActive(false);
  }
  return name;
}
