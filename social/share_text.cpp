/*
 * Builds the text that goes out with a share and posts the action log of the share. Text() joins
 * the localized lines, the store links and the hashtag, leaving out the parts that have no value.
 * SendShareLog() is independent of it and sends the player's balances and stars. Neither keeps any
 * state here.
 */
#include "social/share_text.h"

#include "framework/global.h"
#include "framework/store_links.h"
#include "net/json_manager.h"
#include "net/url.h"
#include "shell/localization_custom.h"
#include "stages/world_manager.h"
#include "state/save_data.h"

namespace share_text {

namespace {
std::string Body(const char* key) {
  return LocalizationCustom::Get(key, LocalizationCustom::LocalizeType::Normal);
}
}  // namespace

std::string Line1() {
  return Body("273");
}
std::string Line2() {
  return Body("274");
}
std::string Line3() {
  return Body("275");
}

std::string Text(const std::string& registeredId, const std::string& iosLink) {
  std::string text = Line1() + "\n\n" + Line2();
  // The lead-in of key 275 makes sense only with an id after it, so both are dropped together.
  if (!registeredId.empty()) text += "\n\n" + Line3() + registeredId;
  text += "\n\nAndroid\n" + StoreLinks::Android();
  if (!iosLink.empty()) text += "\n\niOS\n" + iosLink;
  return text + "\n\n" + kTag;
}

void SendShareLog(const char* category) {
  // Without save data the two balances are sent as 0 and the log still goes out.
  const SaveData* owner = SaveData::instance();
  auto s = [](int v) { return std::to_string(v); };
  JsonManager::Create(
      URL::InsertUserAction(),
      {"device_id", Global::deviceId, "user_state01", s(owner ? owner->data.diamondPoint : 0),
       "user_state02", s(owner ? owner->data.coinNum : 0), "user_state03",
       s(WorldManager::getStageStarsNum(WorldManager::Mode::Normal)), "action_category", category,
       "app_ver", "3"})
      ->Start();
}

}  // namespace share_text
