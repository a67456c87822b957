#pragma once
// The keeper of one SQLite database file: copies "<name>.db" shipped with the
// game into the data directory (through a temporary file, so a failed copy
// leaves the stored copy whole), opens it and hands out the connection. One
// manager per process, kept through scene loads. Failures are outcomes with
// their error texts.
//
//   auto* m = Velkor::SQLite::SingleDatabaseSQLiteManager::Instance();
//   m->databaseFile = "sample";            // ships as assets/sample.db
//   if (Outcome<> o = m->Open("sample"); !o) ...
//   platform::sql::Database* db = m->Connection();

#include <cstdint>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/game_object.h"
#include "framework/outcome.h"
#include "platform/sql.h"

namespace Velkor::SQLite {

class SingleDatabaseSQLiteManager : public engine::Behaviour {
 public:
  static constexpr const char* DatabeseFileUnit = ".db";
  static constexpr const char* ObjectName = "SingleDatabaseSQLiteManager";

  // The shipped database's name without extension; absent until the scene sets it.
  std::optional<std::string> databaseFile;
  bool overwriteIfExists = false;  // replace the stored copy at every open
  std::string databaseFilePath;    // not used

  // The manager: the object "SingleDatabaseSQLiteManager" found or made, and
  // its manager found or added.
  static SingleDatabaseSQLiteManager* Instance();

  void Start() override;

  // Fails when already open ("Error database already open!"), without a
  // database file, when the copy fails, or when the engine cannot open the
  // copy ("Error with opening database <filename> !"; then closed).
  Outcome<> Open(const std::string& filename);
  // This SQLite has no page encryption: both always fail (logged as errors)
  // and the database stays as it is.
  Outcome<> Key(const std::string& hexkey);
  Outcome<> Rekey(const std::string& hexkey);
  // Null while closed.
  platform::sql::Database* Connection();
  Outcome<int64_t> LastInsertRowId();
  void Close();

  // The shipped file and the stored copy of a name.
  static std::string ShippedPath(const std::string& name);
  static std::string StoredPath(const std::string& name);

 private:
  Outcome<> Encrypt(const char* operation);
  std::unique_ptr<platform::sql::Database> db;
};

}  // namespace Velkor::SQLite
