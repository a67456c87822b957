/*
 * Builds the share text of a cleared stage and handles the tap on its button. Start copies the two
 * links, so it has to run before a tap for the message to carry them; the first line and the stage
 * fields come from outside. OnClick opens the share sheet on each tap that finds a registered id,
 * while the send flag limits the posted log to one per button.
 */
#include "play/stage_share_button.h"

#include "engine/ui/button.h"
#include "framework/debug.h"
#include "framework/global.h"
#include "net/json_manager.h"
#include "net/url.h"
#include "platform/share_sheet.h"
#include "play/result_window.h"
#include "shell/dialog_widgets.h"
#include "shell/localization_custom.h"
#include "shop/diamond_shop.h"
#include "stages/world_manager.h"
#include "state/save_data.h"

namespace {

using LT = LocalizationCustom::LocalizeType;

}  // namespace

std::string StageShareButton::Line2() {
  return LocalizationCustom::Get("274", LT::Normal);
}

std::string StageShareButton::Line3() {
  return LocalizationCustom::Get("275", LT::Normal);
}

// The iOS part is left out without a link, the Android heading stays. The id follows the third
// line directly, so that text must bring its own separator, as in "My invitation code: " +
// "ABCD1234".
std::string StageShareButton::Message(const std::string& resisteredId) const {
  std::string text =
      bodyText + "\n\n" + Line2() + "\n\n" + Line3() + resisteredId + "\n\nAndroid\n" + AndroidURL;
  if (!iOSURL.empty()) text += "\n\niOS\n" + iOSURL;
  return text + "\n\n" + tag;
}

void StageShareButton::Start() {
  AndroidURL = DiamondShop::ResultSocialURL();
  iOSURL = DiamondShop::ResultSocialURLiOS();
}

void StageShareButton::OnClick() {
  SaveData* owner = SaveData::instance();
  // A missing id and an empty one both stop here, which also makes the dereference of the optional
  // below valid.
  if (!owner || owner->data.resisteredId.value_or("").empty()) return;
  const SaveData::Data& data = owner->data;
  // The message carries the registered id: it is never logged.
  if (auto shared = platform::ShareSheet::Open(Message(*data.resisteredId), ""); !shared)
    Debug::Log("StageShareButton: " + shared.error);
  // Placed after the share, so later taps still share and skip only the log.
  if (send) return;
  auto s = [](int v) { return std::to_string(v); };
  JsonManager::Create(URL::InsertUserAction(),
                      {"device_id", Global::deviceId, "action_state01", s(stageNo),
                       "action_state02", normalStage ? "0" : "1", "user_state01",
                       s(data.diamondPoint), "user_state02", s(data.coinNum), "user_state03",
                       s(WorldManager::getStageStarsNum(WorldManager::Mode::Normal)),
                       "action_category", "201", "app_ver", "3"})
      ->Start();
  send = true;
}

const engine::MethodTable* StageShareButton::GetMethods() const {
  static const engine::MethodTable table(Behaviour::GetMethods(),
                                         {engine::Method("OnClick", &StageShareButton::OnClick)});
  return &table;
}

StageShareButton* BuildStageShareButton(engine::GameObject* parent) {
  engine::GameObject* button =
      dialog_widgets::Button(parent, "StageShareButton", LocalizationCustom::Get("460", LT::Button),
                             150, 56, 80, {0.25f, 0.55f, 0.85f, 1});
  button->transform().set_localPosition({190, kResultWayBackY, 0});  // beside the result's way back
  button->SetActive(false);
  return button->AddComponent<StageShareButton>();
}
