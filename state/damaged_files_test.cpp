// Damaged database files at start: the user database is moved aside whole
// and a new one saves again; the master copy is copied again.

#include <gtest/gtest.h>

#include <filesystem>
#include <functional>

#include "engine/core/clock.h"
#include "engine/core/engine.h"
#include "state/game_databases.h"
#include "state/save_data_rows.h"
#include "testing/temp_data_dir.h"
#include "testing/test_data.h"

namespace {

namespace fs = std::filesystem;

using testkit::ReadFileBytes;
using testkit::WriteFileBytes;

// One way to spoil a file: what names the case in the test output, and bytes computes the spoiled
// contents from the good ones without touching the file itself.
struct Damage {
  const char* what;
  std::function<std::string(const std::string& good)> bytes;
};

const Damage kDamages[] = {
    {"random bytes",
     [](const std::string& good) {
       std::string b(good.size(), '\0');
       // A fixed formula, so each run spoils the file alike: byte 0 is 0, and byte 1 is 2654435761
       // >> 13 = 324027, cut to its low eight bits, 187.
       for (size_t i = 0; i < b.size(); ++i) b[i] = char((i * 2654435761u) >> 13);
       return b;
     }},
    {"cut in half", [](const std::string& good) { return good.substr(0, good.size() / 2); }},
    {"a broken page",
     [](const std::string& good) {
       std::string b = good;
       // Overwrites offsets 4104 to 4295, as far as the file reaches. SQLite's header at the start
       // of the file stays intact, so the header alone does not show the damage.
       for (size_t i = 4096 + 8; i < 4096 + 200 && i < b.size(); ++i) b[i] = char(0xA5);
       return b;
     }},
};

class DamagedFilesTest : public testkit::DataDirTest {
 protected:
  // A new process over the same data directory.
  void Restart() {
    engine::Engine::Reset();
    // The clock is set before Create because the name of a file moved aside contains the time.
    engine::Clock::Set(engine::Clock::TicksFromDate(kStartDate));
    GameDatabases::Create();
  }
  std::vector<fs::path> Aside() const {
    std::vector<fs::path> out;
    for (const auto& e : fs::directory_iterator(dataDir().path()))
      if (e.path().filename().string().starts_with("user.db.damaged-")) out.push_back(e.path());
    return out;
  }
};

TEST_F(DamagedFilesTest, DamagedUserDatabaseIsMovedAsideAndSavingWorksAgain) {
  const std::string path = GameDatabases::UserDatabasePath();
  for (const Damage& damage : kDamages) {
    SCOPED_TRACE(damage.what);
    // Restart sets the same time for each case, so a file left from the previous one would carry
    // the same name and upset the count of one below.
    for (const fs::path& p : Aside()) fs::remove(p);
    fs::remove(path);
    Restart();
    SaveData::Data before;
    before.coinNum = 100;
    ASSERT_TRUE(save_data_rows::Save(*GameDatabases::Access(), before));
    // The connection has to close before the bytes are read: in write-ahead mode saved rows may
    // still sit in the log beside the database until then.
    engine::Engine::Reset();
    const std::string damaged = damage.bytes(ReadFileBytes(path));
    WriteFileBytes(path, damaged);

    Restart();
    EXPECT_TRUE(Logged("user database " + path + " is damaged"));
    const std::vector<fs::path> aside = Aside();
    ASSERT_EQ(aside.size(), 1u);
    EXPECT_EQ(aside[0].filename().string(), "user.db.damaged-20260105-090000");
    EXPECT_EQ(ReadFileBytes(aside[0]), damaged) << "kept whole";
    ASSERT_NE(GameDatabases::Access()->dbManager, nullptr);
    SaveData::Data after;
    // Differs from the 100 saved before the damage, so reading 250 back shows that the row came
    // from the new database.
    after.coinNum = 250;
    ASSERT_TRUE(save_data_rows::Save(*GameDatabases::Access(), after));
    Restart();
    auto loaded = save_data_rows::Load(*GameDatabases::Access());
    ASSERT_TRUE(loaded);
    EXPECT_EQ(loaded->coinNum, 250);
    EXPECT_EQ(Aside().size(), 1u) << "the new database is sound";
  }
}

TEST_F(DamagedFilesTest, SoundOrLockedUserDatabaseStaysInPlace) {
  Restart();
  SaveData::Data d;
  d.coinNum = 9;
  ASSERT_TRUE(save_data_rows::Save(*GameDatabases::Access(), d));
  engine::Engine::Reset();  // the game's connection closed: the lock below is the only one
  {
    platform::sql::Database other;  // another process in the middle of a write
    ASSERT_TRUE(other.Open(GameDatabases::UserDatabasePath()));
    // Under the write-ahead log a writer alone leaves readers in.
    ASSERT_TRUE(other.Execute("PRAGMA locking_mode=EXCLUSIVE"));
    ASSERT_TRUE(other.Execute("BEGIN EXCLUSIVE"));
    // A file that is merely locked must come back as NotChecked. A verdict of damaged would be a
    // false alarm about a healthy database.
    EXPECT_EQ(platform::sql::CheckDatabaseFile(GameDatabases::UserDatabasePath(), 10).verdict,
              platform::sql::FileCheck::Verdict::NotChecked);
  }
  Restart();
  EXPECT_TRUE(Aside().empty());
  EXPECT_EQ(save_data_rows::Load(*GameDatabases::Access())->coinNum, 9);
}

TEST_F(DamagedFilesTest, DamagedOrShortMasterCopyIsCopiedAgain) {
  Restart();
  const std::string path = ORMAccessMst::StoredPath(GameDatabases::kMasterAssetName);
  const std::string good = ReadFileBytes(path);
  ASSERT_EQ(good, GameDatabases::ShippedMasterBytes());
  std::vector<Damage> damages(std::begin(kDamages), std::end(kDamages));
  // SQLite opens a zero-length file as a valid database without tables, so looking for corruption
  // alone would not catch this case.
  damages.push_back({"empty", [](const std::string&) { return std::string(); }});
  for (const Damage& damage : damages) {
    SCOPED_TRACE(damage.what);
    engine::Engine::Reset();
    WriteFileBytes(path, damage.bytes(good));
    Restart();
    EXPECT_TRUE(Logged("master database copy " + path + " cannot be used"));
    EXPECT_EQ(GameDatabases::AccessMst()->GetMstItemAll().size(), 110u);
    EXPECT_EQ(ReadFileBytes(path), good);
  }

  engine::Engine::Reset();  // a sound copy that lacks a table
  {
    platform::sql::Database db;
    ASSERT_TRUE(db.Open(path));
    // The file stays a well-formed database, so the missing table is what has to trigger the new
    // copy.
    ASSERT_TRUE(db.Execute("DROP TABLE mst_cat"));
  }
  Restart();
  EXPECT_TRUE(Logged("no table mst_cat"));
  EXPECT_EQ(GameDatabases::AccessMst()->GetMstCat(1).id, 1);
}

}  // namespace
