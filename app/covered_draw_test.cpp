// The shipped screens drawn with and without leaving out what their opaque
// windows hide: the same frame either way, at one and two times.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/game_scenes.h"
#include "app/start_stars.h"
#include "app/tap_script.h"
#include "engine/core/engine.h"
#include "engine/core/scenes.h"
#include "engine/render/graphics.h"
#include "engine/render/image.h"
#include "engine/render/screen.h"
#include "framework/java_stand_ins.h"
#include "net/scripted_server.h"
#include "select/play_lock_timer.h"
#include "select/ready_window.h"
#include "stages/world_manager.h"
#include "testing/temp_data_dir.h"

namespace {

// One screen to compare: the scene to load, then the objects to tap, in order, to reach it.
struct ScreenCase {
  const char* name;
  const char* scene;
  int stage;  // played at once when above 0
  std::vector<const char*> taps;
  bool windowOpen;  // an opaque window hides part of the screen
};

class CoveredDrawTest : public testkit::DataDirTest,
                        public ::testing::WithParamInterface<ScreenCase> {};

TEST_P(CoveredDrawTest, TheFrameIsTheSameWithoutWhatIsHidden) {
  const ScreenCase& screen = GetParam();
  net::ScriptedServer server;
  JavaStandIns::Install();
  RegisterGameScenes();
  RegisterPlayLockTimer();
  ASSERT_TRUE(WriteStartStars({3}));
  if (screen.stage > 0) {
    // All set before LoadScene, so the mode, the stage number and the request to play are in place
    // when the scene starts.
    WorldManager::worldMode = WorldManager::Mode::Normal;
    WorldManager::SetStageNumber(screen.stage);
    ReadyWindow::SameStage() = screen.stage;
    ReadyWindow::PlayOnFirstFrame() = true;
  }
  engine::Scenes::LoadScene(screen.scene);
  Step(180);
  // Makes sure the frames compared below come from the named scene and not from another one the
  // start led to.
  ASSERT_EQ(engine::Scenes::GetActiveSceneName(), screen.scene);
  for (const char* name : screen.taps) {
    std::string error;
    ASSERT_TRUE(TapObject(name, error)) << error;
    Step(90);
  }
  for (float scale : {1.0f, 2.0f}) {
    SCOPED_TRACE(scale);
    engine::Screen::SetScale(scale);
    engine::Graphics::SetLeaveOutHidden(false);
    engine::Graphics::Render();
    // Held by value, unlike `some` below: the second Render must not replace the full frame it is
    // compared with.
    const engine::Image all = engine::Graphics::frame();
    engine::Graphics::SetLeaveOutHidden(true);
    engine::Graphics::Render();
    const engine::Image& some = engine::Graphics::frame();
    ASSERT_EQ(some.width(), all.width());
    // Counted first and expected once, so a mismatch gives one failure with the number of pixels,
    // not one failure for each.
    int differing = 0;
    for (size_t i = 0; i < all.pixels().size(); ++i)
      differing += !(all.pixels()[i] == some.pixels()[i]);
    EXPECT_EQ(differing, 0);
    // Equal frames alone would also pass if nothing had been left out, so the screens with an open
    // window must show that the second Render did skip something.
    if (screen.windowOpen) {
      EXPECT_GT(engine::Graphics::hiddenLeftOut(), 0);
    }
  }
  // The scale is set on the class, not on this test, so it would otherwise carry over to later
  // tests in the same process.
  engine::Screen::SetScale(1);
}

// With the empty prefix, a case is named by its `name` alone, as in
// CoveredDrawTest.TheFrameIsTheSameWithoutWhatIsHidden/House; names must be unique and hold no
// spaces.
INSTANTIATE_TEST_SUITE_P(
    , CoveredDrawTest,
    ::testing::Values(ScreenCase{"Stage", "Stage", 1, {}, false},
                      ScreenCase{"Map", "StageSelect000", 0, {}, false},
                      ScreenCase{"House", "Cage", 0, {}, false},
                      ScreenCase{"RestaurantMenu", "Cage", 0, {"MenuButton"}, true},
                      ScreenCase{"BuildingShop", "Cage", 0, {"BuildingShopButton"}, true}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
