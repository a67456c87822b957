/*
 * Keeps one SQLite connection for the process. Open copies the shipped asset into the data
 * directory when no stored copy is there or a fresh one is asked for, then opens the stored copy,
 * so game changes go to the copy and the asset stays untouched. The file is chosen by
 * databaseFile; the argument of Open appears only in an error text. Whether db is set is the whole
 * open or closed state: Open refuses while it is set, and LastInsertRowId and the keying calls
 * refuse while it is null.
 */
#include "framework/single_database_sqlite_manager.h"

#include <filesystem>

#include "engine/core/assets.h"
#include "engine/core/log.h"
#include "framework/debug.h"
#include "framework/reset_static.h"
#include "platform/data_dir.h"
#include "platform/file_replace.h"

namespace Velkor::SQLite {
namespace {

namespace fs = std::filesystem;

struct ManagerStatics {
  // A Ref reads empty once its component is destroyed, so Instance() then searches again instead
  // of returning a dead pointer.
  engine::Ref<SingleDatabaseSQLiteManager> instance;
};

constexpr const char* kNotReady = "Error database not ready!";

// The shipped database written over the stored copy; the error text on failure.
Outcome<> CopyShipped(const std::string& name, const std::string& to) {
  auto bytes = engine::ReadAssetText(name + SingleDatabaseSQLiteManager::DatabeseFileUnit);
  if (!bytes)
    return Outcome<>::Fail("cannot read " + SingleDatabaseSQLiteManager::ShippedPath(name));
  std::string error;
  if (!WriteFileReplacing(to, *bytes, error)) return Outcome<>::Fail(error);
  return Outcome<>::Ok();
}

}  // namespace

SingleDatabaseSQLiteManager* SingleDatabaseSQLiteManager::Instance() {
  auto& inst = ResetStatic<ManagerStatics>().instance;
  if (inst) return inst.get();
  engine::GameObject* obj = engine::GameObject::Find(ObjectName);
  if (!obj) obj = engine::GameObject::Create(ObjectName);
  auto* manager = obj->GetComponent<SingleDatabaseSQLiteManager>();
  if (!manager) manager = obj->AddComponent<SingleDatabaseSQLiteManager>();
  inst = manager;
  return manager;
}

void SingleDatabaseSQLiteManager::Start() {
  engine::DontDestroyOnLoad(gameObject());
}

std::string SingleDatabaseSQLiteManager::ShippedPath(const std::string& name) {
  return engine::AssetPath(name + DatabeseFileUnit);
}

std::string SingleDatabaseSQLiteManager::StoredPath(const std::string& name) {
  return platform::DataDir() + "/" + name + DatabeseFileUnit;
}

Outcome<> SingleDatabaseSQLiteManager::Open(const std::string& filename) {
  if (db) return Outcome<>::Fail("Error database already open!");
  if (!databaseFile) {
    constexpr const char* kNoFile = "データベースが設定されていません。";
    Debug::Log(kNoFile);
    return Outcome<>::Fail(kNoFile);
  }
  const std::string stored = StoredPath(*databaseFile);
  if (!fs::exists(stored) || overwriteIfExists) {
    // Leaving here keeps db null, so a later Open can try again.
    if (Outcome<> copied = CopyShipped(*databaseFile, stored); !copied) return copied;
  }
  // Opened in a local first: on failure it is dropped and db stays null, so Connection() gives out
  // no half-opened database.
  auto opened = std::make_unique<platform::sql::Database>();
  if (!opened->Open(stored))
    return Outcome<>::Fail("Error with opening database " + filename + " !");
  db = std::move(opened);
  return Outcome<>::Ok();
}

Outcome<> SingleDatabaseSQLiteManager::Encrypt(const char* operation) {
  if (!db) return Outcome<>::Fail(kNotReady);
  const std::string error =
      std::string(operation) + ": this SQLite has no page encryption; the database was not keyed";
  engine::log::Error(error);
  return Outcome<>::Fail(error);
}

Outcome<> SingleDatabaseSQLiteManager::Key(const std::string& /*hexkey*/) {
  return Encrypt("Key");
}

Outcome<> SingleDatabaseSQLiteManager::Rekey(const std::string& /*hexkey*/) {
  return Encrypt("Rekey");
}

// The manager keeps ownership; the pointer is invalid after Close().
platform::sql::Database* SingleDatabaseSQLiteManager::Connection() {
  return db.get();
}

Outcome<int64_t> SingleDatabaseSQLiteManager::LastInsertRowId() {
  if (!db) return Outcome<int64_t>::Fail(kNotReady);
  return Outcome<int64_t>::Ok(db->LastInsertRowId());
}

// Does nothing when already closed. databaseFile is kept, so Open can follow at once.
void SingleDatabaseSQLiteManager::Close() {
  db.reset();
}

}  // namespace Velkor::SQLite
