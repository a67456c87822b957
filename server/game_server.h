#pragma once
// The game server without its HTTP: a request (method, path, body) in, one
// reply out, the data in a store and nowhere else, so several processes on
// one PostgreSQL database answer alike. Every request runs in one
// transaction of the isolation its endpoint names, rolled back when the
// reply is an error (a refused request changes nothing) and run again when
// the store refuses it for racing another. Thread-safe: each request takes a connection of its
// own (SQLite has one, so its requests are served one at a time).
//
//   server::GameServer game;
//   if (!game.Open(dataDir)) ...                  // server.db in dataDir
//   if (!game.Open(*server::ParseStore(text, &why))) ...
//   server::Reply r = game.Handle({"POST", "/user/updateUserStatus", body});

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "server/form.h"
#include "server/rate_limit.h"
#include "server/reply.h"
#include "server/storage.h"

namespace server {

struct Endpoint;

struct Options {
  // The device id given to a new account; random 32 hex digits when unset.
  std::function<std::string(int64_t userId)> deviceIdFor;
  // Seconds since 1970; the system clock when unset.
  std::function<int64_t()> now;
  int64_t changeCodeLife = 24 * 3600;
  // Where a refusal worth the operator's eye is written (never a secret);
  // nowhere when unset.
  std::function<void(const std::string& line)> log;
  // Connections to a PostgreSQL store, made as requests need them.
  int connections = 32;
  // How often a request the store refused for a race is run again.
  int retries = 20;
  // Per client address: new accounts and log rows a minute (each also its
  // burst); 0 for no bound.
  double registrationsPerMinute = 600;
  double logsPerMinute = 6000;
  // The most a log row keeps; a larger one is refused (413).
  size_t logMaxBytes = 64 * 1024;
  // The start-up settings rows ("othersList" of "/user/loadProductInfo"), as
  // a JSON array; none when empty.
  std::string productSettings;
  // The invitation rewards ("reward_list" of "/user/loadInviteRewardList"),
  // as a JSON array; none when empty.
  std::string inviteRewards;
};

struct Request {
  Request() = default;
  Request(std::string method, std::string path, std::string body, std::string address = "")
      : method(std::move(method)),
        path(std::move(path)),
        body(std::move(body)),
        address(std::move(address)) {}
  std::string method;
  std::string path;
  std::string body;
  // The client's address, for the limits per address; none in process.
  std::string address;
};

class GameServer {
 public:
  // A larger body is refused before it is read.
  static constexpr size_t kMaxBodyBytes = 1 << 20;

  explicit GameServer(Options options = {});

  bool Open(const std::string& dataDir);
  bool Open(const StoreSpec& store);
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
  // A present waiting in that player's present box (presents.cpp).
  struct Present {
    int presentType = 0, elementId = 0, elementVolume = 0;
    std::string message;
    int64_t senderId = 0;
  };
  bool GivePresent(int64_t userId, const Present& present);
  // The server asks the account's phone for a forced restore.
  void SetDeleteFlag(const std::string& deviceId);
  // Makes `eventId` the current ranking event of a kind (0 normal, 1 weekly,
  // 2 guild, 3 battle), `info` its event record as JSON text.
  bool SetRankingEvent(int kind, int eventId, const std::string& info);
  struct EventResult {
    int64_t best = 0, points = 0, wins = 0, plays = 0;
  };
  // A player's results in an event of a kind; none before the first.
  std::optional<EventResult> EventResultOf(int kind, int eventId, int64_t userId);
  std::string IntegrityCheck();

 private:
  // A connection of the pool, given back when it goes.
  class Lease {
   public:
    Lease(GameServer& game, std::unique_ptr<Storage> db) : game_(game), db_(std::move(db)) {}
    Lease(Lease&&) = default;
    ~Lease();
    explicit operator bool() const { return db_ != nullptr; }
    Storage* operator->() const { return db_.get(); }
    Storage& operator*() const { return *db_; }

   private:
    GameServer& game_;
    std::unique_ptr<Storage> db_;
  };
  Lease Take();
  Reply Serve(const Endpoint& endpoint, const Form& form);

  Options options_;
  StoreSpec store_;
  std::mutex mutex_;
  std::condition_variable returned_;
  std::vector<std::unique_ptr<Storage>> idle_;
  int open_ = 0;  // connections made, idle or lent
  int limit_ = 1;
  std::string error_;
  RateLimit registrations_, logs_;
};

int64_t Now(const Options& options);

}  // namespace server
