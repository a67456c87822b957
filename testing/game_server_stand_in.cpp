/*
 * Runs the game server's library inside the test process. The loopback server hands each request
 * without a reply of its own to Serve, which passes it to the library and translates the answer.
 * Serve runs on the loopback server's threads while the test calls AccountOf, so the map of change
 * codes they share is guarded by a mutex.
 */
#include "testing/game_server_stand_in.h"

#include <cstdio>
#include <stdexcept>

#include <nlohmann/json.hpp>

#include "server/form.h"

namespace testkit {

namespace {

server::Options StandInOptions(std::atomic<int64_t>& now) {
  server::Options o;
  o.deviceIdFor = [](int64_t userId) {
    char text[32];
    std::snprintf(text, sizeof text, "dev-%lld", static_cast<long long>(userId));
    return std::string(text);
  };
  // Reads the caller's clock by reference on each call, so SetNow takes effect at once; the atomic
  // must outlive the server.
  o.now = [&now] { return now.load(); };
  o.changeCodeLife = GameServerStandIn::kChangeCodeLife;
  return o;
}

}  // namespace

std::string GameServerStandIn::Account::Status(const std::string& key) const {
  return server::Value(status, key);
}

GameServerStandIn::GameServerStandIn() : game_(StandInOptions(now_)) {
  if (!game_.OpenMemory()) throw std::runtime_error("game server: " + game_.error());
  // Created only after the data is open, because it listens from construction on.
  server_ = std::make_unique<LoopbackServer>();
  server_->Fallback([this](const LoggedRequest& r) { return Serve(r); });
}

GameServerStandIn::~GameServerStandIn() {
  // Joins the server's thread before the members that Serve uses are destroyed.
  server_.reset();
}

ServerReply GameServerStandIn::Serve(const LoggedRequest& request) {
  const server::Reply reply = game_.Handle({request.method, request.path, request.body});
  if (request.path == "/device/loadChangeCode" && reply.status == 200) {
    // The server keeps only a hash; tests want the code it gave out.
    const auto code = nlohmann::json::parse(reply.body, nullptr, false);
    const auto account = game_.AccountOf(server::Value(request.form, "device_id"));
    if (account && code.is_object() && code.contains("newDeviceChangeCode")) {
      std::lock_guard lock(mutex_);
      // Keyed by user id, and a newer code replaces the older one.
      changeCodes_[account->user_id] = code["newDeviceChangeCode"].get<std::string>();
    }
  }
  return ServerReply{reply.status, reply.body, reply.contentType};
}

std::optional<GameServerStandIn::Account> GameServerStandIn::AccountOf(
    const std::string& deviceId) {
  const auto a = game_.AccountOf(deviceId);
  if (!a) return std::nullopt;
  Account out;
  out.user_id = int(a->user_id);
  out.deviceId = a->deviceId;
  out.resistered_id = a->resistered_id;
  out.userComment = a->comment;
  out.status = game_.StatusOf(a->user_id);
  out.joined = game_.JoinedOf(a->user_id);
  out.deleteFlag = a->delete_flg != 0;
  std::lock_guard lock(mutex_);
  if (auto it = changeCodes_.find(a->user_id); it != changeCodes_.end())
    out.changeCode = it->second;
  return out;
}

}  // namespace testkit
