// The battle rival on a built stage: its pace over the clock, the tug gauge,
// the pets' motions, the rival's pet kind and the countdown.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "board/block_manager.h"
#include "play/stage_fixture.h"
#include "shell/shell_fixture.h"

namespace {

using Motion = CatManager::MotionType;

// Runs each test on a freshly made shell. Battle starts a stage, and Tick and SetScores then drive
// it by hand, so a test decides how far the clock moves in a frame.
class BattleTest : public StageTestOn<ShellTest> {
 protected:
  void SetUp() override {
    StageTestOn<ShellTest>::SetUp();
    MakeShell();
  }
  // A 60 s battle, Play pressed, the countdown skipped unless asked for.
  StageModeManager* Battle(int enemyScore, bool countdown = false) {
    // The battle flag and the rival's score are static, so they are set before Start builds the
    // stage.
    StageModeManager::BattleFlag = true;
    StageModeManager::EnemyScore = enemyScore;
    c = Start(Record({}));
    c->timeGauge->maxTime = 60;
    c->timeGauge->restTime = 60;
    // The gauge times and the countdown flag must be in place before InitBattle sets the battle up
    // from them.
    c->countAnimationFlag = countdown;
    c->InitBattle();
    c->timeGauge->stop = false;  // the clock runs
    return c;
  }
  // One frame of the rival's pace with the clock moved on by `dt`.
  void Tick(float dt = 1.0f / 60) {
    // The clock is held at 0 instead of going below it, so a loop that waits for restTime to run
    // out ends.
    c->timeGauge->restTime = std::max(0.0f, c->timeGauge->restTime - dt);
    c->UpdateBattle();
  }
  void SetScores(int player, int rival) {
    c->score->currentValue = player;
    c->enemyDispScore = rival;
  }
  StageModeManager* c = nullptr;
};

TEST_F(BattleTest, TheRivalGainsItsShareEveryIntervalAndEndsExactlyOnItsScore) {
  Battle(12000);
  std::vector<int> steps;
  float sinceStep = 0;
  int before = 0;
  // Plays the whole 60 s. Steps are recorded only while time is left, so what is added as the
  // clock reaches 0 does not count as a paced step.
  while (c->timeGauge->restTime > 0) {
    Tick();
    sinceStep += 1.0f / 60;
    if (c->enemyDispScore != before && c->timeGauge->restTime > 0) {
      steps.push_back(c->enemyDispScore - before);
      // The slack of 0.02 s is a little more than one frame (1/60 s), because a step can only show
      // on a frame boundary.
      EXPECT_GE(sinceStep, 0.2f - 0.02f);
      EXPECT_LE(sinceStep, 1.2f + 0.02f);
      sinceStep = 0;
      before = c->enemyDispScore;
    }
  }
  ASSERT_GT(steps.size(), 1u);
  // 12000 / 60 x 0.7 a step; the step that would pass the score lands on it.
  for (size_t i = 0; i + 1 < steps.size(); ++i) EXPECT_EQ(steps[i], 140) << i;
  // 85 full steps make 11900, so a rival that gets there in time ends with a step of 100. If the
  // clock runs out first, the last recorded step is a full 140.
  EXPECT_LE(steps.back(), 140);
  EXPECT_EQ(c->enemyDispScore, 12000);
}

TEST_F(BattleTest, AStoppedClockAddsNothing) {
  Battle(12000);
  // Five seconds' worth of frames go by, but each moves the clock by 0.
  for (int i = 0; i < 300; ++i) Tick(0);
  EXPECT_EQ(c->enemyDispScore, 0);
}

TEST_F(BattleTest, IntervalsAreDrawnBetweenAFifthAndOneAndAFifthSeconds) {
  Battle(12000);
  // The interval is drawn at random, so many draws are checked against the range. The tiny slack
  // covers float rounding.
  for (int i = 0; i < 500; ++i) {
    c->CalcEnemyScoreTime();
    EXPECT_GE(c->EnemyScoreTimeAnswer, 0.2f - 1e-5f);
    EXPECT_LE(c->EnemyScoreTimeAnswer, 1.2f + 1e-5f);
  }
}

// shown is the player's share of the gauge. The rival's gauge must fill with the rest, 1 - shown.
struct GaugeCase {
  const char* name;
  int player, rival;
  float shown;
  Motion playerPet, rivalPet;
};

TEST_F(BattleTest, GaugeSettlesOnTheClampedShareAndThePetsFollowTheLead) {
  // The share is player / (player + rival), held between 0.125 and 0.875: 1000 of 10000 is 0.1 and
  // shows 0.125, 9000 of 10000 is 0.9 and shows 0.875. With no points on either side it rests at
  // 0.5.
  const GaugeCase cases[] = {
      {"nothing scored", 0, 0, 0.5f, Motion::Scratch, Motion::Scratch},
      {"far behind", 1000, 9000, 0.125f, Motion::GiveUp, Motion::Stroke},
      {"far ahead", 9000, 1000, 0.875f, Motion::Stroke, Motion::GiveUp},
      {"close", 5500, 4500, 0.55f, Motion::Scratch, Motion::Scratch},
  };
  for (const GaugeCase& k : cases) {
    SCOPED_TRACE(k.name);
    Battle(1000000);
    c->EnemyScoreTimeAnswer = 1e9f;  // no rival steps
    SetScores(k.player, k.rival);
    // 400 frames are under 7 s of the 60 s clock, yet far more than the gauge needs to travel from
    // the middle to either limit.
    for (int i = 0; i < 400; ++i) Tick();
    EXPECT_FLOAT_EQ(c->dispRate, k.shown);
    EXPECT_EQ(c->playerCatIcon->motionType, k.playerPet);
    EXPECT_EQ(c->enemyCatIcon->motionType, k.rivalPet);
    auto* fill = c->playerGauge->GetComponent<engine::ui::SpriteWidget>();
    EXPECT_FLOAT_EQ(fill->fillAmount, k.shown);
    EXPECT_FLOAT_EQ(c->enemyGauge->GetComponent<engine::ui::SpriteWidget>()->fillAmount,
                    1 - k.shown);
  }
}

TEST_F(BattleTest, WhileTheClockStandsBothPetsWait) {
  Battle(1000);
  // On a running clock this lead would set the player's pet to Stroke and the rival's to GiveUp.
  SetScores(9000, 0);
  c->timeGauge->stop = true;
  for (int i = 0; i < 200; ++i) Tick(0);
  EXPECT_EQ(c->playerCatIcon->motionType, c->startMotion);
  EXPECT_EQ(c->enemyCatIcon->motionType, c->startMotion);
}

TEST_F(BattleTest, AJumpToTheTopShareTakesAboutOneHundredThirtyFiveFrames) {
  Battle(1000000);
  c->EnemyScoreTimeAnswer = 1e9f;
  SetScores(1000, 0);
  int frames = 0;
  // The cap on frames keeps a gauge that never arrives from hanging the test.
  while (c->dispRate < 0.875f && frames < 1000) {
    Tick();
    ++frames;
  }
  // From the middle to the limit is 0.375, so 135 frames means about 0.0028 a frame.
  EXPECT_NEAR(frames, 135, 1);
  EXPECT_EQ(c->dispRate, 0.875f);  // the last step ends exactly on the share
}

TEST_F(BattleTest, TheRivalPetKindFallsBackToOneOutsideTheKnownKinds) {
  // The size of this list sets the highest known kind: 8 is still accepted and 9 falls back to 1,
  // as do 0 and -3.
  SaveData::instance()->mst_catList.resize(8);  // eight pet kinds in the master
  for (auto [given, shown] :
       {std::pair{0, 1}, std::pair{9, 1}, std::pair{5, 5}, std::pair{8, 8}, std::pair{-3, 1}}) {
    StageModeManager::EnemyCatNo = given;
    Battle(1000);
    EXPECT_EQ(c->enemyCatIcon->catNo, shown) << given;
    EXPECT_EQ(c->enemyCatIcon->identityNo, -1);
  }
}

TEST_F(BattleTest, CountdownLocksTheBoardThenShowsThreeToZeroAndFreesIt) {
  Battle(1000, true);
  EXPECT_TRUE(c->resultFlag);
  EXPECT_TRUE(scene.board->swapEndFlag);
  // Starts with the text present right after InitBattle, then adds a text only when it differs
  // from the last one.
  std::vector<std::string> shown{c->countLabel->text()};
  for (int i = 0; i < 60 * 5 && c->countObject->activeSelf(); ++i) {
    Step();
    if (c->countLabel->text() != shown.back()) shown.push_back(c->countLabel->text());
  }
  // The label reaches -1 in the same run that hides the count object, so -1 closes the list.
  EXPECT_EQ(shown, (std::vector<std::string>{"3", "2", "1", "0", "-1"}));
  EXPECT_FALSE(c->countObject->activeSelf());
  EXPECT_FALSE(c->resultFlag);
  EXPECT_FALSE(scene.board->swapEndFlag);
}

TEST_F(BattleTest, WithoutACountdownTheBoardIsFreeAtOnce) {
  Battle(1000, false);
  EXPECT_FALSE(c->resultFlag);
  EXPECT_FALSE(scene.board->swapEndFlag);
  EXPECT_TRUE(c->battleObject->activeSelf());
}

}  // namespace
