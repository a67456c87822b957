// The scene data of the out-of-lives dialog and of the notice window, and
// their place in the house.

#include "engine/ui/button.h"
#include "engine/ui/ui_root.h"
#include "select/cage_windows.h"
#include "select/no_life_window.h"
#include "select/select_parts.h"
#include "select/unlock_manager.h"
#include "shell/dialog_widgets.h"
#include "shell/header.h"
#include "shell/localization_custom.h"
#include "shell/shell_links.h"

namespace {

using engine::GameObject;
using engine::ui::Label;

// Over the screens' own dialogs.
constexpr int kDepth = 100;

GameObject* At(GameObject* object, engine::Vector3 position) {
  object->transform().set_localPosition(position);
  return object;
}

Label* Caption(GameObject* button) {
  return button->transform().Find("Caption")->gameObject()->GetComponent<Label>();
}

// A button of a dialog that sends `method` to `target` when clicked.
GameObject* Button(GameObject* parent, const std::string& name, const std::string& caption, int w,
                   engine::Vector3 at, GameObject* target, const char* method,
                   engine::Color color = {0.55f, 0.33f, 0.2f, 1}) {
  GameObject* button =
      At(dialog_widgets::Button(parent, name, caption, w, 60, kDepth + 2, color), at);
  if (target)
    button->GetComponent<engine::ui::Button>()->onClick.push_back(
        engine::ui::Callback(target, method));
  return button;
}

// A controller on its own object under the UI root, so it runs while its
// dialog is hidden; the dialog's own object shows while it is open, as the
// screens that hold it test.
template <class T>
struct WithDialog {
  T* controller;
  MessageWindow* dialog;
  GameObject* body;
};
template <class T>
WithDialog<T> Build(GameObject* uiRoot, const std::string& name, const std::string& dialogName,
                    int w, int h) {
  GameObject* controllerObject = engine::ui::CreateChild(uiRoot, name);
  MessageWindow* dialog = dialog_widgets::Window(controllerObject, dialogName, w, h, kDepth, true);
  dialog->titleLabel->fontSize = 20;
  return {controllerObject->AddComponent<T>(), dialog, dialog->gameObject()};
}

GameObject* Picture(GameObject* parent, const std::string& name, const std::string& sprite, int w,
                    int h, int depth, engine::Vector3 at) {
  return At(dialog_widgets::Sprite(parent, name, sprite, w, h, depth)->gameObject(), at);
}

}  // namespace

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
  GameObject* life = Button(body, "LifeButton", "x5   " + price, 220, {0, 20, 0}, controllerObject,
                            "Life", {0.35f, 0.6f, 0.3f, 1});
  Picture(life, "Currency", BuyDiamondButton::GetCurrencyTypeSpriteName(Item::LifeUp), 30, 30,
          kDepth + 3, {60, 0, 0});
  auto* buy = life->AddComponent<BuyDiamondButton>();
  buy->itemType = Item::LifeUp;
  controller->lifePointBuyButton = buy;
  controller->adIcon = Picture(body, "AdIcon", "ad_icon", 60, 60, kDepth + 2, {160, 20, 0});

  GameObject* share = Button(
      body, "TweetButton", LocalizationCustom::Get("460", LocalizationCustom::LocalizeType::Button),
      180, {-95, -80, 0}, nullptr, "", {0.25f, 0.55f, 0.85f, 1});
  controller->tweetButtonLabel = Caption(share);
  controller->moreObject = Button(body, "MoreButton", "More", 180, {95, -80, 0}, nullptr, "");
  controller->moreObject->SetActive(false);
  controller->tapJoyObject = Button(body, "TapJoyButton", "Free", 180, {0, -145, 0}, nullptr, "");
  controller->tapJoyObject->SetActive(false);
  Button(body, "CloseButton", "Close", 160, {0, -200, 0}, body, "Close", {0.6f, 0.45f, 0.3f, 1});
  return controller;
}

UnlockManager* BuildUnlockWindow(GameObject* uiRoot) {
  auto [controller, dialog, body] =
      Build<UnlockManager>(uiRoot, "UnlockManager", "UnlockWindow", 420, 420);
  controller->unlockWindow = dialog;
  controller->unlockItemName = dialog->titleLabel;
  controller->unlockItemSprite = Picture(body, "UnlockItem", "", 140, 140, kDepth + 1, {0, 60, 0})
                                     ->GetComponent<engine::ui::SpriteWidget>();
  Label* text = dialog_widgets::Text(body, "UnlockPowerText", "", 24, kDepth + 1);
  text->overflowMethod = Label::Overflow::ClampContent;
  text->SetDimensions(UnlockManager::kTextWidth, 64);
  At(text->gameObject(), {0, -65, 0});
  controller->unlockPowerText = text;
  controller->okButton = Button(body, "OkButton", "OK", 160, {-90, -160, 0}, body, "Close");
  controller->strokeButton = Button(body, "StrokeButton", "House", 160, {90, -160, 0},
                                    controller->gameObject(), "GoCage", {0.35f, 0.6f, 0.3f, 1});
  controller->strokeButton->SetActive(false);
  return controller;
}

void RegisterCageWindows() {
  shell_links::Hooks().buildCageWindows = [](GameObject* uiRoot) {
    NoLifeWindow* noLife = BuildNoLifeWindow(uiRoot);
    if (Header* bar = uiRoot->GetComponentInChildren<Header>())
      bar->noLifeWindow = noLife->noLifeWindow;
    BuildUnlockWindow(uiRoot);
  };
}
