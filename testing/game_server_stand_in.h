#pragma once
// The game server of server/ for tests: its library on a LoopbackServer, with
// the data in memory, new device ids "dev-1", "dev-2", ... and a clock the
// test sets. Every request is logged by the loopback server, and a test may
// still answer a path itself (server().ReplyJson(...)); every other path is
// the real server's.
//
//   testkit::GameServerStandIn game;
//   ... post to game.server().Url("/user/updateUserStatus") ...
//   game.AccountOf("dev-1")->Status("user_items");

#include <atomic>
#include <cstdint>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "server/game_server.h"
#include "testing/loopback_server.h"

namespace testkit {

class GameServerStandIn {
 public:
  struct Account {
    int user_id = 0;
    std::string deviceId;
    std::string resistered_id;  // the invitation code the players see
    std::string userComment;    // the profile comment, not the "comment" pair
    std::vector<std::pair<std::string, std::string>> status;  // the last upload's pairs
    std::vector<std::pair<std::string, std::string>> joined;  // the last joined upload's
    bool deleteFlag = false;
    std::string changeCode;  // the last one the server issued to it
    std::string Status(const std::string& key) const;
  };
  // Seconds a change code stays valid.
  static constexpr int64_t kChangeCodeLife = 24 * 3600;

  GameServerStandIn();
  ~GameServerStandIn();
  GameServerStandIn(const GameServerStandIn&) = delete;
  GameServerStandIn& operator=(const GameServerStandIn&) = delete;

  LoopbackServer& server() { return *server_; }
  server::GameServer& game() { return game_; }

  // A copy of the account that has this device id now.
  std::optional<Account> AccountOf(const std::string& deviceId);
  int AccountCount() { return game_.AccountCount(); }
  // The server asks the phone of this account for a forced restore.
  void SetDeleteFlag(const std::string& deviceId) { game_.SetDeleteFlag(deviceId); }
  // The clock (seconds) that change codes expire by; it starts at 0.
  void SetNow(int64_t seconds) { now_ = seconds; }

 private:
  ServerReply Serve(const LoggedRequest& request);

  std::atomic<int64_t> now_{0};
  server::GameServer game_;
  std::mutex mutex_;
  std::map<int64_t, std::string> changeCodes_;  // by user id, as the replies gave them
  // Last, so it stops first: its threads use everything above.
  std::unique_ptr<LoopbackServer> server_;
};

}  // namespace testkit
