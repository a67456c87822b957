/*
 * Tells the player which currency is short and leads to a place to get more. SetCurrencyType
 * stores the type along with icon and text, and ClickCheckWindow later branches on the stored
 * value, so it has to be called before Open. Type 1 means coins and any other value is treated as
 * diamonds.
 */
#include "shop/buy_check_window.h"

#include "engine/core/scenes.h"
#include "framework/reset_static.h"
#include "shell/localization_custom.h"
#include "shop/diamond_shop.h"
#include "shop/shop_hooks.h"

shop_hooks::Steps& shop_hooks::Hooks() {
  return ResetStatic<Steps>();
}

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

void BuyCheckWindow::ClickCheckWindow() {
  if (currencyType == 1) {
    // Returns before the prompt is closed: without a window to lead to, the prompt stays up and
    // the banner is left alone.
    if (!coinShopWindow) return;
    coinShopWindow->Open();
  } else {
    if (!diamondShopWindow) return;
    diamondShopWindow->OpenOrConnect();
  }
  if (messageWindow) messageWindow->Close();
  HideAd();
}

void BuyCheckWindow::HideAd() {
  if (engine::Scenes::GetActiveSceneName() != "Stage") return;
  if (const auto& hide = shop_hooks::Hooks().hideStageBanner) hide();
}

const engine::MethodTable* BuyCheckWindow::GetMethods() const {
  static const engine::MethodTable table(
      Behaviour::GetMethods(),
      {engine::Method("ClickCheckWindow", &BuyCheckWindow::ClickCheckWindow),
       engine::Method("Open", &BuyCheckWindow::Open)});
  return &table;
}
