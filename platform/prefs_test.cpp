/*
 * Tests the preferences store against real SQLite files in the fixture's data directory. PrefsTest
 * covers values, restarts and saves that fail, partly through PlayerPrefs and partly through
 * stores opened on their own path. PrefsFileTest starts from a file with four saved keys and adds
 * locks, a second writer and damage. What reached the disk is mostly checked by opening another
 * store on the same path, because the first one would answer from memory.
 */
#include "platform/prefs.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <memory>
#include <optional>
#include <thread>

#include "engine/core/engine.h"
#include "engine/core/log.h"
#include "platform/sql.h"
#include "testing/sync_count.h"
#include "testing/temp_data_dir.h"
#include "testing/test_data.h"

namespace {

using platform::PlayerPrefs;

class PrefsTest : public testkit::DataDirTest {
 protected:
  // A process end and start: the engine reset drops the store unsaved.
  void Restart() { engine::Engine::Reset(); }
};

TEST_F(PrefsTest, SavedValuesSurviveARestartAndMissingKeysGiveDefaults) {
  PlayerPrefs::SetInt("DBVer", 33);
  PlayerPrefs::SetFloat("BGMVolume", 0.35f);
  PlayerPrefs::SetString("AlbumManager.IsReward", "日本語 'quoted'");
  PlayerPrefs::SetInt("Gone", 1);
  // Set and deleted before any save, so the save has a delete to run for a row that never existed.
  PlayerPrefs::DeleteKey("Gone");
  ASSERT_TRUE(PlayerPrefs::Save());
  Restart();

  EXPECT_EQ(PlayerPrefs::GetInt("DBVer", 1), 33);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("BGMVolume"), 0.35f);
  EXPECT_EQ(PlayerPrefs::GetString("AlbumManager.IsReward"), "日本語 'quoted'");
  EXPECT_FALSE(PlayerPrefs::HasKey("Gone"));
  EXPECT_EQ(PlayerPrefs::GetInt("Missing", 7), 7);
  EXPECT_FLOAT_EQ(PlayerPrefs::GetFloat("Missing", 0.5f), 0.5f);
  EXPECT_EQ(PlayerPrefs::GetString("Missing", "def"), "def");
  // A key read as another kind than it holds gives the default.
  EXPECT_EQ(PlayerPrefs::GetInt("BGMVolume", -1), -1);
  EXPECT_EQ(PlayerPrefs::GetString("DBVer", "x"), "x");
}

TEST_F(PrefsTest, ChangesAreSeenAtOnceButLostWithoutSave) {
  PlayerPrefs::SetInt("a", 1);
  ASSERT_TRUE(PlayerPrefs::Save());
  PlayerPrefs::SetInt("a", 2);
  PlayerPrefs::SetInt("b", 3);
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 2);
  EXPECT_TRUE(PlayerPrefs::HasKey("b"));
  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("a"), 1);
  EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

TEST_F(PrefsTest, AMissingFileIsMadeOnlyByASaveWithSomethingToWrite) {
  const std::string path = dataDir().Path("fresh.db");
  {
    testkit::SyncCount syncs;
    platform::PrefsStore store(path);
    EXPECT_EQ(store.GetInt("DBVer", 5), 5);
    // The store counts a missing file as loaded, so deleting an unknown key is no change and the
    // save below has nothing to do.
    store.DeleteKey("Absent");
    EXPECT_FALSE(store.dirty());
    EXPECT_TRUE(store.Save());
    EXPECT_EQ(store.writes(), 0);
    EXPECT_EQ(syncs.count(), 0);
  }
  EXPECT_FALSE(std::filesystem::exists(path)) << "nothing to keep: no file";

  platform::PrefsStore store(path);
  store.SetInt("DBVer", 33);
  ASSERT_TRUE(store.Save());
  // The temporary store loads the file itself, while the first store still has its connection
  // open.
  EXPECT_EQ(platform::PrefsStore(path).GetInt("DBVer"), 33);
}

TEST_F(PrefsTest, PauseAndQuitSave) {
  PlayerPrefs::SetInt("paused", 1);
  engine::Engine::SetApplicationPause(true);
  engine::Engine::SetApplicationPause(false);
  // The restart drops what is in memory, so the value below can only come from the save made on
  // pause.
  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("paused"), 1);

  PlayerPrefs::SetInt("quit", 1);
  engine::Engine::Quit();
  Restart();
  EXPECT_EQ(PlayerPrefs::GetInt("quit"), 1);
}

TEST_F(PrefsTest, DeleteAllIsSavedToo) {
  PlayerPrefs::SetInt("a", 1);
  PlayerPrefs::SetString("b", "x");
  ASSERT_TRUE(PlayerPrefs::Save());
  // The rows are already in the file by now, so clearing the memory alone would let them return
  // after the restart.
  PlayerPrefs::DeleteAll();
  ASSERT_TRUE(PlayerPrefs::Save());
  Restart();
  EXPECT_FALSE(PlayerPrefs::HasKey("a"));
  EXPECT_FALSE(PlayerPrefs::HasKey("b"));
}

TEST_F(PrefsTest, FailedSaveKeepsTheChangesForTheNextTry) {
  std::string path = dataDir().Path("blocked/prefs.db");
  platform::PrefsStore store(path);  // its folder does not exist: writes fail
  store.SetInt("k", 5);
  EXPECT_FALSE(store.Save());
  EXPECT_EQ(store.GetInt("k"), 5);
  std::filesystem::create_directories(dataDir().Path("blocked"));
  // The same store succeeds once the folder exists, because a failed open leaves no connection
  // behind and the next save tries again.
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(platform::PrefsStore(path).GetInt("k"), 5);
}

TEST_F(PrefsTest, ASaveThatCannotWriteIsLoggedOnceAndRetriedByTheNextSave) {
  std::string path = dataDir().Path("blocked/prefs.db");
  platform::PrefsStore store(path);  // its folder does not exist: writes fail
  // Clears earlier lines so that the count below covers these saves alone.
  engine::log::ClearCaptured();
  store.SetInt("k", 5);
  for (int frame = 0; frame < 3; ++frame) EXPECT_FALSE(store.Save());
  // Each comparison with npos adds 1 for a line that holds the text and 0 for one that does not.
  int lines = 0;
  for (const engine::LogLine& line : engine::log::Captured())
    lines += line.text.find("preferences not saved") != std::string::npos;
  EXPECT_EQ(lines, 1);
  EXPECT_TRUE(Logged(path));
  std::filesystem::create_directories(dataDir().Path("blocked"));
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(platform::PrefsStore(path).GetInt("k"), 5);
}

// The player's settings in a file, as a previous run left them.
class PrefsFileTest : public PrefsTest {
 protected:
  // The first store goes out of scope at the end, which closes its connection before a test locks
  // or overwrites the file.
  void SetUp() override {
    PrefsTest::SetUp();
    path = dataDir().Path("prefs.db");
    platform::PrefsStore first(path);
    first.SetString("Language", "Japanese");
    first.SetFloat("BGMVolume", 0.25f);
    first.SetInt("Tutorial1", 1);
    first.SetInt("DBVer", 33);
    ASSERT_TRUE(first.Save());
  }
  std::string ReadFile() const { return testkit::ReadFileBytes(path); }
  // Leaves out Tutorial1, which a test that uses this check deletes.
  void ExpectKeptKeys(const platform::PrefsStore& store) const {
    EXPECT_EQ(store.GetString("Language"), "Japanese");
    EXPECT_FLOAT_EQ(store.GetFloat("BGMVolume"), 0.25f);
    EXPECT_EQ(store.GetInt("DBVer"), 33);
  }
  std::string path;
};

// Another process holds the file's write lock while it lives.
struct FileLock {
  explicit FileLock(const std::string& path) {
    EXPECT_TRUE(db.Open(path));
    // Under the write-ahead log a writer alone leaves readers in.
    EXPECT_TRUE(db.Execute("PRAGMA locking_mode=EXCLUSIVE"));
    // Destroying db closes the connection, which ends the open transaction and frees the lock.
    // Stores opened meanwhile cannot even read the file.
    EXPECT_TRUE(db.Execute("BEGIN EXCLUSIVE"));
  }
  platform::sql::Database db;
};

// Another connection holds the file's one writer's lock while it lives.
struct WriteLock {
  explicit WriteLock(const std::string& path) {
    EXPECT_TRUE(db.Open(path));
    // IMMEDIATE takes the write lock at once; a plain BEGIN would wait for the first write and
    // block nobody until then.
    EXPECT_TRUE(db.Execute("BEGIN IMMEDIATE"));
  }
  platform::sql::Database db;
};

TEST_F(PrefsFileTest, AValueSetToWhatItHoldsLeavesTheStoreClean) {
  platform::PrefsStore store(path);
  // These three repeat the value and the kind that SetUp() saved.
  store.SetString("Language", "Japanese");
  store.SetFloat("BGMVolume", 0.25f);
  store.SetInt("DBVer", 33);
  EXPECT_FALSE(store.dirty());
  // The same number as another kind is a change.
  store.SetFloat("DBVer", 33.0f);
  EXPECT_TRUE(store.dirty());
  ASSERT_TRUE(store.Save());
  EXPECT_EQ(store.writes(), 1);
  // Now the key holds a float, so the same call that made a change above makes none, and the five
  // saves return without a transaction.
  store.SetFloat("DBVer", 33.0f);
  for (int frame = 0; frame < 5; ++frame) EXPECT_TRUE(store.Save());
  EXPECT_EQ(store.writes(), 1) << "nothing changed: nothing written";
  EXPECT_FLOAT_EQ(platform::PrefsStore(path).GetFloat("DBVer"), 33.0f);
}

TEST_F(PrefsFileTest, ASaveWritesOnlyTheRowsThatChanged) {
  // Opened before the other writer's update, so this store still holds "Japanese" in memory. A
  // save that rewrote every row would put it back over "English".
  platform::PrefsStore store(path);
  {  // another writer changes a row the store does not touch
    platform::sql::Database other;
    ASSERT_TRUE(other.Open(path));
    ASSERT_TRUE(other.Execute("UPDATE prefs SET value = 'English' WHERE key = 'Language'"));
  }
  store.SetInt("DBVer", 34);
  store.DeleteKey("Tutorial1");
  ASSERT_TRUE(store.Save());
  platform::PrefsStore after(path);
  EXPECT_EQ(after.GetString("Language"), "English") << "a row left alone is not rewritten";
  EXPECT_EQ(after.GetInt("DBVer"), 34);
  EXPECT_FALSE(after.HasKey("Tutorial1"));
  EXPECT_FLOAT_EQ(after.GetFloat("BGMVolume"), 0.25f);
}

TEST_F(PrefsFileTest, ALockedFileIsReportedOnceAndTheSaveLandsOnceItIsFree) {
  // A short time-out keeps each save that is meant to fail from waiting the default second.
  platform::PrefsStore store(path, /*busyTimeoutMs=*/20);
  engine::log::ClearCaptured();
  // An optional lets the test free the lock with reset() and take it again with emplace().
  std::optional<WriteLock> lock(path);
  store.SetInt("DBVer", 35);
  EXPECT_FALSE(store.Save());
  EXPECT_FALSE(store.Save());
  EXPECT_TRUE(store.dirty());
  lock.reset();
  EXPECT_TRUE(store.Save());
  lock.emplace(path);  // failing again after a save that landed is news
  store.SetInt("DBVer", 36);
  EXPECT_FALSE(store.Save());
  lock.reset();
  int lines = 0;
  for (const engine::LogLine& line : engine::log::Captured())
    lines += line.text.find("preferences not saved: " + path) != std::string::npos;
  // One line for the two failures in a row with 35 and one for the failure with 36, since the save
  // between them landed.
  EXPECT_EQ(lines, 2);
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(platform::PrefsStore(path).GetInt("DBVer"), 36);
}

TEST_F(PrefsFileTest, StoreOpenedWhileTheFileIsLockedKeepsEveryKeyOfTheFile) {
  // Taken before the store is built, so that the load in the constructor is what fails.
  std::optional<FileLock> lock(path);
  platform::PrefsStore store(path, /*busyTimeoutMs=*/20);
  EXPECT_TRUE(Logged("preferences not loaded"));
  EXPECT_FALSE(store.HasKey("Language"));
  store.SetInt("Tutorial2", 1);
  // The store does not know this key yet. The delete is noted all the same, because the file has
  // not been read.
  store.DeleteKey("Tutorial1");
  EXPECT_FALSE(store.Save()) << "the file is still locked";
  lock.reset();
  ASSERT_TRUE(store.Save());
  // The store that began empty must now hold the file's keys too, not just the file.
  ExpectKeptKeys(store);

  platform::PrefsStore after(path);
  ExpectKeptKeys(after);
  EXPECT_EQ(after.GetInt("Tutorial2"), 1);
  EXPECT_FALSE(after.HasKey("Tutorial1")) << "deleted before the file could be read";
}

TEST_F(PrefsFileTest, ALockReleasedWithinTheTimeOutIsWaitedOut) {
  auto lock = std::make_unique<FileLock>(path);
  // The lock is held for about 100 ms, well within the default time-out of 1000 ms, so the
  // constructor should wait and then load.
  std::thread release([&] {
    std::this_thread::sleep_for(std::chrono::milliseconds(100));
    lock.reset();
  });
  platform::PrefsStore store(path);
  // Joined before the lock pointer goes out of scope, since the thread uses it by reference.
  release.join();
  ExpectKeptKeys(store);
}

TEST_F(PrefsFileTest, DamagedFileIsMovedAsideAndTheNextSaveLands) {
  std::string damaged = ReadFile();
  // Overwrites the start of the file, where SQLite keeps its header, and leaves the rest. The
  // bytes follow a fixed pattern that wraps at 256: index 1 gives 7, and index 37 gives 259, kept
  // as 3.
  for (size_t i = 0; i < 100 && i < damaged.size(); ++i) damaged[i] = char(i * 7);
  testkit::WriteFileBytes(path, damaged);
  engine::log::ClearCaptured();
  platform::PrefsStore store(path);
  // The name holds a fixed time, so this test depends on the clock standing at that moment.
  const std::string aside = path + ".damaged-20260105-090000";
  EXPECT_EQ(testkit::ReadFileBytes(aside), damaged) << "kept whole";
  // Counts every line that mentions preferences, so a "not loaded" warning on top of the one about
  // the damage would fail the test.
  int lines = 0;
  for (const engine::LogLine& line : engine::log::Captured())
    lines += line.text.find("preferences") != std::string::npos;
  EXPECT_EQ(lines, 1);
  EXPECT_TRUE(Logged("preferences " + path + " is damaged"));
  EXPECT_TRUE(Logged("kept as " + aside));
  EXPECT_FALSE(store.HasKey("Language")) << "a new, empty store";
  store.SetInt("DBVer", 34);
  ASSERT_TRUE(store.Save());
  platform::PrefsStore after(path);
  EXPECT_EQ(after.GetInt("DBVer"), 34);
  EXPECT_EQ(testkit::ReadFileBytes(aside), damaged);
  EXPECT_FALSE(std::filesystem::exists(aside + "-2")) << "the new file is sound";
}

TEST_F(PrefsTest, DamagedGameStoreIsMovedAsideAndTheGameSavesAgain) {
  const std::string path = dataDir().Path("prefs.db");
  // Written before the first PlayerPrefs call, because that call opens the store and finds the
  // damage.
  testkit::WriteFileBytes(path, std::string(8192, 'x'));
  platform::PlayerPrefs::SetInt("Tutorial1", 1);
  EXPECT_TRUE(platform::PlayerPrefs::Save());
  // After the restart the value must come from the new file, while the damaged bytes stay under
  // the other name.
  Restart();
  EXPECT_EQ(platform::PlayerPrefs::GetInt("Tutorial1"), 1);
  EXPECT_EQ(testkit::ReadFileBytes(path + ".damaged-20260105-090000"), std::string(8192, 'x'));
}

}  // namespace
