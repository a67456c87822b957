// The clear and failure tests and what plays between a clear and its
// result, on a board whose counters the tests set.

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "play/stage_fixture.h"
#include "shell/localization_custom.h"
#include "shell/message_window.h"
#include "shell/shell_fixture.h"
#include "testing/tap_widget.h"

namespace {

using O = StageData::DataOffset;
using Type = BlockManager::Type;

// Drives the controller without real swaps: a test sets the score or flags, lets a frame pass so
// that the goals are checked, then sends the board's messages by hand through Swap and Settled.
class ClearSequenceTest : public StageTestOn<ShellTest> {
 protected:
  // The app-wide manager with the pet features on or off, and a record
  // owner with `pets` pets in house 0.
  void Shell(bool catFlag, int pets = 0) {
    MakeShell([catFlag](MainManager& m) { m.catFlag_ = catFlag; });
    for (int i = 0; i < pets; ++i) {
      Tbl_User_Item pet;
      pet.item_id = i + 1;  // in house 0
      pet.state03 = i;
      owner->tbl_user_catList.push_back(pet);
    }
  }
  StageModeManager* c() { return scene.controller; }
  BlockManager* board() { return scene.board; }
  // What the board's lists send once it has settled after a move.
  void Settled() {
    for (const CallMethod& h : board()->judgeTimingCallMethodList) h.Send();
  }
  // Stands in for a successful swap. In a stage with a move limit this uses up one move, though no
  // block changes place.
  void Swap() {
    for (const CallMethod& h : board()->swapSuccessCallMethodList) h.Send();
  }
  // Runs frames until `done` holds or `seconds` have passed; each rise of
  // the score on the way is kept with the bonus label then shown.
  template <class F>
  bool RunUntil(F done, float seconds = 20) {
    // Taken on entry, so a bonus paid before the call, for instance inside Settled, is not in the
    // list. Two payments within one frame would show as a single sum.
    int before = c()->score->currentValue;
    for (float t = 0; t < seconds; t += engine::Engine::kFixedStep) {
      if (done()) return true;
      Step();
      const int now = c()->score->currentValue;
      if (now != before)
        bonuses.push_back(std::to_string(now - before) + " " + c()->plusScoreLabel->text());
      before = now;
    }
    // Asked once more after the loop, so a condition that the last frame fulfils still counts.
    return done();
  }
  std::vector<std::string> bonuses;
};

// A move stage whose only goal is a score of 100.
StageData::Table ScoreStage(const char* moves) {
  return StageTest::Record({{O::TouchTotal, moves}, {O::ScoreTotal, "100"}});
}

TEST_F(ClearSequenceTest, TheLastGoalMetWithNoMoveLeftClearsAtOnceWithoutBonus) {
  Shell(false);
  Start(ScoreStage("1"));
  // Uses the only move before the goal is met, so nothing is left to pay out.
  Swap();
  c()->score->currentValue = 100;
  // The frame in which the controller sees the score of 100 and takes the goal off missionList;
  // the clear test that follows relies on the empty list.
  Step();
  ASSERT_TRUE(c()->missionList.empty());
  Settled();  // the clear test runs before the failure test
  EXPECT_TRUE(c()->resultFlag);
  EXPECT_TRUE(c()->recordAnimeFlag) << "the clear result opened within the clear test";
  EXPECT_FALSE(c()->continueAnimationFlag);
  EXPECT_EQ(c()->score->currentValue, 100);
  EXPECT_EQ(c()->restTouchClear, 0);
  EXPECT_EQ(c()->resultWindow->resultLogo->spriteName(), "efect_6");
  EXPECT_FALSE(board()->plateChangeFlag);
}

TEST_F(ClearSequenceTest, WithoutPetsSevenMovesPayFiveTimes3000AndThen6000) {
  Shell(false);
  Start(ScoreStage("7"));
  c()->score->currentValue = 100;
  Step();
  Settled();
  ASSERT_TRUE(c()->resultFlag);
  ASSERT_TRUE(RunUntil([&] { return c()->recordAnimeFlag; }));
  // Four payments of 3000 are seen here, and one was made earlier within Settled. Those five and
  // the closing 6000 give 21000, which is 7 moves at 3000.
  EXPECT_EQ(bonuses, (std::vector<std::string>{"3000 +3000", "3000 +3000", "3000 +3000",
                                               "3000 +3000", "6000 +6000"}))
      << "the first bonus is paid inside the clear test";
  EXPECT_EQ(c()->score->currentValue, 100 + 7 * 3000);
  EXPECT_EQ(c()->restTouchValue, 0);
  // restTouchClear keeps the number of moves left at the clear, while restTouchValue is counted
  // down to 0 by the payments.
  EXPECT_EQ(c()->restTouchClear, 7);
  EXPECT_FALSE(c()->plusScoreLabel->gameObject()->activeSelf());
}

TEST_F(ClearSequenceTest, ASecondClearTestAfterTheEndDoesNothing) {
  Shell(false);
  Start(ScoreStage("3"));
  c()->score->currentValue = 100;
  Step();
  // The first call ends the stage and answers true. After that neither the clear test nor the
  // failure test may start another ending.
  EXPECT_TRUE(c()->CheckClear());
  EXPECT_FALSE(c()->CheckClear());
  c()->CheckGameOver();
  EXPECT_FALSE(c()->continueAnimationFlag);
}

TEST_F(ClearSequenceTest, ATimedStagePlaysOnUntilItsTimeIsUp) {
  struct Case {
    const char* name;
    int score;
    bool cleared;
  };
  const Case cases[] = {{"goals met: clears at time-up", 100, true},
                        {"a goal still open: fails at time-up", 50, false}};
  for (const Case& k : cases) {
    SCOPED_TRACE(k.name);
    // gtest calls SetUp once per test, not per case, so the engine and the fixture are renewed by
    // hand. Otherwise the second case would start from the finished stage of the first.
    engine::Engine::Reset();
    SetUp();
    Shell(false);
    Start(Record({{O::TouchTotal, "0"}, {O::TimeTotal, "10"}, {O::ScoreTotal, "100"}}));
    Swap();
    c()->score->currentValue = k.score;
    Step();
    Settled();
    EXPECT_FALSE(c()->resultFlag) << "time is left";
    // Leaves a sliver of time for the gauge to use up by itself, so the ending comes from the
    // running clock and not from a settled board.
    c()->timeGauge->restTime = 0.01f;
    Step(2);
    EXPECT_TRUE(c()->resultFlag);
    EXPECT_EQ(c()->recordAnimeFlag, k.cleared);
    EXPECT_EQ(c()->continueAnimationFlag, !k.cleared);
  }
}

TEST_F(ClearSequenceTest, OutOfMovesWithTheGoalOpenFailsIntoTheContinueOffer) {
  Shell(false);
  Start(Record({{O::TouchTotal, "2"}, {O::ScoreTotal, "999999"}}));
  Swap();
  // With one of two moves left, a settled board must not fail the stage. The same call after the
  // second swap does.
  Settled();
  EXPECT_FALSE(c()->resultFlag);
  Swap();
  EXPECT_TRUE(board()->swapEndFlag);
  Settled();
  EXPECT_TRUE(c()->resultFlag);
  EXPECT_TRUE(c()->continueAnimationFlag);
  EXPECT_TRUE(board()->stopFlag);
  EXPECT_TRUE(c()->timeGauge->stop);
  EXPECT_FALSE(c()->recordAnimeFlag);
}

TEST_F(ClearSequenceTest, NoFailureWhileASelfReleasingCellIsOnTheBoard) {
  Shell(false);
  Start(Record({{O::TouchTotal, "1"}, {O::ScoreTotal, "999999"}}));
  Block* cell = board()->blocks[5][4];
  // A cell of this type may still change the board without a move, so the failure is held back
  // while it is there.
  cell->SetType(int(Type::AutoReleaseBomb));
  Swap();
  Settled();
  EXPECT_FALSE(c()->resultFlag);
  cell->SetType(int(Type::Normal));
  // The failure test runs again at the next settling, so the failure was postponed and not lost.
  Settled();
  EXPECT_TRUE(c()->continueAnimationFlag);
}

TEST_F(ClearSequenceTest, AStalemateEndsWithoutTheContinueOffer) {
  Shell(false);
  Start(Record({{O::TouchTotal, "1"}, {O::ScoreTotal, "999999"}}));
  // Set by hand on an ordinary board, to show that the flag alone turns the failure away from the
  // continue offer.
  board()->stalemateFlag = true;
  Swap();
  Settled();
  EXPECT_TRUE(c()->resultFlag);
  EXPECT_TRUE(c()->gameOverStartFalg);
  EXPECT_FALSE(c()->continueAnimationFlag);
}

TEST_F(ClearSequenceTest, ADealPastRepairShowsTheNoticeWhoseCloseEndsTheStageWithMovesLeft) {
  Shell(false);
  owner->data.continuePoint = 2;
  // Three plain blocks among obstacles: no move, no repair.
  std::string codes(99, '3');
  // The first cell, one in the middle and the last: too far apart for any swap to bring them
  // together.
  for (int i : {0, 40, 98}) codes[size_t(i)] = '0';
  Start(Record({{O::TouchTotal, "10"}}, codes));
  ASSERT_TRUE(board()->stalemateFlag);
  MessageWindow* notice = board()->stalemateTextWindow;
  ASSERT_TRUE(notice);
  StepSeconds(1);
  EXPECT_TRUE(notice->IsOpen());
  EXPECT_EQ(notice->text(),
            LocalizationCustom::Get("288", LocalizationCustom::LocalizeType::Normal));
  // If the lookup handed back its own key, the comparison above would still hold; this one demands
  // a real text.
  EXPECT_NE(notice->text(), "288");
  EXPECT_EQ(c()->restTouchValue, 10);
  EXPECT_FALSE(c()->resultFlag);
  engine::Transform* ok = notice->window->transform().Find("Close");
  ASSERT_TRUE(ok);
  // Closes the notice through a tap on its button, so the path from the button to the end of the
  // stage is tested too.
  testkit::TapWidget(scene.root, ok->gameObject(), [&] { Step(); });
  ASSERT_TRUE(RunUntil([&] { return c()->resultWindow->gameObject()->activeSelf(); }, 5));
  EXPECT_FALSE(notice->IsOpen());
  // The window may not exist at all, so the pointer is tested before IsOpen is asked.
  EXPECT_FALSE(c()->continueWindow && c()->continueWindow->IsOpen()) << "no continue offer";
  EXPECT_TRUE(c()->resultFlag);
  EXPECT_EQ(c()->resultWindow->resultLogo->spriteName(), "efect_5");
  EXPECT_EQ(c()->restTouchValue, 10);
  // The failure test after it starts no second game over.
  c()->Stalemate();
  // Gives a second game over three seconds to begin; both of its flags must still be down
  // afterwards.
  StepSeconds(3);
  EXPECT_FALSE(c()->gameOverStartFalg);
  EXPECT_FALSE(c()->gameOverAnimationFlag);
}

TEST_F(ClearSequenceTest, AnEndlessEventOffersItsContinueOnceThenEndsThroughTheTurnEnd) {
  Shell(true);
  // Set before the stage is built, so that the build already finds the event and its data.
  StageData::set_EndlessEventFlag(true);
  StageData::SetEventStageData(5, 30, 11, 9);
  scene = BuildNormal(1);
  Step();
  c()->Create();
  Swap();
  c()->timeGauge->restTime = 0;
  Step(2);
  EXPECT_TRUE(c()->continueAnimationFlag);
  EXPECT_FALSE(c()->recordAnimeFlag);

  // The continue (its own work) lets play go on with the offer used.
  c()->resultWindow->InitOpenAnimation();
  // Puts the state back by hand to that of a continued game. eventContinueFlag is what marks the
  // offer as used, so the next time-up leads to the result instead.
  c()->resultFlag = false;
  c()->eventContinueFlag = true;
  c()->continueAnimationFlag = false;
  c()->timeGauge->restTime = 0;
  StepSeconds(2);  // the turn-end banner bounces, then the result counts
  EXPECT_TRUE(c()->recordAnimeFlag);
  EXPECT_FALSE(c()->continueAnimationFlag);
}

TEST_F(ClearSequenceTest, FlowersFlyIntoTheBoxOneAtATime) {
  Shell(false);
  Start(Record({{O::TouchTotal, "0"}}, "ggggggggg花花花"));
  // Need and count are made equal, which meets the goal without a flower being collected in play.
  board()->flowerNeed = board()->flowerCurrent = 3;
  Step();
  ASSERT_TRUE(c()->missionList.empty());
  Settled();
  ASSERT_TRUE(c()->resultFlag);
  EXPECT_EQ(c()->flowerList.size(), 3u);
  EXPECT_EQ(c()->flowerBox->spriteName(), "flower_box_1");
  // Starts with the full count and notes changes only. Every size has to turn up in order, so two
  // flowers leaving in one frame would give 3, 1 and fail.
  std::vector<size_t> left{3};
  std::vector<std::string> boxes;
  RunUntil([&] {
    if (c()->flowerList.size() != left.back()) left.push_back(c()->flowerList.size());
    if (boxes.empty() || boxes.back() != c()->flowerBox->spriteName())
      boxes.push_back(c()->flowerBox->spriteName());
    return c()->recordAnimeFlag;
  });
  EXPECT_EQ(left, (std::vector<size_t>{3, 2, 1, 0}));
  EXPECT_EQ(boxes, (std::vector<std::string>{"flower_box_1", "flower_box_2"}));
  EXPECT_TRUE(c()->flowerBox->gameObject()->activeSelf());
  EXPECT_TRUE(c()->recordAnimeFlag);
}

TEST_F(ClearSequenceTest, WithoutAPetInTheHouseTheLogoStaysAQuarterOfItsTime) {
  // The pet features are on but the house is empty, which is a different case from having them
  // off.
  Shell(true, 0);
  Start(ScoreStage("0"));
  c()->score->currentValue = 100;
  Step();
  Settled();
  ASSERT_TRUE(c()->clearLogoAnimeFlag);
  for (auto& icon : c()->clearCatIconList) EXPECT_FALSE(icon->gameObject()->activeSelf());
  // Waits for the timer to start and reads its first value before it can run down. The result is
  // not checked here, as a timer still at 0 fails the comparison with 0.2 below.
  RunUntil([&] { return c()->clearLogoAnimeTimer > 0; }, 2);
  EXPECT_FALSE(c()->catExist);
  EXPECT_FLOAT_EQ(c()->clearLogoAnimeTimer, 0.2f);
  ASSERT_TRUE(RunUntil([&] { return c()->recordAnimeFlag; }, 3));
}

TEST_F(ClearSequenceTest, PetsOfTheHouseFillTheLogoIcons) {
  Shell(true, 2);
  Start(ScoreStage("0"));
  c()->score->currentValue = 100;
  Step();
  Settled();
  EXPECT_TRUE(c()->catExist);
  EXPECT_TRUE(c()->clearCatIconList[0]->gameObject()->activeSelf());
  EXPECT_TRUE(c()->clearCatIconList[1]->gameObject()->activeSelf());
  EXPECT_FALSE(c()->clearCatIconList[2]->gameObject()->activeSelf());
  RunUntil([&] { return c()->clearLogoAnimeTimer > 0; }, 3);
  // The full time with pets; the 0.2 of the empty house is a quarter of it.
  EXPECT_FLOAT_EQ(c()->clearLogoAnimeTimer, 0.8f);
  ASSERT_TRUE(RunUntil([&] { return c()->recordAnimeFlag; }, 5));
}

}  // namespace
