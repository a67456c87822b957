// The goal panel, the goal summary, the score counter, the star gauge and
// the time gauge.

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/due.h"
#include "engine/core/time.h"
#include "play/mission_window.h"
#include "play/stage_fixture.h"
#include "shell/localization_custom.h"
#include "shell/shell_fixture.h"

namespace {

using O = StageData::DataOffset;

// Expected texts are looked up by key just as the window does it, so a change of wording does not
// break the tests.
std::string L(const char* key) {
  return LocalizationCustom::Get(key, LocalizationCustom::LocalizeType::Normal);
}

// c() and board() read the scene anew on each call, because some tests replace scene halfway
// through and a kept pointer would go stale.
class MissionPanelTest : public StageTest {
 protected:
  StageModeManager* c() { return scene.controller; }
  BlockManager* board() { return scene.board; }
  float X(const engine::Ref<engine::GameObject>& o) { return o->transform().localPosition().x; }
};

// 20 blocks of the first colour, 3 plates and a score goal of 15000.
StageData::Table ThreeGoals() {
  return StageTest::Record({{O::TouchTotal, "20"},
                            {O::ScoreTotal, "15000"},
                            {O::Star1, "20000"},
                            {O::Star2, "30000"},
                            {O::ReleaseColor1, "20"}},
                           "ggggggggg111");
}

// Plate and colour icons take slots of layoutWidth counted from layoutLeftPos. The score root is
// in missionList too but takes no slot, so its position is only compared with itself.
TEST_F(MissionPanelTest, OpenGoalsAreListedInTestOrderAndLaidOutFromTheLeft) {
  Start(ThreeGoals());
  Step();
  ASSERT_EQ(c()->missionList.size(), 3u);
  EXPECT_EQ(c()->missionList[0], c()->plateIcon);
  EXPECT_EQ(c()->missionList[1], c()->colorIcons[0]);
  EXPECT_EQ(c()->missionList[2], c()->restScoreRoot);
  EXPECT_EQ(c()->plateRestLabel->text(), "x3");
  EXPECT_EQ(c()->colorRestLabels[0]->text(), "x20");
  EXPECT_EQ(c()->restScoreLabel->text(), "0/15000");
  EXPECT_FLOAT_EQ(X(c()->plateIcon), c()->layoutLeftPos);
  EXPECT_FLOAT_EQ(X(c()->colorIcons[0]), c()->layoutLeftPos + c()->layoutWidth);
  const float scoreX = X(c()->restScoreRoot);
  EXPECT_FALSE(c()->CheckClear());

  // Written straight to the board. The controller notices in the next frame, drops the plate from
  // the list and moves the colour icon into the first slot.
  board()->plateTotal = 0;  // the last plate
  Step();
  ASSERT_EQ(c()->missionList.size(), 2u);
  EXPECT_FALSE(c()->plateIcon->activeSelf());
  EXPECT_FLOAT_EQ(X(c()->colorIcons[0]), c()->layoutLeftPos);
  EXPECT_FLOAT_EQ(X(c()->restScoreRoot), scoreX);  // never moved

  c()->score->currentValue = 12000;
  Step();
  EXPECT_EQ(c()->restScoreLabel->text(), "12000/15000");
  // Reaching the goal exactly is enough: the small "current/need" label gives way to the big one,
  // which shows the score alone, and the goal leaves the list.
  c()->score->currentValue = 15000;
  Step();
  EXPECT_FALSE(c()->restScoreLabel->gameObject()->activeSelf());
  EXPECT_TRUE(c()->restScoreLabelBig->gameObject()->activeSelf());
  EXPECT_EQ(c()->restScoreLabelBig->text(), "15000");
  ASSERT_EQ(c()->missionList.size(), 1u);
  EXPECT_EQ(c()->missionList[0], c()->colorIcons[0]);

  // A goal that opens again goes to the end.
  board()->plateTotal = 1;
  Step();
  ASSERT_EQ(c()->missionList.size(), 2u);
  EXPECT_EQ(c()->missionList[1], c()->plateIcon);
  // The colour icon keeps slot 0, so the reopened plate lands in slot 1 although it stood first at
  // the start.
  EXPECT_FLOAT_EQ(X(c()->plateIcon), c()->layoutLeftPos + c()->layoutWidth);
}

TEST_F(MissionPanelTest, CountedGoalsReadCurrentOverNeed) {
  Start(Record({{O::TouchTotal, "20"}}));
  board()->flowerNeed = 4;
  board()->flowerCurrent = 1;
  board()->cloverNeed = 2;
  board()->cloverCurrent = 2;
  Step();
  EXPECT_EQ(c()->flowerRestLabel->text(), "1/4");
  EXPECT_TRUE(c()->flowerIcon->activeSelf());
  // The label is still written for a goal that is met, while its icon is already hidden.
  EXPECT_EQ(c()->cloverRestLabel->text(), "2/2");
  EXPECT_FALSE(c()->cloverIcon->activeSelf());
}

TEST_F(MissionPanelTest, TheSummaryListsTheGoalsInItsOrder) {
  Start(Record({{O::TouchTotal, "20"},
                {O::TimeTotal, "60"},
                {O::ScoreTotal, "5000"},
                {O::ReleaseColor2, "5"}}));
  // All the board's goals are made present at once, so a missing or misplaced line shows up in a
  // single comparison.
  board()->plateTotal = 2;
  board()->clearBlockExist = 1;
  board()->enemyTotal = 1;
  board()->flowerNeed = 3;
  board()->ribbonTotal = 1;
  board()->loopPlateTotal = 1;
  board()->cloverNeed = 1;
  const std::string all = L("366") + "\n" + L("367") + "\n" + L("368") + "\n" + L("369") + "\n" +
                          L("370") + "\n" + L("371") + "\n" + L("667") + "\n" + L("372") + "\n" +
                          L("373") + "\n[FF0000]" + L("374");
  EXPECT_EQ(c()->missionWindow->BuildText(), all);
  c()->ColorFlower = true;
  board()->plateTotal = 0;
  const std::string text = c()->missionWindow->BuildText();
  // rfind with position 0 can match only at the very start, so this tests a prefix. With no plates
  // the text begins at key 367 without a leading newline, and ColorFlower has put 670 in the place
  // of 369.
  EXPECT_EQ(text.rfind(L("367") + "\n" + L("368") + "\n" + L("670") + "\n", 0), 0u) << text;
}

// Played at once, or after the window before the stage has waited in the
// scene for the player: the summary's two seconds run from the stage's
// start, and it closes rather than staying over the board.
TEST_F(MissionPanelTest, TheSummaryOpensAtCreateAndClosesAfterTwoSeconds) {
  for (float wait : {0.0f, 5.0f}) {
    SCOPED_TRACE(wait);
    // The second pass removes the stage of the first and steps a frame, so that two stages do not
    // run side by side.
    if (scene.root) {
      engine::Destroy(scene.root->gameObject());
      Step();
    }
    scene = BuildNormal(9);  // no lesson; every stage has a goal to summarise
    Step();
    // Five seconds exceed the closeTime of 2 s. If the waiting counted towards the timer, the
    // summary would already be shut at the 1.9 s check.
    StepSeconds(wait);
    c()->Create();
    MessageWindow* window = c()->missionWindow->window.get();
    EXPECT_TRUE(window->IsOpen());
    StepSeconds(1.9f);
    EXPECT_TRUE(window->IsOpen());
    StepSeconds(0.2f);
    EXPECT_FALSE(window->IsOpen());
    StepSeconds(0.3f);  // its close tween
    EXPECT_FALSE(window->window->activeSelf());
  }
}

// Something due 10 s from now, as a wait would be.
struct DueIn : engine::DueSource {
  int frames;
  // The object registers itself by address, so the destructor has to take it out again before the
  // address goes stale. frames is not counted down: the source reports the same distance however
  // long the test runs.
  explicit DueIn(int f) : frames(f) { engine::due::Add(this); }
  ~DueIn() override { engine::due::Remove(this); }
  int FramesUntilDue() const override { return frames; }
};

TEST_F(MissionPanelTest, UnderFastForwardTheSummaryStillClosesAfterTwoSeconds) {
  scene = BuildNormal(9);
  Step();
  c()->Create();
  MessageWindow* window = c()->missionWindow->window.get();
  ASSERT_TRUE(window->IsOpen());
  const double start = engine::Time::TimeExact();
  // This source is 600 frames off and the summary's close about 120, so the close has to be the
  // nearer one that ends a quiet stretch.
  DueIn wait(600);
  engine::Time::fastForward = true;
  while (window->IsOpen() && engine::Time::TimeExact() - start < 10) Step();
  // Switched off before the checks, because the flag is global and would otherwise stay on after
  // this test.
  engine::Time::fastForward = false;
  EXPECT_FALSE(window->IsOpen());
  // The close falls on the first frame at or past 2 s, so the tolerance is one and a half frames
  // at 60 a second.
  EXPECT_NEAR(engine::Time::TimeExact() - start, 2.0, 1.5 / 60);
}

TEST_F(MissionPanelTest, NoSummaryOnTheFirstPlayOfALessonStageOrInAnEndlessEvent) {
  struct Case {
    int stage;
    int cleared;
    bool endless;
    bool opens;
  };
  // Stage 3 appears twice: with 2 stages cleared it is a first play, with 3 it is a replay and the
  // summary opens. Stage 9 has no lesson, and stage 12 is held back by the endless event alone.
  const Case cases[] = {
      {1, 0, false, false}, {3, 2, false, false}, {34, 33, false, false}, {358, 357, false, false},
      {3, 3, false, true},  {9, 0, false, true},  {12, 0, true, false},
  };
  for (const Case& k : cases) {
    engine::Engine::Reset();
    SetUp();
    // The number of entries is what counts as cleared stages; the star value in them plays no part
    // here.
    record.stageStars.assign(size_t(k.cleared), 3);
    StageData::set_EndlessEventFlag(k.endless);
    scene = BuildNormal(k.stage);
    Step();
    c()->scoreStar1 = 1000;  // a goal to summarise whatever the record holds
    c()->missionWindow->Open();
    EXPECT_EQ(c()->missionWindow->window->IsOpen(), k.opens) << "stage " << k.stage;
  }
}

TEST_F(MissionPanelTest, TheScoreLabelHalvesItsDistanceEveryFrame) {
  Start(Record({{O::TouchTotal, "20"}}));
  Score* score = c()->score.get();
  score->currentValue = 1000;
  // Gives the label time to settle on 1000, so the next change starts from a known distance.
  Step(30);
  score->currentValue = 2000;
  std::vector<std::string> shown;
  for (int i = 0; i < 10; ++i) {
    Step();
    shown.push_back(score->numberLabel->text());
  }
  // The distance of 1000 shrinks to 500, 250, 125, 62.5 and so on, and the label drops the
  // fraction: 1937.5 reads 1937. A tenth halving would read 1999, but 2000 is expected, so the
  // last small rest is jumped.
  EXPECT_EQ(shown, (std::vector<std::string>{"1500", "1750", "1875", "1937", "1968", "1984", "1992",
                                             "1996", "1998", "2000"}));
}

TEST_F(MissionPanelTest, StarsSitAtTheirLinesAndLightOnceTheFillReachesThem) {
  Start(Record(
      {{O::TouchTotal, "20"}, {O::ScoreTotal, "0"}, {O::Star1, "15000"}, {O::Star2, "24000"}}));
  const float w = float(c()->starGaugeSprite->width());
  EXPECT_FLOAT_EQ(X(c()->star1), -0.5f * w);
  // A star's place is its share of the three-star line, measured from the gauge's centre: 15000 /
  // 24000 is 0.625, which puts it 0.125 of the width to the right.
  EXPECT_FLOAT_EQ(X(c()->star2), (15000.0f / 24000 - 0.5f) * w);
  EXPECT_FLOAT_EQ(X(c()->star3), 0.5f * w);
  Step(5);
  EXPECT_FALSE(c()->star1Tween);  // lights with the first points
  c()->score->currentValue = 100;
  Step();
  EXPECT_TRUE(c()->star1Tween);
  EXPECT_EQ(c()->star1Sprite->spriteName(), "star_1");

  c()->score->currentValue = 24000;
  // The fill trails the score over several frames. After 14 it has passed 0.625 but not 1, so star
  // 3 stays dark although the score is already at its line.
  Step(14);
  EXPECT_LT(c()->starGaugeSprite->fillAmount, 1);
  EXPECT_TRUE(c()->star2Tween);
  EXPECT_FALSE(c()->star3Tween);
  Step(2);
  EXPECT_FLOAT_EQ(c()->starGaugeSprite->fillAmount, 1);
  EXPECT_TRUE(c()->star3Tween);
}

TEST_F(MissionPanelTest, WithoutAThreeStarLineTheStarGaugeIsHiddenAndStill) {
  Start(Record({{O::TouchTotal, "20"}, {O::Star1, "0"}, {O::Star2, "0"}}));
  EXPECT_FALSE(c()->starGauge->activeSelf());
  c()->score->currentValue = 500;
  Step(20);
  EXPECT_EQ(c()->dispRatio, 0);
  // With a line of 0, a score of 0 would make the ratio 0 / 0, which is NaN.
  EXPECT_FALSE(std::isnan(c()->starGaugeSprite->fillAmount));
  EXPECT_FALSE(c()->star1Tween);
}

TEST_F(MissionPanelTest, AddedTimeNeedsTheFlagOrAContinueAndIsCutToTheLimit) {
  Start(Record({{O::TouchTotal, "0"}, {O::TimeTotal, "60"}}));
  TimeGauge* gauge = c()->timeGauge.get();
  gauge->restTime = 0;
  gauge->AddTime(20, false);
  EXPECT_EQ(gauge->restTime, 0);  // the board's bonus adds nothing without the flag
  // Half a second adds nothing, even with the argument that lets 15 seconds through.
  gauge->AddTime(0.5f, true);
  EXPECT_EQ(gauge->restTime, 0);
  gauge->AddTime(15, true);
  EXPECT_EQ(gauge->restTime, 15);
  EXPECT_EQ(gauge->addTimeLabel->text(), "+15");
  gauge->AddTime(100, true);
  // The limit is checked after a frame: 15 + 100 would be 115 and is cut to the stage's 60.
  Step();
  EXPECT_EQ(gauge->restTime, 60);
}

// With the app-wide manager's sounds.
class TimeGaugeSoundTest : public ShellTest {};

TEST_F(TimeGaugeSoundTest, ASixtySecondGaugeSoundsOnceAtFiveSeconds) {
  MakeShell(AddSounds);
  StageModeManager::TryFlag = true;
  StageData::TryStageData = StageTest::Record({{O::TouchTotal, "0"}, {O::TimeTotal, "60"}}, "");
  StageScene scene = BuildStageScene();
  Step();
  scene.controller->Create();
  // Sends the board's calls for a successful swap without making one; the countdown has to be
  // running for the checks below.
  for (const CallMethod& h : scene.board->swapSuccessCallMethodList) h.Send();
  TimeGauge* gauge = scene.controller->timeGauge.get();
  Step();
  EXPECT_EQ(gauge->restTimeLabel->text(), "60");
  const std::string clip = SoundNames::SoundClip(size_t(MainManager::Sound("TimeCountDown")));
  // Counts the plays of this one clip since the last ClearPlayed, so other sounds do not matter.
  auto sounded = [&] {
    int n = 0;
    for (const auto& p : engine::Audio::Played()) n += p.clip == clip;
    return n;
  };
  // Just above the mark, so 0.1 s crosses 5. After 3.5 s more about 1.45 s are left, and the label
  // rounds up to 2; in the same way 0.3 reads 1.
  gauge->restTime = 5.05f;
  engine::Audio::ClearPlayed();
  StepSeconds(0.1f);
  EXPECT_EQ(sounded(), 1);
  StepSeconds(3.5f);
  EXPECT_EQ(sounded(), 1);
  EXPECT_EQ(gauge->restTimeLabel->text(), "2");
  gauge->restTime = 0.3f;
  Step();
  EXPECT_EQ(gauge->restTimeLabel->text(), "1");
}

}  // namespace
