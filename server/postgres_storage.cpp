// The PostgreSQL store through libpq: one connection, statements prepared
// once per connection, values sent as text.

#include <libpq-fe.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <map>
#include <vector>

#include "server/storage.h"

namespace server {

namespace {

// Implements Storage over a single libpq connection. Run rewrites the placeholders, prepares a
// statement on first use, sends the values as text and passes each row to the callback through a
// ResultRow. Begin clears the failure flags and is the only step that reconnects; Commit rolls
// back instead when failedInTransaction_ is set. Errors reported by the server go through Failed,
// which also decides whether the request is worth running again. Prepared statements belong to a
// connection, so prepared_ is emptied whenever a new one is made.
struct ResultFree {
  void operator()(PGresult* r) const { PQclear(r); }
};
using Result = std::unique_ptr<PGresult, ResultFree>;

// Borrows the result from Run, which frees it on return, so a row must not be kept beyond its
// callback.
class ResultRow : public Row {
 public:
  ResultRow(PGresult* r, int row) : r_(r), row_(row) {}
  int64_t Int64(int column) const override {
    if (PQgetisnull(r_, row_, column)) return 0;
    const char* v = PQgetvalue(r_, row_, column);
    // Values arrive as text, where PostgreSQL writes a boolean as t or f; strtoll would turn both
    // into 0.
    if (v[0] == 't' && !v[1]) return 1;  // a boolean
    if (v[0] == 'f' && !v[1]) return 0;
    return std::strtoll(v, nullptr, 10);
  }
  std::string Text(int column) const override {
    return PQgetisnull(r_, row_, column) ? "" : PQgetvalue(r_, row_, column);
  }

 private:
  PGresult* r_;
  int row_;
};

// "?" numbered as "$1", "$2", ...; quoted text and names left alone.
std::string Numbered(std::string_view sql) {
  // Example: "a = '?' AND b = ?" becomes "a = '?' AND b = $1". A doubled quote inside a literal
  // closes it and opens it again at once, so the rest of the literal is still skipped.
  std::string out;
  int n = 0;
  char quote = 0;
  for (char c : sql) {
    if (quote) {
      if (c == quote) quote = 0;
    } else if (c == '\'' || c == '"') {
      quote = c;
    } else if (c == '?') {
      out += '$';
      out += std::to_string(++n);
      continue;
    }
    out += c;
  }
  return out;
}

// No value stands for SQL NULL, which Run sends as a null pointer; an empty string stays an empty
// string.
std::optional<std::string> AsText(const Param& p) {
  return std::visit(
      [](const auto& v) -> std::optional<std::string> {
        using T = std::decay_t<decltype(v)>;
        if constexpr (std::is_same_v<T, std::nullptr_t>) {
          return std::nullopt;
        } else if constexpr (std::is_same_v<T, std::string>) {
          return v;
        } else if constexpr (std::is_same_v<T, double>) {
          char text[32];
          // 17 significant digits bring a double back exactly when it is read again; 0.1 is sent
          // as 0.10000000000000001.
          std::snprintf(text, sizeof text, "%.17g", v);
          return std::string(text);
        } else {
          return std::to_string(v);
        }
      },
      p);
}

class PostgresStorage : public Storage {
 public:
  explicit PostgresStorage(StoreSpec spec) : spec_(std::move(spec)) {}
  ~PostgresStorage() override {
    if (conn_) PQfinish(conn_);
  }

  bool Connect() {
    if (conn_) PQfinish(conn_);
    prepared_.clear();
    std::vector<const char*> keys = {"dbname", "connect_timeout", "application_name"};
    std::vector<const char*> values = {spec_.where.c_str(), "5", "pelorin-server"};
    if (!spec_.password.empty()) {
      keys.push_back("password");
      values.push_back(spec_.password.c_str());
    }
    // libpq reads the two arrays in parallel up to a null key, so each key needs its value at the
    // same index.
    keys.push_back(nullptr);
    values.push_back(nullptr);
    // The final 1 lets dbname hold a whole connection string or URI. The entries after dbname, the
    // password among them, win over the same settings inside that string.
    conn_ = PQconnectdbParams(keys.data(), values.data(), 1);
    // A failed connection object is still kept: Message reads the reason from it, and the next
    // Connect or the destructor releases it.
    if (PQstatus(conn_) != CONNECTION_OK) return Fail(Message());
    // Notices (an object already there, ...) are not the log's business.
    PQsetNoticeProcessor(
        conn_, [](void*, const char*) {}, nullptr);
    return true;
  }

  StoreKind kind() const override { return StoreKind::Postgresql; }
  // PQstatus gives the last known state without asking the server, so a lost connection may still
  // look good until a command fails on it. Begin's second try exists for that case.
  bool connected() const override { return conn_ && PQstatus(conn_) == CONNECTION_OK; }

  bool Begin(Isolation isolation) override {
    failedInTransaction_ = false;
    retryable_ = false;
    const char* begin = isolation == Isolation::Serializable
                            ? "BEGIN ISOLATION LEVEL SERIALIZABLE;"
                            : "BEGIN ISOLATION LEVEL READ COMMITTED;";
    if (!connected() && !Connect()) return false;
    if (Command(begin)) return true;
    // A connection lost since the last request (the database restarted):
    // one more try on a new one, as if the old one had never been.
    if (connected() || !Connect()) return false;
    // The first BEGIN failed and may have left its marks; without clearing them, Commit would roll
    // back the new transaction.
    failedInTransaction_ = false;
    retryable_ = false;
    return Command(begin);
  }
  bool Commit() override {
    if (failedInTransaction_) {
      Command("ROLLBACK;");
      return false;
    }
    Result r(PQexec(conn_, "COMMIT;"));
    // The commit of a transaction that failed is a rollback.
    if (PQresultStatus(r.get()) == PGRES_COMMAND_OK &&
        std::strcmp(PQcmdStatus(r.get()), "COMMIT") == 0)
      return true;
    return Failed(r.get());
  }
  // The ROLLBACK can fail too and overwrite the error. The first failure is put back afterwards,
  // so the caller still sees why the work failed and whether to try again.
  void Rollback() override {
    const bool failed = failedInTransaction_;
    const std::string why = error_;
    const bool retry = retryable_;
    if (connected()) Command("ROLLBACK;");
    failedInTransaction_ = failed;
    error_ = why;
    retryable_ = retry;
  }

  bool Run(std::string_view sql, const Params& params, const RowFn& row) override {
    // No reconnecting here: a new connection would not hold the transaction that Begin opened, and
    // its earlier statements would be lost.
    if (!connected()) return Fail("the store's connection is lost");
    auto it = prepared_.find(sql);
    if (it == prepared_.end()) {
      // Formatted, not concatenated: GCC 12 misreads a prefix joined to a number.
      char name[24];
      // The count gives s0, s1 and so on. Entries are added only after a successful prepare and
      // removed only all together, so a name is never in use twice on one connection.
      std::snprintf(name, sizeof name, "s%zu", prepared_.size());
      Result r(PQprepare(conn_, name, Numbered(sql).c_str(), 0, nullptr));
      if (PQresultStatus(r.get()) != PGRES_COMMAND_OK) return Failed(r.get());
      it = prepared_.emplace(std::string(sql), name).first;
    }
    std::vector<std::optional<std::string>> texts;
    std::vector<const char*> values;
    texts.reserve(params.size());
    for (const Param& p : params) texts.push_back(AsText(p));
    // The pointers are taken only once texts is complete, because they point into its strings;
    // texts must stay unchanged until the call below has returned.
    for (const auto& t : texts) values.push_back(t ? t->c_str() : nullptr);
    // The last 0 asks for results as text, the form ResultRow reads.
    Result r(PQexecPrepared(conn_, it->second.c_str(), int(values.size()), values.data(), nullptr,
                            nullptr, 0));
    const ExecStatusType status = PQresultStatus(r.get());
    if (status != PGRES_TUPLES_OK && status != PGRES_COMMAND_OK) return Failed(r.get());
    // Callers that want no rows pass an empty function, as LockNamed does with nullptr.
    if (row)
      for (int i = 0, n = PQntuples(r.get()); i < n; ++i) row(ResultRow(r.get(), i));
    return true;
  }

  std::string IntegrityCheck() override {
    // PostgreSQL checks its own pages; what is left is that the schema is ours.
    const int v = schemaVersion();
    if (v == kSchemaVersion) return "ok";
    return error_.empty() ? "schema version " + std::to_string(v) : error_;
  }

 protected:
  // PQexec accepts several statements in one string, which a prepared statement does not. The
  // status checked is that of the last one run.
  bool ExecuteScript(const std::string& sql) override {
    Result r(PQexec(conn_, sql.c_str()));
    return PQresultStatus(r.get()) == PGRES_COMMAND_OK || Failed(r.get());
  }
  // The lock is held until the transaction ends, so it needs an open one to be of use. Command
  // would not do here, since a SELECT answers PGRES_TUPLES_OK.
  bool LockSchema() override {
    Result r(PQexec(conn_, "SELECT pg_advisory_xact_lock(7310251);"));
    return PQresultStatus(r.get()) == PGRES_TUPLES_OK || Failed(r.get());
  }
  const char* LockClause() const override { return " FOR UPDATE"; }
  bool LockNamed(std::string_view name) override {
    // FNV-1a: the same number in every process for the same name.
    uint64_t key = 1469598103934665603ull;
    // The unsigned product wraps around by definition. Large results become negative in the cast
    // below, which is fine for a lock number; two names with the same number would merely wait for
    // each other.
    for (unsigned char c : name) key = (key ^ c) * 1099511628211ull;
    return Run("SELECT pg_advisory_xact_lock(?);", {int64_t(key)}, nullptr);
  }

 private:
  std::string Message() const {
    std::string m = conn_ ? PQerrorMessage(conn_) : "no connection";
    while (!m.empty() && (m.back() == '\n' || m.back() == ' ')) m.pop_back();
    return m;
  }
  bool Command(const char* sql) {
    Result r(PQexec(conn_, sql));
    return PQresultStatus(r.get()) == PGRES_COMMAND_OK || Failed(r.get());
  }
  bool Failed(PGresult* r) {
    // libpq may return no result at all; then there is no state, the failure is not marked as
    // raced, and the text comes from the connection.
    const char* state = r ? PQresultErrorField(r, PG_DIAG_SQLSTATE) : nullptr;
    // 40001: serialization failure, 40P01: deadlock, 23505: a row another
    // transaction inserted first (run again, the request finds it there).
    const bool raced =
        state && (std::strcmp(state, "40001") == 0 || std::strcmp(state, "40P01") == 0 ||
                  std::strcmp(state, "23505") == 0);
    std::string m = r && PQresultErrorMessage(r)[0] ? PQresultErrorMessage(r) : Message();
    while (!m.empty() && (m.back() == '\n' || m.back() == ' ')) m.pop_back();
    return Fail(m, raced);
  }

  StoreSpec spec_;
  PGconn* conn_ = nullptr;
  // Maps the SQL as the caller wrote it, with its ? marks, to the statement's name. std::less<>
  // allows the lookup by string_view without a copy.
  std::map<std::string, std::string, std::less<>> prepared_;
};

}  // namespace

// Returns a connected store, or null with the reason in *error, which is left alone on success.
std::unique_ptr<Storage> OpenPostgresql(const StoreSpec& spec, std::string* error) {
  auto db = std::make_unique<PostgresStorage>(spec);
  if (!db->Connect()) {
    *error = db->error();
    return nullptr;
  }
  return db;
}

}  // namespace server
