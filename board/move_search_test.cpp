// The move search on the compact copy against the search it replaced, which
// tried each exchange on the cells themselves and undid it: both must find
// the same moves, and so hint the same pair, on dealt boards of every stage.

#include "board/move_search.h"

#include <utility>
#include <vector>

#include "board/board_fixture.h"
#include "engine/core/random.h"
#include "stages/world_manager.h"

namespace {

using Pair = std::pair<const Block*, const Block*>;

// The former legality test: past what the kinds decide, the exchange made
// on the cells' data, the run test, the exchange made back.
bool ReferenceSwapSuccess(BlockManager& m, Block* blockA, Block* blockB) {
  if (std::optional<bool> byKinds = BlockManager::SwapRule(blockA, blockB)) return *byKinds;
  m.BlockSwap(blockA, blockB, false);
  const bool run = m.SameCheck(blockA) || m.SameCheck(blockB);
  m.BlockSwap(blockA, blockB, false);
  return run;
}

// Every adjacent pair in the search's order: lower cell first, then right.
template <class Fn>
void EachPair(BlockManager& m, Fn fn) {
  for (int y = 1; y < m.blockTotalY; ++y)
    for (int x = 0; x < m.blockTotalX; ++x)
      fn(m.blocks[size_t(y)][size_t(x)], m.blocks[size_t(y - 1)][size_t(x)]);
  for (int y = 0; y < m.blockTotalY; ++y)
    for (int x = 1; x < m.blockTotalX; ++x)
      fn(m.blocks[size_t(y)][size_t(x)], m.blocks[size_t(y)][size_t(x - 1)]);
}

class HintSearchTable : public BoardTest {
 protected:
  BlockManager* Deal(int stage, uint64_t seed, int frames) {
    engine::Engine::Reset();
    engine::Random::Seed(seed);
    BlockManager::playerDataOverride = &record;
    WorldManager::worldMode = WorldManager::Mode::Normal;
    StageData::stageNumber = stage;
    BlockManager* b = MakeBoard();
    Step(frames);
    return b;
  }
  // The moves and the hinted pair, the new search first: the reference
  // touches the cells (it stops their tweens).
  void Compare(BlockManager* b) {
    std::vector<Pair> found, expected;
    MoveSearchBoard copy;
    copy.Copy(*b);
    EachPair(*b, [&](Block* x, Block* y) {
      if (x && y && b->SwapSuccess(x, y, copy)) found.push_back({x, y});
    });
    const uint64_t pick = 99;
    Pair hinted{};
    if (!found.empty()) {  // with none the hint step deals again
      engine::Random::Seed(pick);
      b->InitHint();
      b->fallTotal = b->releaseTotal = b->swapTotal = 0;
      b->UpdateHint();
      hinted = {b->hintBlockA, b->hintBlockB};
    }
    EachPair(*b, [&](Block* x, Block* y) {
      if (x && y && ReferenceSwapSuccess(*b, x, y)) expected.push_back({x, y});
    });
    EXPECT_EQ(found, expected);
    if (expected.empty()) return;
    engine::Random::Seed(pick);
    const size_t k = size_t(engine::Random::Range(0, int(expected.size())));
    EXPECT_EQ(hinted, expected[k]);
  }
};

TEST_F(HintSearchTable, BothSearchesFindTheSameMovesOnDealtBoardsOfEveryStage) {
  WorldManager::worldMode = WorldManager::Mode::Normal;
  const int stages = StageData::stageTotal();
  ASSERT_GT(stages, 300);
  for (int stage = 1; stage <= stages; ++stage) {
    SCOPED_TRACE("stage " + std::to_string(stage));
    // As dealt, or after the first frames (cells still falling or settled).
    Compare(Deal(stage, uint64_t(stage), stage % 2 == 0 ? 0 : 40));
    if (HasFailure()) return;
  }
}

}  // namespace
