#include "state/game_databases.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/core/assets.h"
#include "framework/debug.h"
#include "framework/reset_static.h"
#include "platform/data_dir.h"
#include "platform/file_replace.h"
#include "state/db_holders.h"
#include "state/user_tables.h"

#ifndef PELORIN_MASTER_DB_BUILT
#define PELORIN_MASTER_DB_BUILT ""
#endif

namespace GameDatabases {

const char* const kMasterAssetName = "database";

namespace {

struct Open {
  std::unique_ptr<platform::sql::Database> user;
  std::unique_ptr<platform::sql::Database> master;
  std::unique_ptr<TextAsset> masterAsset;
  engine::Ref<ORMAccess> access;
  engine::Ref<ORMAccessMst> accessMst;
};

std::optional<std::string> ReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return std::nullopt;
  std::stringstream bytes;
  bytes << in.rdbuf();
  return bytes.str();
}

std::unique_ptr<platform::sql::Database> OpenUser() {
  auto db = std::make_unique<platform::sql::Database>();
  const std::string path = UserDatabasePath();
  if (!db->Open(path) || !db->ExecuteScript(kUserDatabaseSchema)) {
    Debug::LogError("user database not opened: " + path + ": " + db->lastError());
    return nullptr;
  }
  return db;
}

// The master copy in the data directory, placed from the shipped bytes when missing.
std::unique_ptr<platform::sql::Database> OpenMaster(const TextAsset* asset) {
  const std::string path = ORMAccessMst::StoredPath(kMasterAssetName);
  std::error_code ec;
  if (!std::filesystem::exists(path, ec)) {
    std::string error = "no master database asset";
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    if (!asset || !WriteFileReplacing(path, asset->bytes(), error)) {
      Debug::LogError("master database not placed: " + error);
      return nullptr;
    }
  }
  auto db = std::make_unique<platform::sql::Database>();
  if (!db->Open(path)) {
    Debug::LogError("master database not opened: " + path + ": " + db->lastError());
    return nullptr;
  }
  return db;
}

}  // namespace

std::string UserDatabasePath() {
  return platform::DataPath("user.db");
}

std::optional<std::string> ShippedMasterBytes() {
  if (auto shipped = ReadFile(engine::AssetPath("master/database.bytes"))) return shipped;
  return ReadFile(PELORIN_MASTER_DB_BUILT);
}

void Create() {
  Open& open = ResetStatic<Open>();
  const bool first = !open.access;
  if (first) {
    if (auto bytes = ShippedMasterBytes())
      open.masterAsset = std::make_unique<TextAsset>(kMasterAssetName, std::move(*bytes));
    open.user = OpenUser();
  }
  ORMAccessMst* accessMst = nullptr;
  {
    // Fields are set before Awake runs: the master refresh needs its asset.
    engine::CreationBatch batch;
    engine::GameObject* userObj = engine::GameObject::Create("DBManager");
    userObj->AddComponent<DBManagerBasic>();
    auto* access = userObj->AddComponent<ORMAccess>();
    engine::GameObject* mstObj = engine::GameObject::Create("DBManagerMst");
    mstObj->AddComponent<DBManagerBasicMst>();
    accessMst = mstObj->AddComponent<ORMAccessMst>();
    if (first) {
      access->dbManager = open.user.get();
      accessMst->database = open.masterAsset.get();
      open.access = access;
      open.accessMst = accessMst;
    }
  }
  // Opened after the refresh, which may replace the stored copy.
  if (first) {
    open.master = OpenMaster(open.masterAsset.get());
    accessMst->dbManager = open.master.get();
  }
}

ORMAccess* Access() {
  return ResetStatic<Open>().access.get();
}
ORMAccessMst* AccessMst() {
  return ResetStatic<Open>().accessMst.get();
}

}  // namespace GameDatabases
