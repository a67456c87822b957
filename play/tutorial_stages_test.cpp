// The lessons on the real board, played through the pointer: only the taught
// swaps can be made, in order; each lesson frees the board and leaves the
// hint at 5 s. Then which stages run a lesson, the footer rule and the help
// pictures.

#include <gtest/gtest.h>

#include "engine/core/scenes.h"

#include <utility>
#include <vector>

#include "board/block_manager.h"
#include "engine/input/input.h"
#include "engine/ui/widget.h"
#include "play/stage_fixture.h"
#include "play/tutorial.h"
#include "shell/shell_fixture.h"
#include "shop/diamond_shop.h"

namespace {

using RC = std::pair<int, int>;  // (row, column)

// Each test builds its stage with Play and then alternates touch events with Step, so a frame runs
// between press, move and release. The helpers read through `scene`, so after another Play they
// all look at the new scene; Block and Tutorial pointers taken before that call must not be used
// again.
class TutorialStagesTest : public StageTestOn<ShellTest> {
 protected:
  void SetUp() override {
    StageTestOn<ShellTest>::SetUp();
    MakeShell();
  }
  void TearDown() override {
    // This flag is static and outlives the fixture. A test that sets it would otherwise turn the
    // stages of later tests into endless plays.
    StageData::endlessEventFlag = false;
    StageTestOn<ShellTest>::TearDown();
  }
  // The scene with Normal stage n, Play pressed and one frame run.
  Tutorial* Play(int n) {
    scene = BuildNormal(n);
    Step();
    scene.controller->Create();
    Step();
    return tutorial();
  }
  Tutorial* tutorial() { return scene.controller->tutorial.get(); }
  BlockManager* board() { return scene.board; }
  // There is no range check, and the result is null for a cell without a block. ScreenOf
  // dereferences it, so touches may only aim at cells that hold one.
  Block* At(RC p) { return board()->blocks[size_t(p.first)][size_t(p.second)]; }
  // The lesson's state is the member function it runs each frame; UpdateDummy is the idle one, so
  // any other value counts as a running lesson.
  bool Running() { return tutorial()->updateFunc != &Tutorial::UpdateDummy; }

  engine::Vector2 ScreenOf(RC p) {
    const engine::Vector3 s = board()->eyeCamera->WorldToScreenPoint(At(p)->transform().position());
    return {s.x, s.y};
  }
  // The target's position is read after the first frame, so the drag ends where the block at `to`
  // stands by then, not where it stood at the press.
  void Drag(RC from, RC to) {
    engine::InputDevice::TouchDown(0, ScreenOf(from));
    Step();
    engine::InputDevice::TouchMove(0, ScreenOf(to));
    Step();
    engine::InputDevice::TouchUp(0);
    Step();
  }
  void Tap(engine::Vector2 at) {
    engine::InputDevice::TouchDown(0, at);
    Step();
    engine::InputDevice::TouchUp(0);
    Step();
  }
  bool Settled() {
    return board()->CheckFree(true) && board()->comboCount == 0 && !board()->judgeFlag &&
           !board()->changeFlag;
  }
  // Steps until the board is settled and `done` holds, at most `seconds`.
  template <class F>
  bool WaitFor(F done, float seconds = 15) {
    // The condition is tested before stepping, so one that already holds costs no frame, and
    // `done` is not called while the board still moves. The limit counts game time, not real time.
    // A timeout returns false, so callers assert the result.
    for (float t = 0; t < seconds; t += engine::Engine::kFixedStep) {
      if (Settled() && done()) return true;
      Step();
    }
    return false;
  }
  // Cells whose catchForgive is set.
  std::vector<RC> Catchable() {
    std::vector<RC> out;
    // Scanning row by row yields the cells sorted by row, then column. The comparison with a
    // taught pair relies on this order.
    for (int r = 0; r < board()->blockTotalY; ++r)
      for (int c = 0; c < board()->blockTotalX; ++c)
        if (Block* b = board()->blocks[size_t(r)][size_t(c)]; b && b->catchForgive)
          out.emplace_back(r, c);
    return out;
  }
  int CellCount() {
    int n = 0;
    for (auto& line : board()->blocks)
      for (Block* b : line) n += b != nullptr;
    return n;
  }
};

struct Lesson {
  int stage;
  // The pairs name cells, not blocks: stage 5 lists the same pair twice because other blocks stand
  // there by the second swap.
  std::vector<std::pair<RC, RC>> swaps;  // the taught pairs, hintBlockA first
};

TEST_F(TutorialStagesTest, EachLessonAllowsOnlyItsTaughtSwapsInOrderThenFreesTheBoard) {
  const std::vector<Lesson> lessons = {
      {1, {{{4, 5}, {5, 5}}}},
      {3, {{{5, 7}, {6, 7}}, {{7, 7}, {7, 8}}, {{6, 1}, {6, 2}}, {{8, 2}, {8, 3}}}},
      {4, {{{5, 3}, {5, 4}}, {{5, 4}, {6, 4}}}},
      {5, {{{4, 4}, {5, 4}}, {{4, 4}, {5, 4}}}},
      {6, {{{6, 4}, {5, 4}}}},
      {10, {{{4, 4}, {5, 4}}}},
      {34, {{{1, 7}, {2, 7}}}},
  };
  for (const Lesson& lesson : lessons) {
    SCOPED_TRACE("stage " + std::to_string(lesson.stage));
    Play(lesson.stage);
    ASSERT_TRUE(Running());
    for (size_t k = 0; k < lesson.swaps.size(); ++k) {
      SCOPED_TRACE("swap " + std::to_string(k + 1));
      const auto [a, b] = lesson.swaps[k];
      // At(a) is looked up again on each poll, because blocks change cells while the board falls
      // and settles.
      ASSERT_TRUE(WaitFor([&] { return board()->hintBlockA == At(a); }));
      EXPECT_EQ(board()->hintBlockB, At(b));
      // Pairs compare by row, then column, so min and max put the two cells in Catchable's order.
      // Stage 6 teaches {6,4} onto {5,4}, which is expected as {5,4}, {6,4}.
      EXPECT_EQ(Catchable(), (std::vector<RC>{std::min(a, b), std::max(a, b)}));
      EXPECT_FALSE(board()->cantSameCheckFlag);
      EXPECT_EQ(At(a)->sprite->depth, Tutorial::BlockDepth);
      // The move count shows whether a swap was accepted: a taught swap costs exactly one move.
      // The check after the drag is an ASSERT because the following swaps depend on this one.
      const int moves = scene.controller->restTouch();
      Drag(a, b);
      ASSERT_EQ(scene.controller->restTouch(), moves - 1) << "the taught swap was refused";
      // Stage 3 is checked after swaps 1 to 3 but not after the fourth, which leads to the freed
      // board. Stage 6 has a single swap but still waits for a touch, so it is checked as well.
      if (k + 1 < lesson.swaps.size() || lesson.stage == 6) {
        // Until the step's end handler nothing can be caught.
        EXPECT_TRUE(Catchable().empty());
      }
    }
    if (lesson.stage == 6) {
      // The special blocks are shown; the closing touch frees the board.
      ASSERT_TRUE(WaitFor([&] { return true; }));
      EXPECT_TRUE(Catchable().empty());
      Tap({10, 10});
    }
    // A freed board is one where the catchable cells are as many as the blocks present. Empty
    // cells count on neither side.
    ASSERT_TRUE(WaitFor([&] { return int(Catchable().size()) == CellCount(); }));
    EXPECT_FLOAT_EQ(board()->hintTime, Tutorial::LessonHintTime);
    // Stages 1, 4 and 5 are left out here, so this test says nothing about whether their lesson is
    // still running. Stage 1 is likewise exempt from the closed window expected below.
    if (lesson.stage != 1 && lesson.stage != 4 && lesson.stage != 5) {
      EXPECT_FALSE(Running());
    }
    EXPECT_FALSE(tutorial()->messageWindow->openFlag() && lesson.stage != 1);
  }
}

TEST_F(TutorialStagesTest, DuringASwapStepOtherTouchesCatchNothingAndAThirdCellSwapsNothing) {
  Play(3);
  ASSERT_TRUE(WaitFor([&] { return board()->hintBlockA == At({5, 7}); }));
  const int moves = scene.controller->restTouch();
  Tap(ScreenOf({2, 3}));  // a cell elsewhere
  EXPECT_EQ(board()->catchBlock, nullptr);
  Drag({5, 7}, {5, 6});  // the taught cell toward a third cell
  Drag({6, 6}, {6, 7});  // a third cell onto a taught one
  // Waiting for the board to settle gives a wrongly accepted swap time to show up in the move
  // count before it is compared.
  ASSERT_TRUE(WaitFor([] { return true; }));
  EXPECT_EQ(scene.controller->restTouch(), moves);
  // The hint still on the same block shows that the lesson has not moved on to its second pair.
  EXPECT_EQ(board()->hintBlockA, At({5, 7}));
}

TEST_F(TutorialStagesTest, MessageLessonsCloseWithATouchAndPutTheCellsBack) {
  for (int stage : {2, 7}) {
    SCOPED_TRACE(stage);
    Play(stage);
    Step();
    EXPECT_TRUE(tutorial()->messageWindow->openFlag());
    // One block at the raised depth is enough; which blocks the lesson raises is not checked.
    bool raised = false;
    for (auto& line : board()->blocks)
      for (Block* b : line)
        raised |= b && b->sprite && b->sprite->depth == Tutorial::ClassBlockDepth;
    EXPECT_TRUE(raised);
    EXPECT_FALSE(tutorial()->flag);  // the class was raised once
    Tap({10, 10});
    EXPECT_FALSE(tutorial()->messageWindow->openFlag());
    std::vector<int> after;
    for (auto& line : board()->blocks)
      for (Block* b : line)
        if (b && b->sprite) after.push_back(b->sprite->depth);
    // Back where the board draws its blocks, the same depth for every cell.
    EXPECT_EQ(after, std::vector<int>(after.size(), board()->blockBase->sprite->depth));
  }
}

TEST_F(TutorialStagesTest, HammerLessonStocksOneHammerAndEndsWhenItIsSpent) {
  // Starting from an empty stock makes the 1 read after Play the lesson's own gift.
  record.hammerPoint = 0;
  Play(8);
  EXPECT_EQ(record.hammerPoint, 1);
  EXPECT_EQ(tutorial()->hammerPoint, 1);
  Step();
  EXPECT_TRUE(Catchable().empty()) << "no swap before the hammer is used";
  // Spending is simulated by writing the stock directly, without touching the hammer button. One
  // frame must then be enough for the lesson to end, free the board and close its message.
  record.hammerPoint = 0;  // the hammer was spent
  Step();
  EXPECT_FALSE(Running());
  EXPECT_EQ(int(Catchable().size()), CellCount());
  EXPECT_FALSE(scene.controller->footerItem->activeSelf());
  EXPECT_FALSE(tutorial()->messageWindow->openFlag());
}

// The lesson's message box lies clear of the footer and its boosters on a
// lesson whose footer shows its hammer and on one whose footer is hidden.
TEST_F(TutorialStagesTest, TheMessageBoxOverlapsNoBoosterOrFooter) {
  for (int stage : {1, 8}) {
    SCOPED_TRACE(stage);
    Play(stage);
    Step();
    ASSERT_TRUE(tutorial()->messageWindow->openFlag());
    // The box is found by its child's name, so renaming "Frame" in the message object breaks this
    // test.
    auto* frame = tutorial()->messageObject->transform().Find("Frame");
    ASSERT_NE(frame, nullptr);
    const engine::Rect box = frame->gameObject()->GetComponent<engine::ui::Widget>()->worldBounds();
    StageModeManager* c = scene.controller;
    std::vector<const engine::ui::Widget*> footer;
    for (const engine::GameObject* part :
         {c->footerItem.get(), c->footerBackground.get(), c->hammerSprite->gameObject(),
          c->colorHammerSprite->gameObject()})
      if (part)
        for (const auto* w : part->GetComponentsInChildren<engine::ui::Widget>())
          footer.push_back(w);
    for (const engine::ui::Widget* w : footer) {
      // Hidden widgets still have bounds but cover nothing on screen, so they are skipped. That is
      // how a stage with a hidden footer passes.
      if (!w->gameObject()->activeInHierarchy() || !w->isActiveAndEnabled()) continue;
      const engine::Rect both = engine::ui::Intersect(box, w->worldBounds());
      // Both sides must be positive: rectangles that merely share an edge intersect with zero
      // width or height and are accepted.
      EXPECT_FALSE(both.width > 0 && both.height > 0)
          << w->gameObject()->name() << " under the box";
    }
  }
}

TEST_F(TutorialStagesTest, HammerFingerStandsWhereTheBannerLeavesRoom) {
  for (bool banner : {true, false}) {
    // The banner shows only in the scene "Stage", from the stage the server gives.
    engine::Scenes::Register("Stage", [] {});
    engine::Scenes::LoadScene("Stage");
    Step();
    // With the threshold at 0, stage 8 lies past it and the banner shows; with 99999 it lies far
    // below and the banner stays away.
    DiamondShop::kBannerAdDispStage.Set(banner ? 0 : 99999);
    Play(8);
    Step();
    // The finger stands still, turned as the banner leaves room, its tip
    // (the picture's upper end) on the hammer button.
    const auto* finger = tutorial()->fingerList[0].get();
    EXPECT_FLOAT_EQ(finger->transform().localEulerAngles().z, banner ? -180 : -160);
    // Equal start and goal positions are what makes the finger stand still instead of sliding.
    EXPECT_EQ(tutorial()->fingerStartPosition, tutorial()->fingerGoalPosition);
    // The point is in the finger's own space, 8 units inside its upper edge: a height of 100 would
    // give y = 42. TransformPoint applies the rotation, so the tip is followed at either angle.
    const engine::Vector3 tip =
        finger->transform().TransformPoint({0, float(finger->height()) / 2 - 8, 0});
    const engine::ui::Widget* button =
        scene.controller->hammerObject->GetComponent<engine::ui::Widget>();
    ASSERT_NE(button, nullptr);
    const engine::Rect area = button->worldBounds();
    EXPECT_TRUE(area.Contains({tip.x, tip.y})) << "the tip at " << tip.x << "," << tip.y;
    EXPECT_GT(finger->depth, scene.controller->hammerSprite->depth) << "drawn over the hammer";
  }
}

// One row of the table below: the player's progress and mode going in, and in `runs` whether a
// lesson is expected.
struct Selection {
  const char* name;
  int stage;
  int stars;  // entries in the normal star list
  bool endless, tryPlay, difficult;
  int difficultStars;
  bool runs;
};

TEST_F(TutorialStagesTest, WhichPlaysRunALesson) {
  // The number of star entries stands for the stages cleared: stage 3 with 2 entries is a first
  // play, with 3 a replay. The difficult rows carry 40 normal entries to show that only the
  // difficult list decides there.
  const Selection cases[] = {
      {"first play of stage 3", 3, 2, false, false, false, 0, true},
      {"replay after a clear", 3, 3, false, false, false, 0, false},
      {"endless event", 3, 2, true, false, false, 0, false},
      {"try play", 1, 0, false, true, false, 0, false},
      {"no lesson on stage 9", 9, 0, false, false, false, 0, false},
      {"difficult world, none cleared", 1, 40, false, false, true, 0, true},
      {"difficult world, one cleared", 1, 40, false, false, true, 1, false},
  };
  for (const Selection& s : cases) {
    SCOPED_TRACE(s.name);
    record.stageStars.assign(size_t(s.stars), 3);
    owner->stageStarsData.difficult.assign(size_t(s.difficultStars), 3);
    StageData::endlessEventFlag = s.endless;
    WorldManager::worldMode =
        s.difficult ? WorldManager::Mode::Difficult : WorldManager::Mode::Normal;
    if (s.tryPlay) {
      // A try play is started from a record of its own, not through BuildNormal, so the row's
      // stage number is not used to build it.
      Start(Record({}));
    } else {
      Play(s.stage);
    }
    EXPECT_EQ(Running(), s.runs);
    if (!s.tryPlay && !s.difficult && !s.endless) {
      // The booster area stays hidden on the first seven stages, and its
      // background with it: no empty footer box is drawn.
      EXPECT_EQ(scene.controller->footerItem->activeSelf(), s.stage > 7);
      EXPECT_EQ(scene.controller->footerBackground->activeInHierarchy(), s.stage > 7);
    }
    if (!s.runs) {
      ASSERT_TRUE(WaitFor([] { return true; }));
      // Without a lesson the hint delay is 3, not the lesson's LessonHintTime.
      EXPECT_FLOAT_EQ(board()->hintTime, 3);
    }
    // The flag is static, so the rows after the try play would inherit it.
    StageModeManager::TryFlag = false;
  }
}

TEST_F(TutorialStagesTest, FooterIsReducedWhileSevenStagesOrFewerAreCleared) {
  for (int stars : {7, 8}) {
    SCOPED_TRACE(stars);
    record.stageStars.assign(size_t(stars), 3);
    // Stage 20 is well past the first seven, so only the number of cleared stages can make the
    // difference.
    Play(20);
    scene.controller->skillCatObject->SetActive(true);
    Step();
    auto* back = scene.controller->footerBackground->GetComponent<engine::ui::Widget>();
    // Comparing two truths checks both directions: the width is 120 with 7 cleared stages and must
    // be something else with 8.
    EXPECT_EQ(back->width() == 120, stars == 7);
    EXPECT_EQ(scene.controller->skillCatObject->activeSelf(), stars == 8);
  }
}

TEST_F(TutorialStagesTest, HelpPicturesShowUntilClearedAndTheirClosingTouchCatchesNothing) {
  for (auto [stage, page] : {std::pair{358, "8"}, std::pair{314, "9"}}) {
    SCOPED_TRACE(stage);
    // One entry fewer than the stage number means the stage is not cleared yet. The second half of
    // the loop adds that entry and expects no lesson.
    record.stageStars.assign(size_t(stage - 1), 3);
    Play(stage);
    EXPECT_TRUE(tutorial()->gimmickTutorial->activeSelf());
    EXPECT_EQ(tutorial()->gimmickTutorialResources->assetName,
              "Sprite/Help/" +
                  LocalizationCustom::Get("Sprite70", LocalizationCustom::LocalizeType::Normal) +
                  page);
    EXPECT_TRUE(Catchable().empty());
    ASSERT_TRUE(WaitFor([] { return true; }));
    // The closing touch lands on a block on purpose: it must close the message without also
    // catching that block, and swapStopFrame is set by then.
    engine::InputDevice::TouchDown(0, ScreenOf({5, 4}));
    Step();
    EXPECT_FALSE(tutorial()->messageWindow->openFlag());
    EXPECT_EQ(board()->swapStopFrame, 2);
    EXPECT_EQ(board()->catchBlock, nullptr);
    engine::InputDevice::TouchUp(0);
    Step();
    EXPECT_EQ(int(Catchable().size()), CellCount());

    record.stageStars.assign(size_t(stage), 3);
    Play(stage);
    EXPECT_FALSE(Running());
  }
}

}  // namespace

namespace {

TEST_F(TutorialStagesTest, FingersSlideInOneSecondAFifthOfASecondApart) {
  // Stage 9 has no lesson, so nothing but this test moves the fingers.
  Tutorial* t = Play(9);
  ASSERT_GE(t->fingerList.size(), 2u);
  t->SetFinger(true, {0, 0, 0}, {100, 0, 0}, {0, 0, 60});
  EXPECT_TRUE(t->fingers->activeSelf());
  EXPECT_EQ(t->fingerList[1]->transform().localEulerAngles().z, 60);
  for (int i = 0; i < 30; ++i) Step();  // 0.5 s
  // Halfway through the second the first finger has covered 50 of 100. The next one starts 0.2 s
  // later, so it has moved for 0.3 s and stands at 30.
  EXPECT_NEAR(t->fingerList[0]->transform().localPosition().x, 50, 2);
  EXPECT_NEAR(t->fingerList[1]->transform().localPosition().x, 30, 2);
  for (int i = 0; i < 35; ++i) Step();  // past 1 s: back to the start
  // After 65 steps, about 1.08 s, the slide has started over and is roughly 8 units in.
  EXPECT_LT(t->fingerList[0]->transform().localPosition().x, 10);
  // A standing finger stays put.
  t->SetFinger(false, {5, 6, 0}, {90, 90, 0}, {0, 0, 0});
  for (int i = 0; i < 20; ++i) Step();
  EXPECT_EQ(t->fingerList[0]->transform().localPosition().x, 5);
}

TEST_F(TutorialStagesTest, FingerRingGrowsAndFadesOnceASecond) {
  Play(9);
  auto* hand = scene.controller->tutorial->fingerList[0].get();
  hand->gameObject()->SetActive(true);
  scene.controller->tutorial->fingers->SetActive(true);
  auto* marker = hand->GetComponent<TutorialFinger>();
  // Resetting the timer fixes the phase, so 30 steps land on the middle of the one-second cycle:
  // scale 1.25 and half transparent. The tolerance leaves room for about one frame.
  marker->fingerMoveLoopTimer = 0;
  for (int i = 0; i < 30; ++i) Step();
  EXPECT_NEAR(marker->fingers[1]->transform().localScale().x, 1.25f, 0.02f);
  EXPECT_NEAR(marker->fingers[1]->alpha(), 0.5f, 0.02f);
}

}  // namespace
