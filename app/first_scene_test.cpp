// The first tap of a start: made while the loading scenes run, it reaches
// the title once the title is up.

#include <gtest/gtest.h>

#include "app/first_scene.h"
#include "engine/core/scenes.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "framework/java_stand_ins.h"
#include "shell/shell_scenes.h"
#include "shell/title_manager.h"
#include "testing/temp_data_dir.h"

namespace {

class FirstSceneTest : public testkit::DataDirTest {
 protected:
  void SetUp() override {
    DataDirTest::SetUp();
    JavaStandIns::Install();
    RegisterShellScenes();
  }
  // Steps until the title is the active scene; false if it never comes.
  bool StepToTitle() {
    for (int n = 0; n < 300; ++n) {
      if (engine::Scenes::GetActiveSceneName() == "Title") return true;
      Step();
    }
    return false;
  }
  static void TapScreenCentre() {
    const engine::Vector2 centre{engine::Screen::width / 2.0f, engine::Screen::height / 2.0f};
    engine::InputDevice::TouchDown(0, centre);
    engine::InputDevice::TouchUp(0);
  }
};

// The title's touch area covers the screen: a tap anywhere starts the game.
// Without the hold the tap lands on the black loading screen and is lost.
TEST_F(FirstSceneTest, ATapBeforeTheFirstFrameReachesTheTitleOnceItIsUp) {
  LoadFirstScene("Start");
  TapScreenCentre();
  Step();
  EXPECT_NE(engine::Scenes::GetActiveSceneName(), "Title");
  ASSERT_TRUE(StepToTitle());
  EXPECT_FALSE(TitleManager::SceneChangeFlag());
  // The title takes touches once its fade-in is over (a second).
  Step(90);
  EXPECT_TRUE(TitleManager::SceneChangeFlag()) << "the early tap did not reach the title";
  EXPECT_FALSE(engine::InputDevice::held());
}

TEST_F(FirstSceneTest, AStartAtAnotherSceneTakesInputAtOnce) {
  for (const char* first : {"Cage", "Title", "AssetBundleLoad"}) {
    SCOPED_TRACE(first);
    engine::Engine::Reset();
    JavaStandIns::Install();
    RegisterShellScenes();
    LoadFirstScene(first);
    EXPECT_FALSE(engine::InputDevice::held());
    TapScreenCentre();
    Step();
    EXPECT_EQ(engine::Input::touchCount(), 1);
  }
}

}  // namespace
