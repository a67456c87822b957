// The set-up operations construction relies on: plates, reborn locks, lock
// bars, ingredients reaching the bottom, new cells' kinds.

#include "board/board_fixture.h"
#include "board/board_sound.h"

namespace {

using Type = BlockManager::Type;

class BlockObstaclesTest : public BoardTest {};

TEST_F(BlockObstaclesTest, TwoLayerPlateTakesTwoHits) {
  BlockManager* b = Build(Fill("2"));
  Block* cell = At(b, 0, 0);
  EXPECT_EQ(cell->plateSprite->spriteName(), "block_6_2");
  EXPECT_EQ(b->plateTotal, 1);
  cell->AddPlateLife(-1);
  EXPECT_EQ(cell->plateSprite->spriteName(), "block_6_1");
  EXPECT_FALSE(cell->plateExplosion->isPlaying());
  EXPECT_EQ(b->plateTotal, 1);
  cell->AddPlateLife(-1);
  EXPECT_EQ(cell->plateLife(), 0);
  EXPECT_EQ(b->plateTotal, 0);
  EXPECT_TRUE(cell->plateExplosion->isPlaying());
  EXPECT_FALSE(cell->plateSprite->gameObject()->activeSelf());
}

TEST_F(BlockObstaclesTest, ReleasedLockKeepsThePlate) {
  BlockManager* b = Build(Fill("7"));
  Block* cell = At(b, 0, 0);
  ASSERT_EQ(cell->type, int(Type::Lock));
  cell->ReleaseTweenStart();
  EXPECT_TRUE(cell->releaseFlag);
  EXPECT_EQ(cell->plateLife(), 1);  // the lock turns Normal; the plate waits
}

TEST_F(BlockObstaclesTest, LoopPlateFlipsWithEachHit) {
  BlockManager* b = Build(Fill("回"));
  Block* cell = At(b, 0, 0);
  EXPECT_EQ(b->loopPlateTotal, 1);
  cell->AddPlateLife(-1);
  EXPECT_EQ(b->loopPlateTotal, 0);
  cell->AddPlateLife(-1);
  EXPECT_EQ(b->loopPlateTotal, 1);
  EXPECT_EQ(cell->plateLife(), 1);
}

TEST_F(BlockObstaclesTest, RebornLockClosesOnlyOverItsKinds) {
  BlockManager* b = Build(Fill("=3"));
  Block* lock = At(b, 0, 0);
  lock->set_RebornCount(0);
  EXPECT_TRUE(lock->swapPossibleCustom);
  BoardSound::Reset();
  for (int i = 1; i <= 3; ++i) lock->set_RebornCount(lock->RebornCount() + 1);
  EXPECT_EQ(lock->RebornCount(), 3);
  EXPECT_FALSE(lock->fallFlagCustom);
  ASSERT_EQ(BoardSound::Requests().size(), 1u);
  EXPECT_EQ(BoardSound::Requests()[0].type, BoardSound::RebornLockReborn);
  Block* hinder = At(b, 1, 0);
  hinder->rebornLockFlag = true;
  hinder->set_RebornCount(1);  // a Hinder cannot be locked over
  EXPECT_EQ(hinder->RebornCount(), 0);
}

TEST_F(BlockObstaclesTest, LockBarsAllowOneDirection) {
  BlockManager* b = Build(Fill("xy"));
  Block* column = At(b, 0, 0);  // even angle: only within the column
  Block* row = At(b, 1, 0);     // odd angle: only within the row
  EXPECT_TRUE(Block::Lock2SwapSuccessCheck(column, At(b, 0, 1)));
  EXPECT_FALSE(Block::Lock2SwapSuccessCheck(column, row));
  EXPECT_TRUE(Block::Lock2SwapSuccessCheck(row, At(b, 2, 0)));
  EXPECT_FALSE(Block::Lock2SwapSuccessCheck(row, At(b, 1, 1)));
}

TEST_F(BlockObstaclesTest, IngredientAboveAHoleColumnIsCollected) {
  std::string s(99, '0');
  s[9 * 8 + 0] = 'a';  // over two pass-through cells
  s[9 * 9 + 0] = ' ';
  s[9 * 10 + 0] = 'g';
  s[9 * 8 + 1] = 'b';  // over a normal block
  BlockManager* b = Build(s, {"5", "2", "1", "1", "0"});
  At(b, 0, 8)->ClearBlockTweenStart();
  At(b, 1, 8)->ClearBlockTweenStart();
  EXPECT_EQ(b->clearBlockATotal, 1);  // 1 asked + 1 on the board, 1 collected
  EXPECT_EQ(b->clearBlockBTotal, 2);
  // The refill drops the column and makes one owed ingredient (A or B) at the top.
  EXPECT_EQ(b->clearBlockAExist + b->clearBlockBExist, 2);
  EXPECT_EQ(b->clearBlockExist, 2);
  EXPECT_EQ(At(b, 0, 8)->type, int(Type::Normal));
  EXPECT_EQ(b->fallTotal, 9);  // eight contents above and the new block
}

TEST_F(BlockObstaclesTest, NewCellsBecomeAddTimeByChance) {
  BlockManager* b = Build(Fill(""));
  Block* cell = At(b, 0, 0);
  int addTime = 0;
  for (int i = 0; i < 300; ++i) {
    cell->TypeRandom();
    addTime += cell->type == int(Type::AddTime);
  }
  EXPECT_GT(addTime, 0);  // 1 in 30 in the sample board
  EXPECT_LT(addTime, 40);
  b->blockAttributeList[size_t(Type::AddTime)].autoCreateProbability = 0;
  for (int i = 0; i < 100; ++i) {
    cell->TypeRandom();
    EXPECT_EQ(cell->type, int(Type::Normal));
  }
}

TEST_F(BlockObstaclesTest, SpecialBlockNeedsAFreeNormalCell) {
  std::string s(99, 'g');
  s[0] = '0';
  BlockManager* b = Build(s);
  At(b, 0, 0)->releaseFlag = true;
  EXPECT_FALSE(b->SetSpecialBlock());
  At(b, 0, 0)->releaseFlag = false;
  EXPECT_TRUE(b->SetSpecialBlock());
  EXPECT_TRUE(At(b, 0, 0)->releaseFlag);
  EXPECT_NE(At(b, 0, 0)->changeType, 0);
}

}  // namespace
