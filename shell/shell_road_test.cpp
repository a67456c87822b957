// The start-up road, headless in a fresh data directory with every request
// failing: Start, AssetBundleLoad, Title, (touch) Cage, (back key) Title.

#include <gtest/gtest.h>

#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "framework/java_stand_in_dialogs.h"
#include "framework/java_stand_ins.h"
#include "framework/resources.h"
#include "net/scripted_server.h"
#include "platform/sql.h"
#include "shell/android_back_button_custom.h"
#include "shell/main_manager.h"
#include "shell/scene_manager2.h"
#include "shell/shell_scenes.h"
#include "shell/title_manager.h"
#include "state/save_data.h"
#include "state/user_tables.h"
#include "testing/temp_data_dir.h"

namespace {

class ShellRoadTest : public testkit::DataDirTest {
 protected:
  void SetUp() override {
    DataDirTest::SetUp();
    JavaStandIns::Install();
    RegisterShellScenes();
    // The house lives above the shell: a house of the shell's parts only.
    engine::Scenes::Register("Cage", [] {
      engine::GameObject* cage = engine::GameObject::Create("Cage");
      cage->AddComponent<ResourcesManager>();
      cage->AddComponent<AndroidBackButtonCustom>();
      cage->AddComponent<CageMusic>();
    });
    server.emplace();
  }
  void TearDown() override {
    server.reset();
    DataDirTest::TearDown();
  }

  int64_t IntRows() {
    platform::sql::Database db;
    if (!db.Open(dataDir().Path("user.db"))) return -1;
    return db.QueryInt("select count(*) from Tbl_Data_Int").value_or(-1);
  }

  // What one change showed on its held frames.
  struct Change {
    std::string to;
    int held = 0;
    bool allCovered = true;
    bool loadStopWhileHeld = true;
    std::vector<int64_t> rowsWhileHeld;
  };

  // Steps (failing every request) until the active scene is `target` and
  // the loader is idle; one entry per change on the way.
  std::vector<Change> RunTo(const std::string& target, int maxFrames = 600) {
    std::vector<Change> changes;
    for (int i = 0; i < maxFrames; ++i) {
      SceneManager2* loader = SceneManager2::instance();
      const bool holding = loader && loader->_update == SceneManager2::Step::FadeIdle;
      if (holding && loader->_fadeIdle == 0)
        changes.push_back(Change{loader->_nextSceneName, 0, true, true, {}});
      Step();
      for (const auto& r : server->sent)
        if (!r->isDone()) r->Fail("offline");
      if (holding) {
        Change& c = changes.back();
        ++c.held;
        c.allCovered = c.allCovered && loader->fadeSprite->alpha == 1.0f;
        // Until the new scene's resource manager is created (hold step 3).
        if (c.held <= 3) c.loadStopWhileHeld = c.loadStopWhileHeld && Resources::LoadStop;
        c.rowsWhileHeld.push_back(IntRows());
      }
      loader = SceneManager2::instance();
      if (engine::Scenes::GetActiveSceneName() == target && loader &&
          loader->_update == SceneManager2::Step::None)
        break;
    }
    return changes;
  }

  void ExpectQuietChanges(const std::vector<Change>& changes) {
    for (const Change& c : changes) {
      SCOPED_TRACE(c.to);
      EXPECT_EQ(c.held, 5);
      EXPECT_TRUE(c.allCovered);
      EXPECT_TRUE(c.loadStopWhileHeld);
    }
    EXPECT_FALSE(Resources::LoadStop) << "clear after the change";
  }

  std::optional<net::ScriptedServer> server;
};

TEST_F(ShellRoadTest, StartToTitleToCageAndBackByTheBackKey) {
  {
    // The starting recipes already learned: a new player's load would save
    // the record to mark them new, and this road counts the record's rows.
    platform::sql::Database db;
    ASSERT_TRUE(db.Open(dataDir().Path("user.db")));
    ASSERT_TRUE(db.ExecuteScript(kUserDatabaseSchema));
    ASSERT_TRUE(db.Execute("insert into Tbl_Data_Str (Id, Data) values (?, ?)",
                           {static_cast<int>(SaveData::tbl_data_str_index::cityRecipe),
                            "1_0_1_0_0_0_0_1_0_0_0_1_0_0_0_1_1"}));
  }
  engine::Scenes::LoadScene("Start");
  auto toTitle = RunTo("Title");
  ASSERT_EQ(engine::Scenes::GetActiveSceneName(), "Title");
  ASSERT_EQ(toTitle.size(), 2u);
  EXPECT_EQ(toTitle[0].to, "AssetBundleLoad");
  EXPECT_EQ(toTitle[1].to, "Title");
  ExpectQuietChanges(toTitle);
  for (const Change& c : toTitle)
    for (int64_t rows : c.rowsWhileHeld) EXPECT_EQ(rows, 0) << "nothing saved leaving " << c.to;
  SceneManager2* loader = SceneManager2::instance();
  EXPECT_FALSE(loader->loading->activeSelf()) << "no loading indicator on the title";
  EXPECT_FLOAT_EQ(loader->fadeSprite->alpha, 0);
  Step(10);
  EXPECT_FALSE(loader->loading->activeSelf());
  EXPECT_FALSE(MainManager::instance()->displayFillter->activeSelf());

  // A touch on the title.
  const engine::Vector2 centre{engine::Screen::width / 2.0f, engine::Screen::height / 2.0f};
  engine::InputDevice::TouchDown(0, centre);
  Step();
  engine::InputDevice::TouchUp(0);
  auto toCage = RunTo("Cage");
  ASSERT_EQ(engine::Scenes::GetActiveSceneName(), "Cage");
  EXPECT_TRUE(TitleManager::SceneChangeFlag());
  ASSERT_EQ(toCage.size(), 1u);
  ExpectQuietChanges(toCage);
  for (int64_t rows : toCage[0].rowsWhileHeld) EXPECT_EQ(rows, 0) << "none leaving the title";
  MainManager* manager = MainManager::instance();
  ASSERT_TRUE(manager->bgm);
  EXPECT_EQ(manager->bgm.get(), manager->bgmList[int(MainManager::BgmType::BgmCage)].get());
  EXPECT_TRUE(manager->bgm->isPlaying());

  // The back key on the house.
  engine::InputDevice::KeyPress(engine::KeyCode::Escape);
  auto back = RunTo("Title");
  ASSERT_EQ(engine::Scenes::GetActiveSceneName(), "Title");
  ASSERT_EQ(back.size(), 1u);
  ExpectQuietChanges(back);
  ASSERT_EQ(back[0].rowsWhileHeld.size(), 5u);
  EXPECT_EQ(back[0].rowsWhileHeld[0], 0) << "the running timers first";
  EXPECT_EQ(back[0].rowsWhileHeld[1], 141) << "then the record";
  EXPECT_FALSE(loader->loading->activeSelf());

  // The back key on the title asks whether to quit.
  Step(70);  // past the house's one-second key lock
  engine::InputDevice::KeyPress(engine::KeyCode::Escape);
  Step(2);
  ASSERT_EQ(JavaStandInDialogs::Shown().size(), 1u);
  ASSERT_TRUE(JavaStandInDialogs::Choose(size_t(0)));
  Step();
  EXPECT_TRUE(engine::Engine::QuitRequested());
}

}  // namespace

namespace {

TEST_F(ShellRoadTest, SecondFrameAsksForOneBundlePerOwnedPetKindButTheFirst) {
  engine::Scenes::LoadScene("Start");
  Step();
  SaveData* owner = SaveData::instance();
  ASSERT_NE(owner, nullptr);
  auto pet = [](int kind, int identity) {
    Tbl_User_Item row;
    row.category_id = 1;
    row.item_id = kind;
    row.state03 = identity;
    return row;
  };
  owner->tbl_user_catList = {pet(1, 0), pet(3, 0), pet(3, 1), pet(7, 0)};
  EXPECT_TRUE(AssetBundleLoadManager::NextScene().empty());
  Step();
  EXPECT_EQ(AssetBundleLoadManager::NextScene(), "Title");
  std::vector<std::string> names;
  for (const auto& p : AssetBundleLoadManager::Params()) {
    names.push_back(p.AssetBundleName());
    EXPECT_EQ(p.Version(), 2);
  }
  EXPECT_EQ(names, (std::vector<std::string>{"chara_3", "chara_7"}));
}

}  // namespace
