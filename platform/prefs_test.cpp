#include "platform/prefs.h"

#include <gtest/gtest.h>

#include <filesystem>

#include "engine/core/engine.h"
#include "testing/temp_data_dir.h"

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

TEST_F(PrefsTest, PauseAndQuitSave) {
  PlayerPrefs::SetInt("paused", 1);
  engine::Engine::SetApplicationPause(true);
  engine::Engine::SetApplicationPause(false);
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
  EXPECT_TRUE(store.Save());
  EXPECT_EQ(platform::PrefsStore(path).GetInt("k"), 5);
}

}  // namespace
