#pragma once
// SQLite behind a thin RAII wrapper. Values always travel as bound
// parameters (the "?" marks, in order), never inside the SQL text. Rows map
// onto records by column name (members listed once, platform/members.h;
// names compared without regard to ASCII case). Failures come back as
// results, with lastError() and SQLite's result code beside it in
// lastErrorCode(); nothing is thrown.
//
//   platform::sql::Database db;
//   if (!db.Open(platform::DataPath("user.db"))) ...
//   db.Execute("INSERT INTO Tbl_Data_Str VALUES(?, ?);", {id, text});
//   auto rows = db.Query<Tbl_Data_Str>("SELECT * FROM Tbl_Data_Str order by Id asc");
//   {
//     auto tx = db.BeginTransaction();
//     ... writes ...
//     tx.Commit();  // without it the writes are rolled back
//   }
//
// Execute, Query and QueryInt keep each statement prepared by its text and
// reuse it (reset, bindings cleared) on the next call with the same text;
// the statements are finalized when the database closes.

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <tuple>
#include <type_traits>
#include <unordered_map>
#include <variant>
#include <vector>

#include "platform/members.h"

struct sqlite3;
struct sqlite3_stmt;

namespace platform::sql {

using Param = std::variant<std::nullptr_t, int, int64_t, double, std::string>;
using Params = std::vector<Param>;

enum class ColumnType { Integer, Float, Text, Blob, Null };
enum class StepResult { Row, Done, Error };

class Database;

// One prepared statement. Bind, then Step through the rows.
class Statement {
 public:
  Statement(Statement&& o) noexcept;
  Statement& operator=(Statement&& o) noexcept;
  Statement(const Statement&) = delete;
  // Finalizes its statement; one borrowed from its database's cache is
  // reset and handed back instead.
  ~Statement();

  // Binds the values to the marks 1..n; false (see error()) when one fails.
  bool Bind(const Params& params);
  bool Bind(int index, const Param& value);  // index from 1
  StepResult Step();
  // Back to before the first row, bindings kept.
  void Reset();

  int ColumnCount() const;
  std::string_view ColumnName(int i) const;
  ColumnType Type(int i) const;
  int64_t Int64(int i) const;
  double Double(int i) const;
  std::string Text(int i) const;
  const std::string& error() const { return error_; }
  // The extended result code of the last failure (see Database::lastErrorCode).
  int errorCode() const { return errorCode_; }

 private:
  friend class Database;
  Statement(sqlite3* db, sqlite3_stmt* stmt, bool* lent = nullptr)
      : db_(db), stmt_(stmt), lent_(lent) {}
  void SetError();
  void Release();
  sqlite3* db_ = nullptr;
  sqlite3_stmt* stmt_ = nullptr;
  bool* lent_ = nullptr;  // the cache's mark while borrowed; null when owned
  std::string error_;
  int errorCode_ = 0;
};

// Rolls back everything since BeginTransaction unless Commit() succeeded.
// Transactions nest (savepoints).
class Transaction {
 public:
  Transaction(Transaction&& o) noexcept;
  Transaction& operator=(Transaction&&) = delete;
  Transaction(const Transaction&) = delete;
  ~Transaction();
  // Whether the transaction began and is still open.
  bool active() const { return db_ != nullptr; }
  bool Commit();
  void Rollback();

 private:
  friend class Database;
  explicit Transaction(Database* db) : db_(db) {}
  Database* db_;
};

class Database {
 public:
  Database() = default;
  Database(Database&& o) noexcept;
  Database& operator=(Database&& o) noexcept;
  Database(const Database&) = delete;
  ~Database();

  // Opens (creating when missing) a database file; ":memory:" for a
  // database in memory. Closes what was open before.
  bool Open(const std::string& path);
  bool OpenMemory() { return Open(":memory:"); }
  // A read-only database in memory over a copy of a database file's bytes.
  bool OpenCopy(std::string_view fileBytes);
  void Close();
  bool isOpen() const { return db_ != nullptr; }
  // The last failure's message, and SQLite's extended result code for it
  // (SQLITE_CONSTRAINT_PRIMARYKEY, SQLITE_CANTOPEN, ...): 0 before any
  // failure, SQLITE_MISUSE for misuse this wrapper finds itself (not open,
  // a wrong count of values, several statements in one text).
  const std::string& lastError() const { return error_; }
  int lastErrorCode() const { return errorCode_; }
  // How long a statement waits for another connection's lock before it
  // fails as busy; 0 (the default) fails at once.
  void SetBusyTimeout(int milliseconds);
  // Write-ahead log with synchronous=NORMAL: a commit appends to the log
  // without waiting for the disk, and a committed transaction survives a
  // killed process (a power cut may lose the last ones, never the file).
  // False, with the error, when the file refuses it.
  bool UseWriteAheadLog();
  // Copies the log into the database file and empties it; false on failure
  // (the log is kept and read as before).
  bool Checkpoint();

  // The bytes of the open database file when they alone hold what it reads
  // (no journal or log beside it, no transaction open); none for a database
  // in memory, a file that cannot be read, or one with a journal or log.
  std::optional<std::string> StableFileBytes() const;

  // A statement of its own for the caller (not the cache's).
  std::optional<Statement> Prepare(std::string_view sql);
  // Runs one statement with its values to the end.
  bool Execute(std::string_view sql, const Params& params = {});
  // Runs SQL source of several statements without values (schema, shipped
  // data); never for text that holds outside input.
  bool ExecuteScript(const std::string& sql);

  // Every row as a record; empty on failure (`ok`, when given, says which).
  template <MappedRecord R>
  std::vector<R> Query(std::string_view sql, const Params& params = {}, bool* ok = nullptr);
  // The first row; nothing when there is none or the query fails.
  template <MappedRecord R>
  std::optional<R> QueryFirst(std::string_view sql, const Params& params = {});
  // The first column of the first row as int64; nothing when no row.
  std::optional<int64_t> QueryInt(std::string_view sql, const Params& params = {});

  int Changes() const;
  int64_t LastInsertRowId() const;
  Transaction BeginTransaction();

 private:
  friend class Transaction;
  bool Fail(int code, const std::string& message);
  bool Fail(const Statement& failed) { return Fail(failed.errorCode(), failed.error()); }
  bool FailFromSqlite();
  // The cache's statement for this text, prepared on first use; a statement
  // of its own when the cached one is still in use or the cache is full.
  std::optional<Statement> Cached(std::string_view sql);
  void FinalizeCached();
  template <MappedRecord R>
  bool Rows(std::string_view sql, const Params& params, size_t limit, std::vector<R>& out);
  struct CachedStatement {
    sqlite3_stmt* stmt = nullptr;
    bool lent = false;
  };
  struct TextHash {
    using is_transparent = void;
    size_t operator()(std::string_view s) const { return std::hash<std::string_view>{}(s); }
  };
  sqlite3* db_ = nullptr;
  std::string error_;
  int errorCode_ = 0;
  // Node-based, so a lent statement's mark stays put when others are added.
  std::unordered_map<std::string, CachedStatement, TextHash, std::equal_to<>> cache_;
};

// What a check of a database file's pages (PRAGMA quick_check) found.
struct FileCheck {
  enum class Verdict { Sound, Damaged, NotChecked };
  Verdict verdict = Verdict::Sound;
  std::string message;  // what is wrong, or why it could not be checked
};
// Damaged: not a database, or broken pages. NotChecked: the file could not
// be opened or read just now (missing, locked past the time-out, no
// access), so nothing is known of it. A hot journal is rolled back first.
FileCheck CheckDatabaseFile(const std::string& path, int busyTimeoutMs = 1000);

// Whether a database file takes a write the way a game database makes one:
// opened read-write (made when missing), its write-ahead log on, a write
// transaction begun and committed that changes nothing (the header's user
// version written back as it was). SQLite's message when it does not (locked
// past the time-out, no access, the disk full, a log that cannot be made);
// nothing when it does, or when the file is damaged, which is left to
// MoveDamagedDatabaseAside (platform/damaged_database.h).
std::optional<std::string> WriteRefusal(const std::string& path, int busyTimeoutMs = 500);

namespace detail {
bool SameName(std::string_view a, std::string_view b);

template <class T>
struct IsOptional : std::false_type {};
template <class E>
struct IsOptional<std::optional<E>> : std::true_type {};

template <class T>
void ReadColumn(const Statement& s, int i, T& out) {
  if constexpr (IsOptional<T>::value) {
    if (s.Type(i) == ColumnType::Null) {
      out.reset();
    } else {
      typename T::value_type v{};
      ReadColumn(s, i, v);
      out = std::move(v);
    }
  } else if (s.Type(i) == ColumnType::Null) {
    return;  // keeps the member's default
  } else if constexpr (std::is_same_v<T, bool>) {
    out = s.Int64(i) != 0;
  } else if constexpr (std::is_integral_v<T>) {
    out = static_cast<T>(s.Int64(i));
  } else if constexpr (std::is_floating_point_v<T>) {
    out = static_cast<T>(s.Double(i));
  } else {
    static_assert(std::is_same_v<T, std::string>, "a row member is a number, bool or text");
    out = s.Text(i);
  }
}
}  // namespace detail

template <MappedRecord R>
bool Database::Rows(std::string_view sql, const Params& params, size_t limit, std::vector<R>& out) {
  auto stmt = Cached(sql);
  if (!stmt) return false;
  if (!stmt->Bind(params)) return Fail(*stmt);
  constexpr size_t n = std::tuple_size_v<decltype(R::Members())>;
  std::array<int, n> columnOf{};
  bool mapped = false;
  while (out.size() < limit) {
    StepResult r = stmt->Step();
    if (r == StepResult::Done) break;
    if (r == StepResult::Error) return Fail(*stmt);
    if (!mapped) {
      // After the first step: a statement prepared before a schema change
      // gets its new columns there.
      columnOf.fill(-1);
      size_t k = 0;
      ForEachMember<R>([&](const auto& m) {
        for (int c = 0; c < stmt->ColumnCount(); ++c)
          if (detail::SameName(stmt->ColumnName(c), m.name)) columnOf[k] = c;
        ++k;
      });
      mapped = true;
    }
    R row{};
    size_t k = 0;
    ForEachMember<R>([&](const auto& m) {
      if (columnOf[k] >= 0) detail::ReadColumn(*stmt, columnOf[k], row.*(m.ptr));
      ++k;
    });
    out.push_back(std::move(row));
  }
  return true;
}

template <MappedRecord R>
std::vector<R> Database::Query(std::string_view sql, const Params& params, bool* ok) {
  std::vector<R> rows;
  bool good = Rows(sql, params, SIZE_MAX, rows);
  if (!good) rows.clear();
  if (ok) *ok = good;
  return rows;
}

template <MappedRecord R>
std::optional<R> Database::QueryFirst(std::string_view sql, const Params& params) {
  std::vector<R> rows;
  if (!Rows(sql, params, 1, rows) || rows.empty()) return std::nullopt;
  return std::move(rows.front());
}

}  // namespace platform::sql
