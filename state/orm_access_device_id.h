#pragma once
// The access object of the device-id database: one table, tbl_device_id,
// whose row 1 holds one device id. Nothing in the game calls it (the device
// id the game uses comes from the server) and no such database ships.
// Without a manager the writes do nothing and the read gives "".

#include <string>

#include "engine/core/game_object.h"
#include "platform/sql.h"

class ORMAccessDeviceId : public engine::Behaviour {
 public:
  // The open device-id database; set by the scene. Not owned.
  platform::sql::Database* dbManager = nullptr;

  static bool objCreated();
  // The first access object survives every scene change; a later copy
  // removes its object.
  void Awake() override;

  void InsertDeviceId(const std::string& deviceId);
  void UpdateDeviceId(const std::string& deviceId);
  // device_id of row 1; "" when there is no row, no text or no manager.
  std::string GetDeviceId();
};
