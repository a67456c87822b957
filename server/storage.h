#pragma once
// The server's data: one SQLite file ("server.db" in the data directory, or
// memory), in WAL mode, its schema at the newest version (migrations run in
// order on open), statements prepared once and kept. Not thread-safe: the
// game server serialises every call.
//
//   server::Storage db;
//   if (!db.Open(dir + "/server.db")) ...   // db.error() says why
//   auto tx = db.Begin(); ... tx.Commit();

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "platform/sql.h"
#include "server/form.h"

namespace server {

struct Account {
  int64_t user_id = 0;
  std::string deviceId;
  std::string resistered_id;
  std::string user_name;
  int delete_flg = 0;
  std::string comment;
};

class Storage {
 public:
  static constexpr int kSchemaVersion = 1;
  static constexpr const char* kFileName = "server.db";

  bool Open(const std::string& path);
  bool OpenMemory() { return Open(":memory:"); }
  const std::string& error() const { return error_; }
  int schemaVersion();

  platform::sql::Transaction Begin() { return db_.BeginTransaction(); }

  // Runs a kept statement with its values; `row` sees each row.
  bool Run(std::string_view sql, const platform::sql::Params& params,
           const std::function<void(platform::sql::Statement&)>& row = nullptr);
  std::optional<int64_t> Int(std::string_view sql, const platform::sql::Params& params);
  int64_t LastInsertRowId() const { return db_.LastInsertRowId(); }

  std::optional<Account> AccountByDevice(const std::string& deviceId);
  std::optional<Account> AccountById(int64_t userId);
  std::optional<Account> AccountByRegisteredId(const std::string& resisteredId);

  // A form kept as JSON text (an array of [key, value] pairs).
  static std::string FormText(const Form& form);
  static Form TextForm(std::string_view text);

  // SQLite's own check of every page: "ok" when sound.
  std::string IntegrityCheck();

 private:
  bool Migrate();
  std::optional<Account> OneAccount(std::string_view where, const platform::sql::Param& value);

  platform::sql::Database db_;
  std::map<std::string, platform::sql::Statement, std::less<>> kept_;
  std::string error_;
};

}  // namespace server
