// The game refuses to start on a data directory it cannot use: one line on
// stderr with the path and the reason, and a non-zero exit, before any scene.

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

struct GameRun {
  int status = -1;
  std::string err;
};

// Runs the game headless for one frame on `dataDir`. Run as root, the game
// runs as "nobody", for whom permission bits hold.
GameRun RunGame(const std::string& dataDir) {
  int pipeFds[2];
  EXPECT_EQ(pipe(pipeFds), 0);
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(pipeFds[1], STDERR_FILENO);
    const int devNull = open("/dev/null", O_WRONLY);
    dup2(devNull, STDOUT_FILENO);
    close(pipeFds[0]);
    if (geteuid() == 0 && (setgroups(0, nullptr) != 0 || setgid(65534) != 0 || setuid(65534) != 0))
      _exit(99);
    const char* argv[] = {PELORIN_BINARY, "--headless",    "--frames", "1",
                          "--data-dir",   dataDir.c_str(), nullptr};
    execv(PELORIN_BINARY, const_cast<char* const*>(argv));
    _exit(98);
  }
  close(pipeFds[1]);
  GameRun run;
  char buf[4096];
  for (ssize_t n; (n = read(pipeFds[0], buf, sizeof buf)) > 0;) run.err.append(buf, size_t(n));
  close(pipeFds[0]);
  waitpid(pid, &run.status, 0);
  return run;
}

class DataDirStartTest : public ::testing::Test {
 protected:
  void SetUp() override {
    char tmpl[] = "/tmp/pelorin_start_XXXXXX";
    ASSERT_NE(mkdtemp(tmpl), nullptr);
    root = tmpl;
    chmod(root.c_str(), 0755);  // reachable by the game run as another user
  }
  void TearDown() override {
    for (const auto& e : fs::recursive_directory_iterator(root))
      if (e.is_directory()) chmod(e.path().c_str(), 0755);
    fs::remove_all(root);
  }
  std::string Made(const std::string& name, fs::perms mode) {
    const std::string path = root + "/" + name;
    fs::create_directory(path);
    fs::permissions(path, mode);
    return path;
  }
  // The game stops at start with exactly `line` on stderr and a failing exit.
  static void ExpectRefused(const std::string& dir, const std::string& line) {
    const GameRun run = RunGame(dir);
    ASSERT_TRUE(WIFEXITED(run.status)) << dir;
    EXPECT_NE(WEXITSTATUS(run.status), 0) << dir;
    EXPECT_NE(WEXITSTATUS(run.status), 99) << "could not run as another user";
    EXPECT_EQ(run.err, line + "\n");
  }
  std::string root;
};

TEST_F(DataDirStartTest, UnusableDirectoriesStopTheGameWithOneLine) {
  const std::string file = root + "/a-file";
  std::ofstream(file) << "x";
  const struct {
    std::string dir;
    const char* reason;
  } cases[] = {
      {file, "cannot be used: it is not a directory"},
      {file + "/below", "cannot be made: Not a directory"},
      {Made("mode000", fs::perms::none), "cannot be read: Permission denied"},
      {Made("readonly", fs::perms(0555)), "cannot be written: Permission denied"},
  };
  for (const auto& c : cases)
    ExpectRefused(c.dir, "pelorin: data directory " + c.dir + " " + c.reason);
}

TEST_F(DataDirStartTest, UsableDirectoryStarts) {
  const GameRun run = RunGame(Made("usable", fs::perms::all));
  ASSERT_TRUE(WIFEXITED(run.status));
  EXPECT_EQ(WEXITSTATUS(run.status), 0) << run.err;
}

// A data directory that is fine but whose user database file cannot hold the
// record stops the game the same way.
class StoredFileStartTest : public DataDirStartTest {};

TEST_F(StoredFileStartTest, UserDatabaseThatCannotBeWrittenStopsTheGameWithOneLine) {
  const std::string asDir = Made("user-db-directory", fs::perms::all);
  fs::create_directory(asDir + "/user.db");
  // A real record from a first run, then made read-only.
  const std::string readOnly = Made("user-db-read-only", fs::perms::all);
  ASSERT_EQ(WEXITSTATUS(RunGame(readOnly).status), 0);
  ASSERT_TRUE(fs::is_regular_file(readOnly + "/user.db"));
  fs::permissions(readOnly + "/user.db", fs::perms(0444));
  const struct {
    std::string dir;
    const char* reason;
  } cases[] = {
      {asDir, "cannot be used: it is a directory"},
      {readOnly, "cannot be written: Permission denied"},
  };
  for (const auto& c : cases)
    ExpectRefused(c.dir, "pelorin: user database " + c.dir + "/user.db " + c.reason);
}

TEST_F(StoredFileStartTest, WritableUserDatabaseStartsAgain) {
  const std::string dir = Made("usable", fs::perms::all);
  ASSERT_EQ(WEXITSTATUS(RunGame(dir).status), 0);
  const GameRun again = RunGame(dir);
  ASSERT_TRUE(WIFEXITED(again.status));
  EXPECT_EQ(WEXITSTATUS(again.status), 0) << again.err;
}

}  // namespace
