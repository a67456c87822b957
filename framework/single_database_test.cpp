/*
 * Runs the manager against real files. The fixture builds a shipped "sample.db" with one row in a
 * temporary folder and points the asset variable at it, so row counts tell which file was opened:
 * 1 for the shipped content, 2 for a stored copy with an added row. The tests follow the copy
 * through reopening, overwriting, keying and failed opens.
 */
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>

#include "framework/single_database_sqlite_manager.h"
#include "platform/data_dir.h"
#include "testing/temp_data_dir.h"

namespace single_database_test {

using Velkor::SQLite::SingleDatabaseSQLiteManager;

// A shipped-assets folder of its own holding "sample.db" with one row.
class SingleDatabaseTest : public testkit::DataDirTest {
 protected:
  void SetUp() override {
    DataDirTest::SetUp();
    assets_ = dataDir().Path("shipped");
    std::filesystem::create_directories(assets_);
    const char* old = std::getenv("PELORIN_ASSETS");
    // Copied into a string because the setenv below may invalidate the pointer getenv returned.
    if (old) oldAssets_ = old;
    setenv("PELORIN_ASSETS", assets_.c_str(), 1);
    platform::sql::Database db;
    ASSERT_TRUE(db.Open(assets_ + "/sample.db"));
    ASSERT_TRUE(db.ExecuteScript("CREATE TABLE t (v INTEGER); INSERT INTO t VALUES (1);"));
  }
  void TearDown() override {
    // A variable that was unset before is removed again rather than left as an empty text.
    if (oldAssets_)
      setenv("PELORIN_ASSETS", oldAssets_->c_str(), 1);
    else
      unsetenv("PELORIN_ASSETS");
    DataDirTest::TearDown();
  }
  static SingleDatabaseSQLiteManager* Manager() {
    auto* m = SingleDatabaseSQLiteManager::Instance();
    m->databaseFile = "sample";
    return m;
  }
  // A query without a value gives -1, which no row count can equal. Needs an open connection.
  static int64_t Rows(SingleDatabaseSQLiteManager* m) {
    return m->Connection()->QueryInt("SELECT count(*) FROM t").value_or(-1);
  }
  std::string assets_;
  std::optional<std::string> oldAssets_;
};

TEST_F(SingleDatabaseTest, FirstOpenCopiesLaterOpensKeepTheCopy) {
  auto* m = Manager();
  EXPECT_EQ(m->gameObject()->name(), "SingleDatabaseSQLiteManager");
  EXPECT_EQ(SingleDatabaseSQLiteManager::Instance(), m);
  ASSERT_TRUE(m->Open("sample"));
  EXPECT_TRUE(std::filesystem::exists(platform::DataDir() + "/sample.db"));
  // The temporary file of the copy must be gone after a successful open.
  EXPECT_FALSE(std::filesystem::exists(platform::DataDir() + "/sample.db.tmp"));
  ASSERT_TRUE(m->Connection()->Execute("INSERT INTO t VALUES (2)"));
  // The shipped row holds rowid 1 in the new table, so the added row gets 2.
  EXPECT_EQ(*m->LastInsertRowId(), 2);
  m->Close();
  EXPECT_FALSE(m->Connection());

  // A new process: the copy with its change is opened, not the shipped file.
  engine::Engine::Reset();
  // The manager is fetched again after the reset, which also sets databaseFile anew; the old
  // pointer must not be used.
  m = Manager();
  ASSERT_TRUE(m->Open("sample"));
  EXPECT_EQ(Rows(m), 2);
  m->Close();
  m->overwriteIfExists = true;  // the shipped file replaces the copy
  ASSERT_TRUE(m->Open("sample"));
  // The added row went with the replaced copy, leaving the one shipped row.
  EXPECT_EQ(Rows(m), 1);
}

TEST_F(SingleDatabaseTest, OpenTwiceFailsAndKeepsTheFirstConnection) {
  auto* m = Manager();
  ASSERT_TRUE(m->Open("sample"));
  platform::sql::Database* first = m->Connection();
  EXPECT_EQ(m->Open("sample").error, "Error database already open!");
  EXPECT_EQ(m->Connection(), first);
  EXPECT_EQ(Rows(m), 1);
}

TEST_F(SingleDatabaseTest, KeyingFailsAndIsLogged) {
  auto* m = Manager();
  // While closed, the "not ready" failure comes before the one about encryption.
  EXPECT_EQ(m->Key("00ff").error, "Error database not ready!");
  ASSERT_TRUE(m->Open("sample"));
  // Key and Rekey share a signature, so one loop can call both through member pointers.
  for (auto op : {&SingleDatabaseSQLiteManager::Key, &SingleDatabaseSQLiteManager::Rekey}) {
    engine::log::ClearCaptured();
    Outcome<> o = (m->*op)("00ff");
    EXPECT_FALSE(o);
    EXPECT_NE(o.error.find("no page encryption"), std::string::npos);
    ASSERT_FALSE(engine::log::Captured().empty());
    EXPECT_EQ(engine::log::Captured().back().level, engine::LogLevel::Error);
    // The key text itself must not reach the log.
    EXPECT_FALSE(Logged("00ff"));
  }
  EXPECT_EQ(Rows(m), 1);  // still readable without a key
}

TEST_F(SingleDatabaseTest, Failures) {
  auto* m = SingleDatabaseSQLiteManager::Instance();
  EXPECT_EQ(m->Open("x").error, "データベースが設定されていません。");
  EXPECT_EQ(m->LastInsertRowId().error, "Error database not ready!");
  // Reading the asset fails before anything is written, so no "missing.db" may appear in the data
  // directory.
  m->databaseFile = "missing";
  Outcome<> o = m->Open("missing");
  EXPECT_FALSE(o);
  EXPECT_FALSE(m->Connection());
  EXPECT_FALSE(std::filesystem::exists(platform::DataDir() + "/missing.db"));
  // A folder in the copy's place cannot be opened as a database.
  std::filesystem::create_directories(platform::DataDir() + "/dir.db");
  // The folder counts as an existing stored copy, so the copying step is skipped and the failure
  // comes from the database open itself.
  m->databaseFile = "dir";
  EXPECT_EQ(m->Open("dir").error, "Error with opening database dir !");
  EXPECT_FALSE(m->Connection());
}

}  // namespace single_database_test
