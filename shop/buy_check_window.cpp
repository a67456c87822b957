#include "shop/buy_check_window.h"

#include "shell/localization_custom.h"

void BuyCheckWindow::SetCurrencyType(int type) {
  currencyType = type;
  const bool coin = type == 1;
  if (sprite) sprite->set_spriteName(coin ? "shop_icon_coin_1" : "shop_icon_diamond_1");
  if (label) {
    auto get = [](const char* key) {
      return LocalizationCustom::Get(key, LocalizationCustom::LocalizeType::Normal);
    };
    label->set_text(get("645") + get(coin ? "85" : "49") + get("646"));
  }
}

void BuyCheckWindow::Open() {
  if (messageWindow) messageWindow->Open();
}
