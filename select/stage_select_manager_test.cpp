// The map screen's controller with its ready panel as the scene builds it:
// booster locks and choices, the diamond reservation, Play and its hand-over,
// closing without Play, the world set-up and the back key.

#include "select/stage_select_manager.h"

#include <gtest/gtest.h>

#include "engine/core/scenes.h"
#include "engine/input/input.h"
#include "engine/ui/ui_root.h"
#include "play/stage_mode_manager.h"
#include "select/ready_window.h"
#include "select/stage_map_manager.h"
#include "select/stage_select_fixture.h"
#include "select/stage_select_scene.h"
#include "select/user_stage.h"
#include "shell/localization_custom.h"
#include "shell/main_manager.h"
#include "shell/top_bar_scene.h"
#include "shop/diamond_shop.h"

namespace {

using engine::GameObject;
using ItemType = BuyDiamondButton::ItemType;
using Type = BlockManager::Type;

// Shared base for the tests below: MakeScreen builds the screen into the screen field, Open shows
// the panel of one map stage, and the small readers compare the reservation, the balance and the
// start list. The start list and the mode flags are statics that outlive the scene objects, so
// SetUp and TearDown put them back around each test.
class StageSelectManagerTest : public StageSelectTest {
 protected:
  void SetUp() override {
    StageSelectTest::SetUp();
    // An empty builder is enough, since the tests tell that Play got through by the active scene's
    // name.
    engine::Scenes::Register("Stage", [] {});
    // The tests read the save data through owner after the scene change, so its object has to
    // survive the load.
    engine::DontDestroyOnLoad(owner->gameObject());  // Play loads "Stage"
    BlockManager::startCreateBlocks.clear();
  }
  // The flags go back to false even when an ASSERT ends a test early; otherwise the next test
  // would start in battle or endless-event mode.
  void TearDown() override {
    BlockManager::startCreateBlocks.clear();
    StageModeManager::BattleFlag = false;
    StageData::set_EndlessEventFlag(false);
    StageSelectTest::TearDown();
  }

  // The screen with its bar, hearts and ready panel; Start runs at the
  // first step.
  StageSelectManager* MakeScreen() {
    // Hearts, bar and panel are wired to the screen before any step runs, so Start finds them in
    // place.
    engine::CreationBatch batch;
    engine::ui::UiRoot* root = engine::ui::UiRoot::Create();
    GameObject* go = engine::ui::CreateChild(root->gameObject(), "StageSelectManager");
    screen = go->AddComponent<StageSelectManager>();
    screen->heart = BuildLivesRow(root->gameObject());
    screen->header = BuildTopBar(root->gameObject());
    BuildStageSelectReadyPanel(root->gameObject(), screen);
    return screen;
  }
  // An icon of stage `stage` that opens the panel.
  void Open(int stage) {
    // Called straight after MakeScreen, this opens the panel before Start has run; Start then
    // comes during the tween's steps. Tests that need the start-up finished first call Step
    // themselves.
    StageIcon* icon = Built(stage);
    icon->stageSelectManager = screen;
    screen->OpenReadyWindow(icon, nullptr);
    StepSeconds(0.3f);  // the open tween
  }
  // Diamonds set aside for ticked boosters. They stay part of diamondPoint until Play, so what can
  // still be spent is Diamonds() minus Dummy().
  int Dummy() const { return screen->header->diamondDummy; }
  int& Diamonds() { return owner->data.diamondPoint; }
  static int Price(ItemType t) { return BuyDiamondButton::GetPriceButton(t); }
  bool PromptShown() const { return screen->buyCheckWindow->messageWindow->window->activeSelf(); }
  // The stage table is flat with 17 entries a stage, and the move limit is the second of them:
  // stage 5 lands on index (5 - 1) * 17 + 1 = 69.
  void SetMoves(int stage, const char* moves) {
    StageDataExtra::Instance()->EditStageData()[size_t((stage - 1) * 17 + 1)] = moves;
  }
  // Returns a copy, so a list taken earlier does not change with later choices.
  static std::vector<Type> List() { return BlockManager::startCreateBlocks; }

  StageSelectManager* screen = nullptr;
};

// A booster opens when cleared + 1 reaches its unlock stage. For the rainbow at 17, 15 cleared
// gives 16 and stays locked, while 16 cleared gives 17 and opens. The Difficult row has nothing
// cleared and still has both boosters open.
TEST_F(StageSelectManagerTest, UnlockStagesApplyInTheNormalWorldOnly) {
  struct Case {
    WorldManager::Mode world;
    int cleared;
    bool rainbowOpen, slowOpen;
  } cases[] = {
      {WorldManager::Mode::Normal, 15, false, false},
      {WorldManager::Mode::Normal, 16, true, false},
      {WorldManager::Mode::Difficult, 0, true, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cleared);
    WorldManager::worldMode = c.world;
    Cleared(std::vector<int>(size_t(c.cleared), 2));
    owner->stageStarsData.difficult.clear();
    // One of each in stock, so a refused choice can come from the lock alone and not from missing
    // diamonds.
    owner->data.rainbowPoint = owner->data.slowPoint = 1;
    BlockManager::startCreateBlocks.clear();
    MakeScreen();
    Step();
    // With neither icon nor user stage this is the endless-event panel, which needs no map icon to
    // be built.
    screen->OpenReadyWindow(nullptr, nullptr);
    EXPECT_EQ(screen->rainbowBlock->Locked(), !c.rainbowOpen);
    screen->UseItem("SameColorRelease");
    screen->UseItem("Slow");
    EXPECT_EQ(screen->rainbowBlock->Selected(), c.rainbowOpen);
    EXPECT_EQ(screen->slowBlock->Selected(), c.slowOpen);
    // The slow booster is refused in the Normal world by UseItem although its cell does not show
    // as locked, so Locked() alone does not tell whether a tap will work.
    EXPECT_FALSE(screen->slowBlock->Locked()) << "the panel leaves the slow cell as it is";
    std::vector<Type> want;
    if (c.rainbowOpen) want.push_back(Type::SameColorRelease);
    if (c.slowOpen) want.push_back(Type::Slow);
    EXPECT_EQ(List(), want);
    screen->UseItem("Normal");  // a kind without a cell
    // An unknown name maps to Type::Total and must leave the list untouched.
    screen->UseItem("Nothing");
    EXPECT_EQ(List(), want);
    // Destroys the whole UI root, not just the manager, so the bar, hearts and panel of this round
    // do not stay beside those of the next.
    Destroy(screen->gameObject()->transform().parent()->gameObject());
    Step();
  }
}

TEST_F(StageSelectManagerTest, MovePlusNeedsAMoveLimitAndNoEvent) {
  MakeScreen();
  Step();
  SetMoves(5, "20");
  // MovePlusCheck takes its stage from WorldManager, not from the cell, so the current stage
  // number has to be set before each call.
  WorldManager::SetStageNumber(5);
  EXPECT_TRUE(screen->MovePlusCheck(screen->movePlus.get()));
  StageModeManager::BattleFlag = true;
  EXPECT_FALSE(screen->MovePlusCheck(screen->movePlus.get()));
  StageModeManager::BattleFlag = false;
  WorldManager::SetStageNumber(6);  // a timed stage
  EXPECT_FALSE(screen->MovePlusCheck(screen->movePlus.get()));
  // On the same stage without a move limit other cells still pass: the check restricts the
  // move-plus cell, and a null cell is refused.
  EXPECT_TRUE(screen->MovePlusCheck(screen->bombBlock.get()));
  EXPECT_FALSE(screen->MovePlusCheck(nullptr));

  // Out of the Normal world only the move limit locks it, whatever the stock.
  WorldManager::worldMode = WorldManager::Mode::Event1;
  owner->data.movePlus = 3;
  screen->OpenReadyWindow(nullptr, nullptr);  // an endless event: stage 1, no moves
  EXPECT_TRUE(screen->movePlus->Locked());
  // A locked cell shows a blank in place of its count, even with three in stock.
  EXPECT_EQ(screen->movePlus->numLabel->text(), " ");
  screen->UseItem("AddTime");
  EXPECT_FALSE(screen->movePlus->Selected());
}

// Choosing a booster that is not in stock reserves its price in the bar and leaves the balance
// alone. The balance here is exactly the two prices, so the boundary case of nothing left over
// must still be accepted.
TEST_F(StageSelectManagerTest, AnExactPriceIsReservedAndGivenBack) {
  Cleared(std::vector<int>(30, 3));
  const int rainbow = Price(ItemType::RainbowOne), bomb = Price(ItemType::BombOne);
  Diamonds() = rainbow + bomb;
  MakeScreen();
  Open(31);
  screen->UseItem("SameColorRelease");
  EXPECT_EQ(Dummy(), rainbow);
  screen->UseItem("Bomb");  // exactly its price left
  EXPECT_EQ(Dummy(), rainbow + bomb);
  EXPECT_EQ(List(), (std::vector<Type>{Type::SameColorRelease, Type::Bomb}));
  // Balance minus reservation is now 0, so the third choice opens the purchase prompt instead of
  // ticking the cell.
  screen->UseItem("CrossRelease");  // nothing left
  EXPECT_FALSE(screen->crossBlock->Selected());
  EXPECT_TRUE(PromptShown());
  // A second press unticks the booster, returns its own share of the reservation and takes its
  // kind out of the start list.
  screen->UseItem("SameColorRelease");
  EXPECT_EQ(Dummy(), bomb);
  EXPECT_EQ(List(), (std::vector<Type>{Type::Bomb}));
  EXPECT_EQ(Diamonds(), rainbow + bomb) << "choosing spends nothing";

  // A stocked booster reserves nothing; bought stock since is not refunded.
  owner->data.crossPoint = 1;
  screen->UseItem("CrossRelease");
  EXPECT_EQ(Dummy(), bomb);
  // The stock changes while the bomb is ticked. The refund has to follow the amount recorded at
  // the choice; judged by the present stock, the bomb would count as free and its price would stay
  // reserved.
  owner->data.bombPoint = 1;
  screen->UseItem("Bomb");
  EXPECT_EQ(Dummy(), 0) << "the bomb gives back what it reserved";
}

TEST_F(StageSelectManagerTest, APreselectionTicksOnceAndIsConsumed) {
  Cleared(std::vector<int>(30, 3));
  const int bomb = Price(ItemType::BombOne);
  Diamonds() = 100;
  MakeScreen();
  Open(31);
  screen->UseItem("Bomb");
  ASSERT_EQ(Dummy(), bomb);
  // The bomb is already ticked from the first opening, which was never closed. Treating the
  // preselection as an ordinary press would toggle it off, and adding it again would reserve its
  // price twice.
  StageSelectManager::ItemDefaultUseNo() = Type::Bomb;
  Open(31);
  EXPECT_TRUE(screen->bombBlock->Selected()) << "a preselection never unticks";
  EXPECT_EQ(Dummy(), bomb) << "one booster, one reservation";
  EXPECT_EQ(List(), (std::vector<Type>{Type::Bomb}));
  EXPECT_EQ(StageSelectManager::ItemDefaultUseNo(), Type::Total);
  // With the preselection consumed, another opening neither repeats it nor drops the standing
  // choice.
  Open(31);
  EXPECT_TRUE(screen->bombBlock->Selected());

  // A preselected booster still locked by its stage stays off.
  StageSelectManager::ItemDefaultUseNo() = Type::SameColorRelease;
  // Ten cleared + 1 is 11, short of the rainbow's 17. The preselection is used up even though it
  // could not be applied, so it cannot fire on a later stage.
  Cleared(std::vector<int>(10, 3));
  Open(11);
  EXPECT_FALSE(screen->rainbowBlock->Selected());
  EXPECT_EQ(StageSelectManager::ItemDefaultUseNo(), Type::Total);
}

// Play turns the reservation into a real payment, puts the bought booster into stock and leaves
// the start list for the stage. The rainbow is bought and the bomb is in stock, so the balance
// drops by the rainbow's price alone.
TEST_F(StageSelectManagerTest, PlayPaysOnceFliesTheHeartAndHandsTheStageOver) {
  Cleared(std::vector<int>(30, 3));
  const int rainbow = Price(ItemType::RainbowOne);
  Diamonds() = 100;
  owner->data.chancePoint = 2;
  owner->data.bombPoint = 2;
  MakeScreen();
  Open(31);
  screen->UseItem("SameColorRelease");
  screen->UseItem("Bomb");  // in stock: not paid
  screen->Play();
  // The panel remembers that a Play has acted since it opened; without that, this press would pay
  // a second time.
  screen->Play();  // a second press in the same opening
  EXPECT_EQ(Diamonds(), 100 - rainbow);
  EXPECT_EQ(owner->data.rainbowPoint, 1) << "bought, so the board takes it from stock";
  EXPECT_EQ(owner->data.bombPoint, 2);
  // The reservation is released as the price is paid, or the same diamonds would count against the
  // player twice.
  EXPECT_EQ(Dummy(), 0);
  EXPECT_EQ(owner->data.chancePoint, 2) << "the map takes no life";
  EXPECT_FALSE(screen->bombBlock->update);
  const std::vector<Type> chosen{Type::SameColorRelease, Type::Bomb};
  EXPECT_EQ(List(), chosen);
  EXPECT_EQ(engine::FindObjectsOfType<Heart>().size(), 1u);
  StepSeconds(2);  // the flight, then the scene change
  EXPECT_EQ(engine::Scenes::GetActiveSceneName(), "Stage");
  // The stage number and the start request travel in ReadyWindow's statics, because the map screen
  // is gone by the time the stage scene runs. The free mark stays off as this play costs a life.
  EXPECT_EQ(ReadyWindow::SameStage(), 31);
  EXPECT_TRUE(ReadyWindow::PlayOnFirstFrame());
  EXPECT_FALSE(ReadyWindow::PlayOnFirstFrameFree());
  // Loading the scene destroys the screen, and OnDestroy normally gives the boosters back; leaving
  // by Play is the exception.
  EXPECT_EQ(List(), chosen) << "the boosters go with the stage";
  EXPECT_EQ(Diamonds(), 100 - rainbow);
}

TEST_F(StageSelectManagerTest, ShortAtPlaySpendsNothingAndStays) {
  Cleared(std::vector<int>(30, 3));
  const int bomb = Price(ItemType::BombOne);
  Diamonds() = bomb;
  owner->data.chancePoint = 1;
  MakeScreen();
  Open(31);
  screen->UseItem("Bomb");
  // The reservation is no bar to other spending, so Play has to check the balance again rather
  // than rely on the check made at the choice.
  Diamonds() = bomb - 1;  // spent on lives meanwhile
  screen->Play();
  EXPECT_TRUE(PromptShown());
  EXPECT_EQ(Diamonds(), bomb - 1);
  EXPECT_EQ(owner->data.bombPoint, 0);
  // Two seconds cover the heart flight and the scene change of a successful Play, so a late start
  // would show here.
  StepSeconds(2);
  EXPECT_NE(engine::Scenes::GetActiveSceneName(), "Stage");
  EXPECT_FALSE(ReadyWindow::PlayOnFirstFrame());
  // A refused Play does not count as the one Play of this opening, so the same panel accepts the
  // next press.
  Diamonds() = bomb;  // bought more: Play goes on
  screen->Play();
  EXPECT_EQ(Diamonds(), 0);
}

TEST_F(StageSelectManagerTest, WithoutALifeOnlyAFreePlayGoesOn) {
  Cleared(std::vector<int>(30, 3));
  owner->data.chancePoint = 0;
  MakeScreen();
  Open(31);
  screen->Play();
  StepSeconds(2);
  EXPECT_FALSE(ReadyWindow::PlayOnFirstFrame());
  // A running free timer replaces the missing life. The hand-over carries the free mark as well,
  // so the stage can tell this play from one that costs a life.
  owner->data.stageFreeTimer = 100;
  screen->Play();
  EXPECT_TRUE(SaveData::StageFreePlay());
  StepSeconds(2);
  EXPECT_TRUE(ReadyWindow::PlayOnFirstFrame());
  EXPECT_TRUE(ReadyWindow::PlayOnFirstFrameFree());
}

// Three ways out without Play: the window's own close, ClosePlayerStage and the destruction of the
// screen. Each must empty the start list, or the boosters would reach the next stage unpaid.
TEST_F(StageSelectManagerTest, ClosingOrLeavingWithoutPlayGivesTheBoostersBack) {
  Cleared(std::vector<int>(30, 3));
  Diamonds() = 100;
  MakeScreen();
  Open(31);
  screen->UseItem("Bomb");
  screen->readyWindow->Close();
  // Closing the window takes time, so the give-back is checked after it has finished;
  // ClosePlayerStage below gives back at once.
  StepSeconds(0.5f);
  EXPECT_TRUE(List().empty());
  EXPECT_EQ(Dummy(), 0);
  EXPECT_FALSE(screen->bombBlock->Selected());

  Open(31);
  screen->UseItem("Bomb");
  screen->ClosePlayerStage();
  EXPECT_TRUE(List().empty());
  EXPECT_EQ(Dummy(), 0);

  Open(31);
  screen->UseItem("Bomb");
  Destroy(screen->gameObject());  // the screen left by the back key or the bar
  Step();
  EXPECT_TRUE(List().empty());
  // The balance is whole after three rounds because a reservation never leaves diamondPoint.
  EXPECT_EQ(Diamonds(), 100);
}

TEST_F(StageSelectManagerTest, TheFirstVisitCentresOnTheNextStageOnce) {
  Cleared(std::vector<int>(40, 3));
  MakeScreen();
  Step();
  EXPECT_EQ(WorldManager::GetStageNumber(), 41);
  EXPECT_FALSE(StageSelectManager::firstFlag());
  // Any number other than 41 works here: the second screen must keep it, since firstFlag is static
  // and already used up.
  WorldManager::SetStageNumber(7);
  Destroy(screen->gameObject());
  Step();
  MakeScreen();
  Step();
  EXPECT_EQ(WorldManager::GetStageNumber(), 7);
}

// The rows fit worlds of 400 stages: 399 cleared stays in world 0 and 400 moves to world 1. With
// 800 of 800 cleared the number stays at 1, the last world. Next stays hidden for a world not yet
// reached, as with 400 of 1200 cleared.
TEST_F(StageSelectManagerTest, TheWorldNumberFollowsTheClearedStages) {
  struct Case {
    int total, cleared, world;
    bool prev, next;
  } cases[] = {{800, 800, 1, true, false},
               {800, 400, 1, true, false},
               {1200, 399, 0, false, false},
               {1200, 400, 1, true, false},
               {1200, 40, 0, false, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cleared);
    SetStageTotal(c.total);
    Cleared(std::vector<int>(size_t(c.cleared), 1));
    // Minus one is no world's number, so the value read below must have been set by the start-up.
    WorldManager::SetWorldNumber(-1);
    MakeScreen();
    // The buttons are assigned before the first step, because the start-up is what shows or hides
    // them.
    screen->prevWorldButton = GameObject::Create("Prev");
    screen->nextWorldButton = GameObject::Create("Next");
    Step();
    EXPECT_EQ(WorldManager::GetWorldNumber(), c.world);
    EXPECT_EQ(screen->prevWorldButton->activeSelf(), c.prev);
    EXPECT_EQ(screen->nextWorldButton->activeSelf(), c.next);
    Destroy(screen->gameObject());
    Step();
  }
}

// Stage 10 has one star, the last entry of the list, so the first star is lit and wider (110) and
// the second is unlit (100).
TEST_F(StageSelectManagerTest, ThePanelShowsTheStageItsStarsAndItsPet) {
  Cleared({3, 2, 1, 3, 3, 2, 1, 1, 2, 1});
  Pet(7, 4, 10);
  MakeScreen();
  Step();
  Open(10);
  EXPECT_EQ(screen->stageNumLabel->text(), "ステージ:10");
  EXPECT_EQ(screen->readyStars[0]->spriteName(), "result_star_1");
  EXPECT_EQ(screen->readyStars[0]->width(), 110);
  EXPECT_EQ(screen->readyStars[1]->spriteName(), "result_star_2");
  EXPECT_EQ(screen->readyStars[1]->width(), 100);
  EXPECT_TRUE(screen->descriptionWindow->activeSelf());
  // A pet not yet owned appears as a black silhouette with its own description; once owned it is
  // drawn in white tint with a common text instead.
  EXPECT_EQ(screen->catSprite->color, engine::Color::black());
  EXPECT_EQ(screen->descriptionLabel->text(), "d7");
  EXPECT_FALSE(screen->treasureWindow->activeSelf());
  Own(7, 0);
  Open(10);
  EXPECT_EQ(screen->catSprite->color, engine::Color::white());
  EXPECT_EQ(screen->descriptionLabel->text(),
            LocalizationCustom::Get("636", LocalizationCustom::LocalizeType::Normal));

  StageModeManager::AccumulationEventFlag = true;
  screen->PlayEndlessEvent();
  StageModeManager::AccumulationEventFlag = false;
  // The event panel must wipe what stage 10 left behind: the numbered title, the lit star and the
  // treasure state.
  EXPECT_EQ(screen->stageNumLabel->text(), "STAGE");
  EXPECT_EQ(screen->readyStars[0]->spriteName(), "result_star_2");
  EXPECT_EQ(screen->playAnalyticsButton.get(), nullptr);
  EXPECT_FALSE(screen->treasureWindow->activeSelf());
  EXPECT_FALSE(StageModeManager::stageTreasureItem.has_value());
}

TEST_F(StageSelectManagerTest, WorldButtonsSwitchTheWorldAndBlockThemselves) {
  using Mode = WorldManager::Mode;
  using Op = void (*)(StageSelectManager&);
  // The difficult button is a toggle: from Normal it goes to Difficult, from another world, Event1
  // included, back to Normal. collidersGone marks the buttons that also remove the world arrows'
  // colliders to stop a second tap; the weekday and Event1 buttons leave them.
  struct Case {
    Op op;
    Mode from, to;
    bool collidersGone;
  } cases[] = {
      {[](StageSelectManager& s) { s.SetDifficultWorld(); }, Mode::Normal, Mode::Difficult, true},
      {[](StageSelectManager& s) { s.SetDifficultWorld(); }, Mode::Difficult, Mode::Normal, true},
      {[](StageSelectManager& s) { s.SetDifficultWorld(); }, Mode::Event1, Mode::Normal, true},
      {[](StageSelectManager& s) { s.SetSundayWorld(); }, Mode::Normal, Mode::Saturday_Sunday,
       false},
      {[](StageSelectManager& s) { s.SetMondayWorld(); }, Mode::Normal, Mode::Monday, false},
      {[](StageSelectManager& s) { s.SetTuesdayWorld(); }, Mode::Normal, Mode::Tuesday, false},
      {[](StageSelectManager& s) { s.SetWednesdayWorld(); }, Mode::Normal, Mode::Wednesday, false},
      {[](StageSelectManager& s) { s.SetThursdayWorld(); }, Mode::Normal, Mode::Thursday, false},
      {[](StageSelectManager& s) { s.SetFridayWorld(); }, Mode::Normal, Mode::Friday, false},
      {[](StageSelectManager& s) { s.SetEvent1World(); }, Mode::Normal, Mode::Event1, false},
  };
  MakeScreen();
  Step();
  screen->animeFilter = GameObject::Create("Filter");
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.to));
    screen->animeFilter->SetActive(false);
    // Fresh arrows each round, since an earlier case may have removed the colliders.
    screen->nextWorldButton = GameObject::Create("Next");
    screen->prevWorldButton = GameObject::Create("Prev");
    screen->nextWorldButton->AddComponent<engine::BoxCollider2D>();
    screen->prevWorldButton->AddComponent<engine::BoxCollider2D>();
    // Lowered first to show that the button raises it again, which makes the new world's first
    // visit centre the camera anew.
    StageSelectManager::firstFlag() = false;
    WorldManager::worldMode = c.from;
    c.op(*screen);
    // Colliders are looked up after a frame has passed, not straight after the button's call.
    Step();
    EXPECT_EQ(WorldManager::worldMode, c.to);
    EXPECT_TRUE(StageSelectManager::firstFlag());
    EXPECT_TRUE(screen->animeFilter->activeSelf());
    EXPECT_EQ(!screen->nextWorldButton->GetComponent<engine::BoxCollider2D>(), c.collidersGone);
  }

  WorldManager::worldMode = Mode::Normal;
  WorldManager::SetWorldNumber(1);
  screen->nextWorldButton->AddComponent<engine::BoxCollider2D>();
  screen->SetNextWorld();
  Step();
  EXPECT_EQ(WorldManager::GetWorldNumber(), 2);
  EXPECT_FALSE(screen->nextWorldButton->GetComponent<engine::BoxCollider2D>());
  screen->SetPrevWorld();
  EXPECT_EQ(WorldManager::GetWorldNumber(), 1);
  screen->SetCameraTargetIcon("37");
  EXPECT_EQ(WorldManager::GetStageNumber(), 37);
  screen->SetCameraTargetIcon("x");  // not a number: stage 0 as the text parses
  EXPECT_EQ(WorldManager::GetStageNumber(), 0);
  // Closing the user-stage panel also leaves the try and create modes, or the next map stage would
  // open as a user-made one.
  StageModeManager::TryFlag = StageModeManager::CreateFlag = true;
  screen->ClosePlayerStage();
  EXPECT_FALSE(StageModeManager::TryFlag);
  EXPECT_FALSE(StageModeManager::CreateFlag);
}

TEST_F(StageSelectManagerTest, TheDifficultWorldTintsTheStarAndLoadsItsMap) {
  std::vector<std::string> loaded;
  // The builder records its name, which shows both that the right map was loaded and that it was
  // loaded once.
  engine::Scenes::Register("StageMapDifficult1", [&] { loaded.push_back("StageMapDifficult1"); });
  WorldManager::worldMode = WorldManager::Mode::Difficult;
  StageModeManager::TryFlag = true;
  MakeScreen();
  // Set before the first step, because the tint is applied during the start-up.
  screen->rankingStarSprite = Part(screen->gameObject(), "Star");
  Step(2);
  EXPECT_EQ(StageHandOver::state().CurrentMode, StageMapManager::Mode::Difficult);
  EXPECT_EQ(screen->rankingStarSprite->color, (engine::Color{1, 0, 1, 1}));
  EXPECT_EQ(loaded, std::vector<std::string>{"StageMapDifficult1"});
  EXPECT_FALSE(StageModeManager::TryFlag);
  // Difficult keeps a first-visit flag of its own, so entering it first does not use up the Normal
  // world's centring.
  EXPECT_FALSE(StageSelectManager::difficultFirstFlag());
  EXPECT_TRUE(StageSelectManager::firstFlag()) << "the Normal world's visit is still to come";
}

TEST_F(StageSelectManagerTest, AUserStageShowsItsOwnerAndBestStars) {
  // Stores two stars as the best result for user stage 42; the panel finds them by the stage's id,
  // lighting the second star and not the third.
  owner->oRMAccess->UpdateStageCreate(42, 2);
  MakeScreen();
  Step();
  auto* stage = GameObject::Create("UserStage")->AddComponent<UserStage>();
  stage->userName = "Mika";
  stage->id = 42;
  // The comma-separated fields follow the layout of the stage table, so the move limit, 20, ends
  // up at index 1 of CreateEventStageData.
  stage->data = "5,20,0,0,0,0,0,0,0,0,0,0,0,0,0,0,ggg";
  screen->OpenReadyWindow(nullptr, stage);
  EXPECT_EQ(screen->stageNumLabel->text(), "CREATE:Mika");
  EXPECT_TRUE(StageModeManager::CreateFlag);
  EXPECT_EQ(StageModeManager::ProducerName, "Mika");
  EXPECT_EQ(StageModeManager::Psid, "42");
  EXPECT_EQ(screen->readyStars[1]->spriteName(), "result_star_1");
  EXPECT_EQ(screen->readyStars[2]->spriteName(), "result_star_2");
  // Stops the test here if the data was not split, before index 1 is read.
  ASSERT_GT(StageData::CreateEventStageData.size(), 1u);
  EXPECT_EQ(StageData::CreateEventStageData[1], "20");
  screen->ClosePlayerStage();
  EXPECT_FALSE(StageModeManager::CreateFlag);
}

// Stage 1 has stars and stage 2 has none. A coin treasure is shown on both, but on stage 1 it is
// ticked as taken and not armed for winning. A Cat treasure is armed without the treasure window.
TEST_F(StageSelectManagerTest, ATreasureIsWonOnlyOnAStageWithoutStars) {
  Cleared({2});
  MakeScreen();
  Step();
  struct Case {
    int stage;
    BuyDiamondWindow::Category category;
    bool window, check, armed;
  } cases[] = {
      {2, BuyDiamondWindow::Category::Coin, true, false, true},
      {1, BuyDiamondWindow::Category::Coin, true, true, false},
      {2, BuyDiamondWindow::Category::Cat, false, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.stage);
    StageIcon* icon = Built(c.stage);
    icon->treasureFlag = true;
    icon->treasureCategory = c.category;
    icon->treasureId = 3;
    icon->treasureNum = 500;
    screen->OpenReadyWindow(icon, nullptr);
    EXPECT_EQ(screen->treasureWindow->activeSelf(), c.window);
    EXPECT_EQ(screen->treasureCheck->activeSelf(), c.check);
    // An ASSERT, because the lines below read through the optional and must not run when it is
    // empty.
    ASSERT_EQ(StageModeManager::stageTreasureItem.has_value(), c.armed);
    if (c.armed) {
      EXPECT_EQ(StageModeManager::stageTreasureItem->category, int(c.category));
      EXPECT_EQ(StageModeManager::stageTreasureItem->itemId, 3);
      EXPECT_EQ(StageModeManager::stageTreasureItem->itemNum, 500);
    }
    if (c.window) {
      EXPECT_EQ(screen->treasureNum->text(), "x500");
    }
  }
  // The last case left a treasure armed. Opening a stage without one has to clear it, or it could
  // be won on the wrong stage.
  screen->OpenReadyWindow(Built(2), nullptr);  // no treasure
  EXPECT_FALSE(StageModeManager::stageTreasureItem.has_value());
  EXPECT_FALSE(screen->treasureWindow->activeSelf());
}

TEST_F(StageSelectManagerTest, TheReopenFlagOpensTheTargetsPanelOnceUnlessAWindowIsUp) {
  Cleared({3, 3});
  MakeScreen();
  Step();
  screen->targetStageIcon = Built(3);
  StageSelectManager::ReadyWindowStartOpen() = true;
  // Pretends that another window is open. Update is called directly so that it sees this value; it
  // drops the reopen request instead of keeping it until the window closes.
  StageSelectManager::ReadyActive() = true;
  screen->Update();
  EXPECT_FALSE(StageSelectManager::ReadyWindowStartOpen()) << "consumed all the same";
  EXPECT_FALSE(screen->readyWindow->openFlag());
  // ReadyActive is not lowered by hand: Update has refreshed it from the windows really open,
  // which are none, so this second request goes through.
  StageSelectManager::ReadyWindowStartOpen() = true;
  Step();
  EXPECT_TRUE(screen->readyWindow->openFlag());
  EXPECT_EQ(screen->stageNumLabel->text(), "ステージ:3");
  StepSeconds(0.3f);
  EXPECT_TRUE(StageSelectManager::ReadyActive());
}

}  // namespace
