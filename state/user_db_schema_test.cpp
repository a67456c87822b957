/*
 * Runs the schema upgrade on a real database file and checks that the data survives it. SetUp
 * writes a file with tables and rows but no upgrade, and each test then opens it through a new
 * connection. The tests upgrade from that state, from a file at version 1, twice in a row, and
 * through GameDatabases::Create. Records are compared through save_data_rows::Load, indexes by
 * name and, for the repeated run, the file byte by byte.
 */
#include "state/user_db_schema.h"

#include <gtest/gtest.h>

#include <fstream>
#include <sstream>

#include "engine/core/engine.h"
#include "state/game_databases.h"
#include "state/save_data_rows.h"
#include "state/user_tables.h"
#include "testing/temp_data_dir.h"

namespace {

// Row type for Indexes: Members ties the query's "name" column to the field.
struct Name {
  std::string name;
  static constexpr auto Members() {
    return platform::MemberList(platform::Member("name", &Name::name));
  }
};

// A user.db as the game wrote it before the schema step: the tables only, a
// saved record, owned things, and an id stored twice.
class UserDbSchema : public testkit::DataDirTest {
 protected:
  void SetUp() override {
    DataDirTest::SetUp();
    path = GameDatabases::UserDatabasePath();
    platform::sql::Database db;
    ASSERT_TRUE(db.Open(path));
    // UpgradeUserDatabase is left out on purpose here: its unique index on Id would refuse the
    // second diamondPoint row stored below.
    ASSERT_TRUE(db.ExecuteScript(kUserDatabaseSchema));
    ORMAccess* access = Access(db);
    record.coinNum = 4321;
    record.userName = "ねこ";
    record.playTime = 12.5;
    record.muteFlag = true;
    ASSERT_TRUE(save_data_rows::Save(*access, record));
    // The values after item number 7 fill state01 onwards: 10 is state01, 3 is state03, by which
    // the tests look the obstacle up, and the 1 is state08.
    access->InsertDataItem(ORMAccess::CategoryType::Obstacle, 7, 10, 20, 3, 0, 0, 0, 0, 1, 0, 0,
                           ORMAccess::UseFlagType::Cage1);
    // A later row of an id wins on load; the step keeps that one.
    access->InsertDataInt2(static_cast<int>(SaveData::tbl_data_int_index::diamondPoint), 55);
    db.Close();
    engine::Engine::Reset();
  }

  // The component only points at db, so db has to outlive every use of the access object.
  ORMAccess* Access(platform::sql::Database& db) {
    auto* access = engine::GameObject::Create("DBManager")->AddComponent<ORMAccess>();
    access->dbManager = &db;
    return access;
  }
  static std::string Bytes(const std::string& file) {
    std::ifstream in(file, std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // Sorted by name, so the result compares directly with kAllIndexes, which has to stay in the
  // same order.
  static std::vector<std::string> Indexes(platform::sql::Database& db) {
    std::vector<std::string> names;
    for (const Name& n :
         db.Query<Name>("SELECT name FROM sqlite_master WHERE type = 'index' ORDER BY name"))
      names.push_back(n.name);
    return names;
  }

  // The values the stored file holds.
  static void ExpectRecord(const SaveData::Data& d) {
    EXPECT_EQ(d.coinNum, 4321);
    EXPECT_EQ(d.userName, "ねこ");
    EXPECT_DOUBLE_EQ(d.playTime, 12.5);
    EXPECT_TRUE(d.muteFlag);
    EXPECT_EQ(d.diamondPoint, 55);  // the later of its two rows
  }

  std::string path;
  SaveData::Data record;
  const std::vector<std::string> kAllIndexes{"Tbl_Data_Int_Id", "Tbl_Data_Str_Id",
                                             "Tbl_User_Item_Kind"};
};

TEST_F(UserDbSchema, TheStepKeepsWhatTheRecordReadsAndAddsTheIndexes) {
  platform::sql::Database db;
  ASSERT_TRUE(db.Open(path));
  ORMAccess* access = Access(db);
  // Loaded while diamondPoint still has two rows, so the later comparison shows that the upgrade
  // kept the row which Load was already taking.
  const auto before = save_data_rows::Load(*access);
  ASSERT_TRUE(before);
  ExpectRecord(*before);
  ASSERT_TRUE(UpgradeUserDatabase(db)) << db.lastError();

  EXPECT_EQ(db.QueryInt("PRAGMA user_version"), 2);
  EXPECT_EQ(Indexes(db), kAllIndexes);
  const auto after = save_data_rows::Load(*access);
  ASSERT_TRUE(after);
  EXPECT_EQ(*after, *before);
  EXPECT_EQ(db.QueryInt("SELECT count(*) FROM Tbl_Data_Int WHERE Id = ?",
                        {static_cast<int>(SaveData::tbl_data_int_index::diamondPoint)}),
            1);
  const auto obstacle = access->GetDataItemOne(ORMAccess::CategoryType::Obstacle, 7, 3);
  ASSERT_TRUE(obstacle);
  EXPECT_EQ(obstacle->state01, 10);
  EXPECT_EQ(obstacle->state08, 1);
  // With the index an id cannot be stored twice; a save still updates.
  EXPECT_FALSE(db.Execute("INSERT INTO Tbl_Data_Int VALUES(?, ?)",
                          {static_cast<int>(SaveData::tbl_data_int_index::coinNum), 1}));
  record.coinNum = 9;
  // The unique index now refuses a second coinNum row, so this passes only if Save replaces the
  // stored one.
  ASSERT_TRUE(save_data_rows::Save(*access, record));
  EXPECT_EQ(save_data_rows::Load(*access)->coinNum, 9);
}

// A file that had only the first step (the record's indexes) gets the
// owned-item index, and the lookup by kind, number and identity uses it.
TEST_F(UserDbSchema, AFileAtTheFirstStepGetsTheItemIndex) {
  {
    platform::sql::Database db;
    ASSERT_TRUE(db.Open(path));
    ASSERT_TRUE(UpgradeUserDatabase(db));
    ASSERT_TRUE(db.Execute("DROP INDEX Tbl_User_Item_Kind"));
    // Dropping the second step's index and setting the version back gives the state after step 1
    // alone. The next upgrade then skips step 1, as its version is not above 1, and runs step 2.
    ASSERT_TRUE(db.Execute("PRAGMA user_version = 1"));
  }
  platform::sql::Database db;
  ASSERT_TRUE(db.Open(path));
  ASSERT_TRUE(UpgradeUserDatabase(db)) << db.lastError();
  EXPECT_EQ(db.QueryInt("PRAGMA user_version"), 2);
  EXPECT_EQ(Indexes(db), kAllIndexes);

  struct Plan {
    std::string detail;
    static constexpr auto Members() {
      return platform::MemberList(platform::Member("detail", &Plan::detail));
    }
  };
  // EXPLAIN QUERY PLAN reports how the query would run without running it, so the bound values
  // need not match a row.
  const auto plan = db.Query<Plan>(
      "EXPLAIN QUERY PLAN SELECT * FROM Tbl_User_Item WHERE category_id = ? and item_id = ? and "
      "state03 = ?",
      {1, 2, 3});
  ASSERT_FALSE(plan.empty());
  EXPECT_NE(plan.front().detail.find("Tbl_User_Item_Kind"), std::string::npos)
      << plan.front().detail;
  // The index name alone would also appear if only category_id narrowed the search; state03=?
  // shows that the lookup uses the index through its last column.
  EXPECT_NE(plan.front().detail.find("state03=?"), std::string::npos) << plan.front().detail;

  ORMAccess* access = Access(db);
  const auto obstacle = access->GetDataItemOne(ORMAccess::CategoryType::Obstacle, 7, 3);
  ASSERT_TRUE(obstacle);
  EXPECT_EQ(obstacle->state01, 10);
}

TEST_F(UserDbSchema, ASecondRunChangesNothing) {
  {
    platform::sql::Database db;
    ASSERT_TRUE(db.Open(path));
    ASSERT_TRUE(UpgradeUserDatabase(db));
  }
  // Read after the block has ended the first connection, so the bytes are those of a closed file.
  const std::string once = Bytes(path);
  {
    platform::sql::Database db;
    ASSERT_TRUE(db.Open(path));
    ASSERT_TRUE(UpgradeUserDatabase(db));
    // total_changes() counts the rows changed since this connection opened. A rewritten
    // user_version or a new index is not a row change, which is why the bytes are compared as
    // well.
    EXPECT_EQ(db.QueryInt("SELECT total_changes()"), 0);
  }
  EXPECT_EQ(Bytes(path), once);
}

TEST_F(UserDbSchema, TheGameOpensTheStoredFileWithTheStepInAWriteAheadLog) {
  // Create has to find the file SetUp wrote and upgrade it by itself, as nothing here calls
  // UpgradeUserDatabase.
  GameDatabases::Create();
  ASSERT_NE(GameDatabases::Access()->dbManager, nullptr);
  platform::sql::Database& db = *GameDatabases::Access()->dbManager;
  EXPECT_EQ(Indexes(db), kAllIndexes);
  auto mode = db.Prepare("PRAGMA journal_mode");
  ASSERT_TRUE(mode);
  ASSERT_EQ(mode->Step(), platform::sql::StepResult::Row);
  EXPECT_EQ(mode->Text(0), "wal");
  const auto loaded = save_data_rows::Load(*GameDatabases::Access());
  ASSERT_TRUE(loaded);
  ExpectRecord(*loaded);
}

}  // namespace
