// The map screen as its scenes build it: the map on the next stage, a tap
// that opens the panel, and the way round a first stage and back.

#include <gtest/gtest.h>

#include "board/block_manager.h"
#include "engine/core/scenes.h"
#include "engine/input/input.h"
#include "pets/cage_scene.h"
#include "play/dog.h"
#include "play/stage_mode_manager.h"
#include "play/stage_scene.h"
#include "play/unlock_manager.h"
#include "select/ready_window.h"
#include "select/stage_icon.h"
#include "select/stage_map_manager.h"
#include "select/stage_select_fixture.h"
#include "select/stage_select_scene.h"
#include "shell/shell_scenes.h"
#include "stages/world_manager.h"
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
  UnlockManager* Notice() { return Screen() ? Screen()->unlockManager.get() : nullptr; }
  bool NoticeShown() { return Notice() && Notice()->Showing(); }
  // The notice's OK button clicked, and its closing animation.
  void CloseNotice() {
    ASSERT_TRUE(Notice() && Notice()->okButton);
    Notice()->okButton->SendMessage("OnClick");
    StepSeconds(1);
  }
  void Tap(StageIcon* icon) {
    ASSERT_TRUE(icon);
    // The tap lives on the icon or on its frame.
    auto* touch = icon->gameObject()->GetComponentInChildren<TouchMessage>(true);
    ASSERT_TRUE(touch);
    touch->gameObject()->SendMessage("OnClick");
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
  EXPECT_EQ(screen->stageNumLabel->text(), "ステージ:11");
  EXPECT_TRUE(StageSelectManager::ReadyActive());
  Tap(IconOf(9));  // blocked while the panel shows
  EXPECT_EQ(screen->stageNumLabel->text(), "ステージ:11");
}

// The mascot finds the current stage's icon by its three-digit name and
// walks there: it stands beside the icon, 0.15 map units (half the map's
// 800-pixel view each) up and right of it.
TEST_F(StageSelectSceneTest, TheMascotWalksToTheCurrentStageAndStandsBesideIt) {
  SetStageTotal(400);
  Cleared({3, 2, 1});
  engine::Scenes::LoadScene("StageSelect000");
  Step(3);
  const int stage = WorldManager::GetStageNumber();
  ASSERT_EQ(stage, 4);
  StepSeconds(0.5f);  // the page's icons are made one by one
  ASSERT_TRUE(IconOf(stage));
  EXPECT_EQ(IconOf(stage)->gameObject()->name(), "004");
  EXPECT_EQ(IconOf(12)->gameObject()->name(), "012");
  Dog* dog = Dog::instance.get();
  ASSERT_TRUE(dog);
  for (int f = 0; f < 600 && dog->actionType() == Dog::ActionType::Walk; ++f) Step();
  const engine::Vector3 off = dog->transform().position() - IconOf(stage)->transform().position();
  EXPECT_NEAR(off.x, 60, 4);
  EXPECT_NEAR(off.y, 60, 4);
  EXPECT_EQ(dog->sprite->spriteName(), "frame_6_9");
}

// A finger on an open stage's icon, through the map's camera and the
// widgets' hit test, opens that stage's panel: the map's dragged background
// lies under every icon, and the icon is hit above it.
TEST_F(StageSelectSceneTest, AFingerOnAnOpenStagesIconOpensItsPanel) {
  struct Case {
    int stage;
    const char* label;
  };
  for (const Case& c : {Case{1, "ステージ:1"}, Case{2, "ステージ:2"}}) {
    SCOPED_TRACE(c.stage);
    SetStageTotal(400);
    Cleared({3});
    engine::Scenes::LoadScene("StageSelect000");
    Step(3);
    StepSeconds(0.5f);  // the page's icons are made one by one
    ASSERT_TRUE(IconOf(c.stage));
    ASSERT_TRUE(IconOf(c.stage)->unlockFlag());
    auto* map = engine::FindObjectOfType<StageMapManager>();
    ASSERT_TRUE(map && map->bgCamera);
    const engine::Vector3 p =
        map->bgCamera->WorldToScreenPoint(IconOf(c.stage)->transform().position());
    engine::InputDevice::TouchDown(0, {p.x, p.y});
    Step();
    engine::InputDevice::TouchUp(0);
    StepSeconds(0.3f);
    ASSERT_TRUE(PanelOpen());
    EXPECT_EQ(Screen()->stageNumLabel->text(), c.label);
  }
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
    RegisterReadyWindow();
    RegisterStageScenes();
    RegisterShellScenes();
    RegisterCageScene();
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
  // The house notice of stage 2 comes first; the panel waits for it.
  ASSERT_TRUE(NoticeShown());
  EXPECT_FALSE(PanelOpen());
  CloseNotice();
  EXPECT_FALSE(NoticeShown());
  ASSERT_TRUE(PanelOpen());
  EXPECT_EQ(Screen()->stageNumLabel->text(), "ステージ:2");
}

// One window at a time: the next stage's panel opens once the unlock
// notice before it has closed, never over it.
using WindowQueueTest = StageSelectSceneTest;

TEST_F(WindowQueueTest, TheNextStagesPanelWaitsForTheNoticeToClose) {
  struct Case {
    const char* name;
    std::vector<int> cleared;
    bool cageStarted;
    bool notice;
  };
  const Case cases[] = {
      {"the house notice on the way to stage 2", {3}, false, true},
      {"the bomb notice on the way to stage 7", {3, 3, 3, 3, 3, 3}, true, true},
      {"no notice on the way to stage 3", {3, 3}, true, false},
  };
  for (const Case& t : cases) {
    SCOPED_TRACE(t.name);
    Cleared(t.cleared);
    owner->data.cageStartFlag = t.cageStarted;
    engine::Scenes::LoadScene("StageSelect000");
    Step(3);
    const int next = int(t.cleared.size()) + 1;
    WorldManager::SetStageNumber(next);
    Screen()->stageIcon = IconOf(next);
    Screen()->SetNextStageReadyWindow();
    StepSeconds(1);
    EXPECT_EQ(NoticeShown(), t.notice);
    EXPECT_EQ(PanelOpen(), !t.notice);
    if (!t.notice) continue;
    StepSeconds(2);  // however long the notice stays
    EXPECT_FALSE(PanelOpen());
    CloseNotice();
    EXPECT_FALSE(NoticeShown());
    EXPECT_TRUE(PanelOpen());
    EXPECT_EQ(Screen()->stageNumLabel->text(), "ステージ:" + std::to_string(next));
  }
}

}  // namespace
