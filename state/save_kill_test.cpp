// A process killed in the middle of saving the record, again and again,
// under the write-ahead log: the file stays whole and holds every save the
// process had seen committed.

#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include "engine/core/engine.h"
#include "state/game_databases.h"
#include "state/save_data_rows.h"
#include "testing/temp_data_dir.h"

namespace {

class SaveUnderKill : public testkit::DataDirTest {
 protected:
  // Saves the record with coinNum = start, start + 1, ... for ever, telling
  // the pipe each number once its save has committed.
  [[noreturn]] static void SaveForEver(int start, int ackFd) {
    engine::Engine::Reset();
    GameDatabases::Create();
    ORMAccess* access = GameDatabases::Access();
    if (!access || !access->dbManager) _exit(3);
    SaveData::Data record;
    for (int n = start;; ++n) {
      record.coinNum = n;
      if (!save_data_rows::Save(*access, record)) _exit(4);
      if (write(ackFd, &n, sizeof n) != sizeof n) _exit(5);
    }
  }
};

TEST_F(SaveUnderKill, EachAcknowledgedSaveOutlivesAKilledProcess) {
  int next = 1;
  for (int round = 0; round < 100; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    int fds[2];
    ASSERT_EQ(pipe(fds), 0);
    const pid_t pid = fork();
    ASSERT_GE(pid, 0);
    if (pid == 0) {
      close(fds[0]);
      SaveForEver(next, fds[1]);
    }
    close(fds[1]);
    // Killed after a varying number of saves: the next one is under way.
    const int wanted = 1 + round % 7;
    int acknowledged = next - 1;
    for (int got = 0; got < wanted;) {
      pollfd p{fds[0], POLLIN, 0};
      ASSERT_EQ(poll(&p, 1, 60000), 1) << "no save acknowledged";
      int n = 0;
      ASSERT_EQ(read(fds[0], &n, sizeof n), ssize_t(sizeof n)) << "the saving process ended";
      acknowledged = n;
      ++got;
    }
    kill(pid, SIGKILL);
    int status = 0;
    waitpid(pid, &status, 0);
    ASSERT_TRUE(WIFSIGNALED(status));
    // Acknowledgements written before the kill and not read yet.
    for (int n = 0; read(fds[0], &n, sizeof n) == ssize_t(sizeof n);) acknowledged = n;
    close(fds[0]);

    platform::sql::Database db;
    ASSERT_TRUE(db.Open(GameDatabases::UserDatabasePath()));
    auto check = db.Prepare("PRAGMA integrity_check");
    ASSERT_TRUE(check);
    ASSERT_EQ(check->Step(), platform::sql::StepResult::Row);
    EXPECT_EQ(check->Text(0), "ok");
    const auto coins = db.QueryInt("SELECT Data FROM Tbl_Data_Int WHERE Id = ?",
                                   {int(SaveData::tbl_data_int_index::coinNum)});
    ASSERT_TRUE(coins);
    // The acknowledged save, or the one after it that committed unseen.
    EXPECT_GE(*coins, acknowledged);
    EXPECT_LE(*coins, acknowledged + 1);
    if (HasFailure()) return;
    next = int(*coins) + 1;
  }
}

}  // namespace
