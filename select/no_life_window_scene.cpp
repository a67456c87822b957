// The scene data of the out-of-lives dialog, and the place of both it and
// the notice window in the house.

#include "engine/ui/button.h"
#include "engine/ui/ui_root.h"
#include "play/unlock_manager.h"
#include "select/cage_windows.h"
#include "select/no_life_window.h"
#include "select/select_parts.h"
#include "shell/dialog_parts.h"
#include "shell/dialog_widgets.h"
#include "shell/header.h"
#include "shell/localization_custom.h"
#include "shell/shell_links.h"

namespace {

using engine::GameObject;
using engine::ui::Label;

using dialog_parts::At;
using dialog_parts::Build;
using dialog_parts::Button;
using dialog_parts::kDepth;
using dialog_parts::Picture;

// The button must have a child named "Caption", because the result of Find is used unchecked.
Label* Caption(GameObject* button) {
  return button->transform().Find("Caption")->gameObject()->GetComponent<Label>();
}

}  // namespace

// Builds controller and dialog under uiRoot and fills the fields that Start, Update and Life use.
// appButton stays unset; a caller that has one assigns it before Start runs.
NoLifeWindow* BuildNoLifeWindow(GameObject* uiRoot) {
  using Item = BuyDiamondButton::ItemType;
  auto [controller, dialog, body] =
      Build<NoLifeWindow>(uiRoot, "NoLifeWindow", "NoLifeDialog", 420, 480);
  GameObject* controllerObject = controller->gameObject();
  controller->noLifeWindow = dialog;
  controller->titleLabel = dialog->titleLabel;
  controller->titleLabel->set_text("No Life!!");

  Picture(body, "Heart", "heart", 96, 86, kDepth + 1, {0, 120, 0});
  // Five lives for the catalogue's price.
  const std::string price = std::to_string(BuyDiamondButton::GetPrice(Item::LifeUp));
  // The tap finds Life by name, so this string must match the entry in GetMethods.
  GameObject* life = Button(body, "LifeButton", "x5   " + price, 220, {0, 20, 0}, controllerObject,
                            "Life", {0.35f, 0.6f, 0.3f, 1});
  Picture(life, "Currency", BuyDiamondButton::GetCurrencyTypeSpriteName(Item::LifeUp), 30, 30,
          kDepth + 3, {60, 0, 0});
  auto* buy = life->AddComponent<BuyDiamondButton>();
  // The same item gives the price, the currency picture and the purchase, so the three agree.
  buy->itemType = Item::LifeUp;
  controller->lifePointBuyButton = buy;
  controller->adIcon = Picture(body, "AdIcon", "ad_icon", 60, 60, kDepth + 2, {160, 20, 0});

  GameObject* share = Button(
      body, "TweetButton", LocalizationCustom::Get("460", LocalizationCustom::LocalizeType::Button),
      180, {-95, -80, 0}, nullptr, "", {0.25f, 0.55f, 0.85f, 1});
  // Kept because Start sets this caption again when the dialog opens by itself.
  controller->tweetButtonLabel = Caption(share);
  controller->moreObject =
      Button(body, "MoreButton",
             LocalizationCustom::Get("TitleMore", LocalizationCustom::LocalizeType::Button), 180,
             {95, -80, 0}, nullptr, "");
  // Start shows it only when it opens the dialog by itself and the button texts are Japanese; a
  // plain Open leaves it hidden.
  controller->moreObject->SetActive(false);
  controller->tapJoyObject = Button(body, "TapJoyButton", "Free", 180, {0, -145, 0}, nullptr, "");
  controller->tapJoyObject->SetActive(false);
  Button(body, "CloseButton",
         LocalizationCustom::Get("15", LocalizationCustom::LocalizeType::Button), 160, {0, -200, 0},
         body, "Close", {0.6f, 0.45f, 0.3f, 1});
  return controller;
}

// Only adds a builder to the hook list: the windows appear when the hooks run, and a second call
// would add a second builder.
void RegisterCageWindows() {
  shell_links::Hooks().buildCageWindows.push_back([](GameObject* uiRoot) {
    NoLifeWindow* noLife = BuildNoLifeWindow(uiRoot);
    // The bar is looked up once, so it must already stand under uiRoot at this point to receive
    // the dialog.
    if (Header* bar = uiRoot->GetComponentInChildren<Header>())
      bar->noLifeWindow = noLife->noLifeWindow;
    BuildUnlockWindow(uiRoot);
  });
}
