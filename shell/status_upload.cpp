/*
 * Gathers the values of one status upload from the save record, the world star totals and
 * process-wide state, and keeps the slot through which other code reaches the registered backup.
 */
#include "shell/status_upload.h"

#include "framework/global.h"
#include "framework/reset_static.h"
#include "framework/utility.h"
#include "net/post.h"
#include "stages/world_manager.h"
#include "state/cage_cats.h"
#include "state/save_data.h"

Service::UserStatusArgs StatusUploadArgs(SaveData& owner) {
  const SaveData::Data& d = owner.data;
  Service::UserStatusArgs a;
  a.appVer = std::to_string(Post::AppVerCode);
  a.deviceId = Global::deviceId;
  a.country = Global::country;
  a.userName = d.userName.value_or("");
  // The number of entries in the star list, not a sum of stars.
  a.stage = int(d.stageStars.size());
  a.playTime = d.playTime;
  a.eventStars = WorldManager::getStageStarsNum(WorldManager::Mode::Event1);
  // A debug user reports no total, though the event stars above are still sent.
  a.star = WorldManager::DebugUser ? 0 : WorldManager::getStageStarsNumAll();
  a.level = owner.GetCurrentLevelNum();
  a.tapPoints = d.tapJoyPoints;
  // Without a hook the event id is -1.
  a.eventId = WorldManager::Hooks().eventId ? WorldManager::Hooks().eventId() : -1;
  a.diamondNum = d.diamondPoint;
  a.coinNum = d.coinNum;
  a.userAchieve = owner.JoinNormalStageStars();
  a.userEvent = owner.JoinEventStageStars();
  a.userDifficult = owner.JoinDifficultStageStars();
  a.userItems = owner.JoinUserItems();
  a.notificationFlag = d.pushNotificationFlag;
  a.comment = Utility::CountryCodeSim();
  a.catId = d.favoriteAnimalId;
  a.bedId = -1;
  a.appUpdate = owner.oldUser ? 1 : 2;
  a.trainingLevel = 0;
  a.strokeNum = CatManager::StrokeNum();
  a.eatNum = CatManager::EatNum();
  a.extensionFloor = d.extensionFloor.value_or("");
  return a;
}

namespace {
struct BackupSlot {
  StatusBackup* current = nullptr;
};
}  // namespace

// Returns the slot by reference, so registering is an assignment to Current(). It is a plain
// pointer: the slot does not own the backup, and readers must check for null.
StatusBackup*& StatusBackup::Current() {
  return ResetStatic<BackupSlot>().current;
}
