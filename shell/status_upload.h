#pragma once
// The status upload as the app-wide manager sends it: its values read from
// the live record in one place, and the manager's side of the backup that
// the device change window calls.
//
//   Service::UpdateUserStatus(onFinish, onFailure, nullptr, StatusUploadArgs(*owner));

#include <functional>

#include "net/json_manager.h"
#include "net/service.h"

class SaveData;

// The upload's values from the record, the worlds' stars and the process-wide
// ids.
Service::UserStatusArgs StatusUploadArgs(SaveData& owner);

// The manager's status backup as its windows use it. SaveUserStatus runs
// exactly one of its two handlers, the failure one (on the next frame) when
// nothing can be sent yet: the first restore is still pending.
class StatusBackup {
 public:
  using Action = JsonManager::Action;
  virtual ~StatusBackup() = default;
  virtual void SaveUserStatus(Action success, Action failure) = 0;
  virtual void SaveUserStatusFinish(JsonOperation& op) = 0;
  virtual void SaveUserStatusFailure(JsonOperation& op) = 0;
  // Forces a restore from the server on the next start-up road.
  virtual void LoadDataForcing() = 0;

  // The one registered backup (the app-wide manager once it has one); none
  // at the engine reset.
  static StatusBackup*& Current();
};
