// The SQLite store: one file in WAL mode (or memory), statements prepared
// once and kept.

#include <sqlite3.h>

#include <map>

#include "server/storage.h"

namespace server {

namespace {

// Implements Storage on a single SQLite connection. OpenSqlite opens it, Begin takes the write
// lock, Run executes statements and hands each result row to the callback through this view, and
// Commit or Rollback ends the transaction. Failures pass through Fail, with a flag when the cause
// was a lock. The view only refers to the statement, so a row is valid just during its callback.
class StatementRow : public Row {
 public:
  explicit StatementRow(platform::sql::Statement& s) : s_(s) {}
  int64_t Int64(int column) const override { return s_.Int64(column); }
  std::string Text(int column) const override { return s_.Text(column); }

 private:
  platform::sql::Statement& s_;
};

// The low byte of an extended result code is its primary code: SQLITE_BUSY_SNAPSHOT is 517, and
// 517 & 0xff is 5, SQLITE_BUSY.
bool Busy(int code) {
  return (code & 0xff) == SQLITE_BUSY || (code & 0xff) == SQLITE_LOCKED;
}

class SqliteStorage : public Storage {
 public:
  bool Open(const std::string& path) {
    if (!db_.Open(path)) return Fail(db_.lastError());
    db_.SetBusyTimeout(5000);
    // WAL with NORMAL sync: a commit survives the process being killed.
    const bool ok =
        (path == ":memory:" || db_.UseWriteAheadLog()) && db_.Execute("PRAGMA foreign_keys=ON;");
    if (!ok) Fail(db_.lastError());
    return ok;
  }

  StoreKind kind() const override { return StoreKind::Sqlite; }
  bool connected() const override { return db_.isOpen(); }

  bool Begin(Isolation) override {
    failedInTransaction_ = false;
    retryable_ = false;
    // The write lock at once: two processes on one file never meet halfway.
    if (db_.Execute("BEGIN IMMEDIATE;")) return true;
    return Fail(db_.lastError(), Busy(db_.lastErrorCode()));
  }
  bool Commit() override {
    // Once a statement has failed, the whole transaction is undone, so a half-done request is not
    // kept.
    if (failedInTransaction_) {
      Rollback();
      return false;
    }
    if (db_.Execute("COMMIT;")) return true;
    // Error text and code are taken before Rollback, which runs another statement on the
    // connection and would replace them.
    const std::string why = db_.lastError();
    const bool busy = Busy(db_.lastErrorCode());
    Rollback();
    return Fail(why, busy);
  }
  void Rollback() override { db_.Execute("ROLLBACK;"); }

  bool Run(std::string_view sql, const Params& params, const RowFn& row) override {
    // The map is keyed by the SQL text, so a row callback must not run the same text again: it
    // would reset the statement being stepped.
    auto it = kept_.find(sql);
    if (it == kept_.end()) {
      auto prepared = db_.Prepare(sql);
      if (!prepared) return Fail(db_.lastError());
      it = kept_.emplace(std::string(sql), std::move(*prepared)).first;
    }
    platform::sql::Statement& s = it->second;
    // SQLite refuses to bind to a statement that has been stepped and not reset.
    s.Reset();
    if (!s.Bind(params)) return Fail(s.error());
    const StatementRow view(s);
    for (;;) {
      switch (s.Step()) {
        case platform::sql::StepResult::Row:
          if (row) row(view);
          break;
        case platform::sql::StepResult::Done:
          s.Reset();
          return true;
        case platform::sql::StepResult::Error: {
          const bool busy = Busy(s.errorCode());
          Fail(s.error(), busy);
          s.Reset();
          return false;
        }
      }
    }
  }

  std::string IntegrityCheck() override {
    std::string out;
    Run("PRAGMA integrity_check;", {}, [&](const Row& r) {
      if (!out.empty()) out += "\n";
      out += r.Text(0);
    });
    return out.empty() ? error_ : out;
  }

 protected:
  bool ExecuteScript(const std::string& sql) override {
    // Fail returns false, so the right side both records the error and gives the result.
    return db_.ExecuteScript(sql) || Fail(db_.lastError());
  }
  bool LockSchema() override { return true; }  // BEGIN IMMEDIATE holds it
  const char* LockClause() const override { return ""; }
  bool LockNamed(std::string_view) override { return true; }

 private:
  // Declared first, so the kept statements are finalised before it closes.
  platform::sql::Database db_;
  std::map<std::string, platform::sql::Statement, std::less<>> kept_;
};

}  // namespace

std::unique_ptr<Storage> OpenSqlite(const std::string& path, std::string* error) {
  auto db = std::make_unique<SqliteStorage>();
  // On failure the message is copied out before db is destroyed on return; error must not be null.
  if (!db->Open(path)) {
    *error = db->error();
    return nullptr;
  }
  return db;
}

}  // namespace server
