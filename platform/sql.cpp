/*
 * Wraps SQLite connections, prepared statements and savepoint transactions, and probes database
 * files for damage and for write access. Execute and QueryInt borrow a statement from the
 * connection's cache, bind, step and hand it back when the Statement is destroyed. Failures are
 * not thrown: they come back as false, an empty optional or StepResult::Error, with message and
 * code kept in the object. A borrowed Statement points into the cache and a Transaction points to
 * its Database, so both must end before that Database is closed or moved.
 */
#include "platform/sql.h"

#include <sqlite3.h>

#include <cassert>
#include <cctype>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <utility>

namespace platform::sql {

namespace detail {
// Compares byte by byte without regard to case. The casts matter: tolower is undefined for a
// negative char.
bool SameName(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) !=
        std::tolower(static_cast<unsigned char>(b[i])))
      return false;
  return true;
}
}  // namespace detail

// The source keeps null handles, so its destructor finalizes nothing and returns nothing to the
// cache.
Statement::Statement(Statement&& o) noexcept
    : db_(std::exchange(o.db_, nullptr)),
      stmt_(std::exchange(o.stmt_, nullptr)),
      lent_(std::exchange(o.lent_, nullptr)),
      error_(std::move(o.error_)),
      errorCode_(o.errorCode_) {}

Statement& Statement::operator=(Statement&& o) noexcept {
  if (this != &o) {
    // The statement held so far goes first; overwriting its handle would leak it or leave its
    // cache entry lent for good.
    Release();
    db_ = std::exchange(o.db_, nullptr);
    stmt_ = std::exchange(o.stmt_, nullptr);
    lent_ = std::exchange(o.lent_, nullptr);
    error_ = std::move(o.error_);
    errorCode_ = o.errorCode_;
  }
  return *this;
}

Statement::~Statement() {
  Release();
}

// Ends the hold on the statement in one of two ways: a borrowed one goes back to the cache ready
// for reuse, an owned one is finalized. A second call is harmless, since finalizing a null handle
// does nothing.
void Statement::Release() {
  if (lent_) {
    // Reset at once: a statement left part-way would hold its read open.
    sqlite3_reset(stmt_);
    // A reset keeps the bound values; without this they would stay in memory and reach the next
    // borrower.
    sqlite3_clear_bindings(stmt_);
    *lent_ = false;
  } else {
    sqlite3_finalize(stmt_);
  }
  stmt_ = nullptr;
  lent_ = nullptr;
}

void Statement::SetError() {
  // Copied at once, because SQLite's message buffer changes with the next call on the connection.
  error_ = db_ ? sqlite3_errmsg(db_) : "no database";
  errorCode_ = db_ ? sqlite3_extended_errcode(db_) : SQLITE_MISUSE;
}

// The index counts from 1, as in SQLite. Text is bound as SQLITE_TRANSIENT, so SQLite makes its
// own copy and the caller's value may go away before the step.
bool Statement::Bind(int index, const Param& value) {
  int rc = std::visit(
      [&](const auto& v) {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::nullptr_t>)
          return sqlite3_bind_null(stmt_, index);
        else if constexpr (std::is_same_v<T, int>)
          return sqlite3_bind_int(stmt_, index, v);
        else if constexpr (std::is_same_v<T, int64_t>)
          return sqlite3_bind_int64(stmt_, index, v);
        else if constexpr (std::is_same_v<T, double>)
          return sqlite3_bind_double(stmt_, index, v);
        else
          return sqlite3_bind_text(stmt_, index, v.data(), static_cast<int>(v.size()),
                                   SQLITE_TRANSIENT);
      },
      value);
  if (rc != SQLITE_OK) SetError();
  return rc == SQLITE_OK;
}

bool Statement::Bind(const Params& params) {
  // SQLite would run a statement with unbound parameters and read them as NULL. Two placeholders
  // and one value give "statement takes 2 values, got 1" instead.
  if (static_cast<int>(params.size()) != sqlite3_bind_parameter_count(stmt_)) {
    error_ = "statement takes " + std::to_string(sqlite3_bind_parameter_count(stmt_)) +
             " values, got " + std::to_string(params.size());
    errorCode_ = SQLITE_MISUSE;
    return false;
  }
  for (size_t i = 0; i < params.size(); ++i)
    if (!Bind(static_cast<int>(i) + 1, params[i])) return false;
  return true;
}

StepResult Statement::Step() {
  int rc = sqlite3_step(stmt_);
  if (rc == SQLITE_ROW) return StepResult::Row;
  if (rc == SQLITE_DONE) return StepResult::Done;
  SetError();
  return StepResult::Error;
}

// Makes the statement ready to run from the start; bound values stay. The result is ignored, since
// it only repeats the error of the last step.
void Statement::Reset() {
  sqlite3_reset(stmt_);
}

int Statement::ColumnCount() const {
  return sqlite3_column_count(stmt_);
}
std::string_view Statement::ColumnName(int i) const {
  const char* n = sqlite3_column_name(stmt_, i);
  return n ? n : "";
}
// Ask before reading the column as another type: once SQLite has converted a value, its reported
// type is undefined.
ColumnType Statement::Type(int i) const {
  switch (sqlite3_column_type(stmt_, i)) {
    case SQLITE_INTEGER:
      return ColumnType::Integer;
    case SQLITE_FLOAT:
      return ColumnType::Float;
    case SQLITE_TEXT:
      return ColumnType::Text;
    case SQLITE_BLOB:
      return ColumnType::Blob;
    default:
      return ColumnType::Null;
  }
}
int64_t Statement::Int64(int i) const {
  return sqlite3_column_int64(stmt_, i);
}
double Statement::Double(int i) const {
  return sqlite3_column_double(stmt_, i);
}
std::string Statement::Text(int i) const {
  // The text is fetched before its length, since this call may convert the value and the length
  // must be that of the result. Using the length also keeps embedded zero bytes. NULL becomes an
  // empty string.
  const unsigned char* t = sqlite3_column_text(stmt_, i);
  return t ? std::string(reinterpret_cast<const char*>(t),
                         static_cast<size_t>(sqlite3_column_bytes(stmt_, i)))
           : std::string();
}

Transaction::Transaction(Transaction&& o) noexcept : db_(std::exchange(o.db_, nullptr)) {}

// Leaving the scope without a successful Commit undoes the changes; after one, db_ is null and
// this does nothing.
Transaction::~Transaction() {
  Rollback();
}

bool Transaction::Commit() {
  if (!db_) return false;
  // Releasing a nested savepoint only merges it into the outer one; releasing the outermost
  // commits, and can fail, for instance when the database is busy.
  if (!db_->Execute("RELEASE pelorin_tx")) return false;  // still open: rolled back later
  db_ = nullptr;
  return true;
}

void Transaction::Rollback() {
  if (!db_) return;
  // ROLLBACK TO keeps the savepoint open; RELEASE then ends it.
  std::string error = db_->error_;
  // A failing statement below would overwrite the error, for instance when SQLite has already
  // ended the transaction itself and the savepoint is gone.
  int code = db_->errorCode_;
  db_->Execute("ROLLBACK TO pelorin_tx");
  db_->Execute("RELEASE pelorin_tx");
  db_->error_ = error;  // keep the error that caused the rollback
  db_->errorCode_ = code;
  db_ = nullptr;
}

Database::Database(Database&& o) noexcept
    : db_(std::exchange(o.db_, nullptr)),
      error_(std::move(o.error_)),
      errorCode_(o.errorCode_),
      cache_(std::move(o.cache_)) {
  // A moved-from container may still hold entries; the old object would then finalize statements
  // that now belong to this one.
  o.cache_.clear();
}

Database& Database::operator=(Database&& o) noexcept {
  if (this != &o) {
    Close();
    db_ = std::exchange(o.db_, nullptr);
    error_ = std::move(o.error_);
    errorCode_ = o.errorCode_;
    cache_ = std::move(o.cache_);
    o.cache_.clear();
  }
  return *this;
}

Database::~Database() {
  Close();
}

// Returns false so that callers can record an error and leave in one expression; those that return
// an optional add std::nullopt after a comma.
bool Database::Fail(int code, const std::string& message) {
  errorCode_ = code;
  error_ = message;
  return false;
}

bool Database::FailFromSqlite() {
  return Fail(sqlite3_extended_errcode(db_), sqlite3_errmsg(db_));
}

bool Database::Open(const std::string& path) {
  Close();
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  // SQLite usually hands out a handle even when opening fails. It carries the message and must
  // still be closed; only without memory is it null.
  if (rc != SQLITE_OK) {
    if (db)
      Fail(sqlite3_extended_errcode(db), sqlite3_errmsg(db));
    else
      Fail(SQLITE_NOMEM, "out of memory");
    sqlite3_close(db);
    return false;
  }
  db_ = db;
  error_.clear();
  errorCode_ = SQLITE_OK;
  return true;
}

// Reads the database file as it lies on disk, but only when it holds the whole state: no
// transaction open on this connection and no journal or log beside it. In other cases, and on a
// read error, the result is empty.
std::optional<std::string> Database::StableFileBytes() const {
  if (!db_ || !sqlite3_get_autocommit(db_)) return std::nullopt;
  const char* name = sqlite3_db_filename(db_, "main");
  // A database in memory has no file name.
  if (!name || !*name) return std::nullopt;
  const std::string path = name;
  std::error_code ec;
  for (const char* suffix : {"-journal", "-wal"})
    if (std::filesystem::exists(path + suffix, ec) || ec) return std::nullopt;
  // Opened at the end, so that tellg gives the size.
  std::ifstream in(path, std::ios::binary | std::ios::ate);
  if (!in) return std::nullopt;
  const std::streamoff size = in.tellg();
  if (size < 0) return std::nullopt;
  std::string bytes(size_t(size), '\0');
  in.seekg(0);
  if (!in.read(bytes.data(), size)) return std::nullopt;
  return bytes;
}

// Loads the image of a database file into a connection in memory, read-only. Empty input leaves a
// new, empty and writable database.
bool Database::OpenCopy(std::string_view fileBytes) {
  if (!OpenMemory()) return false;
  if (fileBytes.empty()) return true;
  // Must come from SQLite's allocator, because SQLITE_DESERIALIZE_FREEONCLOSE has SQLite free it
  // with sqlite3_free.
  auto* copy = static_cast<unsigned char*>(sqlite3_malloc64(fileBytes.size()));
  if (!copy) return Fail(SQLITE_NOMEM, "out of memory");
  std::memcpy(copy, fileBytes.data(), fileBytes.size());
  const auto size = static_cast<sqlite3_int64>(fileBytes.size());
  // SQLite owns the copy from here, also when it refuses it.
  const int rc = sqlite3_deserialize(db_, "main", copy, size, size,
                                     SQLITE_DESERIALIZE_FREEONCLOSE | SQLITE_DESERIALIZE_READONLY);
  if (rc != SQLITE_OK) return Fail(rc, sqlite3_errmsg(db_));
  return true;
}

void Database::SetBusyTimeout(int milliseconds) {
  if (db_) sqlite3_busy_timeout(db_, milliseconds);
}

// Switches to write-ahead logging. For a new file the steps run in this order: page count 0,
// synchronous off, journal mode, a first write, then synchronous back to NORMAL.
bool Database::UseWriteAheadLog() {
  // A new, empty file has nothing to keep: its switch to the log waits for
  // no disk. A power cut then leaves an empty or damaged new file, which is
  // moved aside and made again.
  const bool empty = QueryInt("PRAGMA page_count") == 0;
  if (empty && !Execute("PRAGMA synchronous=OFF")) return false;
  auto mode = Prepare("PRAGMA journal_mode=WAL");
  if (!mode) return false;
  if (mode->Step() == StepResult::Error) return Fail(*mode);
  const std::string got = mode->Text(0);
  mode.reset();
  // A database in memory keeps its "memory" journal.
  if (got != "wal" && got != "memory") return Fail(SQLITE_ERROR, "journal mode stays " + got);
  // An empty file takes the switch with its first page: written now.
  if (empty && got == "wal" && !Execute("PRAGMA user_version = 0")) return false;
  return Execute("PRAGMA synchronous=NORMAL");
}

// Copies the log into the database file and cuts the log to zero bytes. Other connections still
// reading or writing can make it fail as busy.
bool Database::Checkpoint() {
  if (!db_) return Fail(SQLITE_MISUSE, "database not open");
  const int rc =
      sqlite3_wal_checkpoint_v2(db_, nullptr, SQLITE_CHECKPOINT_TRUNCATE, nullptr, nullptr);
  return rc == SQLITE_OK || FailFromSqlite();
}

void Database::FinalizeCached() {
  for (auto& [text, cached] : cache_) {
    // A Statement still on loan would be left with a finalized handle and a pointer into a cleared
    // cache.
    assert(!cached.lent && "a cached statement outlives its use");
    sqlite3_finalize(cached.stmt);
  }
  cache_.clear();
}

void Database::Close() {
  FinalizeCached();
  // With the v2 call, the connection lives on inside SQLite until statements that came from
  // Prepare are finalized too.
  if (db_) sqlite3_close_v2(db_);
  db_ = nullptr;
}

std::optional<Statement> Database::Prepare(std::string_view sql) {
  if (!db_) return Fail(SQLITE_MISUSE, "database not open"), std::nullopt;
  sqlite3_stmt* stmt = nullptr;
  const char* tail = nullptr;
  int rc = sqlite3_prepare_v2(db_, sql.data(), static_cast<int>(sql.size()), &stmt, &tail);
  if (rc != SQLITE_OK) return FailFromSqlite(), std::nullopt;
  // SQLite reports success but no statement for text that is empty or only a comment.
  if (!stmt) return Fail(SQLITE_MISUSE, "no statement in the SQL text"), std::nullopt;
  // Wrapped before the rest of the text is checked, so the early return below finalizes it.
  // "SELECT 1; " passes; "SELECT 1; SELECT 2" is refused at the second S.
  Statement s(db_, stmt);
  // A second statement after the first would be silently skipped.
  for (const char* p = tail; p && p < sql.data() + sql.size(); ++p)
    if (!std::isspace(static_cast<unsigned char>(*p)) && *p != ';')
      return Fail(SQLITE_MISUSE, "more than one statement; use ExecuteScript"), std::nullopt;
  return s;
}

std::optional<Statement> Database::Cached(std::string_view sql) {
  // Enough for every fixed text the game runs; texts built at run time past
  // it are prepared each time.
  constexpr size_t kCacheLimit = 256;
  if (auto it = cache_.find(sql); it != cache_.end()) {
    // The outer user may be part-way through its rows, and sharing the handle would disturb them.
    // This caller gets a statement of its own, finalized after use.
    if (it->second.lent) return Prepare(sql);  // in use further up the stack
    it->second.lent = true;
    return Statement(db_, it->second.stmt, &it->second.lent);
  }
  auto fresh = Prepare(sql);
  // With 256 texts stored, the 257th is returned as an owned statement and never enters the cache.
  if (!fresh || cache_.size() >= kCacheLimit) return fresh;
  // The handle moves from fresh to the cache entry, which starts out lent. Left in fresh, it would
  // be finalized on return while the cache still held it.
  auto it =
      cache_.emplace(std::string(sql), CachedStatement{std::exchange(fresh->stmt_, nullptr), true})
          .first;
  return Statement(db_, it->second.stmt, &it->second.lent);
}

bool Database::Execute(std::string_view sql, const Params& params) {
  auto stmt = Cached(sql);
  if (!stmt) return false;
  if (!stmt->Bind(params)) return Fail(*stmt);
  StepResult r;
  // Rows are discarded, but stepping goes on to the end, because a statement that returns rows may
  // not have finished its work at the first.
  while ((r = stmt->Step()) == StepResult::Row) {
  }
  if (r == StepResult::Error) return Fail(*stmt);
  return true;
}

// Runs several statements in turn and stops at the first that fails. Those before it keep their
// effect unless the caller has opened a transaction.
bool Database::ExecuteScript(const std::string& sql) {
  if (!db_) return Fail(SQLITE_MISUSE, "database not open");
  char* message = nullptr;
  int rc = sqlite3_exec(db_, sql.c_str(), nullptr, nullptr, &message);
  if (rc != SQLITE_OK) {
    Fail(sqlite3_extended_errcode(db_), message ? message : sqlite3_errmsg(db_));
    // SQLite allocated the message, so SQLite must free it; Fail has copied it by then.
    sqlite3_free(message);
    return false;
  }
  return true;
}

// An empty result means an error or no row; only an error is recorded. A NULL in the first column
// reads as 0, as with MAX over an empty table.
std::optional<int64_t> Database::QueryInt(std::string_view sql, const Params& params) {
  auto stmt = Cached(sql);
  if (!stmt) return std::nullopt;
  if (!stmt->Bind(params)) return Fail(*stmt), std::nullopt;
  StepResult r = stmt->Step();
  if (r == StepResult::Error) Fail(*stmt);
  if (r != StepResult::Row || stmt->ColumnCount() < 1) return std::nullopt;
  return stmt->Int64(0);
}

int Database::Changes() const {
  return db_ ? sqlite3_changes(db_) : 0;
}
int64_t Database::LastInsertRowId() const {
  return db_ ? sqlite3_last_insert_rowid(db_) : 0;
}

Transaction Database::BeginTransaction() {
  // Savepoints may nest under one name, as SQLite picks the innermost match. If this fails, the
  // returned Transaction has no database and its Commit returns false.
  if (!Execute("SAVEPOINT pelorin_tx")) return Transaction(nullptr);
  return Transaction(this);
}

// Tells a damaged file from one that could not be examined, such as a locked one. It opens without
// SQLITE_OPEN_CREATE, so a missing path is not turned into a new file.
FileCheck CheckDatabaseFile(const std::string& path, int busyTimeoutMs) {
  using Verdict = FileCheck::Verdict;
  auto verdictOf = [](int rc) {
    // The low byte of an extended code is its primary code: SQLITE_CORRUPT_INDEX, 779, gives 779 &
    // 0xff = 11, SQLITE_CORRUPT.
    const int primary = rc & 0xff;
    return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB ? Verdict::Damaged
                                                                 : Verdict::NotChecked;
  };
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE, nullptr);
  if (rc != SQLITE_OK) {
    FileCheck check{verdictOf(rc), db ? sqlite3_errmsg(db) : "out of memory"};
    sqlite3_close(db);
    return check;
  }
  sqlite3_busy_timeout(db, busyTimeoutMs);
  // Only read: a log found beside the file stays as it is for the game's own
  // connection (one the check makes itself goes when it closes).
  std::error_code ec;
  if (std::filesystem::exists(path + "-wal", ec))
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  FileCheck check;
  sqlite3_stmt* stmt = nullptr;
  // Gives a single row "ok", or rows that describe problems, of which the first becomes the
  // message.
  rc = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &stmt, nullptr);
  if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
  if (rc == SQLITE_ROW) {
    const unsigned char* first = sqlite3_column_text(stmt, 0);
    const std::string verdict = first ? reinterpret_cast<const char*>(first) : "";
    if (verdict != "ok") check = {Verdict::Damaged, verdict};
  } else {
    check = {verdictOf(rc), sqlite3_errmsg(db)};
  }
  // Before the close, which refuses while a statement is still open.
  sqlite3_finalize(stmt);
  sqlite3_close(db);
  return check;
}

// Tries a real write and returns SQLite's message if it is refused. A damaged file gives no
// refusal, as damage is not a question of access. The shared rc carries the first failure through:
// after it, run and first do nothing.
std::optional<std::string> WriteRefusal(const std::string& path, int busyTimeoutMs) {
  sqlite3* db = nullptr;
  int rc = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
  auto run = [&](const char* sql) {
    if (rc == SQLITE_OK) rc = sqlite3_exec(db, sql, nullptr, nullptr, nullptr);
  };
  int version = 0;
  if (rc == SQLITE_OK) {
    sqlite3_extended_result_codes(db, 1);
    sqlite3_busy_timeout(db, busyTimeoutMs);
    // The probe writes back what the file holds: nothing there to wait for
    // the disk for, and nothing to copy out of the log when it closes.
    sqlite3_db_config(db, SQLITE_DBCONFIG_NO_CKPT_ON_CLOSE, 1, nullptr);
  }
  // The first column of a statement's first row, as text.
  auto first = [&](const char* sql) {
    std::string text;
    if (rc != SQLITE_OK) return text;
    sqlite3_stmt* stmt = nullptr;
    rc = sqlite3_prepare_v2(db, sql, -1, &stmt, nullptr);
    // Kept apart from rc, which must stay SQLITE_OK after a row for the later steps to run.
    const int step = rc == SQLITE_OK ? sqlite3_step(stmt) : rc;
    if (step == SQLITE_ROW) {
      if (const unsigned char* t = sqlite3_column_text(stmt, 0))
        text = reinterpret_cast<const char*>(t);
    } else if (step != SQLITE_DONE) {
      rc = sqlite3_extended_errcode(db);
    }
    sqlite3_finalize(stmt);
    return text;
  };
  // A new file's switch to the log, too (a power cut leaves an empty or
  // damaged new file); a kept one switches as the game's connection would.
  if (first("PRAGMA page_count") == "0") run("PRAGMA synchronous=OFF");
  if (first("PRAGMA journal_mode=WAL") == "wal") run("PRAGMA synchronous=OFF");
  // Takes the write lock now, so no other connection can change user_version between the read and
  // the write below.
  run("BEGIN IMMEDIATE");
  if (rc == SQLITE_OK) {
    sqlite3_stmt* stmt = nullptr;
    rc = sqlite3_prepare_v2(db, "PRAGMA user_version", -1, &stmt, nullptr);
    if (rc == SQLITE_OK) rc = sqlite3_step(stmt);
    if (rc == SQLITE_ROW) {
      version = sqlite3_column_int(stmt, 0);
      // SQLITE_ROW is not zero and would make the run calls below skip the write.
      rc = SQLITE_OK;
    }
    sqlite3_finalize(stmt);
  }
  // Writes back the value just read: a file at version 7 stays at 7.
  const std::string write = "PRAGMA user_version = " + std::to_string(version);
  run(write.c_str());
  run("COMMIT");
  std::optional<std::string> refusal;
  const int primary = rc & 0xff;
  if (rc != SQLITE_OK && primary != SQLITE_CORRUPT && primary != SQLITE_NOTADB)
    refusal = db ? sqlite3_errmsg(db) : "out of memory";
  // A failed write or COMMIT can leave the transaction open. The message was copied above, before
  // this call could replace it.
  if (db && !sqlite3_get_autocommit(db)) sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
  sqlite3_close(db);
  return refusal;
}

}  // namespace platform::sql
