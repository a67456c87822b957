/*
 * Runs the SQL wrapper against a real SQLite library, so the result codes checked here are
 * SQLite's own, apart from the misuse codes the wrapper raises itself. The SqlTest cases start
 * from empty tables in memory, while the cases that close and reopen a database, or need two at
 * once, work on files in a temporary folder. Values go in through Execute and come back as records
 * through Query and QueryFirst, or as one number through QueryInt. Order matters within a case:
 * later checks read the rows, cached statements and last error that earlier calls left behind.
 */
#include "platform/sql.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include "testing/temp_data_dir.h"

namespace {

using platform::sql::Database;

struct Tbl_Stage {
  int Game_Mode = 0;
  int Stage_Id = 0;
  int Stage_Data = 0;
  static constexpr auto Members() {
    return platform::MemberList(platform::Member("Game_Mode", &Tbl_Stage::Game_Mode),
                                platform::Member("Stage_Id", &Tbl_Stage::Stage_Id),
                                platform::Member("Stage_Data", &Tbl_Stage::Stage_Data));
  }
};

// Covers the member kinds ReadColumn tells apart by type: integers of two widths, text, an
// optional and a floating-point number. Data starts as "unset" rather than empty, so a NULL that
// left the member alone can be told from an empty string that was read.
struct Tbl_Data_Str {
  int Id = 0;
  std::string Data = "unset";
  std::optional<std::string> Note;
  int64_t Big = 0;
  double Ratio = 0;
  static constexpr auto Members() {
    return platform::MemberList(
        platform::Member("Id", &Tbl_Data_Str::Id), platform::Member("Data", &Tbl_Data_Str::Data),
        platform::Member("Note", &Tbl_Data_Str::Note), platform::Member("Big", &Tbl_Data_Str::Big),
        platform::Member("Ratio", &Tbl_Data_Str::Ratio));
  }
};

// GoogleTest builds a new fixture object for each test, so db starts empty every time and no test
// sees another's rows.
class SqlTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(db.OpenMemory());
    // The column order counts: the tests insert with VALUES(?, ?, ...) and no column list, so
    // values land by position.
    ASSERT_TRUE(db.ExecuteScript(
        "CREATE TABLE Tbl_Stage (Game_Mode INTEGER, Stage_Id INTEGER, Stage_Data INTEGER);"
        "CREATE TABLE Tbl_Data_Str (Id INTEGER PRIMARY KEY, Data TEXT, Note TEXT, Big INTEGER, "
        "Ratio REAL);"))
        << db.lastError();
  }
  // A table name cannot be a bound parameter, so it is joined into the text; pass literals only. A
  // failed query gives -1, which no real count can be, so a missing table is never mistaken for an
  // empty one.
  int64_t Count(const char* table) {
    return db.QueryInt(std::string("SELECT count(*) FROM ") + table).value_or(-1);
  }
  Database db;
};

TEST_F(SqlTest, RowsMapOntoRecordsByColumnName) {
  // Stage_Id 2 goes in before 1, so the check on rows[0] would notice if the rows came back
  // sorted.
  ASSERT_TRUE(db.Execute(" INSERT INTO Tbl_Stage VALUES(?, ?, ?);", {0, 2, 3}));
  ASSERT_TRUE(db.Execute(" INSERT INTO Tbl_Stage VALUES(?, ?, ?);", {0, 1, 1}));
  ASSERT_TRUE(db.Execute(" INSERT INTO Tbl_Stage VALUES(?, ?, ?);", {1, 9, 2}));

  auto rows = db.Query<Tbl_Stage>(" SELECT * FROM Tbl_Stage where Game_Mode = ?", {0});
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].Stage_Id, 2);  // stored order
  EXPECT_EQ(rows[1].Stage_Data, 1);
  // Column names match whatever their case in the SQL; unknown ones are skipped.
  auto first = db.QueryFirst<Tbl_Stage>(
      "SELECT stage_id, 5 AS Unknown FROM Tbl_Stage where Game_Mode = ? order by Stage_Id desc",
      {1});
  ASSERT_TRUE(first);
  EXPECT_EQ(first->Stage_Id, 9);
  // The stored value is 2, so 0 can only be the default: no result column matched Stage_Data, its
  // columnOf entry stayed -1 and the member was not read.
  EXPECT_EQ(first->Stage_Data, 0);  // not selected: keeps its default
  EXPECT_FALSE(db.QueryFirst<Tbl_Stage>("SELECT * FROM Tbl_Stage where Game_Mode = ?", {7}));
}

TEST_F(SqlTest, EveryParameterKindRoundTripsAndNullKeepsDefaults) {
  // 1 << 40 does not fit in 32 bits, so narrowing on the way in or out would show. 0.25 has an
  // exact binary form and comes back unchanged.
  ASSERT_TRUE(db.Execute("INSERT INTO Tbl_Data_Str VALUES(?, ?, ?, ?, ?)",
                         {1, std::string("日本語"), nullptr, int64_t{1} << 40, 0.25}));
  ASSERT_TRUE(db.Execute("INSERT INTO Tbl_Data_Str VALUES(?, ?, ?, ?, ?)",
                         {2, nullptr, std::string("n"), int64_t{0}, 0.0}));
  auto rows = db.Query<Tbl_Data_Str>("SELECT * FROM Tbl_Data_Str order by Id asc");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[0].Data, "日本語");
  EXPECT_FALSE(rows[0].Note);
  EXPECT_EQ(rows[0].Big, int64_t{1} << 40);
  EXPECT_DOUBLE_EQ(rows[0].Ratio, 0.25);
  // A NULL leaves a plain member at its default, while an optional member is reset, as Note is in
  // the first row.
  EXPECT_EQ(rows[1].Data, "unset");
  EXPECT_EQ(rows[1].Note, "n");
}

TEST_F(SqlTest, ValuesNeverBecomeSql) {
  // Joined into the SQL text, the quote would end the literal and the DROP would run as a
  // statement of its own.
  const std::string hostile = "x'); DROP TABLE Tbl_Stage; --";
  ASSERT_TRUE(db.Execute("INSERT INTO Tbl_Data_Str (Id, Data) VALUES(?, ?)", {1, hostile}));
  EXPECT_EQ(Count("Tbl_Stage"), 0);  // the table is still there
  auto row = db.QueryFirst<Tbl_Data_Str>("SELECT * FROM Tbl_Data_Str WHERE Data = ?", {hostile});
  ASSERT_TRUE(row);
  EXPECT_EQ(row->Data, hostile);
  // A second statement in one text is refused, not run or skipped.
  EXPECT_FALSE(db.Execute("DELETE FROM Tbl_Data_Str; DROP TABLE Tbl_Stage"));
  // The row is still there, so the DELETE did not run either, though it is valid by itself and
  // comes first.
  EXPECT_EQ(Count("Tbl_Data_Str"), 1);
}

TEST_F(SqlTest, ErrorsAreReturned) {
  EXPECT_EQ(db.lastErrorCode(), SQLITE_OK);
  EXPECT_FALSE(db.Execute("INSERT INTO Nowhere VALUES(?)", {1}));
  EXPECT_NE(db.lastError().find("Nowhere"), std::string::npos);
  EXPECT_EQ(db.lastErrorCode(), SQLITE_ERROR);
  EXPECT_FALSE(db.Execute("INSERT INTO Tbl_Stage VALUES(?, ?, ?)", {1, 2}));  // too few values
  EXPECT_EQ(db.lastErrorCode(), SQLITE_MISUSE);
  // Starts as true, so the false checked below must have been written by Query.
  bool ok = true;
  EXPECT_TRUE(db.Query<Tbl_Stage>("SELECT * FROM Missing", {}, &ok).empty());
  EXPECT_FALSE(ok);
  EXPECT_EQ(db.lastErrorCode(), SQLITE_ERROR);
  Database closed;
  EXPECT_FALSE(closed.Execute("SELECT 1"));
  EXPECT_EQ(closed.lastErrorCode(), SQLITE_MISUSE);
  EXPECT_FALSE(closed.QueryInt("SELECT 1"));
  Database unreachable;
  // SQLite creates a missing file but not a missing folder, so the open fails.
  EXPECT_FALSE(unreachable.Open("/nonexistent-folder/x.db"));
  EXPECT_EQ(unreachable.lastErrorCode(), SQLITE_CANTOPEN);
  EXPECT_NE(unreachable.lastError(), "");
}

TEST_F(SqlTest, TransactionThatFailsHalfWayLeavesTheDatabaseAsItWas) {
  ASSERT_TRUE(db.Execute("INSERT INTO Tbl_Data_Str (Id, Data) VALUES(?, ?)", {1, "old"}));
  {
    auto tx = db.BeginTransaction();
    ASSERT_TRUE(tx.active());
    EXPECT_TRUE(db.Execute("UPDATE Tbl_Data_Str SET Data = ? WHERE Id = ?", {"new", 1}));
    EXPECT_TRUE(db.Execute("INSERT INTO Tbl_Stage VALUES(?, ?, ?)", {0, 1, 3}));
    // Id 1 is taken, so this insert breaks the primary key. The failure undoes this one statement;
    // the update and the insert before it stay pending until the guard rolls them back.
    EXPECT_FALSE(db.Execute("INSERT INTO Tbl_Data_Str (Id, Data) VALUES(?, ?)", {1, "dup"}));
    // no Commit: the guard rolls back
  }
  EXPECT_EQ(db.QueryFirst<Tbl_Data_Str>("SELECT * FROM Tbl_Data_Str")->Data, "old");
  EXPECT_EQ(Count("Tbl_Stage"), 0);
  EXPECT_NE(db.lastError(), "");  // the failure's message and code survive the rollback
  EXPECT_EQ(db.lastErrorCode(), SQLITE_CONSTRAINT_PRIMARYKEY);

  {
    auto tx = db.BeginTransaction();
    db.Execute("INSERT INTO Tbl_Stage VALUES(?, ?, ?)", {0, 1, 3});
    {
      auto inner = db.BeginTransaction();  // nested: only its own part goes
      db.Execute("INSERT INTO Tbl_Stage VALUES(?, ?, ?)", {0, 2, 3});
    }
    // The inner guard has already gone out of scope and undone its own insert, so this commit
    // keeps one row of the two.
    EXPECT_TRUE(tx.Commit());
    EXPECT_FALSE(tx.active());
  }
  EXPECT_EQ(Count("Tbl_Stage"), 1);
}

TEST(SqlFile, CommittedDataSurvivesReopening) {
  testkit::TempDataDir dir;
  std::string path = dir.Path("user.db");
  {
    Database db;
    ASSERT_TRUE(db.Open(path));
    ASSERT_TRUE(db.ExecuteScript("CREATE TABLE t (v INTEGER);"));
    // Declared after db, so it is destroyed first, while the database is still open. Both are gone
    // before the file is opened again below.
    auto tx = db.BeginTransaction();
    db.Execute("INSERT INTO t VALUES(?)", {42});
    ASSERT_TRUE(tx.Commit());
  }
  Database again;
  ASSERT_TRUE(again.Open(path));
  EXPECT_EQ(again.QueryInt("SELECT v FROM t"), 42);
  EXPECT_FALSE(Database().Open(dir.Path("no/such/folder/x.db")));
}

// The -1 default for w shows whether the column was read at all, since the tables here never store
// that number.
struct Row {
  int v = 0;
  int w = -1;
  static constexpr auto Members() {
    return platform::MemberList(platform::Member("v", &Row::v), platform::Member("w", &Row::w));
  }
};

TEST(StatementCache, AStatementThatFailedRunsAgainWithNewValues) {
  Database db;
  ASSERT_TRUE(db.OpenMemory());
  ASSERT_TRUE(db.ExecuteScript("CREATE TABLE t (v INTEGER PRIMARY KEY, w INTEGER);"));
  // Both the good and the failing calls pass this same text, so they share one cached statement.
  // Each failure must leave it reset and its bindings cleared, or the next insert would fail or
  // store old values.
  const char* insert = "INSERT INTO t VALUES(?, ?)";
  ASSERT_TRUE(db.Execute(insert, {1, 10}));
  EXPECT_FALSE(db.Execute(insert, {1, 11}));
  EXPECT_EQ(db.lastErrorCode(), SQLITE_CONSTRAINT_PRIMARYKEY);
  EXPECT_FALSE(db.Execute(insert, {2}));  // a wrong count fails before the step
  EXPECT_TRUE(db.Execute(insert, {2, 20})) << db.lastError();
  auto rows = db.Query<Row>("SELECT * FROM t ORDER BY v");
  ASSERT_EQ(rows.size(), 2u);
  EXPECT_EQ(rows[1].v, 2);
  EXPECT_EQ(rows[1].w, 20);
  // A query read part-way (the first row only) holds nothing open after it:
  // the table can be dropped at once.
  EXPECT_EQ(db.QueryFirst<Row>("SELECT * FROM t ORDER BY v")->v, 1);
  // SQLite refuses to drop a table while a SELECT on the same connection is still part-way through
  // its rows.
  EXPECT_TRUE(db.Execute("DROP TABLE t")) << db.lastError();
}

TEST(StatementCache, AStatementFollowsASchemaChange) {
  Database db;
  ASSERT_TRUE(db.OpenMemory());
  ASSERT_TRUE(db.ExecuteScript("CREATE TABLE t (v INTEGER); INSERT INTO t VALUES(1);"));
  // The text stays the same while the table changes beneath it, so the cached statement has to
  // pick up the new columns at its first step.
  const char* all = "SELECT * FROM t";
  ASSERT_EQ(db.Query<Row>(all).at(0).w, -1);  // no column w yet
  ASSERT_TRUE(db.ExecuteScript("ALTER TABLE t ADD COLUMN w INTEGER; UPDATE t SET w = 5;"));
  EXPECT_EQ(db.Query<Row>(all).at(0).w, 5);
  // The columns now stand in the opposite order. A column map kept from the earlier run would give
  // v = 7 and w = 8 instead of v = 8 and w = 7.
  ASSERT_TRUE(db.ExecuteScript(
      "DROP TABLE t; CREATE TABLE t (w INTEGER, v INTEGER); INSERT INTO t VALUES(7, 8);"));
  auto rows = db.Query<Row>(all);
  ASSERT_EQ(rows.size(), 1u);
  EXPECT_EQ(rows[0].v, 8);
  EXPECT_EQ(rows[0].w, 7);
  ASSERT_TRUE(db.Execute("DROP TABLE t"));
  EXPECT_TRUE(db.Query<Row>(all).empty());
  EXPECT_NE(db.lastError().find("no such table"), std::string::npos) << db.lastError();
}

TEST(StatementCache, TwoDatabasesRunTheSameTextEachOnItsOwn) {
  testkit::TempDataDir dir;
  Database a, b;
  ASSERT_TRUE(a.Open(dir.Path("a.db")));
  ASSERT_TRUE(b.Open(dir.Path("b.db")));
  for (Database* db : {&a, &b}) ASSERT_TRUE(db->ExecuteScript("CREATE TABLE t (v INTEGER);"));
  // The writes alternate between the databases with one shared text, so a statement run on the
  // wrong connection would change the sums: 1 + 2 = 3 in a, 100 in b.
  const char* insert = "INSERT INTO t VALUES(?)";
  const char* sum = "SELECT sum(v) FROM t";
  ASSERT_TRUE(a.Execute(insert, {1}));
  ASSERT_TRUE(b.Execute(insert, {100}));
  ASSERT_TRUE(a.Execute(insert, {2}));
  EXPECT_EQ(a.QueryInt(sum), 3);
  EXPECT_EQ(b.QueryInt(sum), 100);
  // A database moved elsewhere takes its statements along; the one closed
  // leaves the other's alone.
  Database moved = std::move(a);
  ASSERT_TRUE(moved.Execute(insert, {4}));
  EXPECT_EQ(moved.QueryInt(sum), 7);
  // The moved-from database counts as not open, so the call fails and the 5 reaches neither file.
  EXPECT_FALSE(a.Execute(insert, {5}));
  moved.Close();
  ASSERT_TRUE(b.Execute(insert, {200}));
  EXPECT_EQ(b.QueryInt(sum), 300);
  // Reopened, the file holds what was written through the cached statements.
  ASSERT_TRUE(moved.Open(dir.Path("a.db")));
  EXPECT_EQ(moved.QueryInt(sum), 7);
}

}  // namespace
