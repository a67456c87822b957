/*
 * Turns a --store text into an open store whose schema is up to date, and holds the queries that
 * read the same on both stores. ParseStore makes the StoreSpec; OpenStorage opens the matching
 * back end and runs Migrate on it, which takes its statements from MigrationText. The account
 * lookups and Int go through the virtual Run and hand back an empty optional both for no row and
 * for a failed query. Fail records a failure in error_ and two flags, which is where a caller can
 * tell the two apart.
 */
#include "server/storage.h"

#include <nlohmann/json.hpp>

namespace server {

namespace {

// Each entry moves the schema one version up; never edit a shipped one.
// {key} is a table's own numbering key, {int} a 64-bit integer column.
constexpr const char* kMigrations[] = {
    // 1: accounts, their uploads, change codes, links, logs, notices, news
    // and the stages players posted.
    R"(CREATE TABLE accounts(
         user_id {key},
         device_id TEXT UNIQUE,
         resistered_id TEXT NOT NULL UNIQUE,
         user_name TEXT NOT NULL DEFAULT '',
         delete_flg {int} NOT NULL DEFAULT 0,
         comment TEXT NOT NULL DEFAULT '',
         created {int} NOT NULL);
       CREATE TABLE status(user_id {int} PRIMARY KEY, form TEXT NOT NULL, updated {int} NOT NULL);
       CREATE TABLE joined(user_id {int} PRIMARY KEY, form TEXT NOT NULL, updated {int} NOT NULL);
       CREATE TABLE change_codes(
         code_hash TEXT PRIMARY KEY,
         user_id {int} NOT NULL,
         expires {int} NOT NULL,
         used {int} NOT NULL DEFAULT 0);
       CREATE TABLE takeovers(
         takeover_type TEXT NOT NULL,
         takeover_id TEXT NOT NULL,
         user_id {int} NOT NULL,
         PRIMARY KEY(takeover_type, takeover_id));
       CREATE TABLE logs(
         id {key},
         path TEXT NOT NULL,
         user_id {int},
         form TEXT NOT NULL,
         at {int} NOT NULL);
       CREATE TABLE notices(id {key}, attributes TEXT NOT NULL);
       CREATE TABLE news(
         id {key},
         active {int} NOT NULL DEFAULT 1,
         sort {int} NOT NULL DEFAULT 0,
         titleJp TEXT NOT NULL DEFAULT '', titleEn TEXT NOT NULL DEFAULT '',
         textJp TEXT NOT NULL DEFAULT '', textEn TEXT NOT NULL DEFAULT '',
         imageId {int} NOT NULL DEFAULT 0,
         updateVer {int} NOT NULL DEFAULT 0);
       CREATE TABLE news_read(user_id {int} NOT NULL, news_id {int} NOT NULL,
         PRIMARY KEY(user_id, news_id));
       CREATE TABLE posted_stages(
         id {key},
         user_id {int} NOT NULL,
         stage_data TEXT NOT NULL,
         play_count {int} NOT NULL DEFAULT 0,
         star1 {int} NOT NULL DEFAULT 0,
         star2 {int} NOT NULL DEFAULT 0,
         star3 {int} NOT NULL DEFAULT 0,
         good {int} NOT NULL DEFAULT 0,
         posted {int} NOT NULL);)",
    // 2: friends, visits, strokes, votes, friend points, friend-shop and
    // stamp-shop purchases, sent stamps.
    R"(CREATE TABLE friends(user_id {int} NOT NULL, friend_id {int} NOT NULL,
         PRIMARY KEY(user_id, friend_id));
       CREATE TABLE visits(
         id {key},
         visitor_id {int} NOT NULL,
         owner_id {int} NOT NULL,
         day {int} NOT NULL,
         seen {int} NOT NULL DEFAULT 0,
         at {int} NOT NULL);
       CREATE TABLE friend_points(user_id {int} PRIMARY KEY, points {int} NOT NULL DEFAULT 0,
         pending {int} NOT NULL DEFAULT 0);
       CREATE TABLE votes(voter_id {int} NOT NULL, owner_id {int} NOT NULL,
         floor_id {int} NOT NULL, day {int} NOT NULL);
       CREATE TABLE friend_shop_buys(user_id {int} NOT NULL, shop_id {int} NOT NULL,
         day {int} NOT NULL, count {int} NOT NULL DEFAULT 0,
         PRIMARY KEY(user_id, shop_id, day));
       CREATE TABLE stamp_buys(user_id {int} NOT NULL, shop_id {int} NOT NULL,
         PRIMARY KEY(user_id, shop_id));
       CREATE TABLE stamps(
         id {key},
         sender_id {int} NOT NULL,
         receiver_id {int} NOT NULL,
         stamp_id {int} NOT NULL,
         day {int} NOT NULL,
         replied {int} NOT NULL DEFAULT 0,
         at {int} NOT NULL);)",
    // 3: post office requests, thank-you letters, icon pets.
    R"(CREATE TABLE post_requests(
         id {key},
         user_id {int} NOT NULL,
         mst_id {int} NOT NULL,
         slot_id {int} NOT NULL,
         at {int} NOT NULL,
         answered_by {int} NOT NULL DEFAULT 0,
         answer_day {int} NOT NULL DEFAULT 0,
         received {int} NOT NULL DEFAULT 0);
       CREATE TABLE post_letters(
         id {key},
         receiver_id {int} NOT NULL,
         sender_id {int} NOT NULL,
         coin {int} NOT NULL,
         diamond {int} NOT NULL,
         seen {int} NOT NULL DEFAULT 0,
         at {int} NOT NULL);
       CREATE TABLE icons(user_id {int} PRIMARY KEY, icon_id {int} NOT NULL);)",
    // 4: the present box and the visiting pets' finished orders.
    R"(CREATE TABLE IF NOT EXISTS presents(
         id {key},
         user_id {int} NOT NULL,
         sender_id {int} NOT NULL DEFAULT 0,
         present_type {int} NOT NULL,
         element_id {int} NOT NULL,
         element_volume {int} NOT NULL,
         message TEXT NOT NULL,
         at {int} NOT NULL,
         got_at {int} NOT NULL DEFAULT 0);
       CREATE TABLE IF NOT EXISTS visitor_orders(
         id {key},
         user_id {int} NOT NULL,
         visitor_id {int} NOT NULL,
         at {int} NOT NULL);)",
    // 5: guilds and their members, accepted invitation codes.
    R"(CREATE TABLE IF NOT EXISTS guilds(
         id {key},
         name TEXT NOT NULL,
         master_id {int} NOT NULL,
         nade_needed {int} NOT NULL DEFAULT 0,
         point {int} NOT NULL DEFAULT 0,
         exp {int} NOT NULL DEFAULT 0,
         created {int} NOT NULL);
       CREATE TABLE IF NOT EXISTS guild_members(
         user_id {int} PRIMARY KEY,
         guild_id {int} NOT NULL,
         point {int} NOT NULL DEFAULT 0,
         joined {int} NOT NULL);
       CREATE TABLE IF NOT EXISTS invites(
         user_id {int} PRIMARY KEY,
         inviter_id {int} NOT NULL,
         at {int} NOT NULL);)",
    // 6: star scores per world; the current ranking event of each kind and
    // the players' results in it.
    R"(CREATE TABLE IF NOT EXISTS star_scores(user_id {int} NOT NULL, category_id {int} NOT NULL,
         score {int} NOT NULL, score2 {int} NOT NULL, at {int} NOT NULL,
         PRIMARY KEY(user_id, category_id));
       CREATE TABLE IF NOT EXISTS ranking_events(kind {int} PRIMARY KEY, event_id {int} NOT NULL,
         info TEXT NOT NULL);
       CREATE TABLE IF NOT EXISTS event_scores(kind {int} NOT NULL, event_id {int} NOT NULL,
         user_id {int} NOT NULL, best {int} NOT NULL DEFAULT 0, points {int} NOT NULL DEFAULT 0,
         wins {int} NOT NULL DEFAULT 0, plays {int} NOT NULL DEFAULT 0, at {int} NOT NULL,
         PRIMARY KEY(kind, event_id, user_id));)",
    // 7: the strokes paid on a visit, who liked which posted stage, the
    // wrong change codes tried for an account.
    R"(ALTER TABLE visits ADD COLUMN strokes {int} NOT NULL DEFAULT 0;
       CREATE TABLE IF NOT EXISTS stage_likes(user_id {int} NOT NULL, stage_id {int} NOT NULL,
         PRIMARY KEY(user_id, stage_id));
       CREATE TABLE IF NOT EXISTS change_code_tries(user_id {int} NOT NULL, at {int} NOT NULL);
       CREATE INDEX IF NOT EXISTS change_code_tries_user ON change_code_tries(user_id, at);)",
    // 8: the battles begun and not yet reported, one per player and event.
    R"(CREATE TABLE IF NOT EXISTS battle_starts(user_id {int} NOT NULL, event_id {int} NOT NULL,
         at {int} NOT NULL, PRIMARY KEY(user_id, event_id));)",
};
// Entry n - 1 holds version n, so a migration added without raising kSchemaVersion, or the
// reverse, stops the build.
static_assert(std::size(kMigrations) == Storage::kSchemaVersion);

void ReplaceAll(std::string& text, std::string_view from, std::string_view to) {
  // The search goes on after the inserted text, so a replacement that contains the searched word
  // is not replaced again. The searched word must not be empty: it would be found at every
  // position and the loop would never end.
  for (size_t at = text.find(from); at != std::string::npos; at = text.find(from, at + to.size()))
    text.replace(at, from.size(), to);
}

// Reads by position, so the order here, in Account and in PELORIN_ACCOUNT_COLUMNS must change
// together. A NULL device_id comes out as an empty string.
Account ReadAccount(const Row& r) {
  return Account{r.Int64(0), r.Text(1), r.Text(2), r.Text(3), int(r.Int64(4)), r.Text(5)};
}

}  // namespace

// Versions count from 1, so version 8 is entry 7. The range is not checked here: the caller keeps
// to 1 through kSchemaVersion.
std::string MigrationText(int version, StoreKind kind) {
  std::string text = kMigrations[version - 1];
  const bool sqlite = kind == StoreKind::Sqlite;
  // SQLite numbers a row by its INTEGER PRIMARY KEY and only by that spelling.
  ReplaceAll(
      text, "{key}",
      sqlite ? "INTEGER PRIMARY KEY" : "BIGINT GENERATED BY DEFAULT AS IDENTITY PRIMARY KEY");
  // PostgreSQL's INTEGER has only 32 bits, while SQLite's holds 64; "at {int} NOT NULL" becomes
  // "at BIGINT NOT NULL" on PostgreSQL.
  ReplaceAll(text, "{int}", sqlite ? "INTEGER" : "BIGINT");
  return text;
}

std::string StoreSpec::Shown() const {
  if (kind == StoreKind::Sqlite) return "sqlite:" + where;
  // Host, port and database: what follows "?" may hold anything.
  const size_t query = where.find('?');
  // Without a "?" the position is npos and substr gives the whole string.
  return where.substr(0, query);
}

// Writes the reason to error only when it returns nothing, and then without a null check, so error
// must point to a string.
std::optional<StoreSpec> ParseStore(std::string_view text, std::string* error) {
  StoreSpec spec;
  // The prefix is 7 characters long; a bare "sqlite:" has no path and falls through to the last
  // error. The kind is left at its default, Sqlite.
  if (text.starts_with("sqlite:") && text.size() > 7) {
    spec.where = std::string(text.substr(7));
    return spec;
  }
  if (text.starts_with("postgresql://") || text.starts_with("postgres://")) {
    spec.kind = StoreKind::Postgresql;
    // The whole string is kept, scheme included, because it is the connection string itself and
    // not just a path as for SQLite.
    spec.where = std::string(text);
    // A password in the string would sit on the command line and in ps.
    const std::string_view rest = text.substr(text.find("//") + 2);
    // Cut at the first "/" or "?", so an "@" or ":" in the path or the options is not taken for a
    // part of the user name.
    const std::string_view userInfo = rest.substr(0, rest.find_first_of("/?"));
    // Only a colon before the last "@" counts. "app:pw@db:5432" has its "@" at 6 and a colon in
    // "app:pw", so it is refused; "app@db:5432" passes, since its one colon belongs to the port.
    const size_t at = userInfo.rfind('@');
    const bool inUser =
        at != std::string_view::npos && userInfo.substr(0, at).find(':') != std::string_view::npos;
    // The second test looks through the whole text, so an option whose name merely ends in
    // "password" is refused too.
    if (inUser || text.find("password=") != std::string_view::npos) {
      *error = "the store's password goes in PGPASSWORD or a --password-file, not in --store";
      return std::nullopt;
    }
    return spec;
  }
  *error = "--store is sqlite:PATH or postgresql://...";
  return std::nullopt;
}

// Always returns false, so a failing method can end with "return Fail(...)". The newest message
// replaces the older one, while the flags are only ever raised here.
bool Storage::Fail(std::string message, bool retryable) {
  error_ = std::move(message);
  // A raced transaction stays raced: what fails after it ("the transaction
  // is aborted") is the same race.
  retryable_ = retryable_ || retryable;
  failedInTransaction_ = true;
  return false;
}

// Gives the first column of the first row; later rows are read and ignored. A NULL there gives 0,
// not an empty optional, so only a missing row or a failed statement gives nothing.
std::optional<int64_t> Storage::Int(std::string_view sql, const Params& params) {
  std::optional<int64_t> out;
  Run(sql, params, [&](const Row& r) {
    if (!out) out = r.Int64(0);
  });
  return out;
}

// The statement must select PELORIN_ACCOUNT_COLUMNS and hold one "?". With several rows the last
// would win, but the callers match on user_id, device_id or resistered_id, each unique in the
// table.
std::optional<Account> Storage::OneAccount(std::string_view sql, const Param& value) {
  std::optional<Account> out;
  Run(sql, {value}, [&](const Row& r) { out = ReadAccount(r); });
  return out;
}

// A macro and not a constant, so that the compiler can join it to the WHERE literal after it. The
// space at its end keeps the table's name apart from WHERE.
#define PELORIN_ACCOUNT_COLUMNS \
  "SELECT user_id, device_id, resistered_id, user_name, delete_flg, comment FROM accounts "

std::optional<Account> Storage::AccountByDevice(const std::string& deviceId, bool lock) {
  // The column is unique but may hold one empty text, so a blank id is turned away before it could
  // match that row.
  if (deviceId.empty()) return std::nullopt;
  if (!lock) return OneAccount(PELORIN_ACCOUNT_COLUMNS "WHERE device_id = ?;", deviceId);
  // The clause is joined straight onto the "?", so a store's LockClause has to bring its own
  // leading space.
  return OneAccount(std::string(PELORIN_ACCOUNT_COLUMNS "WHERE device_id = ?") + LockClause() + ";",
                    deviceId);
}

// With an empty clause the transaction already holds everything and no statement runs. True means
// that the lock statement did not fail, not that the account exists, since the rows are not looked
// at.
bool Storage::LockAccount(int64_t userId) {
  const std::string clause = LockClause();
  return clause.empty() ||
         Run("SELECT user_id FROM accounts WHERE user_id = ?" + clause + ";", {userId});
}

// Takes no lock. A caller that will change the row on what it reads here calls LockAccount first,
// in the same transaction.
std::optional<Account> Storage::AccountById(int64_t userId) {
  return OneAccount(PELORIN_ACCOUNT_COLUMNS "WHERE user_id = ?;", userId);
}

std::optional<Account> Storage::AccountByRegisteredId(const std::string& resisteredId) {
  if (resisteredId.empty()) return std::nullopt;
  return OneAccount(PELORIN_ACCOUNT_COLUMNS "WHERE resistered_id = ?;", resisteredId);
}

#undef PELORIN_ACCOUNT_COLUMNS

// Needs the schema_version table, which Migrate makes first. An empty table and a failed query
// both read as 0.
int Storage::schemaVersion() {
  return int(Int("SELECT version FROM schema_version;", {}).value_or(0));
}

// Takes the lock before it reads the version, so a process that had to wait sees what the other
// one left. A store already at or past the asked version is left as it is; nothing here moves a
// schema down.
bool Storage::Migrate(int version) {
  if (!Begin()) return false;
  // The table of the version is made once; a second process waits on the
  // lock and then finds it.
  bool ok = LockSchema() &&
            ExecuteScript("CREATE TABLE IF NOT EXISTS schema_version(version INTEGER NOT NULL);");
  // The UPDATE below has no WHERE and inserts nothing, so the table must hold exactly one row
  // before the loop.
  if (ok && !Int("SELECT count(*) FROM schema_version;", {}).value_or(0))
    ok = Run("INSERT INTO schema_version VALUES(0);", {});
  const int from = ok ? schemaVersion() : 0;
  if (ok && from > kSchemaVersion) {
    Rollback();
    // Set after Rollback, so that this text is the one OpenStorage reports.
    error_ = "the store is of a newer schema (" + std::to_string(from) + ")";
    return false;
  }
  // From 5 to 8 the loop runs with v = 5, 6, 7 and applies migrations 6, 7 and 8. Each script and
  // its new version number share the one transaction, so a failure in 7 takes back 6 as well.
  for (int v = from; ok && v < version; ++v)
    ok = ExecuteScript(MigrationText(v + 1, kind())) &&
         Run("UPDATE schema_version SET version = ?;", {v + 1});
  if (!ok) {
    // Copied first, so the reason survives whatever Rollback does to error_.
    const std::string why = error_;
    Rollback();
    error_ = why;
    return false;
  }
  return Commit();
}

std::string Storage::FormText(const Form& form) {
  // Starts as an array so that an empty form gives "[]" and not "null". Pairs, unlike an object,
  // keep the order and repeated keys: a=1, a=2 becomes [["a","1"],["a","2"]].
  nlohmann::json pairs = nlohmann::json::array();
  for (const auto& [k, v] : form) pairs.push_back({k, v});
  // Bytes that are not valid UTF-8 are replaced by U+FFFD, where the default handler would throw;
  // such a value does not come back byte for byte.
  return pairs.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

Form Storage::TextForm(std::string_view text) {
  Form form;
  // With exceptions off, broken JSON gives a discarded value, which is not an array, so the result
  // is an empty form.
  const auto pairs = nlohmann::json::parse(text, nullptr, false);
  if (!pairs.is_array()) return form;
  // An entry that is not a pair of strings is skipped and the rest are kept: [["a","1"],["b",2]]
  // gives only a=1.
  for (const auto& p : pairs)
    if (p.is_array() && p.size() == 2 && p[0].is_string() && p[1].is_string())
      form.emplace_back(p[0].get<std::string>(), p[1].get<std::string>());
  return form;
}

std::unique_ptr<Storage> OpenStorage(const StoreSpec& spec, std::string* error, int version) {
  std::unique_ptr<Storage> db =
      spec.kind == StoreKind::Sqlite ? OpenSqlite(spec.where, error) : OpenPostgresql(spec, error);
  // Another process moving the schema at the same time may win the race.
  for (int tries = 0; db && !db->Migrate(version); ++tries) {
    // A failure that is not a race ends the loop at once. A race is tried again without a pause,
    // and the 21st failed attempt, at tries == 20, gives up.
    if (!db->retryable() || tries == 20) {
      *error = db->error();
      // The message is copied out before this because it lives in the store; the empty pointer
      // then ends the loop and is what the caller gets.
      db.reset();
    }
  }
  return db;
}

}  // namespace server
