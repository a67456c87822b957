#include "server/storage.h"

#include <nlohmann/json.hpp>

namespace server {

namespace {

// Each entry moves the schema one version up; never edit a shipped one.
constexpr const char* kMigrations[] = {
    // 1: accounts, their uploads, change codes, links, logs, notices, news
    // and the stages players posted.
    R"(CREATE TABLE accounts(
         user_id INTEGER PRIMARY KEY,
         device_id TEXT UNIQUE,
         resistered_id TEXT NOT NULL UNIQUE,
         user_name TEXT NOT NULL DEFAULT '',
         delete_flg INTEGER NOT NULL DEFAULT 0,
         comment TEXT NOT NULL DEFAULT '',
         created INTEGER NOT NULL);
       CREATE TABLE status(user_id INTEGER PRIMARY KEY, form TEXT NOT NULL, updated INTEGER NOT NULL);
       CREATE TABLE joined(user_id INTEGER PRIMARY KEY, form TEXT NOT NULL, updated INTEGER NOT NULL);
       CREATE TABLE change_codes(
         code_hash TEXT PRIMARY KEY,
         user_id INTEGER NOT NULL,
         expires INTEGER NOT NULL,
         used INTEGER NOT NULL DEFAULT 0);
       CREATE TABLE takeovers(
         takeover_type TEXT NOT NULL,
         takeover_id TEXT NOT NULL,
         user_id INTEGER NOT NULL,
         PRIMARY KEY(takeover_type, takeover_id));
       CREATE TABLE logs(
         id INTEGER PRIMARY KEY,
         path TEXT NOT NULL,
         user_id INTEGER,
         form TEXT NOT NULL,
         at INTEGER NOT NULL);
       CREATE TABLE notices(id INTEGER PRIMARY KEY, attributes TEXT NOT NULL);
       CREATE TABLE news(
         id INTEGER PRIMARY KEY,
         active INTEGER NOT NULL DEFAULT 1,
         sort INTEGER NOT NULL DEFAULT 0,
         titleJp TEXT NOT NULL DEFAULT '', titleEn TEXT NOT NULL DEFAULT '',
         textJp TEXT NOT NULL DEFAULT '', textEn TEXT NOT NULL DEFAULT '',
         imageId INTEGER NOT NULL DEFAULT 0,
         updateVer INTEGER NOT NULL DEFAULT 0);
       CREATE TABLE news_read(user_id INTEGER NOT NULL, news_id INTEGER NOT NULL,
         PRIMARY KEY(user_id, news_id));
       CREATE TABLE posted_stages(
         id INTEGER PRIMARY KEY,
         user_id INTEGER NOT NULL,
         stage_data TEXT NOT NULL,
         play_count INTEGER NOT NULL DEFAULT 0,
         star1 INTEGER NOT NULL DEFAULT 0,
         star2 INTEGER NOT NULL DEFAULT 0,
         star3 INTEGER NOT NULL DEFAULT 0,
         good INTEGER NOT NULL DEFAULT 0,
         posted INTEGER NOT NULL);)",
};
static_assert(std::size(kMigrations) == Storage::kSchemaVersion);

Account ReadAccount(platform::sql::Statement& s) {
  return Account{s.Int64(0), s.Text(1), s.Text(2), s.Text(3), int(s.Int64(4)), s.Text(5)};
}

}  // namespace

bool Storage::Open(const std::string& path) {
  kept_.clear();
  if (!db_.Open(path)) {
    error_ = db_.lastError();
    return false;
  }
  db_.SetBusyTimeout(5000);
  // WAL with NORMAL sync: a commit survives the process being killed.
  const bool ok = (path == ":memory:" || db_.QueryInt("PRAGMA journal_mode=WAL;").has_value()) &&
                  db_.Execute("PRAGMA synchronous=NORMAL;") &&
                  db_.Execute("PRAGMA foreign_keys=ON;") && Migrate();
  if (!ok) {
    if (error_.empty()) error_ = db_.lastError();
    db_.Close();
  }
  return ok;
}

int Storage::schemaVersion() {
  return int(db_.QueryInt("SELECT version FROM schema_version;").value_or(0));
}

bool Storage::Migrate() {
  if (!db_.Execute("CREATE TABLE IF NOT EXISTS schema_version(version INTEGER NOT NULL);"))
    return false;
  if (!db_.QueryInt("SELECT count(*) FROM schema_version;").value_or(0) &&
      !db_.Execute("INSERT INTO schema_version VALUES(0);"))
    return false;
  const int from = schemaVersion();
  if (from > kSchemaVersion) {
    error_ = "server.db is of a newer schema (" + std::to_string(from) + ")";
    return false;
  }
  for (int v = from; v < kSchemaVersion; ++v) {
    auto tx = db_.BeginTransaction();
    if (!db_.ExecuteScript(kMigrations[v]) ||
        !db_.Execute("UPDATE schema_version SET version = ?;", {v + 1}) || !tx.Commit())
      return false;
  }
  return true;
}

bool Storage::Run(std::string_view sql, const platform::sql::Params& params,
                  const std::function<void(platform::sql::Statement&)>& row) {
  auto it = kept_.find(sql);
  if (it == kept_.end()) {
    auto prepared = db_.Prepare(sql);
    if (!prepared) {
      error_ = db_.lastError();
      return false;
    }
    it = kept_.emplace(std::string(sql), std::move(*prepared)).first;
  }
  platform::sql::Statement& s = it->second;
  s.Reset();
  if (!s.Bind(params)) {
    error_ = s.error();
    return false;
  }
  for (;;) {
    switch (s.Step()) {
      case platform::sql::StepResult::Row:
        if (row) row(s);
        break;
      case platform::sql::StepResult::Done:
        s.Reset();
        return true;
      case platform::sql::StepResult::Error:
        error_ = s.error();
        s.Reset();
        return false;
    }
  }
}

std::optional<int64_t> Storage::Int(std::string_view sql, const platform::sql::Params& params) {
  std::optional<int64_t> out;
  Run(sql, params, [&](platform::sql::Statement& s) {
    if (!out) out = s.Int64(0);
  });
  return out;
}

std::optional<Account> Storage::OneAccount(std::string_view sql,
                                           const platform::sql::Param& value) {
  std::optional<Account> out;
  Run(sql, {value}, [&](platform::sql::Statement& s) { out = ReadAccount(s); });
  return out;
}

#define PELORIN_ACCOUNT_COLUMNS \
  "SELECT user_id, device_id, resistered_id, user_name, delete_flg, comment FROM accounts "

std::optional<Account> Storage::AccountByDevice(const std::string& deviceId) {
  if (deviceId.empty()) return std::nullopt;
  return OneAccount(PELORIN_ACCOUNT_COLUMNS "WHERE device_id = ?;", deviceId);
}

std::optional<Account> Storage::AccountById(int64_t userId) {
  return OneAccount(PELORIN_ACCOUNT_COLUMNS "WHERE user_id = ?;", userId);
}

std::optional<Account> Storage::AccountByRegisteredId(const std::string& resisteredId) {
  if (resisteredId.empty()) return std::nullopt;
  return OneAccount(PELORIN_ACCOUNT_COLUMNS "WHERE resistered_id = ?;", resisteredId);
}

#undef PELORIN_ACCOUNT_COLUMNS

std::string Storage::FormText(const Form& form) {
  nlohmann::json pairs = nlohmann::json::array();
  for (const auto& [k, v] : form) pairs.push_back({k, v});
  return pairs.dump(-1, ' ', false, nlohmann::json::error_handler_t::replace);
}

Form Storage::TextForm(std::string_view text) {
  Form form;
  const auto pairs = nlohmann::json::parse(text, nullptr, false);
  if (!pairs.is_array()) return form;
  for (const auto& p : pairs)
    if (p.is_array() && p.size() == 2 && p[0].is_string() && p[1].is_string())
      form.emplace_back(p[0].get<std::string>(), p[1].get<std::string>());
  return form;
}

std::string Storage::IntegrityCheck() {
  std::string out;
  Run("PRAGMA integrity_check;", {}, [&](platform::sql::Statement& s) {
    if (!out.empty()) out += "\n";
    out += s.Text(0);
  });
  return out.empty() ? db_.lastError() : out;
}

}  // namespace server
