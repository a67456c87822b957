// The stage map: limit page and cloud, the pages built at start-up and while
// scrolling, the camera on the current stage, the next-stage motion, the pet
// and the background pages.

#include "select/stage_map_manager.h"

#include <gtest/gtest.h>

#include "framework/analytics_manager.h"
#include "framework/builtin_resources.h"
#include "select/stage_icon_pack.h"
#include "select/stage_select_fixture.h"

namespace {

using engine::GameObject;

// Receives the end of the next-stage motion on the screen's object.
class ReadyWindowOpens : public engine::Behaviour {
 public:
  int opened = 0;
  void SetNextStageReadyWindow() { ++opened; }
  const engine::MethodTable* GetMethods() const override {
    // The name must equal the one PlayStageParticle gives as onComplete, since the tween finds the
    // method through this table.
    static const engine::MethodTable table(
        Behaviour::GetMethods(),
        {engine::Method("SetNextStageReadyWindow", &ReadyWindowOpens::SetNextStageReadyWindow)});
    return &table;
  }
};

constexpr int kPages = 16;
constexpr float kIconStep = 30;  // icon i of a layout sits i * 30 above its page

// Runs the map on a scene built in code. SetUp registers the layouts that StageIconPrefabLoad asks
// for by name and puts a screen manager into the map's static; MakeMap fills a Normal scene, and
// the first Step after it lets the map start. The tests then read the map's public fields.
class StageMapTest : public StageSelectTest {
 protected:
  void SetUp() override {
    StageSelectTest::SetUp();
    for (int n = 1; n <= kPages; ++n)
      BuiltinResources::RegisterTemplate("Stage" + std::to_string(n), [this, n](GameObject& root) {
        auto* pack = root.AddComponent<StageIconPack>();
        pack->startStageNo = (n - 1) * 25;
        pack->imageNo = n % 8 + 1;
        for (int i = 0; i < 25; ++i) {
          StageIcon* icon = MakeIcon(0, &root, 0);
          // The page's height is part of the icon's position, because StageIconPosSet adds whole
          // loops only.
          icon->transform().set_localPosition({0, (n - 1) * 800 + i * kIconStep, 0});
          pack->stageIconList.push_back(icon);
        }
      });
    screenObject = GameObject::Create("StageSelectManager");
    screen = screenObject->AddComponent<StageSelectManager>();
    screen->set_enabled(false);  // the map's counterpart only: no start-up of its own
    opens = screenObject->AddComponent<ReadyWindowOpens>();
    // PlaceCamera and PlaceCat read this static during Start, so it is set before a map is made.
    StageMapManager::stageSelectManager() = screen;
  }

  // The Normal map scene: 16 pages, a pool of three backgrounds, a cloud and
  // ground of the given heights, the camera, a lazy pack base and a pet.
  StageMapManager* MakeMap(int cleared, int stage, int cloudHeight = 100, int underHeight = 300) {
    Cleared(std::vector<int>(size_t(cleared), 3));
    WorldManager::SetStageNumber(stage);
    // Awake sizes the map's lists from mapNum, so the batch lets the fields be filled before the
    // components wake.
    engine::CreationBatch batch;
    GameObject* go = GameObject::Create("StageMap");
    map = go->AddComponent<StageMapManager>();
    map->mapNum = kPages;
    GameObject* cam = GameObject::Create("Camera");
    map->bgCamera = cam->AddComponent<engine::Camera>();
    map->draggableCamera = cam->AddComponent<engine::ui::DraggableCamera>();
    map->touchMove = cam->AddComponent<TouchMove>();
    map->touchMove->camera = map->bgCamera;
    map->touchMove->stop = true;  // the drag camera moves this map
    layer = GameObject::Create("Icons")->AddComponent<StageIconManager>();
    // One empty slot for each of the 16 * 25 = 400 stages of a loop. An icon enters its slot when
    // its pack builds it, so an empty slot means not built yet.
    layer->stageIconList.resize(400);
    map->stageIconManager = layer;
    for (int i = 0; i < 3; ++i) {
      auto* bg = GameObject::Create("Bg")->AddComponent<StageSelectMapBg>();
      bg->sprite = Part(bg->gameObject(), "Picture");
      bg->sprite->SetDimensions(640, 800);
      bg->mapAtlasList = {"map_a", "map_b"};
      map->stageSelectMapBgList.push_back(bg);
    }
    map->cloudSprite = Part(go, "Cloud");
    map->cloudSprite->SetDimensions(640, cloudHeight);
    map->underSprite = Part(go, "Under");
    map->underSprite->SetDimensions(640, underHeight);
    auto* base = GameObject::Create("LazyBase");
    map->stageIconCreaterBase = base->AddComponent<StageIconPack>();
    map->stageIconCreaterBase->stageIconManager = layer;
    base->SetActive(false);
    pet = GameObject::Create("Pet")->AddComponent<CatManager>();
    pet->catSpriteUI = Part(pet->gameObject(), "PetSprite");
    // At scale 1 this width becomes catScale, the unit of the distances in the pet tests.
    pet->catSpriteUI->SetDimensions(40, 40);
    map->catIcon = pet;
    for (int i = 0; i < 3; ++i) map->fingerList.push_back(Part(go, "Finger"));
    return map;
  }
  float CameraY() const { return map->bgCamera->transform().localPosition().y; }
  // Steps one frame so that Update sees the new page. Update moves a single background per page
  // change, so the tests scroll one page at a time.
  void MoveCamera(float y) {
    map->bgCamera->transform().set_localPosition({0, y, 0});
    Step();
  }
  // Stages 21 and 421 share slot 20, one loop apart; stageIndex tells which of them the icon
  // stands for.
  StageIcon* IconOf(int stage) const {
    return layer->stageIconList[size_t((stage - 1) % 400)].get();
  }

  GameObject* screenObject = nullptr;
  StageSelectManager* screen = nullptr;
  ReadyWindowOpens* opens = nullptr;
  StageMapManager* map = nullptr;
  StageIconManager* layer = nullptr;
  CatManager* pet = nullptr;
};

TEST_F(StageMapTest, TheLimitPageFollowsTheClearedStagesAndCarriesTheCloud) {
  // With 24 cleared, 24 / 25 is 0, so the limit is still 1; with 25 it is 25 / 25 + 1 = 2. With
  // 600 of 600 the result 25 is cut to the last page, 600 / 25 - 1 = 23.
  struct Case {
    int cleared, total, limit;
  } cases[] = {{0, 1200, 1}, {24, 1200, 1}, {25, 1200, 2}, {600, 600, 23}, {40, 1200, 2}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cleared);
    SetStageTotal(c.total);
    MakeMap(c.cleared, std::min(c.cleared + 1, c.total));
    Step();
    EXPECT_EQ(map->limitStageNo, c.limit);
    // Half a page up and 30 down from the limit page's start: 400 - 30 = 370.
    EXPECT_FLOAT_EQ(map->cloudSprite->transform().localPosition().y, c.limit * 800 + 370);
    Destroy(map->gameObject());
    Step();
  }
}

TEST_F(StageMapTest, StageFiftyOneBuildsFromPageOneAndPageZeroOnlyWhenScrolledTo) {
  std::vector<std::string> screens;
  AnalyticsSender sender;
  sender.LogScreen = [&](const std::string& title) { screens.push_back(title); };
  // Set before the map is made, because the screen view is sent during Start.
  AnalyticsManager::SetSender(sender);
  MakeMap(50, 51);
  Step();
  EXPECT_EQ(screens, std::vector<std::string>{"StageMap0"});  // the scene's mapNo, before it is set
  EXPECT_EQ(map->limitStageNo, 3);
  // The first page is 50 / 25 - 1 = 1, and three backgrounds make it pages 1 to 3; page 0 is left
  // for later.
  EXPECT_EQ(map->stageIconCreatedArray,
            (std::vector<bool>{false, true, true, true, false, false, false, false, false, false,
                               false, false, false, false, false, false}));
  ASSERT_TRUE(IconOf(51));
  EXPECT_EQ(IconOf(51)->stageIndex, 51);
  EXPECT_TRUE(IconOf(51)->unlockFlag());
  EXPECT_FALSE(IconOf(52)->unlockFlag());
  EXPECT_EQ(screen->targetStageIcon.get(), IconOf(51));
  EXPECT_FLOAT_EQ(CameraY(), 1600);  // stage 51 is the first place of page 2
  EXPECT_EQ(map->mapNo, 0);          // world number -1 before one is chosen
  EXPECT_FALSE(IconOf(1));
  EXPECT_EQ(map->fingerList[0]->gameObject()->activeSelf(), false);
  EXPECT_EQ(map->curBgIndex, 2);

  // Down to page 1, then page 0: the page comes as a lazy pack built backward.
  MoveCamera(900);
  MoveCamera(100);
  // The pack is made on entering page 1, as Update also builds the page below the current one; its
  // icons follow over time.
  ASSERT_TRUE(map->stageIconCreatedArray[0]);
  StepSeconds(0.06f);
  // In backward order stage 25, at the top of the page, comes first and stage 1 last, so the page
  // fills from the edge that scrolls into view.
  EXPECT_TRUE(IconOf(25));
  EXPECT_FALSE(IconOf(1));
  StepSeconds(1.5f);
  ASSERT_TRUE(IconOf(1));
  EXPECT_EQ(IconOf(1)->stageIndex, 1);
  EXPECT_EQ(IconOf(1)->transform().localPosition(), IconOf(1)->StageOnePositionDefault);
}

TEST_F(StageMapTest, ScrollingUpMovesTheLowestBackgroundToTheTopAndHidesPagesBeyondTheLimit) {
  MakeMap(50, 1);
  Step();
  EXPECT_FLOAT_EQ(CameraY(), -300);  // stage 1 at -401, the ground 300 deep
  std::vector<int> pages;
  for (auto& bg : map->stageSelectMapBgList) pages.push_back(bg->stageNo);
  EXPECT_EQ(pages, (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(map->stageSelectMapBgList[1]->sprite->spriteName(), "map_2");

  // From page 0 to page 1: the background of page 0 jumps to 1 + 3 - 1 = 3, at 3 * 800 = 2400, and
  // pack 0 is hidden.
  MoveCamera(850);
  pages.clear();
  for (auto& bg : map->stageSelectMapBgList) pages.push_back(bg->stageNo);
  EXPECT_EQ(pages, (std::vector<int>{3, 1, 2}));
  EXPECT_FLOAT_EQ(map->stageSelectMapBgList[0]->transform().localPosition().y, 2400);
  EXPECT_TRUE(map->stageSelectMapBgList[0]->gameObject()->activeSelf());  // page 3 = the limit
  EXPECT_FALSE(map->stageIconParentList[0]->gameObject()->activeSelf());
  EXPECT_TRUE(map->stageIconCreatedArray[3]);
  // At page 2 the lowest background is that of page 1, which goes to page 4. Pack 4 is made
  // because q - 1 = 3 still meets the limit of 3.
  MoveCamera(1650);
  EXPECT_EQ(map->stageSelectMapBgList[1]->stageNo, 4);
  EXPECT_FALSE(map->stageSelectMapBgList[1]->gameObject()->activeSelf());  // past the limit
  ASSERT_TRUE(map->stageIconCreatedArray[4]);  // made ahead, kept hidden
  EXPECT_FALSE(map->stageIconParentList[4]->gameObject()->activeSelf());
}

TEST_F(StageMapTest, TheCameraStaysBetweenTheGroundAndTheCloud) {
  // 30 cleared stages give limit page 2, and a cloud of height 0 caps the camera at 1600 - 30 =
  // 1570. Stage 75 is place 24 of page 2, at 1600 + 24 * 30 = 2320, so the cap applies.
  MakeMap(30, 75, /*cloudHeight=*/0);
  Step();
  EXPECT_EQ(map->limitStageNo, 2);
  EXPECT_FLOAT_EQ(CameraY(), 2 * 800 - 30);  // stage 75 sits above the cloud's line
  Destroy(map->gameObject());
  Step();
  MakeMap(0, 1, 100, /*underHeight=*/200);
  Step();
  EXPECT_FLOAT_EQ(CameraY(), -200);               // stage 1 at -401, the ground 200 deep
  EXPECT_FALSE(pet->gameObject()->activeSelf());  // no stage cleared, no pet
  EXPECT_TRUE(map->fingerList[0]->gameObject()->activeSelf());
}

TEST_F(StageMapTest, ASecondLoopStageCentresOnItsLoopsPage) {
  Cleared(std::vector<int>(420, 3));
  // Stage 421 lies on page 420 / 25 = 16, which is layout 0 in loop 1; the pack's name is the page
  // plus one.
  MakeMap(420, 421);
  Step();
  ASSERT_TRUE(IconOf(421));
  EXPECT_EQ(IconOf(421)->stageIndex, 421);
  EXPECT_EQ(map->stageIconParentList[0]->gameObject()->name(), "Stage 17");
  EXPECT_FLOAT_EQ(map->stageIconParentList[0]->transform().localPosition().y, 16 * 800);
  EXPECT_FLOAT_EQ(CameraY(), 16 * 800 + 20 * kIconStep);  // stage 21's place, one loop up
}

TEST_F(StageMapTest, AFirstClearSpinsTheLockAwayThenGrowsThePictureAndOpensThePanel) {
  // Start reads this flag and clears it, so it has to be set before the map starts.
  StageMapManager::SetNextStageMotion();
  MakeMap(1, 2);
  Step();
  EXPECT_FALSE(StageMapManager::autoNextStageOpen());
  StageIcon* icon = IconOf(2);
  ASSERT_TRUE(icon);
  EXPECT_TRUE(icon->lockIcon->gameObject()->activeSelf());
  EXPECT_FALSE(icon->sprite->gameObject()->activeSelf());
  // The spin ends at 0.5 + 1 = 1.5 s, so the picture has just begun to grow. The window opens only
  // when the growth ends, at 3 s.
  StepSeconds(1.6f);
  EXPECT_EQ(screen->stageIcon.get(), icon);
  EXPECT_TRUE(icon->sprite->gameObject()->activeSelf());
  EXPECT_EQ(opens->opened, 0);
  StepSeconds(1.6f);
  EXPECT_EQ(opens->opened, 1);
  EXPECT_EQ(icon->sprite->transform().localScale(), (engine::Vector3{1, 1, 1}));
}

TEST_F(StageMapTest, ThePetStartsNearTheTargetAndStopsBesideATappedStage) {
  MakeMap(10, 11);
  Step();
  ASSERT_TRUE(pet->gameObject()->activeSelf());
  EXPECT_FLOAT_EQ(map->catScale, 40);
  const engine::Vector3 at = IconOf(11)->transform().localPosition();
  const engine::Vector3 p = pet->transform().localPosition();
  // The offset 1.5 * 40 * r - 3 * 40 lies between -120 and -60 for r from 0 to 1.
  EXPECT_GE(p.x, at.x - 120);
  EXPECT_LE(p.x, at.x - 60);
  IconOf(11)->stageSelectManager = screen;
  IconOf(11)->SetStageData();
  StepSeconds(3);
  // One pet width short of the stage, on the side the pet came from; p was read before the tap.
  const float side = at.x > p.x ? at.x - 40 : at.x + 40;
  EXPECT_NEAR(pet->transform().position().x, side, 0.5f);
  EXPECT_NEAR(pet->transform().position().y, at.y, 0.5f);
}

TEST_F(StageMapTest, ThePetOnTheMapIsOneOfThePlayersHousePets) {
  // Kind 7 lives in the house, kind 9 in the nursery: the map shows kind 7.
  Own(7, 100);
  Own(9, 100);
  owner->tbl_user_catList[0].use_flag = 0;
  owner->tbl_user_catList[1].use_flag = 1;
  MakeMap(3, 4);
  Step();
  ASSERT_TRUE(pet->gameObject()->activeSelf());
  EXPECT_EQ(pet->catNo, 7);
  EXPECT_EQ(pet->catSpriteUI->spriteName(), "chara_7_1");
  Destroy(map->gameObject());
  Step();
  // With nobody in the house, kind 1.
  owner->tbl_user_catList.clear();
  MakeMap(3, 4);
  Step();
  EXPECT_EQ(pet->catNo, 1);
  EXPECT_EQ(pet->catSpriteUI->spriteName(), "chara_1_1");
}

TEST_F(StageMapTest, ADifficultMapTakesTwoStagesOffItsFirstPage) {
  WorldManager::worldMode = WorldManager::Mode::Difficult;
  // Both are set: worldMode sends the map down its branch for other modes, and CurrentMode picks
  // the record that CurrentStageMap returns.
  StageHandOver::state().CurrentMode = StageMapManager::Mode::Difficult;
  StageIconPack* templ = nullptr;
  {
    engine::CreationBatch batch;
    map = GameObject::Create("StageMapDifficult1")->AddComponent<StageMapManager>();
    map->mapNum = 3;
    layer = GameObject::Create("Icons")->AddComponent<StageIconManager>();
    map->stageIconManager = layer;
    templ = GameObject::Create("Page")->AddComponent<StageIconPack>();
    for (int i = 0; i < 21; ++i) templ->stageIconList.push_back(MakeIcon(0, templ->gameObject()));
    map->difficultIconPack = templ;
  }
  Step();
  // The template's 21 icons give 19 + 21 + 21 = 61, so stage 20 opens page 1 and stage 41 opens
  // page 2.
  ASSERT_EQ(layer->stageIconList.size(), 61u);
  EXPECT_EQ(layer->stageIconList[0]->stageIndex, 1);
  EXPECT_EQ(layer->stageIconList[18]->stageIndex, 19);
  EXPECT_EQ(layer->stageIconList[19]->stageIndex, 20);
  EXPECT_FLOAT_EQ(layer->stageIconList[19]->transform().parent()->localPosition().y, 800);
  EXPECT_EQ(layer->stageIconList[40]->stageIndex, 41);
  EXPECT_FLOAT_EQ(layer->stageIconList[40]->transform().parent()->localPosition().y, 1600);
  EXPECT_FALSE(templ->gameObject()->activeSelf());
}

TEST_F(StageMapTest, TheOldMapCopiesItsTemplatesUpToTheWorldsStages) {
  WorldManager::worldMode = WorldManager::Mode::Event1;
  WorldManager::SetWorldNumber(0);
  // Five cleared event stages open stage 6, at index 5, and leave index 6 locked.
  owner->stageStarsData.eventStage1 = std::vector<int>(5, 2);
  map = GameObject::Create("StageMapOld")->AddComponent<StageMapManager>();
  layer = GameObject::Create("Icons")->AddComponent<StageIconManager>();
  map->stageIconManager = layer;
  map->oldDragUpper = GameObject::Create("Upper");
  std::vector<StageIcon*> templates;
  for (int i = 0; i < 12; ++i) {
    StageIcon* icon = MakeIcon(0, layer->gameObject());
    icon->transform().set_localPosition({0, float(40 * i), 0});
    layer->stageIconList.push_back(icon);
    templates.push_back(icon);
  }
  const int total = WorldManager::GetStageTotal();
  // More stages than templates force a second block of copies, so the 560 offset is covered too.
  ASSERT_GT(total, 12);
  map->OldInitStageIcon();
  ASSERT_EQ(int(layer->stageIconList.size()), total);
  StageIcon* last = layer->stageIconList.back().get();
  EXPECT_EQ(last->stageIndex, total);
  EXPECT_EQ(last->gameObject()->name(), std::to_string(total));
  // In world 0 the frame formula starts from 0, which leaves frame 0 + 1 = 1.
  EXPECT_EQ(last->imageIndex, 1);
  // Block and template place of the last stage: a total of 30 would give 29 / 12 = 2 and 29 % 12 =
  // 5, so 200 + 1120 = 1320.
  const int b = (total - 1) / 12, i = (total - 1) % 12;
  EXPECT_FLOAT_EQ(last->transform().localPosition().y, 40.0f * i + 560.0f * b);
  EXPECT_FLOAT_EQ(map->oldDragUpper->transform().localPosition().y, 40.0f * i + 560.0f * b + 200);
  EXPECT_TRUE(layer->stageIconList[5]->unlockFlag());
  EXPECT_FALSE(layer->stageIconList[6]->unlockFlag());
  for (StageIcon* t : templates) EXPECT_FALSE(t->gameObject()->activeSelf());
}

TEST(StageSelectMapBgTest, AtlasBySpriteNumberAndTheLoopDecoration) {
  // The rows expect pictures 1 and 8 in the first atlas and 9 and 16 in the second. The decoration
  // is due on pages 16 and 32, but not on 0 or 15.
  struct Case {
    int bgNo, stageNo;
    const char* atlas;
    bool decoration;
  } cases[] = {{8, 0, "a", false}, {9, 16, "b", true}, {16, 15, "b", false}, {1, 32, "a", true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.bgNo);
    auto* bg = GameObject::Create("Bg")->AddComponent<StageSelectMapBg>();
    bg->sprite =
        GameObject::Create("P", &bg->transform())->AddComponent<engine::ui::SpriteWidget>();
    bg->stageOneSprite =
        GameObject::Create("One", &bg->transform())->AddComponent<engine::ui::SpriteWidget>();
    bg->bgName = "map_";
    bg->bgNo = c.bgNo;
    bg->stageNo = c.stageNo;
    bg->SetSprite();  // no atlas yet: nothing
    EXPECT_EQ(bg->sprite->spriteName(), "");
    bg->mapAtlasList = {"a", "b"};
    bg->SetSprite();
    EXPECT_EQ(bg->sprite->atlas, c.atlas);
    EXPECT_EQ(bg->sprite->spriteName(), "map_" + std::to_string(c.bgNo));
    bg->Update();
    EXPECT_EQ(bg->stageOneSprite->gameObject()->activeSelf(), c.decoration);
  }
}

}  // namespace
