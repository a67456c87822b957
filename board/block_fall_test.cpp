// Closing gaps: column falls through pass-through cells, holes under blocks
// that cannot fall, diagonal slides, and the kinds and colours of new blocks.

#include "board/board_moves_fixture.h"

namespace {

using Type = BlockManager::Type;

// A fall or slide hands a block's type and colour from cell to cell, while the Block objects stay
// at their grid positions. So the tests read a colour before the move and look for it in another
// cell afterwards, and a pointer such as `hole` stays good throughout.
class BlockFallTest : public MovesTest {
 protected:
  // Releases the content of (x, y) and refills its column.
  static void Refill(BlockManager* b, int x, int y) {
    // Marked by hand rather than through Judge and ReleaseFinish, so a test picks the one cell
    // that refills.
    At(b, x, y)->releaseFlag = true;
    b->BlockReleaseAndCreate(x, y);
  }
};

// Each string is a row from the top and the character index is x, so "....W" puts the wall at (4,
// 0). The wall keeps row 0, which makes (4, 1) the highest cell a new block can land in.
TEST_F(BlockFallTest, NewBlockFallsThroughAWallRow) {
  BlockManager* b = Board({"....W"});
  Refill(b, 4, 1);
  Block* cell = At(b, 4, 1);
  EXPECT_EQ(At(b, 4, 0)->type, int(Type::Wall));
  EXPECT_EQ(cell->status(), Block::Status::Fall);
  EXPECT_FLOAT_EQ(cell->blockPos().y, b->blockOffsetY + b->blockCreateHeight);
  EXPECT_EQ(b->fallTotal, 1);
  Settle(b);
  EXPECT_EQ(cell->status(), Block::Status::Wait);
  EXPECT_EQ(cell->blockPos().y, 0);
  EXPECT_EQ(b->fallTotal, 0);
}

TEST_F(BlockFallTest, ContentFallsThroughAWallInMidBoard) {
  BlockManager* b = Board({"", "", "", "", "", "....W"});
  // Read before the refill, which overwrites this cell with the content of row 3.
  const int above = At(b, 4, 4)->blockColor;
  Refill(b, 4, 6);
  EXPECT_EQ(At(b, 4, 5)->type, int(Type::Wall));
  EXPECT_EQ(At(b, 4, 6)->blockColor, above);
  EXPECT_FLOAT_EQ(At(b, 4, 6)->blockPos().y, 2 * b->blockOffsetY);  // from two rows up
  EXPECT_EQ(b->fallTotal, 6);                                       // rows 0 to 4 and the new block
}

TEST_F(BlockFallTest, BlockThatCannotFallLeavesAHoleForTheLeftSlide) {
  BlockManager* b = Board({"", "", "", "", "....L"});
  const int left = At(b, 3, 4)->blockColor;
  const int right = At(b, 5, 4)->blockColor;
  Refill(b, 4, 5);
  Block* hole = At(b, 4, 5);
  EXPECT_EQ(hole->type, int(Type::Empty));
  EXPECT_FALSE(hole->releaseFlag);
  // Asks for a judge on the next step; without it the hole would wait for the once-a-second check.
  b->judgeFlag = true;
  Step();
  // Columns are visited from the left: the block up-left slides in.
  EXPECT_EQ(hole->type, int(Type::Normal));
  EXPECT_EQ(hole->blockColor, left);
  EXPECT_EQ(hole->status(), Block::Status::Swap);
  EXPECT_EQ(At(b, 5, 4)->blockColor, right);
  Settle(b);
  // The lock has not moved, and the cell the slide emptied at (3, 4) has been refilled from its
  // own column.
  EXPECT_EQ(At(b, 4, 4)->type, int(Type::Lock));
  for (const auto& row : b->blocks)
    for (const Block* c : row) EXPECT_NE(c->type, int(Type::Empty));
}

// The holes are (3, 4) and (2, 5). Each has a hinder above it and another up-left, so the only way
// in is from up-right: (4, 3) to (3, 4) to (2, 5).
TEST_F(BlockFallTest, SlideGoesOnThroughASecondHole) {
  // Hinders above both holes keep them open; the block at (4, 3) slides
  // down-left twice in one animation.
  BlockManager* b = Board({"", "", "", "..HH", ".HH_", ".._"});
  const int moving = At(b, 4, 3)->blockColor;
  b->judgeFlag = true;
  Step();
  Block* end = At(b, 2, 5);
  EXPECT_EQ(end->blockColor, moving);
  EXPECT_EQ(end->status(), Block::Status::Swap);
  // The way points are on the cell where the slide began, the Swap status on the cell where it
  // ends. Two points at 0.175 s make 0.35 s, between the two checks below.
  EXPECT_EQ(At(b, 4, 3)->nadareMoveList.size(), 2u);
  StepSeconds(0.3f);
  EXPECT_EQ(end->status(), Block::Status::Swap);  // 0.175 s per way point
  StepSeconds(0.1f);
  EXPECT_EQ(end->status(), Block::Status::Wait);
}

TEST_F(BlockFallTest, TutorialQueueColoursTheColumn) {
  BlockManager* b = Board({});
  b->tutorialIndex = 0;
  // Three queue rows of nine columns, indexed row * 9 + x: entries 3 and 12 are the first two
  // colours for column 3. A 9 stands for no queued colour.
  b->tutorialNextColor.assign(3 * 9, 9);
  b->tutorialNextColor[3] = 2;
  b->tutorialNextColor[9 + 3] = 4;
  std::vector<int> colours;
  for (int i = 0; i < 3; ++i) {
    Refill(b, 3, 10);
    // Read inside the loop, since the next refill pushes this block down to row 1.
    colours.push_back(At(b, 3, 0)->blockColor);
  }
  EXPECT_EQ(colours[0], 2);
  EXPECT_EQ(colours[1], 4);
  // Dealt entries are set back to 9, so the third refill found nothing queued and took an ordinary
  // colour.
  EXPECT_EQ(b->tutorialNextColor, std::vector<int>(27, 9));
  EXPECT_GE(colours[2], 0);
  EXPECT_LT(colours[2], b->blockColorTotal);
}

// Two limits apply: clearBlockExist against clearBlockExistMax holds back the second refill, while
// clearBlockAExist keeps counting those made, towards clearBlockATotal, and does not drop on
// collection.
TEST_F(BlockFallTest, OneIngredientOnTheBoardAtATime) {
  BlockManager* b = Board({});
  b->clearBlockExistMax = 1;
  b->clearBlockATotal = 2;
  Refill(b, 0, 10);
  Block* first = At(b, 0, 0);
  EXPECT_EQ(first->type, int(Type::Clear));
  EXPECT_EQ(first->blockColor, 0);
  EXPECT_EQ(b->clearBlockAExist, 1);
  EXPECT_EQ(b->clearBlockExist, 1);
  Refill(b, 1, 10);
  EXPECT_EQ(At(b, 1, 0)->type, int(Type::Normal));
  b->clearBlockExist = 0;  // the first was collected
  Refill(b, 2, 10);
  EXPECT_EQ(At(b, 2, 0)->type, int(Type::Clear));
  EXPECT_EQ(b->clearBlockAExist, 2);
}

TEST_F(BlockFallTest, KeyComesBeforeAnOwedIngredient) {
  BlockManager* b = Board({});
  b->clearBlockExistMax = 1;
  b->clearBlockBTotal = 1;
  b->keyCreateNum = 1;
  Refill(b, 0, 10);
  EXPECT_EQ(At(b, 0, 0)->type, int(Type::LockDoorKey));
  EXPECT_EQ(b->keyCreateNum, 0);
  // The key counts as no ingredient: the owed one is still made.
  EXPECT_EQ(b->clearBlockBExist, 0);
  EXPECT_EQ(b->clearBlockExist, 0);
  Refill(b, 1, 10);
  EXPECT_EQ(At(b, 1, 0)->type, int(Type::Clear));
  EXPECT_EQ(At(b, 1, 0)->blockColor, 1);
}

TEST_F(BlockFallTest, ReleasedCellTakesItsNextKindInPlace) {
  BlockManager* b = Board({"", "", "", "", "", "....H"});
  Block* cell = At(b, 4, 5);
  cell->SetType(int(Type::Hinder2));
  Refill(b, 4, 5);
  EXPECT_EQ(cell->type, int(Type::Hinder));
  EXPECT_FALSE(cell->releaseFlag);
  EXPECT_EQ(b->fallTotal, 0);
  cell = At(b, 2, 2);
  // Judge leaves a run's special in changeType; the refill turns the cell into it and clears the
  // field to 0.
  cell->changeType = int(Type::Bomb);
  Refill(b, 2, 2);
  EXPECT_EQ(cell->type, int(Type::Bomb));
  EXPECT_EQ(cell->changeType, 0);
}

// Adds nothing to the fixture; the separate name groups the tests of when the board acts, not what
// it does.
class BlockJudgeCadenceTest : public BlockFallTest {};

TEST_F(BlockJudgeCadenceTest, QuietBoardFillsHolesOncePerSecond) {
  // A hole under a hinder; the hinder turns plain, and no one asks for a judge.
  BlockManager* b = Board({"", "", "", "", "....H", "...._"});
  At(b, 4, 4)->SetType(int(Type::Normal));
  StepSeconds(0.9f);
  EXPECT_EQ(At(b, 4, 5)->type, int(Type::Empty));
  StepSeconds(0.15f);
  EXPECT_EQ(At(b, 4, 5)->type, int(Type::Normal));
  // Fall, not Swap: the block came straight down from (4, 4) and not by a diagonal slide.
  EXPECT_EQ(At(b, 4, 5)->status(), Block::Status::Fall);
}

TEST_F(BlockJudgeCadenceTest, JudgeWaitsHalfASecondAfterABoardWideChange) {
  BlockManager* b = Board({});
  auto* go = engine::GameObject::Create("Hooks");
  auto* hooks = go->AddComponent<HookRecorder>();
  b->judgeTimingCallMethodList.emplace_back(go, "Judge", "");
  b->SetChangeFlagTrue();
  // A judge is already requested, so only the board-wide change holds it back: none at 0.45 s, one
  // by 0.55 s.
  b->judgeFlag = true;
  StepSeconds(0.45f);
  EXPECT_EQ(hooks->Count("Judge"), 0);
  EXPECT_NEAR(b->fallWaitTime, 0.45f, 0.02f) << "the wait counts towards the watchdog";
  StepSeconds(0.1f);
  EXPECT_EQ(hooks->Count("Judge"), 1);
  EXPECT_FALSE(b->changeFlag);
  EXPECT_EQ(b->changeTime, 0);
}

}  // namespace
