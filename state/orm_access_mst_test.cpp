/*
 * Exercises the reads of the master database and the replacement of its stored copy. The read
 * tests call the fixture's `mst`, change rows through `db` or a second connection, and expect the
 * next read to show the change. The static tests check conversions and text splitting without a
 * database. The refresh tests prepare a stored file and a saved version, drop the process state
 * with Restart, and only then call GameDatabases::Create, because the refresh decision is made
 * during that start.
 */
#include "state/orm_access_mst.h"

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/core/engine.h"
#include "platform/prefs.h"
#include "state/db_holders.h"
#include "state/game_databases.h"
#include "state/master_db_fixture.h"
#include "testing/temp_data_dir.h"

namespace {

using BC = ORMAccessMst::BuildingCategory;

class ORMAccessMstTest : public MasterDbTest {};

TEST_F(ORMAccessMstTest, PetKindReads) {
  Mst_Cat first = mst->GetMstCat(1);
  EXPECT_EQ(first.id, 1);
  EXPECT_EQ(first.image_id, 1);
  EXPECT_TRUE(first.name.has_value());
  // GetMstCat returns a plain record, not an optional, so an unknown id shows as id 0 with an
  // absent name.
  EXPECT_EQ(mst->GetMstCat(9999).id, 0);
  EXPECT_FALSE(mst->GetMstCat(9999).name.has_value());
  EXPECT_EQ(mst->GetMstCatAll().size(), 60u);

  // The overload with a number gives one optional row. The one without arguments lists the kinds
  // whose stage number is zero or above, leaving out the negative special values.
  auto stageKind = mst->GetMstCatStageCondition(10);
  ASSERT_TRUE(stageKind);
  EXPECT_EQ(stageKind->stage_no, 10);
  EXPECT_FALSE(mst->GetMstCatStageCondition(11));
  for (const Mst_Cat& c : mst->GetMstCatStageCondition()) EXPECT_GE(c.stage_no, 0);
  // Negative stage numbers travel as values too.
  EXPECT_EQ(
      mst->GetMstCatStageConditionAll(static_cast<int>(ORMAccessMst::SpecialStageNo::Collection))
          .size(),
      5u);
}

TEST_F(ORMAccessMstTest, TableReadsComeInIdOrder) {
  auto levels = mst->GetMstLevelAll();
  ASSERT_FALSE(levels.empty());
  // Strictly less, so a repeated id would fail here as well as a wrong order.
  for (size_t i = 1; i < levels.size(); ++i) EXPECT_LT(levels[i - 1].id, levels[i].id);
  EXPECT_EQ(mst->GetMstLevel(2)->id, 2);
  EXPECT_FALSE(mst->GetMstLevel(0));
  EXPECT_EQ(mst->GetMstSkill(3)->id, 3);
  EXPECT_FALSE(mst->GetMstSkill(99));
  EXPECT_EQ(mst->GetMstMix(1)->id, 1);
  EXPECT_FALSE(mst->GetMstMixAll().empty());
  EXPECT_EQ(mst->GetMstTraining(2)->id, 2);
  EXPECT_FALSE(mst->GetMstTrainingAll().empty());
  EXPECT_EQ(mst->GetMstCollection(44)->id, 44);
  EXPECT_EQ(mst->GetMstCollectionAll().size(), 44u);
  EXPECT_FALSE(mst->GetMstStageCoinAll().empty());
  EXPECT_FALSE(mst->GetMstStageItemAll().empty());
  EXPECT_EQ(mst->GetMstRecipeAll().front().id, 1);
  EXPECT_EQ(mst->GetMstBuildingAll().front().id, 1);
  EXPECT_EQ(mst->GetMstUserLevelAll().front().id, 1);
  EXPECT_EQ(mst->GetMstItemAll().front().id, 1);
  EXPECT_EQ(mst->GetRaceMst_Rival(1)->id, 1);
}

// Whole tables are kept between reads of the same file, never past a change.
TEST_F(ORMAccessMstTest, WholeTableReadsFollowTheFile) {
  // The id is taken from the row that front() returns, so the edits below hit the very row that is
  // read back.
  const int id = mst->GetMstItemAll().front().id;
  ASSERT_TRUE(db.Execute("UPDATE mst_item SET name = 'first change' WHERE id = ?", {id}));
  EXPECT_EQ(mst->GetMstItemAll().front().name, "first change");
  {
    // An open transaction's writes are not in the file yet; the read sees them.
    auto tx = db.BeginTransaction();
    // Nothing commits `tx`, so leaving the block rolls this write back. A table kept from the read
    // inside the block must not be served afterwards, or 'pending' would still show.
    ASSERT_TRUE(db.Execute("UPDATE mst_item SET name = 'pending' WHERE id = ?", {id}));
    EXPECT_EQ(mst->GetMstItemAll().front().name, "pending");
  }
  EXPECT_EQ(mst->GetMstItemAll().front().name, "first change");
  // Another connection changes the file.
  platform::sql::Database other;
  // This change does not pass through `db`, so the reads have to notice it from the file itself,
  // not from their own connection's writes.
  ASSERT_TRUE(other.Open(dir.Path("database.bytes")));
  ASSERT_TRUE(other.Execute("DELETE FROM mst_item WHERE id = ?", {id}));
  other.Close();
  const auto after = mst->GetMstItemAll();
  ASSERT_FALSE(after.empty());
  EXPECT_NE(after.front().id, id);
}

TEST_F(ORMAccessMstTest, RivalsComeInThreesOrNotAtAll) {
  auto three = mst->GetRaceMst_RivalList(1);
  ASSERT_TRUE(three);
  EXPECT_EQ(three->size(), 3u);
  for (const auto& r : *three) EXPECT_EQ(r.difficult, 1);
  // The inner LIMIT 2 spares two rivals of difficulty 2. That is one short of three, so the result
  // is absent, not a list of two.
  db.Execute(
      "DELETE FROM mst_race_rival WHERE difficult = 2 AND id NOT IN "
      "(SELECT id FROM mst_race_rival WHERE difficult = 2 LIMIT 2)");
  EXPECT_FALSE(mst->GetRaceMst_RivalList(2));
  EXPECT_FALSE(mst->GetRaceMst_RivalList(77));
}

TEST_F(ORMAccessMstTest, AccessoryParametersSumWithLevelsCappedAtTen) {
  auto head10 = mst->GetRaceMst_Paramater(15, 1, 10);
  auto face3 = mst->GetRaceMst_Paramater(17, 2, 3);
  ASSERT_TRUE(head10 && face3);
  // Head level 12 is read as level 10 and so matches head10, while face level 3 is used as given.
  // The unknown body adds nothing and does not make the whole sum absent.
  auto sum = mst->GetRaceMst_ParamaterAll(1, 12, 2, 3, 99, 1);  // no body 99
  ASSERT_TRUE(sum);
  EXPECT_EQ(sum->speed, head10->speed + face3->speed);
  EXPECT_EQ(sum->gluttonous, head10->gluttonous + face3->gluttonous);
  EXPECT_EQ(sum->stamina, head10->stamina + face3->stamina);
  EXPECT_EQ(sum->guts, head10->guts + face3->guts);
  // The sum stands for no single accessory row, so type and level stay 0 and only the parameters
  // are added up.
  EXPECT_EQ(sum->type, 0);
  EXPECT_EQ(sum->level, 0);
}

TEST_F(ORMAccessMstTest, NoManagerGivesAbsentResults) {
  mst->dbManager = nullptr;
  EXPECT_EQ(mst->GetMstCat(1).id, 0);
  EXPECT_TRUE(mst->GetMstCatAll().empty());
  EXPECT_FALSE(mst->GetMstCatStageCondition(10));
  EXPECT_TRUE(mst->GetMstCatStageCondition().empty());
  EXPECT_FALSE(mst->GetMstLevel(1));
  EXPECT_TRUE(mst->GetMstRecipeAll().empty());
  EXPECT_FALSE(mst->GetRaceMst_RivalList(1));
  EXPECT_FALSE(mst->GetRaceMst_ParamaterAll(1, 1, 1, 1, 1, 1));
}

TEST_F(ORMAccessMstTest, TextColumnsHoldingNullReadAsAbsent) {
  // Reads come in id order, so the row with id 1 is the one front() returns.
  db.Execute("UPDATE mst_item SET name = NULL WHERE id = 1");
  EXPECT_FALSE(mst->GetMstItemAll().front().name.has_value());
  db.Execute("UPDATE mst_item SET name = 'item_name_1' WHERE id = 1");
}

TEST(ORMAccessMstStatic, ConvertBuildingCategory) {
  // 0 and 5 are the neighbours of the valid range 1 to 4. 5 gives none even though the enum has a
  // `max` with that value.
  const std::pair<int, BC> cases[] = {{0, BC::none},     {1, BC::kitchen},    {2, BC::table},
                                      {3, BC::obstacle}, {4, BC::decoration}, {5, BC::none}};
  for (auto [in, out] : cases) EXPECT_EQ(ORMAccessMst::ConvertBuildingCategory(in), out);
}

TEST(MstRecipe, NeedLevelParts) {
  struct Case {
    std::optional<std::string> text;
    int category, level;
  };
  // The text is split at the underscores: the first part is the category, the second the level,
  // and a third is ignored. A single part such as "7" gives 0 for both. A part that is not a
  // number or is empty gives 0 without spoiling the other, so "x_5" is 0 and 5.
  const Case cases[] = {{"3_5", 3, 5}, {"3_5_7", 3, 5},      {"7", 0, 0},      {"x_5", 0, 5},
                        {"3_", 3, 0},  {std::nullopt, 0, 0}, {"12_18", 12, 18}};
  for (const Case& c : cases) {
    Mst_Recipe r;
    r.need_level = c.text;
    EXPECT_EQ(r.CookingCategory(), c.category) << c.text.value_or("(absent)");
    EXPECT_EQ(r.NeedLevel(), c.level) << c.text.value_or("(absent)");
  }
  Mst_User_Level level;
  level.order_num_rate = "1_100";
  EXPECT_EQ(level.cates()[0], "0_1");
  EXPECT_EQ(level.cates()[1], "0_1");
}

// The refresh of the stored copy in a fresh data directory.
class MasterRefreshTest : public testkit::DataDirTest {
 protected:
  std::string Stored() const { return ORMAccessMst::StoredPath(GameDatabases::kMasterAssetName); }
  std::string ReadStored() const {
    // Binary mode keeps the bytes as they are, since the result is compared with the shipped
    // bytes.
    std::ifstream in(Stored(), std::ios::binary);
    std::stringstream s;
    s << in.rdbuf();
    return s.str();
  }
  // An old master copy: every table, but one item row.
  void PlaceOldCopy() {
    auto shipped = GameDatabases::ShippedMasterBytes();
    ASSERT_TRUE(shipped);
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before the database opens it.
    std::ofstream(Stored(), std::ios::binary) << *shipped;
    platform::sql::Database old;
    ASSERT_TRUE(old.Open(Stored()));
    ASSERT_TRUE(
        old.ExecuteScript("DELETE FROM mst_item WHERE id <> 1; UPDATE mst_item SET name = 'old';"));
  }
  // Save is needed because Restart drops the preference cache; a value that was only set would be
  // lost.
  void SetStoredVersion(int v) {
    platform::PlayerPrefs::SetInt("DBVer", v);
    platform::PlayerPrefs::Save();
  }
  // A new process: statics and the preference cache dropped.
  void Restart() { engine::Engine::Reset(); }
  // The default of 1 is returned when no version was ever stored, so it cannot be mistaken for 32
  // or 33.
  int StoredVersion() { return platform::PlayerPrefs::GetInt("DBVer", 1); }
};

TEST_F(MasterRefreshTest, FirstStartPlacesTheCopyAndSetsTheVersion) {
  GameDatabases::Create();
  EXPECT_EQ(StoredVersion(), 33);
  EXPECT_EQ(ReadStored(), GameDatabases::ShippedMasterBytes());
  EXPECT_EQ(GameDatabases::AccessMst()->GetMstItemAll().size(), 110u);
  EXPECT_TRUE(std::filesystem::exists(GameDatabases::UserDatabasePath()));
}

// 32 is the highest version that still triggers the replacement. The old copy has one item row, so
// reading 110 rows proves the shipped file took its place.
TEST_F(MasterRefreshTest, Version32ReplacesTheStoredCopy) {
  PlaceOldCopy();
  SetStoredVersion(32);
  Restart();
  GameDatabases::Create();
  EXPECT_EQ(StoredVersion(), 33);
  EXPECT_EQ(GameDatabases::AccessMst()->GetMstItemAll().size(), 110u);
  Restart();
  EXPECT_EQ(StoredVersion(), 33);  // saved, not only cached
}

// The single row named 'old' can only come from the placed copy, so it shows that the file was
// left alone.
TEST_F(MasterRefreshTest, Version33KeepsTheStoredCopy) {
  PlaceOldCopy();
  SetStoredVersion(33);
  Restart();
  GameDatabases::Create();
  auto items = GameDatabases::AccessMst()->GetMstItemAll();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].name, "old");
}

TEST_F(MasterRefreshTest, FailedCopyKeepsVersionAndOldCopyAndIsRetried) {
  PlaceOldCopy();
  SetStoredVersion(32);
  // A directory occupying the temporary name makes the write fail before the rename, so the old
  // file is never touched.
  std::filesystem::create_directory(Stored() + ".tmp");  // the temporary file cannot be made
  Restart();
  GameDatabases::Create();
  EXPECT_TRUE(Logged("データベース読み込み失敗"));
  EXPECT_EQ(StoredVersion(), 32);
  auto items = GameDatabases::AccessMst()->GetMstItemAll();
  ASSERT_EQ(items.size(), 1u);
  EXPECT_EQ(items[0].name, "old");

  // With the obstacle gone and the version still 32, the next start goes through the replacement
  // again and this time finishes.
  std::filesystem::remove(Stored() + ".tmp");
  Restart();
  GameDatabases::Create();
  EXPECT_EQ(StoredVersion(), 33);
  EXPECT_EQ(GameDatabases::AccessMst()->GetMstItemAll().size(), 110u);
}

TEST_F(MasterRefreshTest, SecondCreateKeepsTheFirstObjects) {
  GameDatabases::Create();
  ORMAccess* access = GameDatabases::Access();
  GameDatabases::Create();
  // The counts come after a step, so one object of each type must remain once a frame has run, and
  // Access() must still return the first pointer.
  Step();
  EXPECT_EQ(GameDatabases::Access(), access);
  EXPECT_EQ(engine::FindObjectsOfType<ORMAccess>().size(), 1u);
  EXPECT_EQ(engine::FindObjectsOfType<ORMAccessMst>().size(), 1u);
  EXPECT_EQ(engine::FindObjectsOfType<DBManagerBasic>().size(), 1u);
  EXPECT_NE(access->dbManager, nullptr);
}

TEST(ORMAccessMstPath, OnlyTheLastSegmentFilesBecomesDB) {
  testkit::TempDataDir dir;
  const struct {
    std::string dataDir, stored;
  } cases[] = {
      {"files", "DB/database.bytes"},
      {"files/", "DB/database.bytes"},
      {"files/save/files", "files/save/DB/database.bytes"},
      {"files/save", "files/save/database.bytes"},
      {"myfiles", "myfiles/database.bytes"},
  };
  for (const auto& c : cases) {
    const std::string base = dir.Path(c.dataDir);
    std::filesystem::create_directories(base);
    // The last argument makes setenv overwrite the previous case's value. StoredPath has to look
    // the directory up on each call for the later cases to pass.
    setenv("PELORIN_DATA_DIR", base.c_str(), 1);
    EXPECT_EQ(ORMAccessMst::StoredPath("database"), dir.Path(c.stored)) << c.dataDir;
  }
}

}  // namespace
