/*
 * Hands a text to the Twitter or LINE app, or fills an error label and opens its window when the
 * app is not installed. The custom buttons make this check themselves and then leave the sharing
 * to their base class. Rewards take a separate path: a share count, read from a reply or given
 * directly, goes to PresentIncentive, which changes the player's data and saves it.
 */
#include "social/share_buttons.h"

#include "framework/store_links.h"
#include "net/json_objects.h"
#include "shell/localization_custom.h"
#include "social/share_text.h"
#include "state/save_data.h"

namespace {
using Slot = LocalizationCustom::LocalizeType;
bool Japanese() {
  return LocalizationCustom::Japanese(Slot::Normal);
}
void ShowError(const engine::Ref<engine::ui::Label>& label,
               const engine::Ref<MessageWindow>& window, const std::string& text) {
  if (label) label->set_text(text);
  if (window) window->Open();
}
std::string NotInstalled461() {
  return LocalizationCustom::Get("461", Slot::Normal);
}
}  // namespace

namespace share_buttons {

bool PresentIncentive(int count, int limit, int type) {
  // With a limit of 3 and type 0, counts 1, 2 and 3 pass while 0 and 4 do not. A limit of 0 lets
  // no count through.
  if (count <= 0 || count > limit || type != 0) return false;
  SaveData* owner = SaveData::instance();
  if (!owner) return false;
  owner->data.chancePoint += 1;
  owner->Save();
  return true;
}

bool RewardFromReply(Velkor::JsonOperation* op, int limit, int type) {
  if (!op) return false;
  auto reply = op->GetJson<UtilityJsonObject>();
  // A reply that cannot be read counts as no reward, and its count is never touched.
  return reply && PresentIncentive(reply->count, limit, type);
}

}  // namespace share_buttons

// ---- NormalTweetButton

void NormalTweetButton::Start() {
  // Without InputFlag the input and label are left alone, and OnClick sends `text` as it is.
  if (!InputFlag) return;
  if (input) input->set_value(text);
  if (textLabel) textLabel->set_text(text);
}

void NormalTweetButton::OnClick() {
  // The label holds what the player has edited, so it goes before `text`, which is used when there
  // is no label.
  const std::string message = InputFlag && textLabel ? textLabel->text() : text;
  if (twitterOnly ? TwitterManager::IsExistApplication() : LineManager::IsExistApplication()) {
    // Both apps report back by the name "TweetSuccses", so the method's spelling, its table entry
    // and these strings must stay the same.
    if (twitterOnly)
      TwitterManager::Tweet(message, gameObject(), "TweetSuccses");
    else
      LineManager::SendMessage(message, gameObject(), "TweetSuccses");
    return;
  }
  ShowError(errorLabel, errorWindow, NotInstalled461());
}

void NormalTweetButton::TweetSuccses() {
  if (target && !methodName.empty()) target->SendMessage(engine::MessageName(methodName));
}

const engine::MethodTable* NormalTweetButton::GetMethods() const {
  static const engine::MethodTable table(
      Behaviour::GetMethods(), {engine::Method("OnClick", &NormalTweetButton::OnClick),
                                engine::Method("TweetSuccses", &NormalTweetButton::TweetSuccses)});
  return &table;
}

// ---- TweetButtonCustom

std::string TweetButtonCustom::DefaultTextEn() {
  return "Enjoy " + StoreLinks::GameTitle() + "!!\n" + StoreLinks::Android() + "\n\n" +
         share_text::kTag;
}

void TweetButtonCustom::Update() {
  // Set on every update, so the caption follows a change of language.
  if (buttonLabel) buttonLabel->set_text(LocalizationCustom::Get("460", Slot::Normal));
}

void TweetButtonCustom::OnClick() {
  if (!TwitterManager::IsExistApplication()) {
    ShowError(errorLabel, errorWindow, NotInstalled461());
    return;
  }
  // Must come before the base class's OnClick, which posts `text`.
  if (!Japanese()) text = textEn;
  TweetButton::OnClick();
}

const engine::MethodTable* TweetButtonCustom::GetMethods() const {
  using T = TweetButtonCustom;
  static const engine::MethodTable table(
      TweetButton::GetMethods(),
      {engine::Method("OnClick", &T::OnClick), engine::Method("TweetResult", &T::TweetResult),
       engine::Method("PresentIncentive", &T::PresentIncentive)});
  return &table;
}

// ---- LineSendMessageButtonCustom

void LineSendMessageButtonCustom::Start() {
  // Hides the whole button, not just its caption. The language is looked at only once here, while
  // the caption and the error text check it at each use.
  if (!Japanese()) gameObject()->SetActive(false);
}

void LineSendMessageButtonCustom::Update() {
  if (buttonLabel) buttonLabel->set_text(Japanese() ? "トーク" : "Talk");
}

void LineSendMessageButtonCustom::OnClick() {
  if (!LineManager::IsExistApplication()) {
    ShowError(errorLabel, errorWindow, Japanese() ? "インストールしてないよ！" : "Not installed!");
    return;
  }
  LineSendMessageButton::OnClick();
}

const engine::MethodTable* LineSendMessageButtonCustom::GetMethods() const {
  using L = LineSendMessageButtonCustom;
  static const engine::MethodTable table(
      LineSendMessageButton::GetMethods(),
      {engine::Method("OnClick", &L::OnClick), engine::Method("LineResult", &L::LineResult),
       engine::Method("PresentIncentive", &L::PresentIncentive)});
  return &table;
}
