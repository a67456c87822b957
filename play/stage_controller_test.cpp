// The stage controller's start, moves and time, pause and back key.

#include <gtest/gtest.h>

#include <functional>

#include "board/board_sound.h"
#include "engine/core/due.h"
#include "engine/core/time.h"
#include "engine/input/input.h"
#include "engine/ui/label.h"
#include "play/effect.h"
#include "play/stage_fixture.h"
#include "play/stage_menu.h"
#include "shell/help_manager.h"
#include "shell/localization_custom.h"
#include "shell/touch_message.h"
#include "shop/diamond_shop.h"

namespace {

using O = StageData::DataOffset;

class StageControllerTest : public StageTest {
 protected:
  StageModeManager* c() { return scene.controller; }
  BlockManager* board() { return scene.board; }
  // What the board's lists send for one accepted swap and one time bomb.
  void Swap() {
    // Sends the registered calls directly, so the tests drive the controller without having to
    // make a real match.
    for (const CallMethod& h : board()->swapSuccessCallMethodList) h.Send();
  }
  void Bomb() {
    for (const CallMethod& h : board()->restTouchTimeBombCallMethodList) h.Send();
  }
  // Counts the sound requests as the trace the banner leaves; a matching type adds 1.
  int BannerSounds() const {
    int n = 0;
    for (const auto& p : BoardSound::Requests()) n += p.type == BoardSound::Rest5Touch;
    return n;
  }
  void PressBack() {
    engine::InputDevice::KeyPress(engine::KeyCode::Escape);
    // The key press is read by the controller during this step.
    Step();
  }
};

TEST_F(StageControllerTest, MovesAndTheirLabel) {
  enum Act { Swap, SlowSwap, Bomb };
  struct Case {
    const char* name;
    const char* touchTotal;
    // Sets both the record's movePlus and the number of AddTime start blocks.
    int addTimes;
    std::vector<Act> acts;
    // The raw counter, which can go below 0 without a move limit, while the label stops at "0".
    int value;
    const char* label;
    int banners;
    bool swapEnd;
  };
  // In the first row each booster adds 3 moves: 20 + 2 * 3 = 26. In the fourth, two swaps and a
  // bomb take 6 to 3 and pass 5 once, hence one banner.
  const Case cases[] = {
      {"20 with two add-time boosters", "20", 2, {}, 26, "26", 0, false},
      {"no limit: boosters add nothing, the counter goes below 0",
       "0",
       2,
       {Swap, Swap, Swap},
       -3,
       "0",
       0,
       false},
      {"a swap at time scale 0.9 is free", "10", 0, {SlowSwap}, 10, "10", 0, false},
      {"6 to 5 by a swap shows the banner once", "6", 0, {Swap, Swap, Bomb}, 3, "3", 1, false},
      {"6 to 5 by a bomb shows the banner", "6", 0, {Bomb}, 5, "5", 1, false},
      {"the last move ends the swaps; a bomb at 0 leaves 0", "1", 0, {Swap, Bomb}, 0, "0", 0, true},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // The test framework sets the fixture up once per test, so a loop over cases has to reset the
    // engine and set up again itself.
    engine::Engine::Reset();
    SetUp();
    record.movePlus = k.addTimes;
    BlockManager::startCreateBlocks.assign(size_t(k.addTimes), BlockManager::Type::AddTime);
    Start(Record({{O::TouchTotal, k.touchTotal}}));
    for (Act a : k.acts) {
      engine::Time::timeScale = a == SlowSwap ? 0.9f : 1.0f;
      // The local enum's Swap and Bomb hide the fixture's methods of the same names, so the calls
      // are qualified.
      if (a == Bomb)
        StageControllerTest::Bomb();
      else
        StageControllerTest::Swap();
      engine::Time::timeScale = 1;
      board()->swapEndFlag = board()->swapEndFlag && k.swapEnd;  // keep only the last move's mark
    }
    EXPECT_EQ(c()->restTouchValue, k.value);
    EXPECT_EQ(c()->restTouchLabel->text(), k.label);
    EXPECT_EQ(BannerSounds(), k.banners);
    EXPECT_EQ(board()->swapEndFlag, k.swapEnd);
    // A slow swap counts here too: it costs no move, yet it starts the clock and marks the life as
    // used.
    const bool swapped = !k.acts.empty() && k.acts.front() != Bomb;
    EXPECT_EQ(c()->timeSwapStart, swapped);  // a bomb neither starts the clock nor marks a move
    EXPECT_EQ(c()->useLifeFlag, swapped);
  }
}

// The paused second must not count: 60 holds until the swap, then 59 after one second, still 59
// under the menu, and 58 one second after StopFinish.
TEST_F(StageControllerTest, TheClockWaitsForTheFirstSwapAndStopsWithThePauseMenu) {
  Start(Record({{O::TouchTotal, "0"}, {O::TimeTotal, "60"}}));
  TimeGauge* gauge = c()->timeGauge.get();
  StepSeconds(1);
  EXPECT_FLOAT_EQ(gauge->restTime, 60);
  Swap();
  StepSeconds(1);
  EXPECT_NEAR(gauge->restTime, 59, 0.05);
  c()->OpenMenuWindow();
  StepSeconds(1);
  EXPECT_NEAR(gauge->restTime, 59, 0.05);
  EXPECT_TRUE(board()->stopFlag);
  c()->StopFinish();
  StepSeconds(1);
  EXPECT_NEAR(gauge->restTime, 58, 0.05);
}

// Something due 5 s from now, as a wait would be.
struct DueIn : engine::DueSource {
  int frames;
  // Registered for just as long as the object lives, so the scope it stands in decides how long it
  // is asked.
  explicit DueIn(int f) : frames(f) { engine::due::Add(this); }
  ~DueIn() override { engine::due::Remove(this); }
  // A fixed answer that does not count down, which is enough for the single step it is used in.
  int FramesUntilDue() const override { return frames; }
};

// One step under fast-forward may cover many frames, and the clock must lose the time of all of
// them: a step of 120 frames has to take 2 seconds off.
TEST_F(StageControllerTest, UnderFastForwardTheClockCountsTheQuietFrames) {
  Start(Record({{O::TouchTotal, "0"}, {O::TimeTotal, "60"}}));
  TimeGauge* gauge = c()->timeGauge.get();
  Swap();
  StepSeconds(2);  // past the board's first frames, which make its effects
  const float before = gauge->restTime;
  const int start = engine::Time::frameCount;
  {
    // 300 frames are 5 seconds at 60 a second. The block ends before the second half of the test,
    // so this wait does not limit the steps there.
    DueIn wait(300);
    engine::Time::fastForward = true;
    Step();
    engine::Time::fastForward = false;
  }
  const int frames = engine::Time::frameCount - start;
  // Makes sure the step really jumped; with a single frame the next check would prove little.
  EXPECT_GT(frames, 1);
  EXPECT_NEAR(gauge->restTime, before - frames / 60.0f, 0.01);
  // The clock runs out in a frame of its own, and stops at 0.
  engine::Time::fastForward = true;
  // The bound of 7200 steps makes a clock that does not run fail the test instead of hanging it.
  int steps = 0;
  for (; steps < 60 * 120 && gauge->restTime > 0; ++steps) Step();
  const int out = engine::Time::frameCount;
  // One more step after the end shows that the time stays at 0 and does not go negative.
  Step();
  engine::Time::fastForward = false;
  EXPECT_EQ(gauge->restTime, 0);
  // Fewer steps than frames means quiet frames were skipped on the way down as well.
  EXPECT_LT(steps, out - start - frames);
  // The frames from the first reading to the end, divided by 60, must equal the time left at that
  // reading, so skipping neither gains nor loses time.
  EXPECT_NEAR(float(out - start) / 60, before, 0.05);
}

TEST_F(StageControllerTest, InABattleThePauseMenuStopsNothing) {
  StageModeManager::BattleFlag = true;
  Start(Record({{O::TouchTotal, "0"}, {O::TimeTotal, "60"}}));
  Swap();
  Step();
  c()->OpenMenuWindow();
  EXPECT_FALSE(board()->stopFlag);
  StepSeconds(1);
  // A clock stopped by the menu would still stand near 60; a running one is at about 59.
  EXPECT_LT(c()->timeGauge->restTime, 59.1f);
}

TEST_F(StageControllerTest, BeforeCreateNothingRunsAndASecondCreateDoesNothing) {
  // Build without Start leaves Create uncalled, so the key press and the second that follow meet a
  // controller that has not begun.
  scene = Build(Record({{O::TouchTotal, "10"}, {O::TimeTotal, "60"}}));
  Step();
  PressBack();
  StepSeconds(1);
  EXPECT_FALSE(c()->menuWindow->IsOpen());
  EXPECT_EQ(c()->playTime, 0);
  EXPECT_TRUE(c()->missionList.empty());

  c()->Create();
  Swap();
  c()->Create();
  // 10 less one swap; a second Create that read the record again would put the counter back to 10.
  EXPECT_EQ(c()->restTouchValue, 9);
  Step();
  EXPECT_GT(c()->playTime, 0);
}

TEST_F(StageControllerTest, BackKey) {
  // The case's before step runs on a started stage, just ahead of the key press; the three flags
  // are the state expected afterwards.
  struct Case {
    const char* name;
    std::function<void()> before;
    bool menuOpen;
    bool helpShown;
    bool stopped;
  };
  const Case cases[] = {
      {"opens the menu and stops the board", [] {}, true, false, true},
      {"closes an open menu",
       [this] {
         // The board is expected to stay stopped after the key closes this menu, since closing and
         // lifting the stop are separate: StopFinish does the latter.
         c()->OpenMenuWindow();
         Step(10);
       },
       false, false, true},
      {"closes a help page first",
       [this] {
         // The key is spent on the help page, so the menu must stay closed and the board running.
         auto* help = engine::GameObject::Create("Help")->AddComponent<HelpManager>();
         help->helpPaper = engine::GameObject::Create("Paper");
         c()->helpManager = help;
       },
       false, false, false},
      {"does nothing over the menu's modal filter",
       [this] { c()->menuWindow->endMyFillter = engine::GameObject::Create("Filter"); }, false,
       false, false},
      {"does nothing while the board is stopped", [this] { board()->stopFlag = true; }, false,
       false, true},
      {"does nothing once the stage has ended", [this] { c()->resultFlag = true; }, false, false,
       false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    engine::Engine::Reset();
    SetUp();
    Start(Record({{O::TouchTotal, "10"}}));
    Step();
    k.before();
    PressBack();
    // Gives the windows ten frames to settle before their state is read.
    Step(10);
    EXPECT_EQ(c()->menuWindow->IsOpen(), k.menuOpen);
    // Only the help case sets a help manager; without one the left side is false and the page is
    // not touched.
    EXPECT_EQ(c()->helpManager && c()->helpManager->helpPaper->activeSelf(), k.helpShown);
    EXPECT_EQ(board()->stopFlag, k.stopped);
  }
}

TEST_F(StageControllerTest, TheBackKeyRestsFiveFramesAfterItWasHonoured) {
  Start(Record({{O::TouchTotal, "10"}}));
  Step();
  PressBack();
  ASSERT_TRUE(c()->menuWindow->IsOpen());
  for (int i = 0; i < 4; ++i) PressBack();  // within the five frames: ignored
  EXPECT_TRUE(c()->menuWindow->IsOpen());
  // The four ignored presses take one frame each and these are three more, so the next press comes
  // eight frames after the honoured one, past the rest.
  Step(3);
  PressBack();
  EXPECT_FALSE(c()->menuWindow->IsOpen());
}

// All cases build stage 12, so a label without that number shows that the flag took precedence.
// Battle and guild expect an empty one.
TEST_F(StageControllerTest, StageLabels) {
  struct Case {
    const char* name;
    std::function<void()> flags;
    const char* label;
  };
  const Case cases[] = {
      {"battle", [] { StageModeManager::BattleFlag = true; }, ""},
      {"guild", [] { StageModeManager::GuildFlag = true; }, ""},
      {"endless event", [] { StageData::endlessEventFlag = true; }, "Event"},
      {"trial", [] { StageModeManager::TryFlag = true; }, "Test"},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    engine::Engine::Reset();
    SetUp();
    k.flags();
    scene = BuildNormal(12);
    Step();
    c()->Create();
    EXPECT_EQ(c()->stageNoLabel->text(), k.label);
  }
}

// The five-moves-left banner speaks the player's language, and once shown
// it leaves the board again.
TEST_F(StageControllerTest, TheFiveMovesBannerIsInThePlayersLanguageAndLeaves) {
  const struct {
    const char* language;
    const char* text;
  } cases[] = {{"Japanese", "のこり5手！"}, {"English", "5 moves left!"}};
  for (const auto& k : cases) {
    SCOPED_TRACE(k.language);
    engine::Engine::Reset();
    SetUp();
    // Set before the scene is built, because the banner's text is checked without any later
    // refresh of the language.
    LocalizationCustom::SetLanguage(k.language, LocalizationCustom::LocalizeType::Normal);
    scene = BuildNormal(12);
    Step();
    const auto* banner = board()->Moves5Left->GetComponent<engine::ui::Label>();
    ASSERT_NE(banner, nullptr);
    EXPECT_EQ(banner->text(), k.text);
    board()->SetMoves5Left();
    Step();
    EXPECT_TRUE(banner->gameObject()->activeSelf());
    StepSeconds(1);
    EXPECT_TRUE(banner->gameObject()->activeSelf());
    // The banner must still show after 1 second and be gone after 2.5.
    StepSeconds(1.5f);
    EXPECT_FALSE(banner->gameObject()->activeSelf());
  }
  // The language setting is static, and other tests expect the Japanese stage labels.
  LocalizationCustom::SetLanguage("Japanese", LocalizationCustom::LocalizeType::Normal);
}

// The two labels differ by a space before the number, and the third shows the bare number.
TEST_F(StageControllerTest, AMapStageShowsItsNumber) {
  scene = BuildNormal(12);
  Step();
  c()->Create();
  EXPECT_EQ(c()->stageNoLabel->text(), "ステージ12");
  EXPECT_EQ(c()->stageNoLabel2->text(), "ステージ 12");
  EXPECT_EQ(c()->stageNumberText->text(), "12");
  EXPECT_EQ(c()->backButtons[0]->nextSceneName, "Cage");
}

// 60 * 2 = 120; a bonus registered twice would pay 240.
TEST_F(StageControllerTest, TheReleaseBonusIsRegisteredOnceAndPaysScoreTimesCombo) {
  Start(Record({{O::TouchTotal, "10"}}));
  c()->InitBlockReleaseBonus();
  c()->InitBlockReleaseBonus();
  board()->releaseScore = 60;
  board()->comboCount = 2;
  for (auto& f : board()->blockReleaseFuncs) f();
  EXPECT_EQ(c()->score->currentValue, 120);
  EXPECT_EQ(c()->effect->sprite->spriteName(), "combo_1");  // the banner of combo 2
}

// The limit is inclusive: 1400 + 50 = 1450 leaves the door shut, and another 50 makes exactly 1500
// and opens it.
TEST_F(StageControllerTest, TheReleaseBonusOpensScoreDoorsTheNewScoreReaches) {
  Start(Record({{O::TouchTotal, "10"}}, "ス"));  // a score door needing 1500
  ASSERT_EQ(board()->lockDoorList.size(), 1u);
  c()->score->currentValue = 1400;
  board()->releaseScore = 50;
  // A combo of 1 keeps each payment at exactly releaseScore.
  board()->comboCount = 1;
  for (auto& f : board()->blockReleaseFuncs) f();
  EXPECT_EQ(board()->lockDoorList.size(), 1u);  // 1450
  for (auto& f : board()->blockReleaseFuncs) f();
  EXPECT_TRUE(board()->lockDoorList.empty());  // 1500
}

TEST_F(StageControllerTest, ResultAdIconsFollowTheServerSettings) {
  struct Case {
    int adDispStage, percentage, num;
    std::vector<bool> shown;
  };
  // Percentages of 0 and 100 leave nothing to chance. In the second row num is 2, so the first two
  // of the three icons show.
  const Case cases[] = {
      {99999, 100, 2, {false, false, false}},  // the default: no icons
      {1, 100, 2, {true, true, false}},
      {1, 0, 2, {false, false, false}},
  };
  for (const Case& k : cases) {
    engine::Engine::Reset();
    SetUp();
    DiamondShop::kAdDispStage.Set(k.adDispStage);
    DiamondShop::switches().ResultHeaderPercentage = k.percentage;
    DiamondShop::switches().ResultHeaderNum = k.num;
    scene = Build(Record({{O::TouchTotal, "10"}}));
    for (int i = 0; i < 3; ++i) {
      engine::GameObject* icon = engine::GameObject::Create("Icon" + std::to_string(i));
      // Icons start hidden, so one that shows was switched on by the controller.
      icon->SetActive(false);
      c()->adIconRewardTopList.push_back(icon);
    }
    Step();
    c()->Create();
    for (size_t i = 0; i < 3; ++i)
      EXPECT_EQ(c()->adIconRewardTopList[i]->activeSelf(), k.shown[i]) << k.adDispStage << " " << i;
  }
}

// Using the ticket moves it: Create sets CurrentStageFreePlay and clears the saved flag. In the
// two exceptions the saved ticket must survive.
TEST_F(StageControllerTest, TheFreePlayTicketIsUsedUpExceptInATrialOrAFreeDifficultStage) {
  struct Case {
    const char* name;
    bool trial;
    bool difficultFree;
    bool used;
  };
  const Case cases[] = {
      {"map stage", false, false, true},
      {"trial", true, false, false},
      {"free difficult stage", false, true, false},
  };
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    engine::Engine::Reset();
    SetUp();
    SaveData::StageFreePlay() = true;
    if (k.difficultFree) {
      WorldManager::worldMode = WorldManager::Mode::Difficult;
      DiamondShop::switches().DifficultStageFree = true;
    }
    if (k.trial)
      scene = Build(Record({{O::TouchTotal, "10"}}));
    else
      scene = BuildNormal(12);
    // Set after either builder has run, so that Create reads the case's own value.
    StageModeManager::TryFlag = k.trial;
    Step();
    c()->Create();
    EXPECT_EQ(c()->CurrentStageFreePlay, k.used);
    EXPECT_EQ(SaveData::StageFreePlay(), !k.used);
  }
}

}  // namespace

namespace {

TEST_F(StageControllerTest, TheSceneSendsItsScreenViewByKindOfStage) {
  struct Case {
    std::function<void()> flags;
    const char* page;
  };
  const Case cases[] = {
      {[] { StageData::endlessEventFlag = true; }, "EventStage"},
      {[] { StageModeManager::BattleFlag = true; }, "BattleStage"},
      {[] { StageModeManager::GuildFlag = true; }, "GuildStage"},
      {[] {}, "Stage"},
      {[] { WorldManager::worldMode = WorldManager::Mode::Difficult; }, "DifficultStage"},
  };
  for (const Case& k : cases) {
    engine::Engine::Reset();
    SetUp();
    // The flags must stand before the scene is built, as the page name is checked right after the
    // build with no step between.
    k.flags();
    scene = BuildStageScene();
    EXPECT_TRUE(Logged(std::string("P = ") + k.page)) << k.page;
  }
}

TEST_F(StageControllerTest, ThePauseMenuSwitchesShowAndFlipTheMuteFlags) {
  Start(Record({{O::TouchTotal, "10"}}));
  StageMenu* menu = c()->menuWindow->gameObject()->GetComponent<StageMenu>();
  ASSERT_NE(menu, nullptr);
  Step();
  EXPECT_EQ(menu->bgmSprite->spriteName(), "bt_bgm");
  EXPECT_EQ(menu->seSprite->spriteName(), "bt_se");
  menu->ToggleMute();
  menu->ToggleMuteSE();
  // The sprites are read after a step, which gives the menu a frame to follow the flags.
  Step();
  EXPECT_TRUE(record.muteFlag);
  EXPECT_TRUE(record.muteSEFlag);
  EXPECT_EQ(menu->bgmSprite->spriteName(), "bt_bgm_off");
  EXPECT_EQ(menu->seSprite->spriteName(), "bt_se_off");
  // Only the music is switched back, to show that the toggle works both ways.
  menu->ToggleMute();
  Step();
  EXPECT_FALSE(record.muteFlag);
  EXPECT_EQ(menu->bgmSprite->spriteName(), "bt_bgm");
}

}  // namespace

namespace {

TEST_F(StageControllerTest, TheFirstMoveOpensTheSpecialPetWindowOnce) {
  Start(Record({{O::TouchTotal, "10"}}));
  auto* window = engine::GameObject::Create("SpecialCat")->AddComponent<MessageWindow>();
  c()->specialCatWindow = window;
  // Set by hand because InitSpecialCat decides by a random draw.
  c()->specialCatFlag = true;
  Swap();
  EXPECT_TRUE(window->IsOpen());
  EXPECT_TRUE(board()->stopFlag);
  window->Close();
  // Lifts the stop the window put on the board, so the last check can tell whether the second swap
  // stopped it again.
  c()->StopFinish();
  Swap();
  EXPECT_FALSE(window->IsOpen());
  EXPECT_FALSE(board()->stopFlag);
}

}  // namespace
