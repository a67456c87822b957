/*
 * Turns a request into a reply over a pool of store connections. Handle refuses what it can judge
 * without the store, Serve borrows one connection and repeats Attempt while the store reports a
 * lost race, and Attempt wraps the endpoint's handler in a transaction. Take and the Lease
 * destructor share idle_, open_ and limit_ under mutex_, so a connection is either idle or held by
 * one lease. One of the Open functions must succeed first: until then leases come back empty and
 * Handle answers 503 to a request that needs the store.
 */
#include "server/game_server.h"

#include <chrono>
#include <filesystem>
#include <random>
#include <thread>

#include "server/endpoints.h"
#include "server/handlers.h"

namespace server {

int64_t Now(const Options& options) {
  if (options.now) return options.now();
  return std::chrono::duration_cast<std::chrono::seconds>(
             std::chrono::system_clock::now().time_since_epoch())
      .count();
}

GameServer::GameServer(Options options)
    : options_(std::move(options)),
      registrations_(options_.registrationsPerMinute, options_.registrationsPerMinute),
      logs_(options_.logsPerMinute, options_.logsPerMinute) {}

bool GameServer::Open(const std::string& dataDir) {
  // The error code keeps a directory that can't be made from throwing; it isn't looked at, so the
  // result of Open rests on the store's own opening.
  std::error_code ec;
  std::filesystem::create_directories(dataDir, ec);
  return Open(StoreSpec{StoreKind::Sqlite,
                        (std::filesystem::path(dataDir) / Storage::kFileName).string(), ""});
}

bool GameServer::OpenMemory() {
  return Open(StoreSpec{StoreKind::Sqlite, ":memory:", ""});
}

bool GameServer::Open(const StoreSpec& store) {
  std::lock_guard lock(mutex_);
  // The count goes to zero before connecting, so a failed open leaves the pool in the state Take
  // reads as never opened.
  idle_.clear();
  open_ = 0;
  store_ = store;
  auto db = OpenStorage(store, &error_);
  if (!db) return false;
  error_.clear();
  idle_.push_back(std::move(db));
  open_ = 1;
  // One SQLite connection: a database in memory is that connection's own.
  limit_ = store.kind == StoreKind::Sqlite ? 1 : std::max(1, options_.connections);
  return true;
}

GameServer::Lease::~Lease() {
  // A lease that was moved from holds no connection, nor does one from a failed Take; neither may
  // put a null into the pool.
  if (!db_) return;
  std::lock_guard lock(game_.mutex_);
  game_.idle_.push_back(std::move(db_));
  game_.returned_.notify_one();
}

GameServer::Lease GameServer::Take() {
  std::unique_lock lock(mutex_);
  for (;;) {
    if (!idle_.empty()) {
      auto db = std::move(idle_.back());
      idle_.pop_back();
      return Lease(*this, std::move(db));
    }
    if (open_ == 0) return Lease(*this, nullptr);  // never opened
    if (open_ < limit_) {
      // The place is counted before the lock is let go, so threads connecting at once can't pass
      // limit_ together. Connecting happens unlocked so that other requests can still take and
      // return connections meanwhile; a failure gives the place back.
      ++open_;
      lock.unlock();
      // The first connection moved the schema; the others only connect.
      std::string why;
      auto db = OpenPostgresql(store_, &why);
      if (!db) {
        lock.lock();
        --open_;
        return Lease(*this, nullptr);
      }
      return Lease(*this, std::move(db));
    }
    returned_.wait(lock);
  }
}

Reply GameServer::Handle(const Request& request) {
  const Endpoint* endpoint = FindEndpoint(request.path);
  if (!endpoint) return Refuse(404, "unknown path");
  if (request.method != "POST") return Refuse(405, "post only");
  if (request.body.size() > kMaxBodyBytes) return Refuse(413, "body too large");
  const auto form = ParseForm(request.body);
  if (!form) return Refuse(400, "malformed form");
  // PostgreSQL keeps no NUL and no broken UTF-8: both stores refuse them alike.
  if (!PlainText(*form)) return Refuse(400, "malformed text");
  // Only the key must be there. An empty id passes, and Attempt decides by the endpoint's kind
  // whether it will do.
  if (endpoint->id != Endpoint::Id::None && !Has(*form, endpoint->idKey))
    return Refuse(400, "no device id");
  // What needs no account is bounded per address.
  const double now = double(Now(options_));
  // The limits are charged here and not in Attempt, so a request run again after a race counts
  // once. An empty id sent along with delete_flg is not charged as a registration.
  const bool registers = endpoint->id == Endpoint::Id::Registers &&
                         Value(*form, endpoint->idKey).empty() && !Has(*form, "delete_flg");
  if (registers && !registrations_.Take(request.address, now))
    return Refuse(429, "too many new accounts");
  // Matched by handler rather than path: the endpoints that share KeepLog draw on one allowance
  // per address.
  if (endpoint->handler == &handlers::KeepLog && !logs_.Take(request.address, now))
    return Refuse(429, "too many logs");
  return Serve(*endpoint, *form);
}

namespace {

// One run of a request in its own transaction.
Reply Attempt(Storage& db, const Endpoint& endpoint, const Form& form, const Options& options) {
  if (!db.Begin(endpoint.isolation)) return Refuse(503, "storage unavailable");
  auto refuse = [&](Reply reply) {
    db.Rollback();
    return reply;
  };
  Call call{form, db, options, std::nullopt, endpoint.path};
  // Three outcomes: a filled id must name an account, an empty one is refused where the kind is
  // Required, and otherwise the handler runs with no account set.
  if (endpoint.id != Endpoint::Id::None) {
    const std::string& id = Value(form, endpoint.idKey);
    if (!id.empty()) {
      // The player's row is held to the end: a second request of the same
      // player waits, and then reads what the first one wrote.
      call.account = db.AccountByDevice(id, true);
      // Asked before the account is looked at, so that a store failure isn't answered as an
      // unknown device.
      if (db.failed()) return refuse(Refuse(503, "storage unavailable"));
      // An id this server never gave out is no new account.
      if (!call.account) return refuse(Refuse(403, "unknown device"));
    } else if (endpoint.id == Endpoint::Id::Required) {
      return refuse(Refuse(403, "no device id"));
    }
  }
  Reply reply;
  try {
    reply = endpoint.handler(call);
  } catch (const BadNumber&) {
    return refuse(Refuse(400, "malformed number"));
  }
  // A statement that failed fails the request, whatever the handler made of it.
  if (db.failed()) return refuse(Refuse(503, "storage unavailable"));
  // The HTTP status alone decides: a reply below 400 is committed even if its body reports a
  // failure.
  if (reply.status >= 400) return refuse(std::move(reply));
  if (!db.Commit()) return Refuse(503, "storage unavailable");
  return reply;
}

}  // namespace

Reply GameServer::Serve(const Endpoint& endpoint, const Form& form) {
  Lease db = Take();
  if (!db) return Refuse(503, "storage unavailable");
  thread_local std::mt19937 random(std::random_device{}());
  for (int attempt = 0;; ++attempt) {
    Reply reply = Attempt(*db, endpoint, form, options_);
    // Asked after the transaction has ended, and the reply of a lost race is dropped. With retries
    // at 20 a request runs at most 21 times, on the same lease throughout.
    if (!db->retryable() || attempt >= options_.retries) return reply;
    // The racing transaction is done after a short, random wait.
    const int most = 1 << std::min(attempt, 5);
    // The bound doubles from 500 microseconds at attempt 0 to 16000 at attempt 5 and stays there,
    // so rivals spread out without long waits.
    std::this_thread::sleep_for(std::chrono::microseconds(random() % (most * 500)));
  }
}

std::optional<Account> GameServer::AccountOf(const std::string& deviceId) {
  Lease db = Take();
  if (!db) return std::nullopt;
  return db->AccountByDevice(deviceId);
}

int GameServer::AccountCount() {
  Lease db = Take();
  return db ? int(db->Int("SELECT count(*) FROM accounts;", {}).value_or(0)) : 0;
}

namespace {
Form FormOf(Storage& db, std::string_view sql, int64_t userId) {
  Form out;
  // With no row the callback never runs and the form stays empty, so a user without an upload
  // reads the same as one with an empty form.
  db.Run(sql, {userId}, [&](const Row& r) { out = Storage::TextForm(r.Text(0)); });
  return out;
}
}  // namespace

Form GameServer::StatusOf(int64_t userId) {
  Lease db = Take();
  return db ? FormOf(*db, "SELECT form FROM status WHERE user_id = ?;", userId) : Form{};
}

Form GameServer::JoinedOf(int64_t userId) {
  Lease db = Take();
  return db ? FormOf(*db, "SELECT form FROM joined WHERE user_id = ?;", userId) : Form{};
}

std::vector<Form> GameServer::Logs(const std::string& path) {
  Lease db = Take();
  std::vector<Form> out;
  if (db)
    db->Run("SELECT form FROM logs WHERE path = ? ORDER BY id;", {path},
            [&](const Row& r) { out.push_back(Storage::TextForm(r.Text(0))); });
  return out;
}

void GameServer::SetDeleteFlag(const std::string& deviceId) {
  Lease db = Take();
  if (db) db->Run("UPDATE accounts SET delete_flg = 1 WHERE device_id = ?;", {deviceId});
}

bool GameServer::SetRankingEvent(int kind, int eventId, const std::string& info) {
  Lease db = Take();
  return db &&
         db->Run(
             "INSERT INTO ranking_events(kind, event_id, info) VALUES(?, ?, ?) ON "
             "CONFLICT(kind) DO UPDATE SET event_id = excluded.event_id, info = excluded.info;",
             {kind, eventId, info});
}

std::optional<GameServer::EventResult> GameServer::EventResultOf(int kind, int eventId,
                                                                 int64_t userId) {
  Lease db = Take();
  std::optional<EventResult> out;
  if (db)
    db->Run(
        "SELECT best, points, wins, plays FROM event_scores WHERE kind = ? AND event_id = ? "
        "AND user_id = ?;",
        {kind, eventId, userId}, [&](const Row& r) {
          out = EventResult{r.Int64(0), r.Int64(1), r.Int64(2), r.Int64(3)};
        });
  return out;
}

std::string GameServer::IntegrityCheck() {
  Lease db = Take();
  // Without a connection the answer is the message kept from the last Open.
  return db ? db->IntegrityCheck() : error_;
}

}  // namespace server
