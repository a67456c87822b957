// The house's gear menu driven by scripted taps, as the headless runner
// drives it.

#include <gtest/gtest.h>

#include "app/game_scenes.h"
#include "app/tap_script.h"
#include "engine/core/scenes.h"
#include "pets/cage_scene.h"
#include "play/unlock_manager.h"
#include "shell/gear_setting.h"
#include "shell/name_input_window.h"
#include "shell/news_manager.h"
#include "shell/setting.h"
#include "shell/shell_scenes.h"
#include "state/cage_cats.h"
#include "testing/temp_data_dir.h"

namespace {

// Drives the scene by object name and frame count: a tap only starts a change, so the tests step
// frames before they look at the result.
class CageDialogsTest : public testkit::DataDirTest {
 protected:
  void Tap(const std::string& name) {
    std::string error;
    // A failed ASSERT leaves only this helper, so the calling test runs on; the message streamed
    // here tells which tap went wrong.
    ASSERT_TRUE(TapObject(name, error)) << error;
  }
  // The house with the first visit's name dialog out of the way.
  void LoadCage() {
    // Both registrations come before LoadScene, which looks the scene up by its name.
    RegisterShellScenes();
    RegisterCageScene();
    engine::Scenes::LoadScene("Cage");
    Step(2);
    // The name dialog a new player's first visit opens, named and closed.
    auto* name = engine::FindObjectOfType<NameInputWindow>();
    ASSERT_NE(name, nullptr);
    ASSERT_TRUE(name->window->openFlag());
    name->window->Close();
    Step(30);
  }
};

TEST_F(CageDialogsTest, TheGearOpensItsEntriesAndTheSettingEntryOpensTheWindow) {
  LoadCage();
  auto* gear = engine::FindObjectOfType<GearSetting>();
  ASSERT_NE(gear, nullptr);
  std::string error;
  // Tapped before the gear is open, the entry must not be reachable; this shows that the later tap
  // succeeds because of the gear.
  EXPECT_FALSE(TapObject("SettingButton", error)) << "folded entries are inactive";
  Tap("GearButton");
  // 30 frames are half a second at 60 frames a second, longer than the 0.3 s the menu takes to
  // open.
  Step(30);
  EXPECT_EQ(gear->alpha, 1);
  Tap("SettingButton");
  Step(30);
  auto* setting = engine::FindObjectOfType<Setting>();
  ASSERT_NE(setting, nullptr);
  EXPECT_TRUE(setting->window->openFlag());
  // The flag alone would also be set under an inactive parent, so the window object is checked
  // through its whole hierarchy.
  EXPECT_TRUE(setting->window->window->activeInHierarchy());
  EXPECT_FALSE(gear->openFlag) << "the entry folds the menu";
  EXPECT_EQ(engine::Scenes::GetActiveSceneName(), "Cage");
}

}  // namespace

namespace {

class CageSceneTest : public testkit::DataDirTest {};

TEST_F(CageSceneTest, TheHouseOfTheGamesScenesPopsAchievementsThroughTheUnlockNotice) {
  RegisterGameScenes();
  engine::Scenes::LoadScene("Cage");
  Step(2);
  CageManager* house = CageManager::Instance();
  ASSERT_NE(house, nullptr);
  auto* notice = engine::FindObjectOfType<UnlockManager>();
  ASSERT_NE(notice, nullptr);
  // Checked with ASSERT because the next line calls it.
  ASSERT_TRUE(house->unlockAchieve) << "wired to the notice";
  house->unlockAchieve(21, 1, 1);
  Step(2);
  EXPECT_TRUE(notice->Showing());
  EXPECT_FALSE(house->catList.empty()) << "one slot per pet kind";
}

}  // namespace

namespace {

engine::ui::Label* CaptionOf(const char* objectName) {
  // Find sees active objects only, so the dialog holding the object must be open. The label below
  // it is searched for with inactive ones included.
  engine::GameObject* go = engine::GameObject::Find(objectName);
  return go ? go->GetComponentInChildren<engine::ui::Label>(true) : nullptr;
}

TEST_F(CageDialogsTest, TheSettingCaptionsFollowTheChosenLanguages) {
  LoadCage();
  Tap("GearButton");
  Step(30);
  Tap("SettingButton");
  Step(30);
  auto* setting = engine::FindObjectOfType<Setting>();
  ASSERT_NE(setting, nullptr);
  struct Case {
    const char* object;
    const char* japanese;
    const char* english;
  } cases[] = {{"Harvest1", "料理", "Cooking"},
               {"Harvest8", "ルーレット", "Wheel"},
               {"PrivacyButton", "ひらく", "Open"},
               {"CloseButton", "とじる", "Close"}};
  EXPECT_EQ(setting->window->titleLabel->text(), "設定");
  for (const Case& c : cases) {
    engine::ui::Label* label = CaptionOf(c.object);
    ASSERT_NE(label, nullptr) << c.object;
    EXPECT_EQ(label->text(), c.japanese) << c.object;
  }
  // Buttons follow the button language, the title the body language.
  setting->SetButtonLanguage("English");
  Step(2);
  // The labels are used without a null check here, as the loop above has already asserted each of
  // them.
  for (const Case& c : cases) EXPECT_EQ(CaptionOf(c.object)->text(), c.english) << c.object;
  EXPECT_EQ(setting->window->titleLabel->text(), "設定");
}

}  // namespace
