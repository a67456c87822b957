#pragma once
// The server's data behind one interface with two stores: SQLite (one file,
// "server.db" in the data directory, or memory) and PostgreSQL (through
// libpq, for several server processes on one database). One Storage is one
// connection; it is not thread-safe. The schema is at the newest version
// (migrations run in order on open, the same ones on both stores).
//
//   std::string error;
//   auto db = server::OpenStorage(*server::ParseStore("sqlite:/srv/server.db"), &error);
//   db->Begin(); ... db->Commit();      // or Rollback()
//
// Statements are written once, in SQL both stores read, with "?" for each
// value (the PostgreSQL store numbers them itself); only the schema's
// column types differ, in MigrationText.

#include <cstdint>
#include <functional>
#include <memory>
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

// One row of a result: columns from 0; a NULL reads as 0 or "".
class Row {
 public:
  virtual ~Row() = default;
  virtual int64_t Int64(int column) const = 0;
  virtual std::string Text(int column) const = 0;
};

using Param = platform::sql::Param;
using Params = platform::sql::Params;
using RowFn = std::function<void(const Row&)>;

enum class StoreKind { Sqlite, Postgresql };

// How far a transaction is kept apart from the others running at once.
// Committed reads suit a request that only writes its own account's rows
// in single statements; one that reads shared rows and changes them on
// what it read (a one-time code, a link) needs serializable.
enum class Isolation { ReadCommitted, Serializable };

// Where the data is: "sqlite:PATH" (":memory:" for memory) or a PostgreSQL
// connection string ("postgresql://user@host:port/db?..."). The password
// never comes with it: libpq reads PGPASSWORD or PGPASSFILE, or the server
// reads the file named by --password-file into `password`.
struct StoreSpec {
  StoreKind kind = StoreKind::Sqlite;
  std::string where;
  std::string password;
  // The connection string for the log: the host, port and database only.
  std::string Shown() const;
};
// Nothing, with the reason in `error`, for a text that names no store or a
// PostgreSQL string that carries a password.
std::optional<StoreSpec> ParseStore(std::string_view text, std::string* error);

class Storage {
 public:
  static constexpr int kSchemaVersion = 8;
  static constexpr const char* kFileName = "server.db";

  virtual ~Storage() = default;
  virtual StoreKind kind() const = 0;
  const std::string& error() const { return error_; }
  // Whether the last failure was the store refusing a transaction that
  // raced another (a serialization failure, a deadlock, a busy file): the
  // whole request may be run again.
  bool retryable() const { return retryable_; }
  // Whether a statement failed since Begin.
  bool failed() const { return failedInTransaction_; }
  // Whether the connection is still good; a lost one is opened again by
  // the next Begin.
  virtual bool connected() const = 0;

  // A transaction of that isolation on PostgreSQL; on SQLite always
  // serial (the write lock taken at once). Commit fails when any statement
  // inside it failed; the transaction is then rolled back.
  virtual bool Begin(Isolation isolation = Isolation::Serializable) = 0;
  virtual bool Commit() = 0;
  virtual void Rollback() = 0;

  // Runs one statement with its values; `row` sees each row.
  virtual bool Run(std::string_view sql, const Params& params, const RowFn& row = nullptr) = 0;
  std::optional<int64_t> Int(std::string_view sql, const Params& params);

  // With `lock`, the account's row is held until the transaction ends, so
  // two requests of one player never read its rows at the same time (the
  // SQLite store holds the whole file already).
  std::optional<Account> AccountByDevice(const std::string& deviceId, bool lock = false);
  std::optional<Account> AccountById(int64_t userId);
  // Holds another account's row the same way; false when the store failed.
  bool LockAccount(int64_t userId);
  // Holds a lock of that name until the transaction ends: the requests that
  // take it run one at a time (a rule over two players' rows, which could
  // not be taken in one order).
  virtual bool LockNamed(std::string_view name) = 0;
  std::optional<Account> AccountByRegisteredId(const std::string& resisteredId);

  int schemaVersion();
  // Moves the schema up to `version`, each version's change once, all in
  // one transaction; false for a schema newer than this program's.
  bool Migrate(int version = kSchemaVersion);

  // The store's own check: "ok" when sound.
  virtual std::string IntegrityCheck() = 0;

  // A form kept as JSON text (an array of [key, value] pairs).
  static std::string FormText(const Form& form);
  static Form TextForm(std::string_view text);

 protected:
  virtual bool ExecuteScript(const std::string& sql) = 0;
  // Keeps other processes from migrating at the same time, inside the
  // migration's transaction.
  virtual bool LockSchema() = 0;
  // What ends a SELECT that holds the rows it reads ("" when Begin holds all).
  virtual const char* LockClause() const = 0;
  bool Fail(std::string message, bool retryable = false);

  std::string error_;
  bool retryable_ = false;
  bool failedInTransaction_ = false;

 private:
  std::optional<Account> OneAccount(std::string_view sql, const Param& value);
};

// Opens the store and moves its schema to `version`; nothing, with the
// reason in `error`, when it cannot.
std::unique_ptr<Storage> OpenStorage(const StoreSpec& spec, std::string* error,
                                     int version = Storage::kSchemaVersion);

// The text of one migration for a store: the shared statements with the
// column types each store spells its own way.
std::string MigrationText(int version, StoreKind kind);

// sqlite_storage.cpp, postgres_storage.cpp
std::unique_ptr<Storage> OpenSqlite(const std::string& path, std::string* error);
std::unique_ptr<Storage> OpenPostgresql(const StoreSpec& spec, std::string* error);

}  // namespace server
