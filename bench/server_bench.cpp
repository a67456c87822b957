// The game server under 200 simulated players on loopback, with its data in
// a real server.db (WAL), arriving over the first second: each player makes
// a start-up's requests, then
//   - paced: one status upload a second for 30 s (latency under a steady load);
//   - flat out: uploads back to back for 10 s (requests per second).
// Every request is a fresh connection, as a phone's would mostly be.
// PELORIN_SERVER_BENCH_SECONDS shortens the paced run.
//
//   build-rel/bench/server_bench
//
// Goals: at least 2,000 requests/s flat out, p99 at most 20 ms paced.

#include <benchmark/benchmark.h>
#include <httplib.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <mutex>
#include <thread>
#include <vector>

#include "server/game_server.h"
#include "server/http_server.h"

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

// Runs the players against a fresh server; requests/s, p50 and p99 in ms.
void Simulate(benchmark::State& state, bool paced, double seconds) {
  const auto dir =
      std::filesystem::temp_directory_path() / ("server_bench_" + std::to_string(getpid()));
  std::filesystem::remove_all(dir);
  server::GameServer game;
  if (!game.Open(dir.string())) {
    state.SkipWithError(game.error().c_str());
    return;
  }
  server::HttpServer http(game, {"127.0.0.1", 0, "", nullptr});
  if (!http.Bind()) {
    state.SkipWithError("no port");
    return;
  }
  std::thread listener([&] { http.Listen(); });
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
        Player player(http.port(), results);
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
  http.Stop();
  listener.join();
  std::filesystem::remove_all(dir);
}

double PacedSeconds() {
  const char* s = std::getenv("PELORIN_SERVER_BENCH_SECONDS");
  const double v = s ? std::atof(s) : 30;
  return v > 0 && v <= 30 ? v : 30;
}

void BM_ServerPaced(benchmark::State& state) {
  Simulate(state, true, PacedSeconds());
}
BENCHMARK(BM_ServerPaced)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

void BM_ServerFlatOut(benchmark::State& state) {
  Simulate(state, false, std::min(10.0, PacedSeconds()));
}
BENCHMARK(BM_ServerFlatOut)->Iterations(1)->Unit(benchmark::kSecond)->UseRealTime();

}  // namespace
