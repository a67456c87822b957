/*
 * Opens the platform's share sheet with the text and picture path that AlbumManager::SetShareInfo
 * filled in beforehand, reports the tap when there is save data, then passes on to the album
 * manager's FinishShare.
 */
#include "pets/album_share_button.h"

#include "framework/global.h"
#include "net/json_manager.h"
#include "net/url.h"
#include "pets/album_manager.h"
#include "platform/share_sheet.h"
#include "stages/world_manager.h"
#include "state/save_data.h"

void ScreenShotShareButton::OnClick() {
  std::string message = text;
  if (!url.empty()) message += "\n" + url;
  platform::ShareSheet::Open(message, textureUrl);
  // Sent before FinishShare adds the reward, so the diamond count is the one from before this
  // share.
  if (const SaveData* owner = SaveData::instance())
    JsonManager::Create(
        URL::InsertUserAction(),
        {"device_id", Global::deviceId, "user_state01", std::to_string(owner->data.diamondPoint),
         "user_state02", std::to_string(owner->data.coinNum), "user_state03",
         std::to_string(WorldManager::getStageStarsNum(WorldManager::Mode::Normal)),
         "action_category", "105", "app_ver", "3"})
        ->Start();
  if (albumManager) albumManager->FinishShare();
}

const engine::MethodTable* ScreenShotShareButton::GetMethods() const {
  static const engine::MethodTable table(
      Behaviour::GetMethods(), {engine::Method("OnClick", &ScreenShotShareButton::OnClick)});
  return &table;
}
