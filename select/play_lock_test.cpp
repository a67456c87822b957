// The map's play lock: the gate of the ready panel, the lock window's layout
// and texts, the four ways to open a lock, and the wait counting down.

#include <gtest/gtest.h>

#include "engine/ui/ui_root.h"
#include "platform/prefs.h"
#include "select/play_lock_timer.h"
#include "select/select_parts.h"
#include "select/stage_select_manager.h"
#include "shell/dialog_widgets.h"
#include "shell/shell_fixture.h"
#include "shop/buy_check_window.h"
#include "shop/diamond_shop.h"
#include "stages/stage_data.h"
#include "stages/world_manager.h"
#include "state/cage_cats.h"

namespace {

using engine::GameObject;
using Mode = WorldManager::Mode;

// Looks the expected words up by key, so the tests hold in whatever language the Normal slot has.
std::string Text(const char* key) {
  return LocalizationCustom::Get(key, LocalizationCustom::LocalizeType::Normal);
}

// The map screen's controller with its lock built by the scene builder,
// beside a ready panel with a Play button. The controller is disabled, so
// only what a test calls runs.
class StagePlayLockTest : public ShellTest {
 protected:
  void SetUp() override {
    ShellTest::SetUp();
    MakeShell(AddSounds);
    // A logout time of now leaves no time away for the start-up to take from a wait.
    owner->data.logoutTime = engine::Clock::NowTicks();
    WorldManager::worldMode = Mode::Normal;
    StageData::set_EndlessEventFlag(false);
    Step();  // the app manager starts

    GameObject* ui = engine::ui::UiRoot::Create()->gameObject();
    GameObject* controller = engine::ui::CreateChild(ui, "StageSelectManager");
    screen = controller->AddComponent<StageSelectManager>();
    screen->set_enabled(false);
    panel = engine::ui::CreateChild(ui, "ReadyWindow");
    GameObject* play = engine::ui::CreateChild(panel, "PlayButton");
    play->transform().set_localPosition({0, -190, 0});
    // Has to be set before the build: the builder puts the lock beside Play only when the screen
    // already has a Play button.
    screen->playButton = play;
    screen->playButtonCollider = play->AddComponent<engine::BoxCollider2D>();
    BuildPlayLockWindow(ui, screen);
    ASSERT_TRUE(screen->playLock && screen->playLockWindow && screen->playLockTextWindow);
  }
  // The stroke count, the world and the endless flag belong to no object of the fixture, so they
  // are put back here or they would leak into the next test.
  void TearDown() override {
    CatManager::StrokeNum() = 0;
    WorldManager::worldMode = Mode::Normal;
    StageData::set_EndlessEventFlag(false);
    ShellTest::TearDown();
  }

  // Replaces the whole list: the first `count` stages get `each` stars and later ones have no
  // entry. Index 0 is stage 1.
  void Stars(int count, int each) { owner->data.stageStars.assign(size_t(count), each); }
  bool LockShown() const { return screen->playLock->activeSelf(); }
  // Both halves are needed: the text alone could be left from an earlier refusal, and the open
  // dialog alone does not tell which refusal it is.
  bool Refused(const char* key) {
    MessageWindow* dialog = screen->playLockTextWindow.get();
    return dialog->openFlag() && dialog->text() == Text(key);
  }
  // The gate closed on stage 35 of a new player and the window open.
  void OpenLockWindow() {
    // InitPlayLock sets the stroke target and places the rows; CheckPlayLock then sets the block,
    // the star count and the wait that the unlock buttons work with.
    screen->InitPlayLock();
    screen->CheckPlayLock(35, false);
    ASSERT_TRUE(owner->playLockFlag);
    screen->playLockWindow->Open();
    Step(30);
  }
  // The sound stands for the opening being shown, so the count tells a single opening from a
  // repeated one.
  int PlayedLockOpen() const {
    int n = 0;
    for (const auto& p : engine::Audio::Played())
      if (p.clip == "Sound/SE/StageLockOpen") ++n;
    return n;
  }

  StageSelectManager* screen = nullptr;
  GameObject* panel = nullptr;
};

// The first five cases try both sides of the lock, such as 34 and 35 for a lock at 35. In the
// other five the stage is at or past the lock, so only the user stage, the endless event or the
// world keeps the gate open.
TEST_F(StagePlayLockTest, TheGateClosesOnlyOnNormalMapStagesAtOrBeyondTheLock) {
  struct Case {
    Mode world;
    int stage, lock;
    bool userStage, endless, closed;
  } cases[] = {
      {Mode::Normal, 34, 35, false, false, false},  {Mode::Normal, 35, 35, false, false, true},
      {Mode::Normal, 200, 35, false, false, true},  {Mode::Normal, 59, 60, false, false, false},
      {Mode::Normal, 60, 60, false, false, true},   {Mode::Normal, 35, 35, true, false, false},
      {Mode::Normal, 35, 35, false, true, false},   {Mode::Difficult, 35, 35, false, false, false},
      {Mode::Event1, 120, 35, false, false, false}, {Mode::Monday, 35, 35, false, false, false},
  };
  for (const Case& c : cases) {
    WorldManager::worldMode = c.world;
    StageData::set_EndlessEventFlag(c.endless);
    owner->data.playLockStage = c.lock;
    screen->CheckPlayLock(c.stage, c.userStage);
    // The screen is disabled, so its per-frame part has to be called by hand.
    screen->UpdatePlayLock();
    SCOPED_TRACE(testing::Message() << "stage " << c.stage << " world " << int(c.world));
    EXPECT_EQ(LockShown(), c.closed);
    EXPECT_EQ(owner->playLockFlag, c.closed);
    // Exactly one of the two buttons takes taps: the lock while the gate is closed, Play
    // otherwise.
    EXPECT_EQ(screen->buyLockStageButton->enabled(), c.closed);
    EXPECT_EQ(screen->playButtonCollider->enabled(), !c.closed);
  }
}

// A block runs from the previous lock to the stage before this one. A lock at 60 covers stages 35
// to 59, which is 25 stages, so with 2 stars each the total is 50.
TEST_F(StagePlayLockTest, AClosedGateCountsItsBlockAndStartsTheWaitOnceAndSavesIt) {
  struct Case {
    int lock, first, last, need;
  } cases[] = {{35, 1, 34, 81}, {60, 35, 59, 60}, {75, 60, 74, 36}, {90, 75, 89, 36}};
  // Fills more stages than the last block reaches, so a count that ran past its block would give
  // too high a total.
  Stars(100, 2);
  for (const Case& c : cases) {
    owner->data.playLockStage = c.lock;
    screen->CheckPlayLock(c.lock, false);
    EXPECT_EQ(screen->stageMin, c.first) << c.lock;
    EXPECT_EQ(screen->stageMax, c.last) << c.lock;
    EXPECT_EQ(screen->needStarNum, c.need) << c.lock;
    EXPECT_EQ(screen->totalStarNum, (c.last - c.first + 1) * 2) << c.lock;
  }

  // The wait starts the first time a closed gate shows, and is saved.
  owner->data.playLockStage = 35;
  // A wait of -1 has not started. With playLockTimerflg down, a closed gate may start it at 86400
  // seconds, which is 24 hours.
  owner->data.playLockTimer = -1;
  screen->playLockTimerflg = false;
  screen->CheckPlayLock(40, false);
  EXPECT_EQ(owner->data.playLockTimer, 86400.0f);
  EXPECT_TRUE(screen->playLockTimerflg);
  // Reads the stored row, so the new wait must have been saved and not only set in memory.
  EXPECT_EQ(IntRow(int(SaveData::tbl_data_int_index::playLockTimer)), 86400);
  owner->data.playLockTimer = 500;
  screen->CheckPlayLock(40, false);
  EXPECT_EQ(owner->data.playLockTimer, 500.0f) << "a running wait is left alone";
  // Opened during this screen: the next lock's wait starts on the next visit.
  owner->data.playLockTimer = -1;
  // playLockTimerflg is still up from the first start, and that alone keeps this closed gate from
  // starting another wait.
  screen->CheckPlayLock(40, false);
  EXPECT_EQ(owner->data.playLockTimer, -1.0f);
  // An open gate starts nothing.
  screen->playLockTimerflg = false;
  screen->CheckPlayLock(34, false);
  EXPECT_EQ(owner->data.playLockTimer, -1.0f);
}

// 34 stages with 2 stars give 68, and raising 12 of them to 3 gives 80, one short of the 81
// needed. If stage 35 were counted by mistake, its 3 stars would make it 83 and open the lock.
TEST_F(StagePlayLockTest, StarsOpenTheLockWith81AndAreRefusedWith80) {
  Stars(36, 2);
  owner->data.stageStars[34] = 3;                                 // stage 35 is beyond the block
  for (size_t i = 0; i < 12; ++i) owner->data.stageStars[i] = 3;  // 80 on stages 1-34
  OpenLockWindow();
  EXPECT_EQ(screen->totalStarNum, 80);
  screen->StageUnlockStarButton();
  EXPECT_TRUE(Refused("420"));
  EXPECT_EQ(owner->data.playLockStage, 35);
  EXPECT_TRUE(owner->playLockFlag);

  owner->data.stageStars[12] = 3;  // 81
  // Counts the stars again, so that the button works with the new total.
  screen->CheckPlayLock(35, false);
  EXPECT_EQ(screen->totalStarNum, 81);
  screen->StageUnlockStarButton();
  EXPECT_EQ(owner->data.playLockStage, 60);
  EXPECT_EQ(IntRow(int(SaveData::tbl_data_int_index::playLockStage)), 60);
  // Exactly one report for the whole test so far: the opening sent it and the refusal sent none.
  ASSERT_EQ(SentTo("/history/insertUserAction").size(), 1u);

  // The window's next frame shows the opening once.
  engine::Audio::ClearPlayed();
  screen->UpdatePlayLock();
  EXPECT_EQ(PlayedLockOpen(), 1);
  EXPECT_FALSE(LockShown());
  EXPECT_FALSE(screen->playLockWindow->openFlag());
  EXPECT_FALSE(owner->playLockFlag);
  EXPECT_FALSE(owner->playUnlockFlag);
  EXPECT_TRUE(screen->playButtonCollider->enabled());
  EXPECT_FALSE(screen->buyLockStageButton->enabled());
  // A second frame must find nothing left to show, so the sound count stays at 1.
  screen->UpdatePlayLock();
  EXPECT_EQ(PlayedLockOpen(), 1);
}

// The number of locks opened by strokes picks the target. 9 gives 150000, and 20 steps of 50000
// later 29 gives 1150000. The growth goes on at 31 and 32, and a negative number falls back to the
// first target.
TEST_F(StagePlayLockTest, StrokeTargetsFollowTheTableThenGrowBy50000) {
  struct Case {
    int opened, target;
  } cases[] = {{0, 100},      {1, 500},      {8, 100000},   {9, 150000}, {29, 1150000},
               {30, 1200000}, {31, 1250000}, {32, 1300000}, {-3, 100}};
  for (const Case& c : cases) {
    owner->data.unlockStroke = c.opened;
    screen->InitPlayLock();
    EXPECT_EQ(screen->unlockStrokeTarget, c.target) << c.opened;
  }
  const int* table = StageSelectManager::unlockstrokeNum();
  // Starts at entry 10 because the even steps begin after entry 9: 150000 is followed by 200000.
  for (int i = 10; i < StageSelectManager::kUnlockStrokeCount; ++i)
    EXPECT_EQ(table[i] - table[i - 1], 50000) << i;
}

// 99 is one stroke short of the first target and 100 meets it exactly, so reaching the target is
// enough. The opening raises unlockStroke from 0 to 1, which selects 500 as the next target.
TEST_F(StagePlayLockTest, StrokesOpenTheLockAtTheTargetAndRaiseTheNext) {
  OpenLockWindow();
  CatManager::StrokeNum() = 99;
  screen->StageUnlockStrokeButton();
  EXPECT_TRUE(Refused("421"));
  EXPECT_EQ(owner->data.playLockStage, 35);

  CatManager::StrokeNum() = 100;
  screen->StageUnlockStrokeButton();
  EXPECT_EQ(owner->data.playLockStage, 60);
  EXPECT_EQ(owner->data.unlockStroke, 1);
  screen->InitPlayLock();
  EXPECT_EQ(screen->unlockStrokeTarget, 500);
}

TEST_F(StagePlayLockTest, DiamondsPayThePriceExactlyOrOpenThePromptOrTheShop) {
  OpenLockWindow();
  // One less than the price of 10, so each of the following presses must leave the diamonds
  // untouched.
  owner->data.diamondPoint = 9;
  // No prompt and no shop: nothing happens.
  screen->StageUnlockDiamondButton();
  EXPECT_EQ(owner->data.diamondPoint, 9);
  EXPECT_EQ(owner->data.playLockStage, 35);

  // With a shop and no prompt the shortage opens the shop; the prompt added below gets its turn
  // next.
  MessageWindow* shop = dialog_widgets::Window(panel, "DiamondShop", 300, 300);
  screen->diamondShopWindow = shop;
  screen->StageUnlockDiamondButton();
  EXPECT_TRUE(shop->openFlag());

  MessageWindow* promptDialog = dialog_widgets::Window(panel, "BuyCheck", 300, 300);
  auto* prompt = promptDialog->gameObject()->AddComponent<BuyCheckWindow>();
  prompt->messageWindow = promptDialog;
  // Starts at 1 so that the 0 expected after the press must have been written by the button.
  prompt->currencyType = 1;
  screen->buyCheckWindow = prompt;
  screen->StageUnlockDiamondButton();
  EXPECT_TRUE(promptDialog->openFlag());
  EXPECT_EQ(prompt->currencyType, 0);
  EXPECT_EQ(owner->data.diamondPoint, 9);

  owner->data.diamondPoint = 10;
  screen->StageUnlockDiamondButton();
  EXPECT_EQ(owner->data.diamondPoint, 0);
  EXPECT_EQ(owner->data.playLockStage, 60);

  // The price is the server's; the opening closes the shop and its buy window.
  auto* buyWindow = engine::ui::CreateChild(panel, "BuyWindow")->AddComponent<BuyDiamondWindow>();
  screen->diamondItemInfoWindow = buyWindow;
  platform::PlayerPrefs::SetInt("StageUnlockDiamondNumKey", 25);
  // The first payment moved the lock to 60, so the gate is checked there; paying 25 then moves it
  // on to 75.
  screen->CheckPlayLock(60, false);
  owner->data.diamondPoint = 25;
  screen->StageUnlockDiamondButton();
  EXPECT_EQ(owner->data.diamondPoint, 0);
  EXPECT_EQ(owner->data.playLockStage, 75);
  screen->UpdatePlayLock();
  Step(30);
  EXPECT_FALSE(shop->openFlag());
  EXPECT_FALSE(buyWindow->gameObject()->activeSelf());
}

TEST_F(StagePlayLockTest, RowsAreLaidOutByTheDiamondAndFacebookSettings) {
  using V = engine::Vector3;
  // Local positions, because the rows are laid out relative to the window's body.
  auto at = [](const engine::Ref<GameObject>& row) { return row->transform().localPosition(); };
  screen->InitPlayLock();
  EXPECT_TRUE(screen->unlockDiamondObject->activeSelf());
  // With the diamond row the rows stand 140 apart, at 125, -15 and -155. Without it the remaining
  // two stand at 65 and -115, 180 apart.
  EXPECT_EQ(at(screen->unlockDiamondObject), (V{0, 125, 0}));
  EXPECT_EQ(at(screen->unlockStarObject), (V{0, -15, 0}));
  EXPECT_EQ(at(screen->unlockStrokeObject), (V{0, -155, 0}));
  EXPECT_FALSE(screen->unlockFacebookObject->activeSelf());

  platform::PlayerPrefs::SetInt("StageUnlockDiamondKey", 1);
  screen->InitPlayLock();
  EXPECT_FALSE(screen->unlockDiamondObject->activeSelf());
  EXPECT_EQ(at(screen->unlockStarObject), (V{0, 65, 0}));
  EXPECT_EQ(at(screen->unlockStrokeObject), (V{0, -115, 0}));

  // Both Facebook switches on: its row shows and the rest stays as it was.
  screen->unlockFacebookFlag = true;
  DiamondShop::switches().FacebookFlag = true;
  // Shown by hand while the preference still hides it, so that finding it shown afterwards proves
  // InitPlayLock left the row alone.
  screen->unlockDiamondObject->SetActive(true);
  screen->InitPlayLock();
  EXPECT_TRUE(screen->unlockFacebookObject->activeSelf());
  EXPECT_TRUE(screen->unlockDiamondObject->activeSelf());
  EXPECT_EQ(at(screen->unlockStarObject), (V{0, 65, 0}));
}

TEST_F(StagePlayLockTest, TheLockButtonTakesPlaysPlaceInThePanel) {
  EXPECT_EQ(screen->playLock->transform().parent(), &panel->transform());
  EXPECT_EQ(screen->playLock->transform().localPosition(),
            screen->playButton->transform().localPosition());

  // Built before the panel: the start-up moves it beside Play.
  GameObject* ui = engine::ui::UiRoot::Create()->gameObject();
  auto* early = engine::ui::CreateChild(ui, "Early")->AddComponent<StageSelectManager>();
  early->set_enabled(false);
  BuildPlayLockWindow(ui, early);
  // Assigned only after the build, so the builder found no Play and left the lock under the root
  // for InitPlayLock to move.
  early->playButton = screen->playButton;
  early->InitPlayLock();
  EXPECT_EQ(early->playLock->transform().parent(), &panel->transform());
  EXPECT_EQ(early->playLock->transform().localPosition(), (engine::Vector3{0, -190, 0}));
}

TEST_F(StagePlayLockTest, TheOpenWindowShowsTheBlockTheStrokesThePriceAndTheWait) {
  // 34 stages with 2 stars make the 68 of "68/81" expected below.
  Stars(34, 2);
  CatManager::StrokeNum() = 42;
  OpenLockWindow();
  screen->UpdatePlayLock();
  EXPECT_EQ(screen->unlockTitleLabel->text(), Text("415"));
  EXPECT_EQ(screen->unlockTimeTitleLabel->text(), Text("635"));
  EXPECT_EQ(screen->unlockTimeLabel->text(), "24:00:00");
  EXPECT_EQ(screen->unlockDiamondTitleLabel->text(), Text("416"));
  EXPECT_EQ(screen->unlockDiamondLabel->text(), "x10");
  EXPECT_EQ(screen->unlockStarTitleLabel->text(), Text("417") + "1～34" + Text("418"));
  EXPECT_EQ(screen->unlockStarLabel->text(), "68/81");
  EXPECT_EQ(screen->unlockStrokeTitleLabel->text(), Text("419"));
  EXPECT_EQ(screen->unlockStrokeLabel->text(), "42/\n100");
  EXPECT_FALSE(screen->unlockDiamondSaleAnime->activeSelf());

  // 3661.5 seconds are one hour, one minute and one second with the half dropped. A wait of -1,
  // not started, reads as zero instead of a negative time.
  struct Case {
    float timer;
    const char* text;
  } waits[] = {{3661.5f, "01:01:01"}, {59, "00:00:59"}, {0, "00:00:00"}, {-1, "00:00:00"}};
  for (const Case& c : waits) {
    owner->data.playLockTimer = c.timer;
    screen->UpdatePlayLock();
    EXPECT_EQ(screen->unlockTimeLabel->text(), c.text) << c.timer;
  }
  // With the flag down the label is emptied, whatever the wait still holds.
  screen->unlockTimeFlag = false;
  platform::PlayerPrefs::SetInt("StageUnlockSaleKey", 1);
  screen->UpdatePlayLock();
  EXPECT_EQ(screen->unlockTimeLabel->text(), "");
  EXPECT_TRUE(screen->unlockDiamondSaleAnime->activeSelf());

  // A closed window is not refreshed.
  screen->playLockWindow->Close();
  Step(30);
  // A refresh would turn the label into a count of 7, so the old 42 proves the closed window was
  // skipped.
  CatManager::StrokeNum() = 7;
  screen->UpdatePlayLock();
  EXPECT_EQ(screen->unlockStrokeLabel->text(), "42/\n100");
}

TEST_F(StagePlayLockTest, TheWaitCountsDownAcrossARestartAndOpensAtZero) {
  OpenLockWindow();
  screen->UpdatePlayLock();
  EXPECT_EQ(screen->unlockTimeLabel->text(), "24:00:00");
  // Registered only now, so the first reading above still shows the full 24 hours.
  RegisterPlayLockTimer();
  screen->StageUnlockTimeButton();
  EXPECT_TRUE(Refused("634"));
  EXPECT_EQ(owner->data.playLockStage, 35);

  Step(60);                                                // one second of frames
  EXPECT_NEAR(owner->data.playLockTimer, 86399.0f, 0.1f);  // single precision

  // The app closes (saving the record) and starts again, as a new process,
  // all but two seconds later: the whole seconds away are taken at start-up.
  manager->ApplicationPause(true);
  engine::Destroy(manager->gameObject());
  engine::Destroy(owner->gameObject());
  Step();
  // 86397.5 seconds go by and only the 86397 whole ones count: 86399 less 86397 leaves 2. The Step
  // after the start-up then takes one frame more.
  engine::Clock::Advance(86397 * engine::Clock::kTicksPerSecond +
                         engine::Clock::kTicksPerSecond / 2);
  SaveData::initFlag() = true;
  MakeShell(AddSounds);
  EXPECT_EQ(owner->data.playLockTimer, 86399.0f) << "saved in whole seconds";
  Step();
  EXPECT_NEAR(owner->data.playLockTimer, 2.0f - engine::Engine::kFixedStep, 0.01f);
  screen->UpdatePlayLock();
  EXPECT_EQ(screen->unlockTimeLabel->text(), "00:00:01");  // whole seconds left
  screen->StageUnlockTimeButton();
  EXPECT_EQ(owner->data.playLockStage, 35);

  // 150 frames are two and a half seconds, more than the wait has left, so without a stop at 0 it
  // would turn negative and come near the -1 of a wait not started.
  Step(150);  // past the end: the wait stops at 0
  EXPECT_EQ(owner->data.playLockTimer, 0.0f);
  screen->StageUnlockTimeButton();
  EXPECT_EQ(owner->data.playLockStage, 60);
  // Opening the lock puts the wait back to not started, ready for the next lock.
  EXPECT_EQ(owner->data.playLockTimer, -1.0f);

  // A wait not started stays at -1, however long the player is away.
  manager->ApplicationPause(true);
  // Far longer than a frame, so any subtraction from the -1 would show clearly.
  engine::Clock::Advance(5000 * engine::Clock::kTicksPerSecond);
  manager->ApplicationPause(false);
  Step(10);
  EXPECT_EQ(owner->data.playLockTimer, -1.0f);
}

// RegisterPlayLockTimer is not called here, and neither the 60 frames nor the 100 seconds away may
// touch the wait: the counting comes from that hook alone.
TEST_F(StagePlayLockTest, WithoutTheMapScreensHookTheWaitStands) {
  OpenLockWindow();
  Step(60);
  manager->ApplicationPause(true);
  engine::Clock::Advance(100 * engine::Clock::kTicksPerSecond);
  manager->ApplicationPause(false);
  EXPECT_EQ(owner->data.playLockTimer, 86400.0f);
}

}  // namespace
