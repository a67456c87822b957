#pragma once
// The out-of-lives dialog and its ways on: lives for diamonds, sharing, the
// advertising buttons. A stand-in until the progression work: it holds the
// dialog the screens open when a stage is wanted without a life.

#include "engine/core/component.h"
#include "shell/message_window.h"
#include "shop/buy_diamond_button.h"

class NoLifeWindow : public engine::Behaviour {
 public:
  engine::Ref<BuyDiamondButton> lifePointBuyButton;
  engine::Ref<MessageWindow> noLifeWindow;  // the dialog

  bool Shown() const { return noLifeWindow && noLifeWindow->gameObject()->activeSelf(); }
  void Open() {
    if (noLifeWindow) noLifeWindow->Open();
  }
};
