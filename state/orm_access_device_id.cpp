/*
 * Reads and writes one device id through a manager that the scene sets. Both writers pass through
 * Run, which logs a failed statement and returns nothing, so callers learn the outcome only by
 * reading the id back.
 */
#include "state/orm_access_device_id.h"

#include "framework/debug.h"
#include "framework/reset_static.h"
#include "state/db_holders.h"
#include "state/old_tables.h"

namespace {
struct DeviceIdStatics {
  bool objCreated = false;
};

void Run(platform::sql::Database* db, const char* sql, const std::string& deviceId) {
  if (!db) return;
  if (!db->Execute(sql, {deviceId})) Debug::LogError(db->lastError());
}
}  // namespace

bool ORMAccessDeviceId::objCreated() {
  return ResetStatic<DeviceIdStatics>().objCreated;
}

void ORMAccessDeviceId::Awake() {
  db_holders_detail::KeepFirst(*this, ResetStatic<DeviceIdStatics>().objCreated);
}

void ORMAccessDeviceId::InsertDeviceId(const std::string& deviceId) {
  Run(dbManager, "insert into tbl_device_id (id, device_id) values (1, ?);", deviceId);
}

void ORMAccessDeviceId::UpdateDeviceId(const std::string& deviceId) {
  // Changes an existing row only: with no row 1 the statement succeeds, changes nothing and logs
  // nothing.
  Run(dbManager, " Update tbl_device_id set device_id = ? where id = 1;", deviceId);
}

std::string ORMAccessDeviceId::GetDeviceId() {
  if (!dbManager) return "";
  auto row = dbManager->QueryFirst<tbl_device_id>(" SELECT * FROM tbl_device_id where id = 1;");
  return row && row->device_id ? *row->device_id : "";
}
