#include "state/game_databases.h"

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "framework/debug.h"
#include "framework/reset_static.h"
#include "platform/damaged_database.h"
#include "platform/data_dir.h"
#include "platform/file_replace.h"
#include "state/db_holders.h"
#include "state/user_db_schema.h"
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
  if (!platform::MoveDamagedDatabaseAside(path, "user database")) return nullptr;
  if (!db->Open(path)) {
    engine::log::Error("user database not opened: " + path + ": " + db->lastError());
    return nullptr;
  }
  // Neither the log nor the schema step is needed to read or write the
  // record: a failure only costs speed. The log comes first, so that even a
  // new file's tables are made without a synced journal each.
  if (!db->UseWriteAheadLog())
    engine::log::Warning("user database keeps its rollback journal: " + db->lastError());
  if (!db->ExecuteScript(kUserDatabaseSchema)) {
    engine::log::Error("user database not opened: " + path + ": " + db->lastError());
    return nullptr;
  }
  if (!UpgradeUserDatabase(*db))
    engine::log::Warning("user database schema step not run: " + db->lastError());
  return db;
}

struct TableName {
  std::string name;
  static constexpr auto Members() {
    return platform::MemberList(platform::Member("name", &TableName::name));
  }
};

std::vector<std::string> Tables(platform::sql::Database& db) {
  std::vector<std::string> names;
  for (const TableName& t :
       db.Query<TableName>("SELECT name FROM sqlite_master WHERE type = 'table'"))
    names.push_back(t.name);
  return names;
}

// Why the stored master copy cannot serve: damaged, or without a table the
// shipped one has; nothing when it is sound or could not be checked now.
std::optional<std::string> MasterCopyDefect(const std::string& path, const TextAsset* asset) {
  const platform::sql::FileCheck check = platform::sql::CheckDatabaseFile(path);
  if (check.verdict == platform::sql::FileCheck::Verdict::Damaged) return check.message;
  if (check.verdict == platform::sql::FileCheck::Verdict::NotChecked || !asset) return std::nullopt;
  platform::sql::Database stored, shipped;
  if (!stored.Open(path) || !shipped.OpenCopy(asset->bytes())) return std::nullopt;
  const std::vector<std::string> have = Tables(stored);
  for (const std::string& table : Tables(shipped))
    if (std::find(have.begin(), have.end(), table) == have.end()) return "no table " + table;
  return std::nullopt;
}

// The master copy in the data directory, placed from the shipped bytes when
// missing, damaged or short of tables.
std::unique_ptr<platform::sql::Database> OpenMaster(const TextAsset* asset) {
  const std::string path = ORMAccessMst::StoredPath(kMasterAssetName);
  if (auto problem = GameDatabases::MasterCopyProblem()) {
    engine::log::Error(*problem);
    return nullptr;
  }
  std::error_code ec;
  bool place = !std::filesystem::exists(path, ec);
  if (!place) {
    if (std::optional<std::string> problem = MasterCopyDefect(path, asset)) {
      engine::log::Error("master database copy " + path + " cannot be used (" + *problem +
                         "); copied again from the shipped file");
      for (const char* suffix : platform::kJournalSuffixes)
        std::filesystem::remove(path + suffix, ec);
      place = true;
    }
  }
  if (place) {
    std::string error = "no master database asset";
    std::filesystem::create_directories(std::filesystem::path(path).parent_path(), ec);
    if (!asset || !WriteFileReplacing(path, asset->bytes(), error)) {
      engine::log::Error("master database not placed: " + error);
      return nullptr;
    }
  }
  auto db = std::make_unique<platform::sql::Database>();
  if (!db->Open(path)) {
    engine::log::Error("master database not opened: " + path + ": " + db->lastError());
    return nullptr;
  }
  return db;
}

}  // namespace

std::string UserDatabasePath() {
  return platform::DataPath("user.db");
}

std::optional<std::string> UserDatabaseProblem() {
  const std::string path = UserDatabasePath();
  if (auto problem = platform::StoredFileProblem(path, "user database")) return problem;
  std::error_code ec;
  for (const char* suffix : platform::kJournalSuffixes)
    if (std::filesystem::is_directory(path + suffix, ec))
      return "user database " + path + " cannot be used: its " +
             std::filesystem::path(path + suffix).filename().string() + " is a directory";
  // What the game will do with it: open it read-write and commit a write.
  if (auto refusal = platform::sql::WriteRefusal(path))
    return "user database " + path + " cannot be written: " + *refusal;
  return std::nullopt;
}

std::optional<std::string> MasterCopyProblem() {
  const std::string path = ORMAccessMst::StoredPath(kMasterAssetName);
  std::error_code ec;
  if (!std::filesystem::is_directory(path, ec)) return std::nullopt;
  // An empty folder in its place goes, and the copy is placed again.
  if (std::filesystem::remove(path, ec)) return std::nullopt;
  return "master database copy " + path + " cannot be used: it is a directory";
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
