// Whole stages on the real board, played through the pointer: the clear
// after the last goal, the pet's bonus explosions and the failure.

#include <gtest/gtest.h>

#include "engine/core/time.h"
#include "engine/input/input.h"
#include "play/stage_fixture.h"
#include "shell/shell_fixture.h"
#include "testing/board_bot.h"

namespace {

using O = StageData::DataOffset;

// Counts the openings of the result panel.
class PanelWatch : public engine::Behaviour {
 public:
  int opened = 0;
  void Opened() { ++opened; }
  const engine::MethodTable* GetMethods() const override {
    static const engine::MethodTable table(Behaviour::GetMethods(),
                                           {engine::Method("Opened", &PanelWatch::Opened)});
    return &table;
  }
};

// Adds to the stage fixture what a played-through stage needs: a shell with pets on or off, real
// touches on cells, and a bot that goes on swapping. The tests read the outcome from the
// controller's flags and from the panel count in `watch`.
class ClearSequenceOnBoardTest : public StageTestOn<ShellTest> {
 protected:
  void Shell(bool catFlag, int pets) {
    MakeShell([catFlag](MainManager& m) { m.catFlag_ = catFlag; });
    for (int i = 0; i < pets; ++i) {
      Tbl_User_Item pet;
      pet.item_id = i + 1;
      pet.state03 = i;
      owner->tbl_user_catList.push_back(pet);
    }
  }
  StageModeManager* c() { return scene.controller; }
  BlockManager* board() { return scene.board; }
  void Watch() {
    watch = engine::GameObject::Create("Watch")->AddComponent<PanelWatch>();
    // Reads the result window through the controller, so the stage has to be created before Watch
    // is called.
    c()->resultWindow->window->completeMessages.push_back({watch->gameObject(), "Opened", ""});
  }
  engine::Vector2 ScreenOf(int row, int column) {
    const Block* cell = board()->blocks[size_t(row)][size_t(column)];
    const engine::Vector3 p = board()->eyeCamera->WorldToScreenPoint(cell->transform().position());
    return {p.x, p.y};
  }
  // Each pointer event gets a frame of its own, so that press, move and release are met one after
  // the other, as from a finger.
  void Drag(int r1, int c1, int r2, int c2) {
    engine::InputDevice::TouchDown(0, ScreenOf(r1, c1));
    Step();
    engine::InputDevice::TouchMove(0, ScreenOf(r2, c2));
    Step();
    engine::InputDevice::TouchUp(0);
    Step();
  }
  // Steps before it tests, so at least one frame passes after a move. Running out of time is not
  // reported here; the expectations that follow have to notice it.
  void SettleBoard(float seconds = 10) {
    for (float t = 0; t < seconds; t += engine::Engine::kFixedStep) {
      Step();
      if (board()->CheckFree(true) && board()->comboCount == 0 && !board()->judgeFlag) return;
    }
  }
  // Plays with the bot until `done` or the frames run out.
  template <class F>
  bool PlayUntil(F done, int frames = 60 * 120) {
    // The bot stops once resultFlag is up, but the frames go on, so the end sequence can still
    // play out while `done` is awaited. The default limit is 7200 frames.
    testkit::BoardBot bot(board(), 1000);
    for (int i = 0; i < frames && !done(); ++i) {
      if (!c()->resultFlag) bot.Tick();
      Step();
    }
    return done();
  }
  PanelWatch* watch = nullptr;
};

TEST_F(ClearSequenceOnBoardTest, StageOneAfterItsTaughtSwapClearsOnce) {
  Shell(false, 0);
  scene = BuildNormal(1);
  Step();
  c()->Create();
  Watch();
  Step();
  ASSERT_EQ(c()->restTouchValue, 15);
  // Swaps rows 4 and 5 of column 5. It costs one move, hence 15 before and 14 after.
  Drag(4, 5, 5, 5);  // the lesson's swap
  SettleBoard();
  EXPECT_EQ(c()->restTouchValue, 14);
  EXPECT_GT(c()->score->currentValue, 0);
  EXPECT_FALSE(c()->resultFlag) << "the goal is not met by the first move";
  ASSERT_TRUE(PlayUntil([&] { return watch->opened > 0; })) << c()->score->currentValue;
  EXPECT_TRUE(c()->recordAnimeFlag);
  EXPECT_FALSE(c()->continueAnimationFlag);
  EXPECT_GE(c()->scoreOrigin + c()->score->currentValue, 900);
  // Runs on for 120 frames after the first opening, so that a second one would be counted.
  Step(120);
  EXPECT_EQ(watch->opened, 1);
}

// The end at normal speed and under fast-forward, where the frames between
// its steps run quiet.
class PetBonusTest : public ClearSequenceOnBoardTest, public testing::WithParamInterface<bool> {};

TEST_P(PetBonusTest, APetSpendsUpToThreeMovesOnBonusExplosionsAndTheRestIsPaidAtOnce) {
  Shell(true, 1);
  // A goal of 20 points is met early, which leaves most of the 12 moves for the bonus.
  Start(Record({{O::BlockColorTotal, "4"}, {O::TouchTotal, "12"}, {O::ScoreTotal, "20"}}));
  Watch();
  ASSERT_TRUE(PlayUntil([&] { return c()->resultFlag; }));
  const int left = c()->restTouchClear;
  // Three moves go to explosions, so a fourth is needed for anything to remain for the payment at
  // once.
  ASSERT_GE(left, 4);
  // Moves spent while the pet explodes specials, and what the score gains
  // once the explosions are over.
  engine::Time::fastForward = GetParam();
  int exploded = 0, rest = c()->restTouchValue, before = c()->score->currentValue;
  const int start = engine::Time::frameCount;
  int steps = 0;
  std::vector<int> bonus;
  for (; steps < 60 * 60 && watch->opened == 0; ++steps) {
    Step();
    // Compares with the frame before: moves that vanish while clearAnimeFlag is up went to
    // explosions. Two spent in one frame count as two.
    if (c()->restTouchValue != rest && c()->clearAnimeFlag) exploded += rest - c()->restTouchValue;
    rest = c()->restTouchValue;
    // Score gained while the explosions run is left out, since `before` is still updated then.
    // Rises after them are the payments.
    if (!c()->clearAnimeFlag && c()->score->currentValue != before)
      bonus.push_back(c()->score->currentValue - before);
    before = c()->score->currentValue;
  }
  // Set back ahead of the assertion, because a failed ASSERT leaves the function and would skip
  // it.
  engine::Time::fastForward = false;
  ASSERT_EQ(watch->opened, 1);
  EXPECT_EQ(exploded, 3);
  EXPECT_EQ(c()->explosionNum, 0);
  ASSERT_FALSE(bonus.empty());
  // With 10 moves left, for example, the last rise has to be 7 times PlusPoint.
  EXPECT_EQ(bonus.back(), (left - 3) * StageModeManager::PlusPoint) << "the rest at once";
  EXPECT_EQ(c()->restTouchValue, 0);
  if (GetParam()) {
    // One Step must cover more than three engine frames on average: 100 steps need over 300
    // frames.
    EXPECT_LT(steps * 3, engine::Time::frameCount - start) << "the end runs quiet";
  }
}

INSTANTIATE_TEST_SUITE_P(Speeds, PetBonusTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                           return info.param ? "FastForward" : "Normal";
                         });

TEST_F(ClearSequenceOnBoardTest, TwoMovesAndAnUnreachableScoreFailIntoTheContinueOffer) {
  Shell(false, 0);
  // The score is out of reach in two moves, so running out of moves is what ends the stage.
  Start(Record({{O::TouchTotal, "2"}, {O::ScoreTotal, "999999"}}));
  ASSERT_TRUE(PlayUntil([&] { return c()->resultFlag; }));
  EXPECT_EQ(c()->restTouchValue, 0);
  EXPECT_TRUE(c()->continueAnimationFlag);
  EXPECT_FALSE(c()->recordAnimeFlag);
}

}  // namespace
