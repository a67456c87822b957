// Ctrl-C on a run ends it as a quit: the frame finishes, the record is
// saved and the run exits 0 with its closing lines.

#include "app/interrupt.h"

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "platform/sql.h"

namespace {

namespace fs = std::filesystem;

struct GameRun {
  int status = -1;
  std::string out;
};

// A headless run of many frames on `dataDir`, sent `sig` as it starts: the
// signal waits, blocked, until the game has its handler (a game that never
// takes it runs all its frames).
GameRun InterruptedRun(const std::string& dataDir, int sig) {
  sigset_t block, old;
  sigemptyset(&block);
  sigaddset(&block, sig);
  sigprocmask(SIG_BLOCK, &block, &old);
  int pipeFds[2];
  EXPECT_EQ(pipe(pipeFds), 0);
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(pipeFds[1], STDOUT_FILENO);
    close(pipeFds[0]);
    // Nothing reaches a real host: every request is refused at once.
    for (const char* name : {"PELORIN_SETTING_NET_API_HOST", "PELORIN_SETTING_NET_FILE_HOST"})
      setenv(name, "127.0.0.1:1", 1);
    setenv("PELORIN_SETTING_NET_PATH_ONLY_BASE", "http://127.0.0.1:1", 1);
    const char* argv[] = {PELORIN_BINARY, "--headless",    "--frames", "100000",
                          "--data-dir",   dataDir.c_str(), nullptr};
    execv(PELORIN_BINARY, const_cast<char* const*>(argv));
    _exit(98);
  }
  sigprocmask(SIG_SETMASK, &old, nullptr);
  close(pipeFds[1]);
  kill(pid, sig);
  GameRun run;
  char buf[4096];
  for (ssize_t n; (n = read(pipeFds[0], buf, sizeof buf)) > 0;) run.out.append(buf, size_t(n));
  close(pipeFds[0]);
  waitpid(pid, &run.status, 0);
  return run;
}

class InterruptTest : public ::testing::TestWithParam<int> {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/pelorin_interrupt_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    dir = tmpl;
  }
  void TearDown() override { fs::remove_all(dir); }
  std::string dir;
};

TEST_P(InterruptTest, EndsTheRunAsAQuitWithTheRecordSaved) {
  const GameRun run = InterruptedRun(dir, GetParam());
  ASSERT_TRUE(WIFEXITED(run.status)) << "ended by the signal";
  EXPECT_EQ(WEXITSTATUS(run.status), 0) << run.out;
  EXPECT_NE(run.out.find("scene Start, frame 1\n"), std::string::npos) << run.out;
  // The player's record is in the user database.
  platform::sql::Database db;
  ASSERT_TRUE(db.Open(dir + "/user.db"));
  auto rows = db.QueryInt("SELECT COUNT(*) FROM Tbl_Data_Int");
  ASSERT_TRUE(rows.has_value());
  EXPECT_GT(*rows, 0);
}

INSTANTIATE_TEST_SUITE_P(Signals, InterruptTest, ::testing::Values(SIGINT, SIGTERM));

}  // namespace
