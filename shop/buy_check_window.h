#pragma once
// The not-enough-currency prompt. A stand-in: it names the currency and
// opens its dialog; its button's way to the shops comes with the shop screens.
//
//   checkWindow->SetCurrencyType(BuyDiamondButton::GetCurrencyType(type));
//   checkWindow->messageWindow->Open();

#include "engine/core/component.h"
#include "engine/ui/label.h"
#include "engine/ui/sprite_widget.h"
#include "shell/message_window.h"

class BuyCheckWindow : public engine::Behaviour {
 public:
  // ---- scene data (each may be missing)
  engine::Ref<MessageWindow> messageWindow;
  engine::Ref<engine::ui::SpriteWidget> sprite;
  engine::Ref<engine::ui::Label> label;

  int currencyType = 0;  // 0 diamonds, 1 coins

  // Stores the currency, then its icon and the texts "645", "49" or "85", "646".
  void SetCurrencyType(int type);
  // Opens the dialog; nothing without one.
  void Open();
};
