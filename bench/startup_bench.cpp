// The whole process from its start until the scene "Cage" is up: the game
// run headless from "Start", the title tapped as soon as it shows, on a
// fresh data directory (a first start) and on one used before (every later
// start). The directories lie on disk. Targets in a release build: 0.25 s
// fresh, 0.15 s used.
//
//   build-rel/bench/startup_bench
//   PELORIN_BENCH_BINARY=other/pelorin build-rel/bench/startup_bench   (another build)
//   PELORIN_BENCH_DIR=/some/disk/dir ...                               (where the data goes)
//   PELORIN_BENCH_TAP=TouchArea@50 ...                                 (another tap)
//   PELORIN_SETTING_NET_API_HOST=127.0.0.1:PORT ...   (a running game server; else a closed port)

#include <benchmark/benchmark.h>
#include <fcntl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <string>
#include <vector>

namespace {

// The title's touch area is there from frame 17 on (after the bundle check's
// scene); a tap then waits until the title has faded in, and the change to
// "Cage" it starts is done by frame 90. A build that drops early taps needs
// one once the title takes them: PELORIN_BENCH_TAP=TouchArea@50.
constexpr const char* kTap = "TouchArea@17";
constexpr const char* kFrames = "90";
constexpr const char* kNoServer = "127.0.0.1:9";

std::string Tap() {
  const char* t = std::getenv("PELORIN_BENCH_TAP");
  return t && *t ? t : kTap;
}

std::string Binary() {
  const char* b = std::getenv("PELORIN_BENCH_BINARY");
  return b && *b ? b : PELORIN_BINARY;
}

std::string NewDataDir() {
  const char* base = std::getenv("PELORIN_BENCH_DIR");
  std::string dir = std::string(base && *base ? base : "/tmp") + "/pelorin_start_XXXXXX";
  return mkdtemp(dir.data()) ? dir : std::string();
}

// Runs the game once; the seconds it took, or a negative number when it did
// not end in "Cage".
double StartToCage(const std::string& dataDir) {
  int out[2];
  if (pipe(out) != 0) return -1;
  const auto t0 = std::chrono::steady_clock::now();
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(out[1], STDOUT_FILENO);
    const int devNull = open("/dev/null", O_WRONLY);
    dup2(devNull, STDERR_FILENO);
    close(out[0]);
    setenv("PELORIN_ASSETS", PELORIN_BENCH_ASSETS, 0);
    // The game's requests go to a closed port on this machine, refused at
    // once: the time is the game's, not a name lookup's or a far host's
    // (the process waits for its requests before it exits).
    setenv("PELORIN_SETTING_NET_API_HOST", kNoServer, 0);
    setenv("PELORIN_SETTING_NET_FILE_HOST", kNoServer, 0);
    const std::string binary = Binary();
    const std::string tap = Tap();
    const char* argv[] = {binary.c_str(), "--headless", "--data-dir", dataDir.c_str(), "--tap",
                          tap.c_str(),    "--frames",   kFrames,      nullptr};
    execv(binary.c_str(), const_cast<char* const*>(argv));
    _exit(98);
  }
  close(out[1]);
  std::string printed;
  char buf[512];
  for (ssize_t n; (n = read(out[0], buf, sizeof buf)) > 0;) printed.append(buf, size_t(n));
  close(out[0]);
  int status = 0;
  waitpid(pid, &status, 0);
  const double seconds =
      std::chrono::duration<double>(std::chrono::steady_clock::now() - t0).count();
  const bool cage = printed.find("scene Cage,") != std::string::npos;
  return WIFEXITED(status) && WEXITSTATUS(status) == 0 && cage ? seconds : -1;
}

// The median run, beside the mean the library reports.
void ReportMedian(benchmark::State& state, std::vector<double> seconds) {
  if (seconds.empty()) return;
  std::sort(seconds.begin(), seconds.end());
  state.counters["median_ms"] = seconds[seconds.size() / 2] * 1000;
}

// Times one start per iteration: on a new directory each time (`fresh`),
// or on one directory that a first start has used.
void TimeStarts(benchmark::State& state, bool fresh) {
  std::string dir = fresh ? std::string() : NewDataDir();
  if (!fresh && (dir.empty() || StartToCage(dir) < 0)) {
    state.SkipWithError("the game did not reach Cage");
    return;
  }
  std::vector<double> runs;
  for (auto _ : state) {
    if (fresh) dir = NewDataDir();
    const double s = dir.empty() ? -1 : StartToCage(dir);
    if (fresh) std::filesystem::remove_all(dir);
    if (s < 0) {
      state.SkipWithError("the game did not reach Cage");
      break;
    }
    state.SetIterationTime(s);
    runs.push_back(s);
  }
  ReportMedian(state, runs);
  if (!fresh) std::filesystem::remove_all(dir);
}

void BM_StartToCageFresh(benchmark::State& state) {
  TimeStarts(state, true);
}
BENCHMARK(BM_StartToCageFresh)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

void BM_StartToCageUsed(benchmark::State& state) {
  TimeStarts(state, false);
}
BENCHMARK(BM_StartToCageUsed)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(15);

}  // namespace
