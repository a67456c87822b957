// The game server under 200 simulated players on loopback, arriving over the
// first second: each player makes a start-up's requests, then
//   - paced: one status upload a second for 30 s (latency under a steady load);
//   - flat out: uploads back to back for 10 s (requests per second).
// Every request is a fresh connection, as a phone's would mostly be. The
// server is the real pelorin-server: one process on a server.db (WAL), one
// on PostgreSQL, and two on one PostgreSQL database with the players shared
// between them as a load balancer would. PostgreSQL is the database that
// PELORIN_BENCH_POSTGRESQL names (with PGPASSWORD); unset, those runs are
// skipped. bench/server_bench.sh starts a throw-away cluster for them
// (PELORIN_PG_OPTIONS="-c synchronous_commit=off" to measure without the
// wait for the disk at each commit).
// PELORIN_SERVER_BENCH_SECONDS shortens the paced run.
//
//   bash bench/server_bench.sh build-rel
//
// BM_HealthBesideSlowClients: "GET /health" while 500 clients trickle a
// byte every 6 s; goal: every answer within 1 s.
//
// Goals: at least 2,000 requests/s flat out and p99 at most 20 ms paced on
// each store with one process; two processes on PostgreSQL at least 1.6
// times the requests/s of one.

#include <arpa/inet.h>
#include <benchmark/benchmark.h>
#include <httplib.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <optional>
#include <sstream>
#include <thread>
#include <vector>

#include <libpq-fe.h>

#include <nlohmann/json.hpp>

#include "server/process_fixture.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr int kPlayers = 200;

struct Results {
  std::mutex mutex;
  std::vector<double> ms;
  std::atomic<long> failed{0};
};

class Player {
 public:
  Player(int port, Results& results) : client_("127.0.0.1", port), results_(results) {
    client_.set_connection_timeout(5);
    client_.set_read_timeout(5);
  }
  bool Post(const std::string& path, const std::string& form, std::string* body = nullptr) {
    const auto start = Clock::now();
    auto r = client_.Post(path, form, "application/x-www-form-urlencoded");
    const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
    const bool ok = r && r->status == 200;
    if (!ok) ++results_.failed;
    if (ok && body) *body = r->body;
    local_.push_back(ms);
    return ok;
  }
  void StartUp() {
    Post("/user/loadUserStatusJoin", "device_id=");
    std::string reply;
    Post("/user/updateUserStatus", "app_ver=45&device_id=&user_name=", &reply);
    const auto j = nlohmann::json::parse(reply, nullptr, false);
    device_ = j.is_object() ? j.value("deviceId", "") : "";
    for (const char* path :
         {"/user/loadAdStatus", "/user/loadIncentiveFlgResource", "/referrer/loadAdReferrerType"})
      Post(path, "device_id=" + device_ + "&country_code=JP");
    Post("/user/updateJoinStatus",
         "device_id=" + device_ + "&kitchen=1_0_0&cat_state=a_1_1_1_1_1_1_1_1_0_1");
  }
  void Upload(int n) {
    Post("/user/updateUserStatus", "app_ver=45&device_id=" + device_ + "&user_items=" +
                                       std::to_string(n) + "&user_name=&stage_num=12");
  }
  void Flush() {
    std::lock_guard lock(results_.mutex);
    results_.ms.insert(results_.ms.end(), local_.begin(), local_.end());
    local_.clear();
  }

 private:
  httplib::Client client_;
  Results& results_;
  std::string device_;
  std::vector<double> local_;
};

double Percentile(std::vector<double>& v, double p) {
  if (v.empty()) return 0;
  std::sort(v.begin(), v.end());
  return v[std::min(v.size() - 1, size_t(p * double(v.size())))];
}

struct Setup {
  bool postgresql;
  int processes;
};

// A schema of its own in the benchmark's database, dropped at the end.
class BenchSchema {
 public:
  explicit BenchSchema(const std::string& uri) : uri_(uri) {
    static int count = 0;
    char name[48];
    std::snprintf(name, sizeof name, "bench_%d_%d", int(getpid()), count++);
    name_ = name;
    ok_ = Exec("CREATE SCHEMA " + name_ + ";");
  }
  ~BenchSchema() {
    if (ok_) Exec("DROP SCHEMA " + name_ + " CASCADE;");
  }
  bool ok() const { return ok_; }
  std::string Store() const { return uri_ + "?options=-csearch_path%3D" + name_; }

 private:
  bool Exec(const std::string& sql) {
    PGconn* c = PQconnectdb(uri_.c_str());
    PQsetNoticeProcessor(
        c, [](void*, const char*) {}, nullptr);
    PGresult* r = PQexec(c, sql.c_str());
    const bool ok = PQresultStatus(r) == PGRES_COMMAND_OK;
    PQclear(r);
    PQfinish(c);
    return ok;
  }
  std::string uri_, name_;
  bool ok_ = false;
};

// Runs the players against fresh servers; requests/s, p50 and p99 in ms.
void Simulate(benchmark::State& state, bool paced, double seconds, Setup setup) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("server_bench_" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  std::string store = "sqlite:" + (dir / "server.db").string();
  std::optional<BenchSchema> schema;
  if (setup.postgresql) {
    const char* uri = std::getenv("PELORIN_BENCH_POSTGRESQL");
    if (!uri || !*uri) {
      state.SkipWithError("PELORIN_BENCH_POSTGRESQL is unset (bench/server_bench.sh sets it)");
      return;
    }
    schema.emplace(uri);
    if (!schema->ok()) {
      state.SkipWithError("no schema in PELORIN_BENCH_POSTGRESQL's database");
      return;
    }
    store = schema->Store();
  }
  std::vector<std::unique_ptr<server::testing::ServerProcess>> servers;
  std::vector<int> ports;
  for (int i = 0; i < setup.processes; ++i) {
    servers.push_back(std::make_unique<server::testing::ServerProcess>());
    if (!servers.back()->Start((dir / ("server" + std::to_string(i))).string(),
                               {"--store", store})) {
      state.SkipWithError(("the server did not start: " + servers.back()->Log()).c_str());
      return;
    }
    ports.push_back(servers.back()->port());
  }
  Results results;
  for (auto _ : state) {
    const auto start = Clock::now();
    const auto end =
        start + std::chrono::duration_cast<Clock::duration>(std::chrono::duration<double>(seconds));
    std::vector<std::thread> players;
    for (int p = 0; p < kPlayers; ++p)
      players.emplace_back([&, p] {
        // The players arrive over the first second; each uploads a second
        // after its start-up, then once a second.
        std::this_thread::sleep_until(start + std::chrono::milliseconds(p * 1000 / kPlayers));
        Player player(ports[p % ports.size()], results);
        player.StartUp();
        auto next = Clock::now() + std::chrono::seconds(1);
        for (int n = 1; Clock::now() < end; ++n) {
          if (paced) {
            std::this_thread::sleep_until(std::min(next, end));
            if (Clock::now() >= end) break;
            next += std::chrono::seconds(1);
          }
          player.Upload(n);
        }
        player.Flush();
      });
    for (auto& t : players) t.join();
    const double elapsed = std::chrono::duration<double>(Clock::now() - start).count();
    state.counters["requests/s"] = double(results.ms.size()) / elapsed;
    state.counters["requests"] = double(results.ms.size());
    state.counters["failed"] = double(results.failed);
    state.counters["p50_ms"] = Percentile(results.ms, 0.50);
    state.counters["p99_ms"] = Percentile(results.ms, 0.99);
  }
  for (auto& s : servers) {
    s->Stop();
    // What the servers refused, for a run that counted failures.
    if (results.failed) {
      std::istringstream lines(s->Log());
      for (std::string line; std::getline(lines, line);)
        if (line.starts_with("POST ") && line.find(" 200 ") == std::string::npos)
          std::fprintf(stderr, "%s\n", line.c_str());
    }
  }
  std::filesystem::remove_all(dir);
}

double PacedSeconds() {
  const char* s = std::getenv("PELORIN_SERVER_BENCH_SECONDS");
  const double v = s ? std::atof(s) : 30;
  return v > 0 && v <= 30 ? v : 30;
}

void BM_ServerPaced(benchmark::State& state, Setup setup) {
  Simulate(state, true, PacedSeconds(), setup);
}
void BM_ServerFlatOut(benchmark::State& state, Setup setup) {
  Simulate(state, false, std::min(10.0, PacedSeconds()), setup);
}
#define PELORIN_SERVER_BENCH(name, setup)          \
  BENCHMARK_CAPTURE(BM_ServerPaced, name, setup)   \
      ->Iterations(1)                              \
      ->Unit(benchmark::kSecond)                   \
      ->UseRealTime();                             \
  BENCHMARK_CAPTURE(BM_ServerFlatOut, name, setup) \
      ->Iterations(1)                              \
      ->Unit(benchmark::kSecond)                   \
      ->UseRealTime()
// 500 clients sending a byte every 6 s hold their connections while
// "GET /health" is asked every 100 ms for 13 s; goal: max at most 1,000 ms.
void BM_HealthBesideSlowClients(benchmark::State& state) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("server_bench_slow_" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  std::filesystem::create_directories(dir);
  server::testing::ServerProcess server;
  if (!server.Start((dir / "server").string())) {
    state.SkipWithError("the server did not start");
    return;
  }
  for (auto _ : state) {
    std::vector<int> slow;
    for (int i = 0; i < 500; ++i) {
      const int fd = socket(AF_INET, SOCK_STREAM, 0);
      sockaddr_in to{};
      to.sin_family = AF_INET;
      to.sin_port = htons(uint16_t(server.port()));
      to.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
      if (connect(fd, reinterpret_cast<sockaddr*>(&to), sizeof to) == 0) slow.push_back(fd);
    }
    const char* request = "POST /user/checkUtil HTTP/1.1\r\n";
    std::atomic<bool> stop{false};
    std::thread trickle([&] {
      for (size_t at = 0; !stop; ++at) {
        for (int fd : slow) send(fd, request + at % 30, 1, MSG_NOSIGNAL);
        for (int i = 0; i < 60 && !stop; ++i)
          std::this_thread::sleep_for(std::chrono::milliseconds(100));
      }
    });
    std::vector<double> ms;
    httplib::Client client("127.0.0.1", server.port());
    client.set_read_timeout(10);
    const auto end = Clock::now() + std::chrono::seconds(13);
    while (Clock::now() < end) {
      const auto start = Clock::now();
      const auto r = client.Get("/health");
      ms.push_back(r && r->status == 200
                       ? std::chrono::duration<double, std::milli>(Clock::now() - start).count()
                       : 1e6);
      std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    stop = true;
    trickle.join();
    for (int fd : slow) close(fd);
    state.counters["slow_clients"] = double(slow.size());
    state.counters["p50_ms"] = Percentile(ms, 0.50);
    state.counters["p99_ms"] = Percentile(ms, 0.99);
    state.counters["max_ms"] = ms.empty() ? 0 : *std::max_element(ms.begin(), ms.end());
  }
  server.Stop();
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_HealthBesideSlowClients)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

PELORIN_SERVER_BENCH(sqlite_one_process, (Setup{false, 1}));
PELORIN_SERVER_BENCH(postgresql_one_process, (Setup{true, 1}));
PELORIN_SERVER_BENCH(postgresql_two_processes, (Setup{true, 2}));
#undef PELORIN_SERVER_BENCH

}  // namespace
