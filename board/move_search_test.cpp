// The move search on the compact copy against the search it replaced, which
// tried each exchange on the cells themselves and undid it: both must find
// the same moves, and so hint the same pair, on dealt boards of every stage.

#include "board/move_search.h"

#include <utility>
#include <vector>

#include "board/board_fixture.h"
#include "board/board_moves_fixture.h"
#include "board/move_reference_fixture.h"
#include "engine/core/random.h"
#include "stages/event1_stage_data.h"
#include "stages/world_manager.h"

namespace {

using reference::EachPair;
using reference::Pair;

bool ReferenceSwapSuccess(BlockManager& m, Block* blockA, Block* blockB) {
  return reference::SwapSuccess(m, blockA, blockB);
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

// ---- the compact searches

// The legal pairs of the compact copy, in its order.
std::vector<Pair> CompactMoves(BlockManager& b) {
  MoveSearchBoard copy;
  copy.Copy(b);
  std::vector<Pair> moves;
  copy.EachMove([&](int ax, int ay, int bx, int by) {
    moves.push_back({b.blocks[size_t(ay)][size_t(ax)], b.blocks[size_t(by)][size_t(bx)]});
    return false;
  });
  return moves;
}

class MoveSearchTable : public BoardTest {
 protected:
  // Every move and any move on the copy, and the board's own any-move,
  // against the reference; the compact searches run first.
  void Compare(BlockManager* b, const std::string& where) {
    SCOPED_TRACE(where);
    const std::vector<Pair> every = CompactMoves(*b);
    MoveSearchBoard copy;
    copy.Copy(*b);
    const bool any = copy.AnyMove();
    const bool boardAny = b->SameCheckAll();
    const std::vector<Pair> expected = reference::Moves(*b);
    EXPECT_EQ(every, expected);
    EXPECT_EQ(any, !expected.empty());
    EXPECT_EQ(boardAny, !expected.empty());
  }
};

TEST_F(MoveSearchTable, EveryMoveAndAnyMoveMatchTheReferenceOnBoardsOfBothWorlds) {
  struct World {
    WorldManager::Mode mode;
    int stages;
    int* stageNumber;
  };
  const World worlds[] = {
      {WorldManager::Mode::Normal, StageData::stageTotal(), &StageData::stageNumber},
      {WorldManager::Mode::Event1, Event1StageData::stageTotal(), &Event1StageData::stageNumber},
  };
  int boards = 0;
  for (const World& w : worlds) {
    ASSERT_GT(w.stages, 0);
    for (int stage = 1; stage <= w.stages;
         stage += (w.mode == WorldManager::Mode::Normal ? 5 : 2)) {
      engine::Engine::Reset();
      engine::Random::Seed(uint64_t(stage) * 31 + uint64_t(w.mode));
      BlockManager::playerDataOverride = &record;
      WorldManager::worldMode = w.mode;
      *w.stageNumber = stage;
      BlockManager* b = MakeBoard();
      const std::string where =
          "world " + std::to_string(int(w.mode)) + " stage " + std::to_string(stage);
      Compare(b, where + " as dealt");
      // Cells swapping, falling and releasing take no part; then settled.
      if (Block* c = At(b, 4, 5); c->attribute().releasePossible) c->ReleaseTweenStart();
      Step(3);
      Compare(b, where + " while it moves");
      Step(90);
      Compare(b, where + " settled");
      ++boards;
      if (HasFailure()) return;
    }
  }
  EXPECT_GT(boards, 80);
}

// Single exchanges on painted boards: what the kinds, bars and holes allow.
class MoveSearchRules : public MovesTest {};

TEST_F(MoveSearchRules, KindsBarsAndHolesDecideAsTheReferenceDoes) {
  // Row 5: the 0 at column 3 moved right completes 0 0 0 at columns 4 to 6.
  const std::vector<std::string> run = {".........", ".........", ".........",
                                        ".........", ".........", "...0.00.."};
  const std::vector<std::string> norun = {".........", ".........", ".........",
                                          ".........", ".........", "...0....."};
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    void (*setup)(BlockManager*);
    bool stands;
  };
  using B = BlockManager*;
  const Case cases[] = {
      {"a run", run, [](B) {}, true},
      {"no run", norun, [](B) {}, false},
      {"a bar within the row lets the row swap", run,
       [](B b) { At(b, 3, 5)->set_lock2Flag(true), At(b, 3, 5)->set_lock2IsXFlag(false); }, true},
      {"a bar within the column refuses the row swap", run,
       [](B b) { At(b, 3, 5)->set_lock2Flag(true), At(b, 3, 5)->set_lock2IsXFlag(true); }, false},
      {"a partner's bar within the column refuses it", run,
       [](B b) { At(b, 4, 5)->set_lock2Flag(true), At(b, 4, 5)->set_lock2IsXFlag(true); }, false},
      {"a wall does not swap", run, [](B b) { At(b, 4, 5)->SetType(int(Type::Wall)); }, false},
      {"a hole does not swap", run, [](B b) { At(b, 4, 5)->SetType(int(Type::Empty)); }, false},
      {"a cell held by the board does not swap", run,
       [](B b) { At(b, 3, 5)->swapPossibleCustom = false; }, false},
      {"a banned place breaks the run", run, [](B b) { At(b, 5, 5)->sameCheckFlagStop = true; },
       false},
      {"a releasing cell breaks the run", run, [](B b) { At(b, 6, 5)->releaseFlag = true; }, false},
      {"a same-colour release block stands without a run", norun,
       [](B b) { At(b, 3, 5)->SetType(int(Type::SameColorRelease)); }, true},
      {"a door with its key stands", norun,
       [](B b) {
         At(b, 3, 5)->SetType(int(Type::LockDoor));
         At(b, 4, 5)->SetType(int(Type::LockDoorKey));
       },
       true},
      {"a key with its door stands the other way round", norun,
       [](B b) {
         At(b, 3, 5)->SetType(int(Type::LockDoorKey));
         At(b, 4, 5)->SetType(int(Type::LockDoor));
       },
       true},
      {"a door with a run is refused", run, [](B b) { At(b, 4, 5)->SetType(int(Type::LockDoor)); },
       false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    BlockManager* b = Board(c.rows);
    c.setup(b);
    MoveSearchBoard copy;
    copy.Copy(*b);
    EXPECT_EQ(copy.SwapStands(3, 5, 4, 5), c.stands);
    EXPECT_EQ(copy.SwapStands(4, 5, 3, 5), c.stands);
    EXPECT_EQ(reference::SwapSuccess(*b, At(b, 3, 5), At(b, 4, 5)), c.stands);
    // Off the board, nothing stands.
    EXPECT_FALSE(copy.SwapStands(-1, 5, 0, 5));
    EXPECT_FALSE(copy.SwapStands(8, 10, 8, 11));
    EXPECT_EQ(CompactMoves(*b), reference::Moves(*b));
    Restart();
  }
}

TEST_F(MoveSearchRules, AnyMoveStopsAtTheFirstMoveOfTheOrder) {
  // The only move is the last pair of the search: the 0 at (8, 10) moved
  // onto (7, 10) completes 0 0 0 at columns 5 to 7 of row 10.
  BlockManager* b =
      Board({".........", ".........", ".........", ".........", ".........", ".........",
             ".........", ".........", ".........", ".........", ".....00.0"});
  MoveSearchBoard copy;
  copy.Copy(*b);
  std::vector<std::vector<int>> seen;
  copy.EachMove([&](int ax, int ay, int bx, int by) {
    seen.push_back({ax, ay, bx, by});
    return false;
  });
  EXPECT_EQ(seen, (std::vector<std::vector<int>>{{8, 10, 7, 10}}));
  EXPECT_TRUE(copy.AnyMove());
  // Two moves: the walk stops at the first, in row 5 (rows from the top).
  Restart();
  b = Board({".........", ".........", ".........", ".........", ".........", "...0.00..",
             ".........", ".........", ".........", ".........", ".....00.0"});
  copy.Copy(*b);
  seen.clear();
  copy.EachMove([&](int ax, int ay, int bx, int by) {
    seen.push_back({ax, ay, bx, by});
    return true;
  });
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0], (std::vector<int>{4, 5, 3, 5}));
}

}  // namespace
