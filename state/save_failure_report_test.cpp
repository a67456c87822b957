// A save of the record that fails while playing: told once (a log line with
// the file and SQLite's message, a notice on screen), written at the next
// save point once the file takes writes again, and told again after that.

#include <gtest/gtest.h>

#include "engine/core/log.h"
#include "framework/alert_dialog.h"
#include "framework/java_stand_in_dialogs.h"
#include "framework/java_stand_ins.h"
#include "platform/data_dir.h"
#include "state/game_databases.h"
#include "state/save_data_fixture.h"
#include "state/user_db_schema.h"

namespace {

class SaveFailureTest : public SaveDataTest {
 protected:
  void SetUp() override {
    SaveDataTest::SetUp();
    JavaStandIns::Install();
    // The native dialogs' bridge, as the first scene makes it.
    engine::GameObject::Create("AlertDialog")->AddComponent<AlertDialog>();
    // The record in its file, so another connection can hold it locked.
    path = GameDatabases::UserDatabasePath();
    ASSERT_TRUE(db.Open(path));
    ASSERT_TRUE(db.UseWriteAheadLog());
    ASSERT_TRUE(db.ExecuteScript(kUserDatabaseSchema));
    ASSERT_TRUE(other.Open(path));
    owner = MakeOwner();
  }
  void TearDown() override {
    other.Close();
    SaveDataTest::TearDown();
  }
  void Lock() { ASSERT_TRUE(other.Execute("BEGIN EXCLUSIVE")); }
  void Unlock() { ASSERT_TRUE(other.Execute("ROLLBACK")); }
  int StoredCoins() {
    return int(other
                   .QueryInt(" SELECT Data FROM Tbl_Data_Int where Id = ?",
                             {int(SaveData::tbl_data_int_index::coinNum)})
                   .value_or(-1));
  }
  size_t NotSavedLines() {
    size_t n = 0;
    for (const engine::LogLine& l : engine::log::Captured())
      if (l.text.starts_with("player record not saved: ")) ++n;
    return n;
  }

  std::string path;
  platform::sql::Database other;
  SaveData* owner = nullptr;
};

TEST_F(SaveFailureTest, FailedSaveIsToldOnceAndWrittenAtTheNextSavePoint) {
  owner->data.coinNum = 10;
  ASSERT_TRUE(owner->Save());
  Lock();
  owner->data.coinNum = 20;
  EXPECT_FALSE(owner->Save());
  owner->data.coinNum = 30;
  EXPECT_FALSE(owner->Save());
  // One line naming the file and SQLite's reason, one notice.
  ASSERT_EQ(NotSavedLines(), 1u);
  EXPECT_TRUE(
      engine::log::CapturedContains("player record not saved: " + path + ": database is locked"));
  ASSERT_EQ(JavaStandInDialogs::Shown().size(), 1u);
  EXPECT_EQ(JavaStandInDialogs::Shown()[0].title, "text of SaveFailedTitle");
  EXPECT_EQ(JavaStandInDialogs::Shown()[0].message, "text of SaveFailedMessage");
  ASSERT_EQ(JavaStandInDialogs::Shown()[0].choices.size(), 1u);
  EXPECT_EQ(JavaStandInDialogs::Shown()[0].choices[0].text, "text of DialogOk");
  Unlock();
  EXPECT_EQ(StoredCoins(), 10);  // the last good record
  // The next save point writes what was kept in memory.
  ASSERT_TRUE(owner->Save());
  EXPECT_EQ(StoredCoins(), 30);
  // A later failure is told again.
  ASSERT_TRUE(JavaStandInDialogs::Choose("text of DialogOk"));
  Lock();
  EXPECT_FALSE(owner->Save());
  Unlock();
  EXPECT_EQ(NotSavedLines(), 2u);
  EXPECT_EQ(JavaStandInDialogs::Shown().size(), 1u);
}

TEST_F(SaveFailureTest, FailedSaveIsLoggedInReleaseBuildsToo) {
  engine::log::SetDevelopment(false);  // as a release build runs
  Lock();
  EXPECT_FALSE(owner->Save());
  Unlock();
  EXPECT_EQ(NotSavedLines(), 1u);
}

}  // namespace
