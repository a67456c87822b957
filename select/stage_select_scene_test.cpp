// The map screen as its scenes build it: the map on the next stage, a tap
// that opens the panel, and the way round a first stage and back.

#include <gtest/gtest.h>

#include "board/block_manager.h"
#include "engine/core/scenes.h"
#include "engine/input/input.h"
#include "play/stage_mode_manager.h"
#include "play/stage_scene.h"
#include "select/ready_window.h"
#include "select/stage_icon.h"
#include "select/stage_map_manager.h"
#include "select/stage_select_fixture.h"
#include "select/stage_select_scene.h"
#include "shell/shell_scenes.h"
#include "testing/board_bot.h"

namespace {

class StageSelectSceneTest : public StageSelectTest {
 protected:
  void SetUp() override {
    StageSelectTest::SetUp();
    engine::DontDestroyOnLoad(owner->gameObject());
    RegisterStageSelectScenes();
  }
  StageSelectManager* Screen() { return engine::FindObjectOfType<StageSelectManager>(); }
  StageIcon* IconOf(int stage) {
    auto* map = engine::FindObjectOfType<StageMapManager>();
    if (!map || !map->stageIconManager) return nullptr;
    const auto& list = map->stageIconManager->stageIconList;
    return size_t(stage) <= list.size() ? list[size_t(stage - 1)].get() : nullptr;
  }
  bool PanelOpen() {
    StageSelectManager* s = Screen();
    return s && s->readyWindow && s->readyWindow->window->activeSelf();
  }
  void Tap(StageIcon* icon) {
    ASSERT_TRUE(icon);
    icon->gameObject()->SendMessage("OnClick");
    StepSeconds(0.3f);
  }
};

TEST_F(StageSelectSceneTest, TheMapOpensOnTheNextStageWithStarsLocksAndThePet) {
  SetStageTotal(400);
  Cleared({3, 2, 1, 3, 3, 2, 1, 1, 2, 3});
  Pet(9, 5, 10);
  engine::Scenes::LoadScene("StageSelect000");
  Step(3);
  StageSelectManager* screen = Screen();
  ASSERT_TRUE(screen);
  ASSERT_TRUE(screen->targetStageIcon);
  EXPECT_EQ(screen->targetStageIcon->stageIndex, 11);
  for (int s = 1; s <= 10; ++s) {
    SCOPED_TRACE(s);
    ASSERT_TRUE(IconOf(s));
    EXPECT_TRUE(IconOf(s)->unlockFlag());
    EXPECT_TRUE(Shown(IconOf(s)->star1));
  }
  EXPECT_TRUE(IconOf(11)->unlockFlag());
  EXPECT_FALSE(Shown(IconOf(11)->lockIcon));
  EXPECT_FALSE(IconOf(12)->unlockFlag());
  EXPECT_TRUE(Shown(IconOf(12)->lockIcon));
  EXPECT_EQ(IconOf(10)->sprite->color, engine::Color::black()) << "the pet not won yet";
  EXPECT_EQ(IconOf(2)->star3->spriteName(), "star_2");
  EXPECT_EQ(IconOf(1)->star3->spriteName(), "star_1");

  // A locked stage ignores the tap; an open one opens the panel.
  Tap(IconOf(12));
  EXPECT_FALSE(PanelOpen());
  Tap(IconOf(11));
  ASSERT_TRUE(PanelOpen());
  EXPECT_EQ(screen->stageNumLabel->text(), "STAGE:11");
  EXPECT_TRUE(StageSelectManager::ReadyActive());
  Tap(IconOf(9));  // blocked while the panel shows
  EXPECT_EQ(screen->stageNumLabel->text(), "STAGE:11");
}

TEST_F(StageSelectSceneTest, TheBackKeyLeavesForTheHouseOnceItIsStarted) {
  for (const char* name : {"Cage", "Title"}) engine::Scenes::Register(name, [] {});
  struct Case {
    bool cageStarted;
    const char* scene;
  } cases[] = {{true, "Cage"}, {false, "Title"}};
  for (const Case& c : cases) {
    owner->data.cageStartFlag = c.cageStarted;
    engine::Scenes::LoadScene("StageSelect000");
    Step(2);
    engine::InputDevice::KeyPress(engine::KeyCode::Escape);
    Step(3);
    EXPECT_EQ(engine::Scenes::GetActiveSceneName(), c.scene);
  }
}

// Map, icon, panel, Play, the first stage with its taught swap, its result,
// back to the house, the map again: the next stage's motion, then its panel.
class MapRoundTripTest : public StageSelectSceneTest {
 protected:
  void SetUp() override {
    StageSelectSceneTest::SetUp();
    StageDataExtra::ResetState();  // the game's own stage table
    RegisterStageScenes();
    RegisterShellScenes();
  }
};

TEST_F(MapRoundTripTest, AFirstClearComesBackToTheNextStagesMotionAndPanel) {
  Cleared({});
  owner->data.chancePoint = 5;
  engine::Scenes::LoadScene("StageSelect000");
  Step(3);
  ASSERT_EQ(Screen()->targetStageIcon.get(), IconOf(1));
  Tap(IconOf(1));
  ASSERT_TRUE(PanelOpen());
  Screen()->playButton->SendMessage("OnClick");
  StepSeconds(2.5f);  // the heart's flight, then the scene change
  ASSERT_EQ(engine::Scenes::GetActiveSceneName(), "Stage");
  Step(2);
  auto* controller = engine::FindObjectOfType<StageModeManager>();
  auto* board = engine::FindObjectOfType<BlockManager>();
  ASSERT_TRUE(controller && board);
  EXPECT_EQ(controller->stageNo, 1);

  // The bot's first drag is the lesson's taught swap; then it plays on.
  testkit::BoardBot bot(board, 15);
  for (int frame = 0; frame < 60 * 60 && !controller->firstClearFlag; ++frame) {
    bot.Tick();
    Step();
  }
  ASSERT_GE(bot.movesMade(), 1);
  ASSERT_TRUE(controller->firstClearFlag) << "stage 1 was not cleared";
  StepSeconds(8);  // the result chain
  controller->gameObject()->SendMessage("StageBack");
  StepSeconds(2);
  ASSERT_EQ(engine::Scenes::GetActiveSceneName(), "Cage");
  EXPECT_TRUE(StageMapManager::autoNextStageOpen());

  engine::Scenes::LoadScene("StageSelect000");  // the bar's scene switch
  Step(2);
  ASSERT_EQ(WorldManager::GetStageNumber(), 2);
  StageIcon* two = IconOf(2);
  ASSERT_TRUE(two);
  EXPECT_TRUE(Shown(two->lockIcon)) << "the lock spins away first";
  EXPECT_FALSE(PanelOpen());
  StepSeconds(4);
  EXPECT_FALSE(Shown(two->lockIcon) && two->lockIcon->transform().localScale().x > 0.01f);
  ASSERT_TRUE(PanelOpen());
  EXPECT_EQ(Screen()->stageNumLabel->text(), "STAGE:2");
}

}  // namespace
