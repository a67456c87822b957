#pragma once
// The not-enough prompt: names the short currency and leads to the coin
// exchange or the diamond shop.
//
//   checkWindow->SetCurrencyType(BuyDiamondButton::GetCurrencyType(type));
//   checkWindow->Open();

#include "engine/core/component.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "shell/message_window.h"

class DiamondShop;

class BuyCheckWindow : public engine::Behaviour {
 public:
  // ---- scene data (each may be missing)
  int currencyType = 0;  // a BuyDiamondButton::CurrencyType: 0 diamonds, 1 coins
  engine::Ref<MessageWindow> messageWindow;
  engine::Ref<DiamondShop> diamondShopWindow;
  engine::Ref<MessageWindow> coinShopWindow;
  engine::Ref<engine::ui::SpriteWidget> sprite;
  engine::Ref<engine::ui::Label> label;

  // Stores the currency, then its icon and the texts "645", "49" or "85", "646".
  void SetCurrencyType(int type);
  // Opens the prompt's dialog; nothing without one.
  void Open();
  // The prompt's button: the coin exchange or the diamond shop, then the
  // stage banner hidden.
  void ClickCheckWindow();
  // In "Stage": remembers the banner's force-hide state and hides the banner.
  static void HideAd();

  const engine::MethodTable* GetMethods() const override;
};
