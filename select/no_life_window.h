#pragma once
// The out-of-lives dialog and its ways on: lives for diamonds through the
// shop's buy window, sharing, the advertising buttons. When the scene starts
// without lives it may open by itself, at most once per run of the app (the
// shell clears the flag at every start); other screens open the dialog
// directly when a stage is wanted without a life.
//
//   if (!noLife->Shown()) noLife->Open();   // the window before a stage
//   NoLifeWindow::NoLifeFlag();             // it has opened by itself this run

#include <optional>

#include "engine/core/component.h"
#include "engine/ui/label.h"
#include "shell/main_manager.h"
#include "shell/message_window.h"
#include "shop/buy_diamond_button.h"

class NoLifeWindow : public engine::Behaviour {
 public:
  static constexpr const char* NoLifeFlagKey = MainManager::NoLifeFlagKey;
  // The ad-status row whose percentage is the chance of the opening.
  static constexpr int kAdRowId = 22;

  // The preference "NoLifeFlagKey": true only when it holds 1.
  static bool NoLifeFlag();
  static void NoLifeFlag(bool value);

  // ---- scene data
  engine::Ref<BuyDiamondButton> lifePointBuyButton;  // the lives item
  engine::Ref<MessageWindow> noLifeWindow;           // the dialog
  engine::Ref<engine::ui::Label> titleLabel, facebookButtonLabel, tweetButtonLabel;
  engine::Ref<engine::GameObject> moreObject, tapJoyObject, appButton, adIcon;
  // The house and the map let it open by itself; the puzzle scene opens it
  // only when a stage is wanted without a life.
  bool openByItself = true;

  // ---- working state
  bool tapJoyFlag = false;  // adIcon was hidden because the offer-wall dialog opened
  std::optional<MainManager::AdList::Ad> adFlag;

  bool Shown() const { return noLifeWindow && noLifeWindow->gameObject()->activeSelf(); }
  void Open() {
    if (noLifeWindow) noLifeWindow->Open();
  }

  // The opening by itself: not once the flag is set; with no lives left and
  // ad row 22 present, a draw of 0..99 below its percentage opens the dialog
  // and sets the flag.
  void Start() override;
  // While the offer-wall dialog shows, adIcon is hidden; it comes back when
  // that dialog has closed.
  void Update() override;

  // The life button: adIcon hidden, the buy window for the lives item.
  void Life();
  void InitAdIcon();
  void FinishAdIcon();

  const engine::MethodTable* GetMethods() const override;
};
