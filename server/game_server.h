#pragma once
// The game server without its HTTP: a request (method, path, body) in, one
// reply out, the data in a Storage. Every request runs in one transaction,
// rolled back when the reply is an error, so a refused request changes
// nothing. Thread-safe: requests are served one at a time.
//
//   server::GameServer game;
//   if (!game.Open(dataDir)) ...                  // server.db in dataDir
//   server::Reply r = game.Handle({"POST", "/user/updateUserStatus", body});

#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <vector>

#include "server/form.h"
#include "server/reply.h"
#include "server/storage.h"

namespace server {

struct Options {
  // The device id given to a new account; random 32 hex digits when unset.
  std::function<std::string(int64_t userId)> deviceIdFor;
  // Seconds since 1970; the system clock when unset.
  std::function<int64_t()> now;
  int64_t changeCodeLife = 24 * 3600;
  // The start-up settings rows ("othersList" of "/user/loadProductInfo"), as
  // a JSON array; none when empty.
  std::string productSettings;
};

struct Request {
  std::string method;
  std::string path;
  std::string body;
};

class GameServer {
 public:
  // A larger body is refused before it is read.
  static constexpr size_t kMaxBodyBytes = 1 << 20;

  explicit GameServer(Options options = {});

  bool Open(const std::string& dataDir);
  bool OpenMemory();
  const std::string& error() const { return error_; }

  Reply Handle(const Request& request);

  // For tests and the operator: what the data holds now.
  std::optional<Account> AccountOf(const std::string& deviceId);
  int AccountCount();
  Form StatusOf(int64_t userId);
  Form JoinedOf(int64_t userId);
  // The forms of the logs kept for a path, in order (without the device id).
  std::vector<Form> Logs(const std::string& path);
  // The server asks the account's phone for a forced restore.
  void SetDeleteFlag(const std::string& deviceId);
  std::string IntegrityCheck();

 private:
  std::mutex mutex_;
  Options options_;
  Storage db_;
  std::string error_;
};

int64_t Now(const Options& options);

}  // namespace server
