/*
 * Hooks the wheel's existing tweet button up for posting: a NormalTweetButton is added to it and
 * given its text, its target and an error window built here under uiRoot.
 */
#include "social/wheel_share.h"

#include "engine/ui/button.h"
#include "engine/ui/callback.h"
#include "shell/dialog_widgets.h"
#include "shell/localization_custom.h"
#include "shop/collection_roulette.h"
#include "social/share_buttons.h"

namespace {

namespace dw = dialog_widgets;
constexpr int kDepth = 160;  // above the wheel and its result

}  // namespace

void BuildWheelShare(engine::GameObject* uiRoot) {
  CollectionRoulette* wheel = engine::FindObjectOfType<CollectionRoulette>();
  engine::GameObject* button = wheel ? wheel->tweetButton.get() : nullptr;
  // Covers both a missing wheel and a wheel without the button, before anything has been added or
  // built.
  if (!button) return;
  auto* tweet = button->AddComponent<NormalTweetButton>();
  tweet->text = CollectionRoulette::ShareText();
  tweet->InputFlag = false;
  tweet->twitterOnly = true;
  tweet->target = wheel->gameObject();
  // The method is named by text, so the compiler cannot match it to the wheel; both spellings must
  // change together.
  tweet->methodName = "TwitterSuccsess";

  MessageWindow* missing = dw::Window(uiRoot, "RouletteShareErrorWindow", 340, 200, kDepth);
  tweet->errorWindow = missing;
  tweet->errorLabel = dw::Text(missing->window.get(), "Text", "", 20, kDepth + 2);
  tweet->errorLabel->transform().set_localPosition({0, 30, 0});
  // Drawn at 163, above the label at 162 and the window at 160.
  engine::GameObject* close = dw::Button(
      missing->window.get(), "CloseButton",
      LocalizationCustom::Get("15", LocalizationCustom::LocalizeType::Button), 140, 48, kDepth + 3);
  close->transform().set_localPosition({0, -50, 0});
  close->GetComponent<engine::ui::Button>()->onClick.push_back(
      engine::ui::Callback(missing->gameObject(), "Close"));
}
