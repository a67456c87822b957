#include "server/game_server.h"

#include <chrono>
#include <filesystem>

#include "server/endpoints.h"

namespace server {

int64_t Now(const Options& options) {
  if (options.now) return options.now();
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

GameServer::GameServer(Options options) : options_(std::move(options)) {}

bool GameServer::Open(const std::string& dataDir) {
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  const bool ok = db_.Open((std::filesystem::path(dataDir) / Storage::kFileName).string());
  error_ = ok ? "" : db_.error();
  return ok;
}

bool GameServer::OpenMemory() {
  const bool ok = db_.OpenMemory();
  error_ = ok ? "" : db_.error();
  return ok;
}

Reply GameServer::Handle(const Request& request) {
  const Endpoint* endpoint = FindEndpoint(request.path);
  if (!endpoint) return Refuse(404, "unknown path");
  if (request.method != "POST") return Refuse(405, "post only");
  if (request.body.size() > kMaxBodyBytes) return Refuse(413, "body too large");
  const auto form = ParseForm(request.body);
  if (!form) return Refuse(400, "malformed form");

  std::lock_guard lock(mutex_);
  Call call{*form, db_, options_, std::nullopt, endpoint->path};
  if (endpoint->id != Endpoint::Id::None) {
    if (!Has(*form, endpoint->idKey)) return Refuse(400, "no device id");
    const std::string& id = Value(*form, endpoint->idKey);
    if (!id.empty()) {
      call.account = db_.AccountByDevice(id);
      // An id this server never gave out is no new account.
      if (!call.account) return Refuse(403, "unknown device");
    } else if (endpoint->id == Endpoint::Id::Required) {
      return Refuse(403, "no device id");
    }
  }
  auto tx = db_.Begin();
  if (!tx.active()) return Refuse(503, "storage unavailable");
  Reply reply = endpoint->handler(call);
  if (reply.status >= 400) return reply;  // the transaction rolls back
  if (!tx.Commit()) return Refuse(503, "storage unavailable");
  return reply;
}

std::optional<Account> GameServer::AccountOf(const std::string& deviceId) {
  std::lock_guard lock(mutex_);
  return db_.AccountByDevice(deviceId);
}

int GameServer::AccountCount() {
  std::lock_guard lock(mutex_);
  return int(db_.Int("SELECT count(*) FROM accounts;", {}).value_or(0));
}

namespace {
Form FormOf(Storage& db, std::string_view sql, int64_t userId) {
  Form out;
  db.Run(sql, {userId}, [&](platform::sql::Statement& s) { out = Storage::TextForm(s.Text(0)); });
  return out;
}
}  // namespace

Form GameServer::StatusOf(int64_t userId) {
  std::lock_guard lock(mutex_);
  return FormOf(db_, "SELECT form FROM status WHERE user_id = ?;", userId);
}

Form GameServer::JoinedOf(int64_t userId) {
  std::lock_guard lock(mutex_);
  return FormOf(db_, "SELECT form FROM joined WHERE user_id = ?;", userId);
}

std::vector<Form> GameServer::Logs(const std::string& path) {
  std::lock_guard lock(mutex_);
  std::vector<Form> out;
  db_.Run("SELECT form FROM logs WHERE path = ? ORDER BY id;", {path},
          [&](platform::sql::Statement& s) { out.push_back(Storage::TextForm(s.Text(0))); });
  return out;
}

void GameServer::SetDeleteFlag(const std::string& deviceId) {
  std::lock_guard lock(mutex_);
  db_.Run("UPDATE accounts SET delete_flg = 1 WHERE device_id = ?;", {deviceId});
}

std::string GameServer::IntegrityCheck() {
  std::lock_guard lock(mutex_);
  return db_.IntegrityCheck();
}

}  // namespace server
