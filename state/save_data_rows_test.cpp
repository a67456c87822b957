/*
 * Checks the save and load of the player record through its row table, on a test database. The
 * usual path is to fill a Data, Save it, look at or change single rows through `access` or SQL on
 * `db`, then Load and compare, so writing and reading are checked apart from each other. `access`
 * and `db` come from the fixture and reach the same tables. The last test needs no database and
 * looks at the record's derived accessors.
 */
#include "state/save_data_rows.h"

#include <cmath>
#include <set>

#include "engine/core/clock.h"
#include "state/user_db_fixture.h"

namespace {

using Data = SaveData::Data;

// Gives every stored field a value unlike its default: n-th field, n-th value.
Data DistinctRecord() {
  Data d;
  int n = 0;
  // n rises before the visit, so two fields of the same number or text type never share a value,
  // and a pair of swapped rows shows up as a mismatch. A bool has just one value unlike its
  // default, so it is flipped instead.
  for (const SaveDataRow& row : SaveDataRows()) {
    ++n;
    std::visit(
        [&](auto member) {
          auto& v = d.*member;
          using V = std::decay_t<decltype(v)>;
          if constexpr (std::is_same_v<V, bool>) {
            v = !v;
          } else if constexpr (std::is_same_v<V, std::optional<std::string>>) {
            // The non-ASCII letter shows whether text passes through the database unchanged.
            v = "text " + std::to_string(n) + " ü";
          } else if constexpr (std::is_same_v<V, float>) {
            // Clocks in the integer table keep whole seconds only.
            v = row.encoding == RowEncoding::WholeSeconds ? 1000.0f + n : 0.1f * n + 0.01f;
          } else if constexpr (std::is_same_v<V, double>) {
            v = 123456.789012345 + n;
          } else if constexpr (std::is_same_v<V, int64_t>) {
            // Beyond what a double holds exactly: near 6.37e18 doubles lie 1024 apart, so a detour
            // through double would lose n.
            v = -6370000000000000000 + n;
          } else {
            v = 7000 + n;
          }
        },
        row.field);
  }
  return d;
}

class SaveDataRowsTest : public UserDbTest {};

TEST_F(SaveDataRowsTest, TableCoversEveryRowIdOnce) {
  std::set<int> ints, strs;
  for (const SaveDataRow& row : SaveDataRows())
    EXPECT_TRUE((row.table == RowTable::Int ? ints : strs).insert(row.id).second) << row.id;
  // 141 different ids with 140 as the largest fill 0 to 140 without a gap, given that none is
  // negative.
  EXPECT_EQ(ints.size(), 141u);
  EXPECT_EQ(*ints.rbegin(), 140);
  // 0 to 32 would be 33 ids; without 15 and 16 there are 31.
  EXPECT_EQ(strs.size(), 31u);
  EXPECT_FALSE(strs.count(15));
  EXPECT_FALSE(strs.count(16));
  EXPECT_EQ(*strs.rbegin(), 32);
}

TEST_F(SaveDataRowsTest, EveryFieldSurvivesSaveAndLoad) {
  const Data saved = DistinctRecord();
  ASSERT_TRUE(save_data_rows::Save(*access, saved));
  auto loaded = save_data_rows::Load(*access);
  ASSERT_TRUE(loaded);
  Data expected = saved;
  // The comparison is exact to the tick, so the clock has to stand still between the save and this
  // line.
  expected.logoutTime = engine::Clock::NowTicks();  // the save time, never the field
  EXPECT_EQ(*loaded, expected);
}

TEST_F(SaveDataRowsTest, EmptyDatabaseLoadsNewPlayerAndFirstSaveInsertsEveryRow) {
  auto fresh = save_data_rows::Load(*access);
  ASSERT_TRUE(fresh);
  EXPECT_EQ(*fresh, Data{});
  EXPECT_EQ(fresh->chancePoint, 5);
  EXPECT_EQ(fresh->cityExpand, "3_1");
  EXPECT_FALSE(fresh->deviceId.has_value());
  EXPECT_EQ(fresh->userName, "");

  ASSERT_TRUE(save_data_rows::Save(*access, Data{}));
  EXPECT_EQ(Count("select count(*) from Tbl_Data_Int"), 141);
  EXPECT_EQ(Count("select count(*) from Tbl_Data_Str"), 31);
  // The second save finds all the ids and must update them; had it inserted again, the counts
  // would be 282 and 62.
  ASSERT_TRUE(save_data_rows::Save(*access, Data{}));
  EXPECT_EQ(Count("select count(*) from Tbl_Data_Int"), 141);
  EXPECT_EQ(Count("select count(*) from Tbl_Data_Str"), 31);
}

// Stored row values and what they load as, field by field.
struct IntCase {
  const char* what;
  int id;
  void (*set)(Data&);
  // `stored` and `raw` are independent: the first checks the encoder, the second is written over
  // the row afterwards to check the decoder.
  int stored;                  // what a save writes for the field set above
  int raw;                     // a row value to load
  bool (*check)(const Data&);  // the field after loading `raw`
};

TEST_F(SaveDataRowsTest, IntegerEncodings) {
  const IntCase cases[] = {
      {"inverted true", 9, [](Data& d) { d.muteFlag = true; }, 0, 0,
       [](const Data& d) { return d.muteFlag; }},
      {"inverted false", 10, [](Data& d) { d.notificationFlag = false; }, 1, 5,
       [](const Data& d) { return !d.notificationFlag; }},
      {"inverted SE", 43, [](Data& d) { d.muteSEFlag = true; }, 0, 1,
       [](const Data& d) { return !d.muteSEFlag; }},
      {"inverted training", 67, [](Data& d) { d.trainingNotificationFlag = false; }, 1, 0,
       [](const Data& d) { return d.trainingNotificationFlag; }},
      {"1/0 true", 51, [](Data& d) { d.babyNotificationFlag = true; }, 1, 5,
       [](const Data& d) { return d.babyNotificationFlag; }},
      {"1/0 zero", 127, [](Data& d) { d.babyCareFinish = true; }, 1, 0,
       [](const Data& d) { return !d.babyCareFinish; }},
      {"seconds truncated", 19, [](Data& d) { d.playLockTimer = 12.9f; }, 12, 12,
       [](const Data& d) { return d.playLockTimer == 12.0f; }},
      {"seconds toward zero", 95, [](Data& d) { d.lifeVideoTimer = -0.5f; }, 0, -7,
       [](const Data& d) { return d.lifeVideoTimer == -7.0f; }},
      {"no wait running", 19, [](Data& d) { d.playLockTimer = -1.0f; }, -1, -1,
       [](const Data& d) { return d.playLockTimer == -1.0f; }},
      {"value", 58, [](Data& d) { d.coinNum = -42; }, -42, 123,
       [](const Data& d) { return d.coinNum == 123; }},
  };
  for (const IntCase& c : cases) {
    SCOPED_TRACE(c.what);
    // With the table empty the save inserts the integer rows anew, so no case starts with the raw
    // value the one before left.
    db.Execute("delete from Tbl_Data_Int");
    Data d;
    c.set(d);
    ASSERT_TRUE(save_data_rows::Save(*access, d));
    EXPECT_EQ(access->GetDataInt(c.id).Data, c.stored);
    access->UpdateDataInt2(c.id, c.raw);
    auto loaded = save_data_rows::Load(*access);
    ASSERT_TRUE(loaded);
    EXPECT_TRUE(c.check(*loaded));
  }
}

TEST_F(SaveDataRowsTest, TextEncodings) {
  Data d;
  d.playTime = 0.1 + 0.2;
  // 1799.9f is really 1799.9000244140625, yet its text is expected to be the short 1799.9.
  d.addChanceTimer = 1799.9f;
  d.loginTime = -5;
  d.deviceId.reset();
  d.comment = "";
  d.logoutTime = 99;
  ASSERT_TRUE(save_data_rows::Save(*access, d));
  EXPECT_EQ(access->GetDataStr(30).Data, "-5");
  EXPECT_EQ(access->GetDataStr(3).Data, "1799.9");
  EXPECT_FALSE(access->GetDataStr(0).Data.has_value());  // NULL, not ""
  EXPECT_EQ(access->GetDataStr(19).Data, "");
  EXPECT_EQ(access->GetDataStr(4).Data, std::to_string(engine::Clock::NowTicks()));
  auto loaded = save_data_rows::Load(*access);
  ASSERT_TRUE(loaded);
  EXPECT_DOUBLE_EQ(loaded->playTime, 0.1 + 0.2);
  EXPECT_FALSE(loaded->deviceId.has_value());
  EXPECT_EQ(loaded->comment, "");
}

TEST_F(SaveDataRowsTest, LoadSkipsUnknownRowsAndTakesTheLastRowOfAnId) {
  access->InsertDataInt2(58, 100);
  access->InsertDataInt2(58, 200);
  access->InsertDataInt2(141, 7);
  access->InsertDataStr2(15, "fruit");
  access->InsertDataStr2(16, "veg");
  auto loaded = save_data_rows::Load(*access);
  ASSERT_TRUE(loaded);
  Data expected;
  expected.coinNum = 200;
  EXPECT_EQ(*loaded, expected);  // a missing row leaves its field at the new-player value

  ASSERT_TRUE(save_data_rows::Save(*access, expected));
  // Save updates by id, so it sets both rows of 58 and adds no third.
  EXPECT_EQ(Count("select count(*) from Tbl_Data_Int where Id = 58 and Data = 200"), 2);
  EXPECT_EQ(access->GetDataStr(15).Data, "fruit");
  EXPECT_EQ(access->GetDataStr(16).Data, "veg");
}

TEST_F(SaveDataRowsTest, OlderDatabaseGetsOnlyItsMissingRows) {
  ASSERT_TRUE(save_data_rows::Save(*access, Data{}));
  // Takes out integer rows 139 and 140 and text rows 31 and 32; the next save has to insert these
  // four and update the rest.
  db.Execute("delete from Tbl_Data_Int where Id >= 139");
  db.Execute("delete from Tbl_Data_Str where Id >= 31");
  Data d;
  d.newestShopFlag = 9;
  d.cityMission = "1_2";
  ASSERT_TRUE(save_data_rows::Save(*access, d));
  EXPECT_EQ(Count("select count(*) from Tbl_Data_Int"), 141);
  EXPECT_EQ(Count("select count(*) from Tbl_Data_Str"), 31);
  EXPECT_EQ(access->GetDataInt(140).Data, 9);
  EXPECT_EQ(access->GetDataStr(32).Data, "1_2");
}

TEST_F(SaveDataRowsTest, FailedSaveKeepsTheLastGoodRecord) {
  Data good;
  good.coinNum = 1234;
  // This save has to put the rows in place first, since the trigger below acts on UPDATE and would
  // let an INSERT through.
  ASSERT_TRUE(save_data_rows::Save(*access, good));
  // A text row that cannot be written makes the save fail half-way.
  db.Execute(
      "CREATE TRIGGER refuse BEFORE UPDATE ON Tbl_Data_Str WHEN NEW.Id = 20 "
      "BEGIN SELECT RAISE(ABORT, 'refused'); END");
  // Changes one field in each table, so a rollback that missed either would show.
  Data next = good;
  next.coinNum = 1;
  next.extensionFloor = "2,3";
  EXPECT_FALSE(save_data_rows::Save(*access, next));
  // The reason is left for the record owner, which tells it once.
  EXPECT_NE(db.lastError().find("refused"), std::string::npos) << db.lastError();
  EXPECT_EQ(access->GetDataInt(58).Data, 1234);
  EXPECT_EQ(access->GetDataStr(20).Data, "2");
}

TEST_F(SaveDataRowsTest, UnreadableRowsLoadNothingInsteadOfANewPlayer) {
  Data d;
  d.coinNum = 99;
  ASSERT_TRUE(save_data_rows::Save(*access, d));
  db.Execute("ALTER TABLE Tbl_Data_Str RENAME TO Tbl_Data_Str_Old");
  // An unreadable table must differ from an empty one: a caller given a new player's record here
  // could save it over the real one.
  EXPECT_FALSE(save_data_rows::Load(*access));
  EXPECT_TRUE(Logged("no such table"));
  EXPECT_FALSE(save_data_rows::Save(*access, Data{}));
  db.Execute("ALTER TABLE Tbl_Data_Str_Old RENAME TO Tbl_Data_Str");
  // Still 99, so the failed save of a default record above did not reach the coin row.
  EXPECT_EQ(save_data_rows::Load(*access)->coinNum, 99);
}

TEST_F(SaveDataRowsTest, NoManagerLoadsNothingAndSavesNothing) {
  access->dbManager = nullptr;
  EXPECT_FALSE(save_data_rows::Load(*access));
  EXPECT_FALSE(save_data_rows::Save(*access, Data{}));
}

TEST(SaveDataRecord, DerivedViews) {
  Data d;
  d.fortuneTellingFlag = 2;
  // 2 reads as false, so the accessor is no plain non-zero test; setting true stores 1.
  EXPECT_FALSE(d.FortuneTellingFlag());
  d.set_FortuneTellingFlag(true);
  EXPECT_EQ(d.fortuneTellingFlag, 1);
  d.set_NewMarketFlag(true);
  EXPECT_TRUE(d.NewMarketFlag());
  d.missionId1 = 4;
  d.missionCount3 = 9;
  // `ids` is a copy, so writing to it leaves missionId1 alone. The arrays count from 0, which puts
  // missionCount3 at index 2.
  auto ids = d.missionIds();
  ids[0] = 0;
  EXPECT_EQ(d.missionId1, 4);
  EXPECT_EQ(d.missionCounts()[2], 9);
}

}  // namespace
