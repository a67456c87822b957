// The game refuses to start on a data directory it cannot use: one line on
// stderr with the path and the reason, and a non-zero exit, before any scene.

#include <fcntl.h>
#include <grp.h>
#include <gtest/gtest.h>
#include <sys/resource.h>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

#include <csignal>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/sql.h"

namespace {

namespace fs = std::filesystem;

struct GameRun {
  int status = -1;
  std::string err;
};

// Runs the game headless for one frame on `dataDir`. Run as root, the game
// runs as "nobody", for whom permission bits hold. A `fileSizeLimit` makes
// every file the game writes full at that size, as a full disk would.
GameRun RunGame(const std::string& dataDir, rlim_t fileSizeLimit = RLIM_INFINITY) {
  int pipeFds[2];
  EXPECT_EQ(pipe(pipeFds), 0);
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(pipeFds[1], STDERR_FILENO);
    const int devNull = open("/dev/null", O_WRONLY);
    dup2(devNull, STDOUT_FILENO);
    close(pipeFds[0]);
    if (fileSizeLimit != RLIM_INFINITY) {
      signal(SIGXFSZ, SIG_IGN);  // a write past the limit fails instead of killing
      const rlimit limit{fileSizeLimit, fileSizeLimit};
      if (setrlimit(RLIMIT_FSIZE, &limit) != 0) _exit(97);
    }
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
    std::error_code ec;  // a symbolic link loop has no type
    for (const auto& e : fs::recursive_directory_iterator(root))
      if (e.is_directory(ec)) chmod(e.path().c_str(), 0755);
    fs::remove_all(root);
  }
  std::string Made(const std::string& name, fs::perms mode) {
    const std::string path = root + "/" + name;
    fs::create_directory(path);
    fs::permissions(path, mode);
    return path;
  }
  // The game stops at start with exactly `line` on stderr and a failing exit.
  static void ExpectRefused(const std::string& dir, const std::string& line,
                            rlim_t fileSizeLimit = RLIM_INFINITY) {
    const GameRun run = RunGame(dir, fileSizeLimit);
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

TEST_F(StoredFileStartTest, UserDatabaseThatTakesNoWriteStopsTheGameWithOneLine) {
  const std::string loop = Made("symlink-loop", fs::perms::all);
  fs::create_symlink("user.db", loop + "/user.db");
  const std::string walDir = Made("wal-directory", fs::perms::all);
  ASSERT_EQ(WEXITSTATUS(RunGame(walDir).status), 0);
  fs::remove(walDir + "/user.db-wal");
  fs::create_directory(walDir + "/user.db-wal");
  fs::permissions(walDir + "/user.db-wal", fs::perms::all);
  const std::string locked = Made("locked", fs::perms::all);
  ASSERT_EQ(WEXITSTATUS(RunGame(locked).status), 0);
  const std::string full = Made("full", fs::perms::all);
  ASSERT_EQ(WEXITSTATUS(RunGame(full).status), 0);
  // Another process holds the write lock while the game starts.
  platform::sql::Database other;
  ASSERT_TRUE(other.Open(locked + "/user.db"));
  ASSERT_TRUE(other.Execute("BEGIN EXCLUSIVE"));
  ASSERT_TRUE(other.Execute("PRAGMA user_version = 0"));
  const struct {
    std::string dir;
    const char* reason;
    rlim_t fileSizeLimit;
  } cases[] = {
      {loop, "cannot be used: Too many levels of symbolic links", RLIM_INFINITY},
      {walDir, "cannot be used: its user.db-wal is a directory", RLIM_INFINITY},
      {locked, "cannot be written: database is locked", RLIM_INFINITY},
      {full, "cannot be written: disk I/O error", 1024},
  };
  for (const auto& c : cases)
    ExpectRefused(c.dir, "pelorin: user database " + c.dir + "/user.db " + c.reason,
                  c.fileSizeLimit);
  other.Execute("ROLLBACK");
  // Once the other process lets go, the same record starts.
  const GameRun again = RunGame(locked);
  ASSERT_TRUE(WIFEXITED(again.status));
  EXPECT_EQ(WEXITSTATUS(again.status), 0) << again.err;
}

TEST_F(StoredFileStartTest, MasterCopyThatIsAFolderIsPlacedAgainOrRefused) {
  const std::string empty = Made("master-empty-folder", fs::perms::all);
  fs::create_directory(empty + "/database.bytes");
  fs::permissions(empty + "/database.bytes", fs::perms::all);
  const GameRun run = RunGame(empty);
  ASSERT_TRUE(WIFEXITED(run.status));
  EXPECT_EQ(WEXITSTATUS(run.status), 0) << run.err;
  EXPECT_TRUE(fs::is_regular_file(empty + "/database.bytes"));
  const std::string full = Made("master-full-folder", fs::perms::all);
  fs::create_directory(full + "/database.bytes");
  std::ofstream(full + "/database.bytes/keep") << "x";
  ExpectRefused(full, "pelorin: master database copy " + full +
                          "/database.bytes cannot be used: it is a directory");
}

TEST_F(StoredFileStartTest, WritableUserDatabaseStartsAgain) {
  const std::string dir = Made("usable", fs::perms::all);
  ASSERT_EQ(WEXITSTATUS(RunGame(dir).status), 0);
  const GameRun again = RunGame(dir);
  ASSERT_TRUE(WIFEXITED(again.status));
  EXPECT_EQ(WEXITSTATUS(again.status), 0) << again.err;
}

}  // namespace
