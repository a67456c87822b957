#pragma once
// A stand-in for the game server's account endpoints, on a LoopbackServer:
// status upload (opening an account for an empty device id), the joined
// upload, the status download answered from the last uploads (status false
// without an account), change codes and the device change, the takeover links and the
// action logs. Everything it stores is in memory and thread-safe.
//
//   testkit::GameServerStandIn game;
//   ... post to game.server().Url("/user/updateUserStatus") ...
//   game.AccountOf("dev-1")->Status("user_items");

#include <cstdint>
#include <map>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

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
    // Uploads answer delete_flg 1, and are not kept, until the phone resets it.
    bool deleteFlag = false;
    std::string changeCode;
    int64_t changeCodeExpiry = 0;  // stand-in clock seconds
    std::string Status(const std::string& key) const;
  };
  // Seconds a change code stays valid.
  static constexpr int64_t kChangeCodeLife = 24 * 3600;

  GameServerStandIn();
  ~GameServerStandIn();
  GameServerStandIn(const GameServerStandIn&) = delete;
  GameServerStandIn& operator=(const GameServerStandIn&) = delete;

  LoopbackServer& server() { return server_; }

  // A copy of the account that has this device id now.
  std::optional<Account> AccountOf(const std::string& deviceId) const;
  int AccountCount() const;
  // The server asks the phone of this account for a forced restore.
  void SetDeleteFlag(const std::string& deviceId);
  // The stand-in clock that change codes expire by.
  void SetNow(int64_t seconds);
  // The action logs received, as their pairs.
  std::vector<std::vector<std::pair<std::string, std::string>>> ActionLogs() const;

 private:
  using Form = std::vector<std::pair<std::string, std::string>>;
  ServerReply UpdateUserStatus(const Form& form);
  ServerReply LoadUserStatusJoin(const Form& form);
  ServerReply UpdateJoinStatus(const Form& form);
  ServerReply LoadChangeCode(const Form& form);
  ServerReply ExecuteDeviceChange(const Form& form);
  ServerReply Takeover(const std::string& action, const Form& form);
  Account* Find(const std::string& deviceId);

  LoopbackServer server_;
  mutable std::mutex mutex_;
  std::vector<Account> accounts_;
  std::map<std::pair<std::string, std::string>, std::string> takeovers_;  // (type, id) -> device
  std::vector<Form> actionLogs_;
  int64_t now_ = 0;
  int nextId_ = 1;
};

}  // namespace testkit
