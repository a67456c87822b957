// The notice demo from a fresh data directory: the replies folder stands in
// for the server, the new player gets the demo's device id into the record
// and the version notice shows over the title.

#include <gtest/gtest.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <string>
#include <vector>

#include "platform/sql.h"

namespace {

namespace fs = std::filesystem;

int RunGame(const std::vector<std::string>& args) {
  const pid_t pid = fork();
  if (pid == 0) {
    std::vector<char*> argv{const_cast<char*>(PELORIN_BINARY)};
    for (const std::string& a : args) argv.push_back(const_cast<char*>(a.c_str()));
    argv.push_back(nullptr);
    freopen("/dev/null", "w", stdout);
    freopen("/dev/null", "w", stderr);
    execv(PELORIN_BINARY, argv.data());
    _exit(98);
  }
  int status = -1;
  waitpid(pid, &status, 0);
  return status;
}

TEST(NoticeDemoTest, ANewPlayerGetsTheDemoIdAndTheVersionNoticeShows) {
  const std::string replies = PELORIN_NOTICE_DEMO;
  char tmpl[] = "/tmp/pelorin_notice_XXXXXX";
  ASSERT_NE(mkdtemp(tmpl), nullptr);
  const std::string dir = tmpl;
  const int status = RunGame({"--headless", "--data-dir", dir, "--replies", replies, "--frames",
                              "600", "--screenshot", dir + "/notice.png"});
  EXPECT_TRUE(WIFEXITED(status) && WEXITSTATUS(status) == 0) << status;
  EXPECT_TRUE(fs::exists(dir + "/notice.png"));

  platform::sql::Database db;
  ASSERT_TRUE(db.Open(dir + "/user.db"));
  EXPECT_EQ(db.QueryInt(" SELECT count(*) FROM Tbl_Data_Str where Id = 0 and Data = ?",
                        {std::string("demo-device-0001")}),
            1);
  db.Close();
  fs::remove_all(dir);
}

}  // namespace
