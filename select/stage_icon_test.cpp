// Stage buttons of the map: number, lock, stars, picture, places, the tap,
// and the packs that make and register them.

#include "select/stage_icon.h"

#include <gtest/gtest.h>

#include "ranking/ranking_managers.h"
#include "select/stage_icon_pack.h"
#include "select/stage_map_manager.h"
#include "select/stage_select_fixture.h"
#include "select/stage_select_manager.h"
#include "shell/touch_message.h"
#include "stages/stage_data.h"
#include "stages/stage_data_extra.h"
#include "stages/world_manager.h"

namespace {

using engine::GameObject;
using engine::ui::SpriteWidget;

using StageIconTest = StageSelectTest;

// Digit k of an n-digit number, counted from the ones, stands at x = 12 * (n - 1) - 24 * k, which
// keeps the row centred on 0: for 100 that gives 24, 0 and -24.
TEST_F(StageIconTest, DigitsShowTheNumberFromTheHighestAtTheirPlaces) {
  struct Case {
    int stage;
    std::vector<std::string> names;  // num1 up
    std::vector<float> x;            // num1 up
  } cases[] = {
      {7, {"num_7"}, {0}},
      {42, {"num_2", "num_4"}, {12, -12}},
      {100, {"num_0", "num_0", "num_1"}, {24, 0, -24}},
      {1000, {"num_0", "num_0", "num_0", "num_1"}, {36, 12, -12, -36}},
      {1103, {"num_3", "num_0", "num_1", "num_1"}, {36, 12, -12, -36}},
  };
  // A locked icon hides its digits, so the cases need stars on the stages before them. Stage 1201
  // is unlocked by them too, so its hidden icon at the end is not the lock's doing.
  Cleared(std::vector<int>(1200, 2));
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    StageIcon* icon = Built(c.stage);
    const StageIcon::Sprite digits[] = {icon->num1, icon->num2, icon->num3, icon->num4};
    for (size_t k = 0; k < 4; ++k) {
      // A digit past the number's length must be hidden and has no entry in names or x, hence the
      // continue. The ASSERT leaves the test before a digit that is not shown is read.
      ASSERT_EQ(Shown(digits[k]), k < c.names.size()) << k;
      if (k >= c.names.size()) continue;
      EXPECT_EQ(digits[k]->spriteName(), c.names[k]);
      EXPECT_FLOAT_EQ(digits[k]->transform().localPosition().x, c.x[k]);
      EXPECT_FLOAT_EQ(digits[k]->transform().localPosition().y, -20);
    }
  }
  // Beyond the table the icon is hidden.
  EXPECT_FALSE(Built(1201)->gameObject()->activeSelf());
}

// The lock looks at the stage before, the stars at the stage itself. Stage 11 opens through stage
// 10's 3 stars but has none of its own; stage 12 stays locked because 11 has no entry.
TEST_F(StageIconTest, WithTenClearedStageElevenIsOpenAndTwelveLocked) {
  Cleared({3, 2, 1, 3, 3, 2, 1, 1, 2, 3});
  StageIcon* third = Built(3);
  EXPECT_TRUE(third->unlockFlag());
  EXPECT_TRUE(third->clearFlag);
  EXPECT_EQ(third->starTotal(), 1);
  EXPECT_EQ(third->star1->spriteName(), "star_1");
  EXPECT_EQ(third->star2->spriteName(), "star_2");
  EXPECT_EQ(third->star3->spriteName(), "star_2");

  StageIcon* open = Built(11);
  EXPECT_TRUE(open->unlockFlag());
  EXPECT_FALSE(open->clearFlag);
  EXPECT_FALSE(Shown(open->lockIcon));
  EXPECT_TRUE(Shown(open->star1) && Shown(open->star3));
  EXPECT_EQ(open->star1->spriteName(), "star_2");
  // The tap is sent by method name, which the compiler does not check: renaming LoadStage means
  // changing the text that names it too.
  auto* touch = open->GetComponent<TouchMessage>();
  EXPECT_TRUE(touch->onClickFlag);
  ASSERT_EQ(touch->sendObjects.size(), 1u);
  EXPECT_EQ(touch->sendObjects[0].sendObject.get(), open->gameObject());
  EXPECT_EQ(touch->sendObjects[0].methodName, "LoadStage");

  StageIcon* locked = Built(12);
  EXPECT_FALSE(locked->unlockFlag());
  EXPECT_TRUE(Shown(locked->lockIcon));
  EXPECT_FALSE(Shown(locked->num1) || Shown(locked->num2));
  EXPECT_FALSE(Shown(locked->star1) || Shown(locked->star2) || Shown(locked->star3));
  EXPECT_EQ(locked->sprite->color, engine::Color::black());
  EXPECT_FALSE(locked->GetComponent<TouchMessage>()->onClickFlag);

  Cleared({});
  EXPECT_TRUE(Built(1)->unlockFlag());
  EXPECT_FALSE(Built(2)->unlockFlag());
}

// These stages are all unlocked, so frame_6_stage_lock follows from the stage number and not from
// the lock. Stage 65 shows that being a multiple of 5 is not enough.
TEST_F(StageIconTest, FramesByStageAndPetsTheStageAwards) {
  Cleared(std::vector<int>(100, 3));
  for (int stage : {35, 60, 75, 90}) {
    SCOPED_TRACE(stage);
    EXPECT_EQ(Built(stage)->sprite->spriteName(), "frame_6_stage_lock");
  }
  StageIcon* plain = Built(61);
  EXPECT_EQ(plain->sprite->spriteName(), "frame_6_3");
  EXPECT_EQ(plain->sprite->atlas, "normal");
  EXPECT_EQ(plain->sprite->width(), 110);
  EXPECT_EQ(plain->sprite->height(), 120);
  EXPECT_EQ(Built(65)->sprite->spriteName(), "frame_6_3");

  // Animal 16 of kind 7, awarded by stage 5: the kind gives catNo and chara_7_1, the animal's own
  // number gives the description d16.
  Pet(16, 7, 5);
  Pet(17, 8, 1);
  Pet(18, 9, 2006);               // a Difficult stage's pet is not the Normal stage 6's
  owner->mst_catList.resize(10);  // kinds up to 10, the rest on no stage
  StageIcon* lacked = Built(5);
  EXPECT_TRUE(lacked->catFlag);
  EXPECT_FALSE(lacked->openFlag);
  EXPECT_EQ(lacked->catNo, 7);
  EXPECT_EQ(lacked->sprite->spriteName(), "chara_7_1");
  EXPECT_EQ(lacked->sprite->depth, 104);
  EXPECT_EQ(lacked->sprite->width(), lacked->sprite->height());
  EXPECT_EQ(lacked->sprite->color, engine::Color::black());
  EXPECT_EQ(lacked->GetDescriptionText(), "d16");
  // A pack runs Init again on the same icon when SetStageIndex renumbers it. The depth must
  // therefore be reckoned from a kept base, or the picture would move further forward with each
  // loop change.
  lacked->Init();  // set up again: the depth moves forward once
  EXPECT_EQ(lacked->sprite->depth, 104);

  EXPECT_EQ(Built(1)->sprite->color, engine::Color::white());  // stage 1 never dark
  EXPECT_FALSE(Built(6)->catFlag);
  Own(16, 0);
  EXPECT_TRUE(Built(5)->openFlag);
  EXPECT_EQ(Built(5)->sprite->color, engine::Color::white());
}

// Owning the animal is not enough: state 50 keeps the picture dark and 100 opens it. State 0
// opened it in the test above, so the rule is not a plain lower limit.
TEST_F(StageIconTest, APetNotYetGrownLeavesItsStageDark) {
  Cleared(std::vector<int>(10, 3));
  Pet(16, 7, 5);
  Own(16, 50);
  EXPECT_FALSE(Built(5)->openFlag);
  owner->tbl_user_catList[0].state04 = 100;
  EXPECT_TRUE(Built(5)->openFlag);
}

TEST_F(StageIconTest, TheOldEventMapShowsTheRewardOfItsStage) {
  WorldManager::worldMode = WorldManager::Mode::Event1;
  StageData::oldMapEventFlag = true;
  // Event mode has its own star table, which must be filled for stages 4 to 6 to be unlocked.
  owner->stageStarsData.eventStage1 = std::vector<int>(10, 3);
  Pet(16, 7, 4);  // pet stages are not the old map's
  // A row holds stage, category, id and amount. Stage 4 has two rows and the first wins: it shows
  // the pet of kind 9, not the 9 diamonds.
  EventRankingManager::eventReward() = {{4, 41, 9, 1}, {6, 21, 0, 5}, {4, 21, 0, 9}};
  owner->mst_catList.resize(10);  // kinds up to 10, the rest on no stage

  StageIcon* pet = Built(4);
  EXPECT_TRUE(pet->treasureFlag);
  EXPECT_TRUE(pet->catFlag);
  EXPECT_EQ(pet->catNo, 9);
  EXPECT_EQ(pet->descriptionTextId, "396");
  EXPECT_EQ(pet->sprite->spriteName(), "chara_9_1");
  // A reward pet stays at depth 100, where a pet awarded by a Normal stage stands at 104.
  EXPECT_EQ(pet->sprite->depth, 100);
  EXPECT_FALSE(pet->openFlag);
  Own(9, 50);  // any animal of the kind counts here
  EXPECT_TRUE(Built(4)->openFlag);

  StageIcon* diamonds = Built(6);
  EXPECT_TRUE(diamonds->treasureFlag);
  EXPECT_FALSE(diamonds->catFlag);
  EXPECT_EQ(diamonds->treasureCategory, BuyDiamondWindow::Category::Diamond);
  EXPECT_EQ(diamonds->treasureNum, 5);
  EXPECT_EQ(diamonds->sprite->spriteName(), "diamond");
  EXPECT_EQ(diamonds->sprite->width(), diamonds->sprite->height());

  StageIcon* none = Built(5);
  EXPECT_FALSE(none->treasureFlag || none->catFlag);
  EXPECT_EQ(none->sprite->spriteName(), "");
  // The flag is static and outlives this test's objects, so it is put back here. A failed EXPECT
  // does not leave the test, so this line is still reached.
  StageData::oldMapEventFlag = false;
}

// The place follows (stage - 1) % 400: 401 and 801 give 0, 402 gives 1. The first loop has places
// of its own, and stage 3 stays where it was built.
TEST_F(StageIconTest, FirstStagesOfEachLoopTakeTheirPlaces) {
  Cleared(std::vector<int>(800, 1));
  struct Case {
    int stage;
    engine::Vector3 pos;
  } cases[] = {{1, {-49, -401, 0}},   {2, {88, -357, 0}},    {401, {227, -519, 0}},
               {402, {116, -414, 0}}, {801, {227, -519, 0}}, {3, {5, 7, 0}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    EXPECT_EQ(Built(c.stage)->transform().localPosition(), c.pos);
  }
  WorldManager::worldMode = WorldManager::Mode::Event1;
  EXPECT_EQ(Built(1)->transform().localPosition(), (engine::Vector3{5, 7, 0}));
}

TEST_F(StageIconTest, ATapOpensTheScreensPanelOnceAndThePanelSetsTheStage) {
  auto* screen = GameObject::Create("StageSelectManager")->AddComponent<StageSelectManager>();
  screen->playAnalyticsButton = screen->gameObject()->AddComponent<AnalyticsButton>();
  auto* map = GameObject::Create("StageMap")->AddComponent<StageMapManager>();
  Cleared({3, 3});
  StageIcon* icon = Built(3);
  icon->stageSelectManager = screen;
  icon->stageMapManager = map;

  // Going through the touch component checks the lookup by name as well. Stage 3 must be unlocked
  // for this, since a locked icon has onClickFlag off.
  icon->GetComponent<TouchMessage>()->OnClick();
  EXPECT_TRUE(StageSelectManager::ReadyActive());
  EXPECT_EQ(WorldManager::GetStageNumber(), 3);
  // Stage 1 serves as a marker: had the second tap got through, the number would be 3 again.
  WorldManager::SetStageNumber(1);
  icon->LoadStage();  // a ready window is open: ignored
  EXPECT_EQ(WorldManager::GetStageNumber(), 1);

  icon->SetStageData();
  EXPECT_EQ(WorldManager::GetStageNumber(), 3);
  EXPECT_EQ(screen->playAnalyticsButton->label, "StageSelect_Stage_3");
}

// A map with an icon layer whose list has one slot per stage of a loop.
class StageIconPackTest : public StageIconTest {
 protected:
  void SetUp() override {
    StageIconTest::SetUp();
    screen = GameObject::Create("StageSelectManager")->AddComponent<StageSelectManager>();
    // Attach hands this static reference to the icons, so it must be set before a pack numbers or
    // builds them.
    StageMapManager::stageSelectManager() = screen;
    map = GameObject::Create("StageMap")->AddComponent<StageMapManager>();
    map->draggableCamera =
        GameObject::Create("Camera")->AddComponent<engine::ui::DraggableCamera>();
    layer = GameObject::Create("Icons")->AddComponent<StageIconManager>();
    // With 400 slots, Init writes an icon into the slot of its stage; on an empty list it would
    // append instead.
    layer->stageIconList.resize(400);
    map->stageIconManager = layer;
    Cleared(std::vector<int>(500, 1));
  }
  // A stored layout of 25 placed icons, hidden as a resource is.
  StageIconPack* Layout(int startStageNo, int imageNo) {
    auto* go = GameObject::Create("Stage2");
    auto* pack = go->AddComponent<StageIconPack>();
    pack->startStageNo = startStageNo;
    pack->imageNo = imageNo;
    for (int i = 0; i < 25; ++i) {
      StageIcon* icon = MakeIcon(0, go, 0);
      // A different place for each index lets a copy be traced to its source: index 24 lies at
      // {24, 240, 0}.
      icon->transform().set_localPosition({float(i), float(10 * i), 0});
      pack->stageIconList.push_back(icon);
    }
    return pack;
  }
  StageSelectManager* screen = nullptr;
  StageMapManager* map = nullptr;
  StageIconManager* layer = nullptr;
};

TEST_F(StageIconPackTest, APlacedLayoutNumbersRegistersAndRenumbersItsIcons) {
  StageIconPack* pack = Layout(25, 2);
  pack->stageMapManager = map;
  pack->Init();
  for (int i = 0; i < 25; ++i) {
    StageIcon* icon = pack->stageIconList[size_t(i)].get();
    EXPECT_EQ(icon->stageIndex, 26 + i);
    EXPECT_EQ(icon->imageIndex, 2);
    EXPECT_EQ(layer->stageIconList[size_t(25 + i)].get(), icon);
    EXPECT_EQ(icon->stageSelectManager.get(), screen);
    EXPECT_EQ(icon->dragCamera->draggableCamera.get(), map->draggableCamera.get());
  }
  // Stars are read during Init, so the table must grow before the renumbering. The first icon
  // becomes 1 * 400 + 0 + 25 + 1 = 426. SetStageIndex leaves the layer's list alone, so the icons
  // keep slots 25 to 49.
  Cleared(std::vector<int>(430, 1));
  pack->SetStageIndex(1);
  EXPECT_EQ(pack->stageIconList[0]->stageIndex, 426);
  EXPECT_EQ(pack->stageIconList[24]->stageIndex, 450);
  EXPECT_TRUE(pack->stageIconList[0]->unlockFlag());  // 425 has stars, 449 none
  EXPECT_FALSE(pack->stageIconList[24]->unlockFlag());

  // A map without page slots appends and moves the icons to its layer.
  layer->stageIconList.clear();
  // On the cleared list the size has grown to exactly i when icon i comes, so no slot exists for
  // it and it is appended: icon 3 lands in slot 3 as stage 4.
  StageIconPack* flat = Layout(0, 1);
  flat->stageMapManager = map;
  flat->Init();
  ASSERT_EQ(layer->stageIconList.size(), 25u);
  EXPECT_EQ(layer->stageIconList[3]->stageIndex, 4);
  EXPECT_EQ(layer->stageIconList[3]->transform().parent(), &layer->transform());
}

TEST_F(StageIconPackTest, ALazyPackWaitsForItsLoopThenMakesOneIconEachStepBackwardWithBackFlag) {
  StageIconPack* layout = Layout(50, 4);
  // This hides the layout's icons through their parent. The copies hang under the lazy pack
  // instead and come out visible.
  layout->gameObject()->SetActive(false);
  auto* lazy = GameObject::Create("Stage 451")->AddComponent<StageIconPack>();
  lazy->stageMapManager = map;
  lazy->stageIconManager = layer;
  lazy->stageIconPack = layout;
  lazy->backFlag = true;
  // A lazy build writes to slot stageIndex - 1 without wrapping at 400, and skips registering when
  // the list is too short. Stages 451 to 475 need at least 475 slots.
  layer->stageIconList.resize(500);

  // While loopNum is -1, Update returns before it counts time, so this half second is not credited
  // to the first icon.
  StepSeconds(0.5f);
  EXPECT_EQ(lazy->curIdx, 0);  // no loop yet
  lazy->SetStageIndex(1);
  Step(3);
  EXPECT_EQ(lazy->curIdx, 1);  // 0.05 s: one icon, the layout's last first
  // With backFlag, step 0 takes layout index 25 - 1 - 0 = 24, which is stage 50 + 400 + 24 + 1 =
  // 475.
  StageIcon* first = lazy->stageIconList[24].get();
  ASSERT_TRUE(first);
  EXPECT_EQ(first->stageIndex, 475);
  EXPECT_EQ(first->imageIndex, 4);
  EXPECT_EQ(first->transform().parent(), &lazy->transform());
  EXPECT_EQ(first->transform().localPosition(), (engine::Vector3{24, 240, 0}));
  EXPECT_EQ(layer->stageIconList[474].get(), first);
  EXPECT_FALSE(lazy->stageIconList[0]);

  // The 24 icons left need at least 24 * 0.05 = 1.2 s, and rather more because the count restarts
  // at 0 and drops any excess.
  StepSeconds(2);
  EXPECT_EQ(lazy->curIdx, 25);
  EXPECT_EQ(lazy->stageIconList[0]->stageIndex, 451);
  EXPECT_EQ(layer->stageIconList[450].get(), lazy->stageIconList[0].get());
  EXPECT_TRUE(lazy->stageIconList[0]->gameObject()->activeInHierarchy());
}

TEST_F(StageIconPackTest, TheCreatorBuildsOnePageInOrderAndRegistersWhereTheListReaches) {
  StageIconPack* layout = Layout(0, 1);
  layout->gameObject()->SetActive(false);
  // Ten slots for 25 stages: 11 to 25 are still made as children but not registered, and the list
  // does not grow.
  layer->stageIconList.resize(10);
  auto* creater = GameObject::Create("Creater")->AddComponent<StageIconCreater>();
  creater->stageIconPack = layout;
  creater->stageMapManager = map;
  creater->stageIconManager = layer;
  StepSeconds(2);
  EXPECT_EQ(creater->curIdx, 25);
  ASSERT_EQ(creater->transform().childCount(), 25);
  EXPECT_EQ(layer->stageIconList[0]->stageIndex, 1);
  EXPECT_EQ(layer->stageIconList[9]->stageIndex, 10);
  EXPECT_EQ(layer->stageIconList.size(), 10u);
}

// A pack placed for no loop numbers its icons below stage 1: such an icon
// reads no digit row, shows nothing, and the first one is logged.
TEST_F(StageIconTest, AStageNumberBelowOneShowsNothingAndIsLoggedOnce) {
  // A loop of -1 numbers the first icon -1 * 400 + 0 + 0 + 1 = -399 and the second -398.
  for (int stage : {-399, -398, 0}) {
    SCOPED_TRACE(stage);
    StageIcon* icon = Built(stage);
    EXPECT_FALSE(icon->gameObject()->activeSelf());
    // The whole captured log is counted afresh each round, so 1 after the third round means -398
    // and 0 added no line.
    size_t now = 0;
    for (const engine::LogLine& l : engine::log::Captured())
      if (l.text.find("StageIcon: no stage") != std::string::npos) ++now;
    EXPECT_EQ(now, 1u);  // the first one only
  }
  EXPECT_TRUE(Built(1)->gameObject()->activeSelf());
}

}  // namespace
