// pelorin-server: the game server program. See --help.

#include <pthread.h>
#include <signal.h>

#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <mutex>
#include <optional>
#include <string>
#include <thread>

#include <nlohmann/json.hpp>

#include "server/game_server.h"
#include "server/http_server.h"
#include "server/product_settings.h"

namespace {

// The defaults are written out by hand here, so a changed default in Args must be changed in this
// text too.
constexpr const char* kHelp =
    "usage: pelorin-server [options]\n"
    "  --port N        port to listen on; 0 picks a free one (default 0)\n"
    "  --bind ADDR     address to listen on (default 127.0.0.1, loopback only)\n"
    "  --data-dir DIR  where server.db is kept (default ./server-data)\n"
    "  --store STORE   where the data is: sqlite:PATH, or a PostgreSQL connection\n"
    "                  string postgresql://USER@HOST:PORT/DB (default sqlite:DIR/server.db\n"
    "                  of the data directory); several servers may share one PostgreSQL\n"
    "                  database\n"
    "  --password-file FILE  the PostgreSQL password, its first line (else libpq's\n"
    "                  PGPASSWORD or PGPASSFILE); never in the connection string\n"
    "  --bundles DIR   asset bundles to serve (default DIR/bundles of the data directory)\n"
    "  --settings FILE changes to the start-up settings rows: a JSON array of rows; a\n"
    "                  row replaces the built-in row of its \"id\", one of only its \"id\"\n"
    "                  removes it (see the README)\n"
    "  --give-present PLAYER ITEM COUNT  puts a present in a player's present box and\n"
    "                  exits: PLAYER a user id or registered id, ITEM a category or\n"
    "                  CATEGORY:ID (1 coins, 21 diamonds, 5 lives, ...), COUNT the amount\n"
    "  --message TEXT  the message of --give-present (default none)\n"
    "  --set-event KIND ID JSON  makes event ID the current event of KIND (normal,\n"
    "                  weekly, guild or battle) with the fields of the JSON object\n"
    "                  (see the README) and exits; the one it replaces pays its rewards\n"
    "  --max-connections N   connections served at once, a worker each (default 1024);\n"
    "                  more wait for a worker\n"
    "  --registrations-per-minute N  new accounts per client address (default 600)\n"
    "  --logs-per-minute N   log rows per client address (default 6000)\n"
    "  --log-max-bytes N     the largest log row kept (default 65536)\n"
    "                  (a rate of 0 is no bound)\n"
    "  --check         check the store (SQLite's integrity check; the schema) and exit\n"
    "  --help          this text\n"
    "The first line written is \"port N\", the port listened on, the second \"store\n"
    "S\" without any password; then one line per request: method, path, status,\n"
    "milliseconds.\n";

// The command line as given. An empty `bundles` or `store` means "derive it from dataDir", which
// main does after parsing; `player` and `eventKind` being set is what selects their modes,
// whatever text they hold.
struct Args {
  int port = 0;
  std::string bind = "127.0.0.1";
  std::string dataDir = "server-data";
  std::string bundles;
  std::string store;
  std::string passwordFile;
  std::string settingsFile;
  bool check = false;
  // --give-present
  std::optional<std::string> player;
  // Kept as text: GivePresent and SetEvent check these values, once the store is open.
  std::string item, count, message;
  // --set-event
  std::optional<std::string> eventKind;
  std::string eventId, eventInfo;
  int maxConnections = server::HttpServer::kMaxConnections;
  server::Options options;
};

// A whole number from 0 to `most`, or nothing.
std::optional<long long> Count(const char* text, long long most) {
  char* end = nullptr;
  // strtoll sets errno on overflow but does not clear it, so an older error would otherwise refuse
  // a good number.
  errno = 0;
  const long long n = std::strtoll(text, &end, 10);
  // Empty text needs its own test: strtoll reads it as 0 with `end` on the terminator, which would
  // pass for a number. `*end` refuses trailing text such as "12x".
  if (*text == 0 || *end || errno || n < 0 || n > most) return std::nullopt;
  return n;
}

// Fills `a` from left to right, so a repeated option keeps its last value. False means one line
// has gone to stderr, and main exits with 2.
bool Parse(int argc, char** argv, Args& a) {
  for (int i = 1; i < argc; ++i) {
    const std::string arg = argv[i];
    // Takes the next argument whatever it looks like and moves `i` past it: in "--port --check"
    // the port's value is "--check", which is then refused as a bad port.
    auto value = [&]() -> const char* { return i + 1 < argc ? argv[++i] : nullptr; };
    if (arg == "--help") {
      std::fputs(kHelp, stdout);
      std::exit(0);
    } else if (arg == "--check") {
      a.check = true;
    } else if (arg == "--give-present" || arg == "--set-event") {
      // Each takes three values.
      const bool give = arg == "--give-present";
      // The last of the three values is at i + 3, which must be below argc: with the option at 1,
      // an argc of 5 is enough and 4 is not.
      if (i + 3 >= argc) {
        std::fprintf(stderr, "pelorin-server: %s needs %s\n", arg.c_str(),
                     give ? "PLAYER ITEM COUNT" : "KIND ID JSON");
        return false;
      }
      (give ? a.player : a.eventKind) = argv[++i];
      (give ? a.item : a.eventId) = argv[++i];
      (give ? a.count : a.eventInfo) = argv[++i];
    } else if (arg == "--max-connections" || arg == "--registrations-per-minute" ||
               arg == "--logs-per-minute" || arg == "--log-max-bytes") {
      const char* v = value();
      // The caps keep the conversions below exact: 65536 fits an int, and 2^40 is well within the
      // whole numbers a double can hold.
      const auto n = v ? Count(v, arg == "--max-connections" ? 65536 : 1LL << 40) : std::nullopt;
      // Zero is a valid setting for the other three options, but zero connections would leave no
      // worker to serve anyone.
      if (!n || (arg == "--max-connections" && *n == 0)) {
        std::fprintf(stderr, "pelorin-server: %s needs a whole number\n", arg.c_str());
        return false;
      }
      if (arg == "--max-connections") a.maxConnections = int(*n);
      if (arg == "--registrations-per-minute") a.options.registrationsPerMinute = double(*n);
      if (arg == "--logs-per-minute") a.options.logsPerMinute = double(*n);
      if (arg == "--log-max-bytes") a.options.logMaxBytes = size_t(*n);
    } else if (arg == "--port" || arg == "--bind" || arg == "--data-dir" || arg == "--bundles" ||
               arg == "--store" || arg == "--password-file" || arg == "--settings" ||
               arg == "--message") {
      const char* v = value();
      if (!v) {
        std::fprintf(stderr, "pelorin-server: %s needs a value\n", arg.c_str());
        return false;
      }
      if (arg == "--port") {
        char* end = nullptr;
        const long port = std::strtol(v, &end, 10);
        // No errno test is needed: a number too large for long comes back as the largest long,
        // which the range refuses.
        if (*end || port < 0 || port > 65535) {
          std::fprintf(stderr, "pelorin-server: bad port %s\n", v);
          return false;
        }
        a.port = int(port);
      } else {
        (arg == "--bind"       ? a.bind
         : arg == "--data-dir" ? a.dataDir
         : arg == "--bundles"  ? a.bundles
         : arg == "--store"    ? a.store
         : arg == "--settings" ? a.settingsFile
         : arg == "--message"  ? a.message
                               : a.passwordFile) = v;
      }
    } else {
      std::fprintf(stderr, "pelorin-server: unknown option %s (see --help)\n", arg.c_str());
      return false;
    }
  }
  return true;
}

// A whole decimal number within int, or none.
std::optional<int> Number(const std::string& text) {
  char* end = nullptr;
  errno = 0;
  const long n = std::strtol(text.c_str(), &end, 10);
  // The int bounds matter where long has 64 bits: "3000000000" parses there without an error and
  // is refused here. Negative numbers pass, so callers set their own lower limit.
  if (text.empty() || *end || errno || n < INT32_MIN || n > INT32_MAX) return std::nullopt;
  return int(n);
}

// The settings file's text, checked; none (with a line on stderr) when it
// cannot be read or is not a settings array.
std::optional<std::string> ReadSettings(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  if (!in) {
    std::fprintf(stderr, "pelorin-server: cannot read the settings file %s\n", path.c_str());
    return std::nullopt;
  }
  std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  std::string why;
  // The merged rows are dropped; this call only proves the text good, so that a bad file stops the
  // start. An empty file passes, as it changes nothing.
  if (!server::SettingsRows(text, &why)) {
    std::fprintf(stderr, "pelorin-server: %s: %s\n", path.c_str(), why.c_str());
    return std::nullopt;
  }
  return text;
}

// --give-present: 0 when the present is in the box.
int GivePresent(server::GameServer& game, const Args& a) {
  // Returns the program's exit code: 1 for an unknown player or a failed store, 2 for values that
  // do not parse.
  const std::optional<int64_t> user = game.PlayerId(*a.player);
  if (!user) {
    std::fprintf(stderr, "pelorin-server: no player %s\n", a.player->c_str());
    return 1;
  }
  // "21" gives category 21 and item 0, and "3:12" gives category 3 and item 12. "3:" is refused,
  // since the empty text after the colon is no number.
  const size_t colon = a.item.find(':');
  const auto category = Number(a.item.substr(0, colon));
  const auto id =
      colon == std::string::npos ? std::optional<int>(0) : Number(a.item.substr(colon + 1));
  const auto count = Number(a.count);
  if (!category || !id || !count || *count < 1) {
    std::fprintf(stderr, "pelorin-server: bad present %s %s\n", a.item.c_str(), a.count.c_str());
    return 2;
  }
  // The present is filled by position, so this list must follow the order of Present's members.
  if (!game.GivePresent(*user, {*category, *id, *count, a.message, 0})) {
    std::fprintf(stderr, "pelorin-server: the present could not be stored\n");
    return 1;
  }
  std::printf("present for player %lld: category %d, item %d, count %d\n",
              static_cast<long long>(*user), *category, *id, *count);
  return 0;
}

// --set-event: 0 when the event is the kind's current one.
int SetEvent(server::GameServer& game, const Args& a) {
  // The index in this array is the kind number handed to SetRankingEvent ("guild" is 2), so the
  // order must not change. An unknown name leaves `kind` at -1.
  constexpr const char* kKinds[] = {"normal", "weekly", "guild", "battle"};
  int kind = -1;
  for (int k = 0; k < 4; ++k)
    if (*a.eventKind == kKinds[k]) kind = k;
  const auto id = Number(a.eventId);
  const nlohmann::json info = nlohmann::json::parse(a.eventInfo, nullptr, false);
  if (kind < 0 || !id || *id < 1 || !info.is_object()) {
    std::fprintf(stderr,
                 "pelorin-server: --set-event needs a kind (normal, weekly, guild, battle), an "
                 "event number from 1 and a JSON object\n");
    return 2;
  }
  // The object is written out afresh, not passed on as typed: { "b": 1, "a": 2 } becomes
  // {"a":2,"b":1}.
  if (!game.SetRankingEvent(kind, *id, info.dump())) {
    std::fprintf(stderr, "pelorin-server: the event could not be stored\n");
    return 1;
  }
  std::printf("event %d is the current %s event\n", *id, kKinds[kind]);
  return 0;
}

}  // namespace

// Exits with 2 when the options or the settings file cannot be used, and with 1 when the password
// file, the store or the port fails.
int main(int argc, char** argv) {
  Args args;
  if (!Parse(argc, argv, args)) return 2;
  // Done after parsing, so --data-dir counts even when it comes last.
  if (args.bundles.empty())
    args.bundles = (std::filesystem::path(args.dataDir) / "bundles").string();

  std::string why;
  std::optional<server::StoreSpec> store;
  if (args.store.empty()) {
    const auto file = std::filesystem::path(args.dataDir) / server::Storage::kFileName;
    // Tested before the directory is made, so checking a mistyped path fails and leaves no new
    // directory behind.
    if (args.check && !std::filesystem::exists(file)) {
      std::fprintf(stderr, "pelorin-server: no server.db in %s\n", args.dataDir.c_str());
      return 1;
    }
    std::error_code ec;
    std::filesystem::create_directories(args.dataDir, ec);
    store = server::StoreSpec{server::StoreKind::Sqlite, file.string(), ""};
  } else if (!(store = server::ParseStore(args.store, &why))) {
    std::fprintf(stderr, "pelorin-server: %s\n", why.c_str());
    return 2;
  }
  if (!args.passwordFile.empty()) {
    std::ifstream in(args.passwordFile);
    // getline drops the newline and fails on an empty file, which is refused; a blank first line
    // gives an empty password. `store` is set on both paths above, so it can be written to here.
    if (!in || !std::getline(in, store->password)) {
      std::fprintf(stderr, "pelorin-server: cannot read the password file %s\n",
                   args.passwordFile.c_str());
      return 1;
    }
  }

  // Declared before `game` and `http` so that it outlives them: both hold `write`, which refers to
  // this mutex.
  std::mutex out;
  auto write = [&out](const std::string& line) {
    std::lock_guard lock(out);
    std::fprintf(stdout, "%s\n", line.c_str());
    // Output sent to a file is buffered in blocks; without the flush, a reader of that file would
    // see lines late.
    std::fflush(stdout);
  };
  args.options.log = write;
  if (!args.settingsFile.empty()) {
    const std::optional<std::string> settings = ReadSettings(args.settingsFile);
    if (!settings) return 2;
    args.options.productSettings = *settings;
  }
  // Built only now, as the log function and the settings text must already be in the options.
  server::GameServer game(args.options);
  if (!game.Open(*store)) {
    std::fprintf(stderr, "pelorin-server: cannot open %s: %s\n", store->Shown().c_str(),
                 game.error().c_str());
    return 1;
  }
  // These modes end before any port is bound, and the first match wins: with both --give-present
  // and --check, only the present is given.
  if (args.player) return GivePresent(game, args);
  if (args.eventKind) return SetEvent(game, args);
  if (args.check) {
    const std::string result = game.IntegrityCheck();
    std::printf("%s\n", result.c_str());
    return result == "ok" ? 0 : 1;
  }

  // SIGINT and SIGTERM stop the server from a thread of their own.
  sigset_t stopSignals;
  sigemptyset(&stopSignals);
  sigaddset(&stopSignals, SIGINT);
  sigaddset(&stopSignals, SIGTERM);
  // sigwait needs the signals blocked, and threads started from here on inherit the mask. Without
  // it, a signal could reach any thread and end the process by its default action, with no orderly
  // stop.
  pthread_sigmask(SIG_BLOCK, &stopSignals, nullptr);

  server::HttpServer http(game, {args.bind, args.port, args.bundles, write, args.maxConnections});
  // Binding is separate from listening so that the port is known before serving starts; with
  // --port 0, http.port() gives the one picked.
  if (!http.Bind()) {
    std::fprintf(stderr, "pelorin-server: cannot listen on %s:%d\n", args.bind.c_str(), args.port);
    return 1;
  }
  {
    // One lock covers both lines, so no request line falls between them. Calling `write` here
    // would lock the same mutex twice.
    std::lock_guard lock(out);
    std::printf("port %d\nstore %s\n", http.port(), store->Shown().c_str());
    std::fflush(stdout);
  }
  // Refers to `http` and `stopSignals` on main's stack, so it must be joined before main returns.
  std::thread stopper([&] {
    int signal = 0;
    sigwait(&stopSignals, &signal);
    http.Stop();
  });
  const bool ok = http.Listen();
  // Stop runs twice on either path, here and in the stopper, so it must bear repeated calls.
  http.Stop();
  // When Listen ends without a signal, the stopper still waits in sigwait and the join would hang;
  // this wakes it. If it has already woken, the signal stays blocked and does nothing.
  pthread_kill(stopper.native_handle(), SIGTERM);
  stopper.join();
  return ok ? 0 : 1;
}
