// A move from the swap to the settled board, chains of release cycles and
// their combo end, the after-move countdowns and the two watchdogs.

#include "board/board_moves_fixture.h"
#include "board/board_sound.h"

namespace {

using Type = BlockManager::Type;

// The fixture's helpers either build a known chain or make its progress readable. The tests put
// the steps of a chain into one hook record and compare names and order there, so a helper that
// adds to the record changes what those comparisons see.
class BlockComboTest : public MovesTest {
 protected:
  // Release cycles join the hook record as "cycle".
  void CountCycles(BlockManager* b) {
    // The entry joins the same list as the Swap, Judge and Combo hooks, so a test can check where
    // a cycle falls between them. The callback captures the fixture and must not outlive it.
    b->blockReleaseFuncs.push_back([this] { hooks->calls.emplace_back("cycle", ""); });
  }
  static Block* FindKind(BlockManager* b, Type kind) {
    // Rows are searched from the first one on and the first match wins. A kind that is not on the
    // board gives nullptr, which tests also use to show that a block is gone.
    for (const auto& row : b->blocks)
      for (Block* c : row)
        if (c->type == int(kind)) return c;
    return nullptr;
  }
  static void SetCount(Block* cell, int count) {
    // The count is set first and the kind then set again to itself, because the overlay is redrawn
    // from the count at that point.
    cell->timeBombCount = count;
    cell->SetType(cell->type, true, false);  // the overlay shows the count
  }
  // Column 0's run drops the 1 onto row 10's pair; that run drops the 2s of
  // row 9 beside the 2 at (3, 10). New blocks come from a queue that keeps
  // the filler's pattern, so the chain stops there.
  BlockManager* ThreeCascades() {
    // The 0s in column 0, rows 8 to 10, go first and the 1 lands beside the two 1s of row 10. When
    // those three go, the 2s at x = 1 and 2 drop from row 9 and row 10 reads 3, 2, 2, 2, which is
    // the third run.
    BlockManager* b =
        Board({".........", ".........", ".........", ".........", ".........", ".........",
               "3........", "1........", "0........", "0224.....", "0112....."});
    b->tutorialIndex = 0;
    b->tutorialNextColor.assign(4 * 9, 9);
    // Each inner list belongs to one column, while the board reads row by row, hence r * 9 + x:
    // queue[1][1], a 2, goes to index 10. The entries before the 9s match the cells each column
    // loses: four in column 0 (three, then one), two in columns 1 and 2, one in column 3.
    const int queue[4][4] = {{3, 1, 3, 1}, {4, 2, 9, 9}, {1, 3, 9, 9}, {2, 9, 9, 9}};
    for (int x = 0; x < 4; ++x)
      for (int r = 0; r < 4; ++r) b->tutorialNextColor[size_t(r * 9 + x)] = queue[x][r];
    return b;
  }
  bool AnyWatchdog() const {
    // These are the messages logged when the board repairs a stuck wait or a negative count.
    // Finding none shows that a chain ended by itself and was not forced to its end.
    return Logged("fallWaitTime >") || Logged("releaseWaitTime >") || Logged("fallTotal = ") ||
           Logged("swapTotal = ");
  }
};

// Moving the 0 at (3, 5) one cell to the right puts it beside the 0s at x = 5 and 6, which makes a
// run of three.
const std::vector<std::string> kRunOnTheRight = {".........", ".........", ".........",
                                                 ".........", ".........", "...0.00.."};

TEST_F(BlockComboTest, AMoveRunsFromSwapToSettledBoard) {
  BlockManager* b = Board(kRunOnTheRight);
  CountCycles(b);
  DragMove(b, At(b, 3, 5), At(b, 4, 5));
  Settle(b);
  // Swap, at least one cycle, Combo and Judge make four entries. The assertion also guards front()
  // and the size() - 2 index below.
  ASSERT_GE(hooks->calls.size(), 4u);
  EXPECT_EQ(hooks->calls.front().first, "Swap");
  EXPECT_EQ(hooks->Count("Combo"), 1);
  // The combo end sends the combo-finish list, then the judge-timing list.
  EXPECT_EQ(hooks->calls[hooks->calls.size() - 2].first, "Combo");
  EXPECT_EQ(hooks->calls.back().first, "Judge");
  // Three is the least the run can give; new blocks that fall in may add more of the same colour.
  EXPECT_GE(b->colorReleaseCounts()[0], 3);
  EXPECT_EQ(b->comboCount, 0);
  EXPECT_FALSE(b->userSwapFlag);
  for (const auto& row : b->blocks)
    for (const Block* c : row) {
      EXPECT_EQ(c->status(), Block::Status::Wait);
      EXPECT_NE(c->type, int(Type::Empty));
      EXPECT_FALSE(c->releaseFlag);
      EXPECT_EQ(c->blockPos().y, 0);
    }
  EXPECT_FALSE(AnyWatchdog());
}

TEST_F(BlockComboTest, ThreeCascadesEndInOneComboFinish) {
  BlockManager* b = ThreeCascades();
  CountCycles(b);
  // Raising the flag by hand starts the chain without a move, so no Swap appears in the record.
  b->judgeFlag = true;
  Settle(b);
  std::vector<std::string> order;
  for (const auto& c : hooks->calls) order.push_back(c.first);
  // Each of the first three judges finds a run and leads to a cycle. The fourth finds none and so
  // ends the combo, whose own judge entry comes last.
  const std::vector<std::string> want = {"Judge", "cycle", "Judge", "cycle", "Judge",
                                         "cycle", "Judge", "Combo", "Judge"};
  EXPECT_EQ(order, want);
  EXPECT_EQ(b->comboCount, 0);
}

TEST_F(BlockComboTest, ClashPitchRisesWithTheCycles) {
  BlockManager* b = ThreeCascades();
  b->judgeFlag = true;
  BoardSound::Reset();
  Settle(b);
  std::vector<float> pitches;
  for (const auto& p : BoardSound::Requests())
    if (p.type == BoardSound::BlockClash) {
      pitches.push_back(p.pitch);
      EXPECT_FLOAT_EQ(p.delay, 0.1f);
    }
  // Three cycles give three clashes. The size is asserted first because the checks below index
  // into the list.
  ASSERT_EQ(pitches.size(), 3u);
  EXPECT_FLOAT_EQ(pitches[0], 0.8f);
  EXPECT_FLOAT_EQ(pitches[2], 1.0f);
  // Six cycles and more stay at 1.3; muted music plays none.
  b->comboCount = 9;
  // Calling the cycle end directly tests the upper limit without having to build a chain of that
  // length.
  b->ReleaseFinish();
  EXPECT_FLOAT_EQ(BoardSound::Requests().back().pitch, 1.3f);
  record.muteFlag = true;
  const size_t before = BoardSound::Requests().size();
  b->ReleaseFinish();
  EXPECT_EQ(BoardSound::Requests().size(), before);
}

TEST_F(BlockComboTest, BombAndEnemyAtOneEachSendOne) {
  // Both counters stand at 1, so a single move takes both to zero. The bomb is released, while the
  // enemy stays on the board and starts again from 3.
  BlockManager* b = Board({"T...M...."});
  Block* bomb = At(b, 0, 0);
  SetCount(bomb, 1);
  SetCount(At(b, 4, 0), 1);
  AfterMove(b);
  Step();
  ASSERT_EQ(hooks->Count("Bomb"), 2);
  for (const auto& c : hooks->calls) {
    if (c.first == "Bomb") {
      EXPECT_EQ(c.second, "1");
    }
  }
  EXPECT_TRUE(bomb->releaseFlag);
  Block* enemy = FindKind(b, Type::RestTouchEnemy);  // it may have stepped aside
  ASSERT_NE(enemy, nullptr);
  EXPECT_EQ(enemy->timeBombCount, 3);
  EXPECT_EQ(enemy->hideSprite->spriteName(), "num_3");
  EXPECT_EQ(b->timeBlockBreakFlag, 1);
  Settle(b);
  EXPECT_EQ(FindKind(b, Type::RestTouchTimeBomb3), nullptr);
  EXPECT_EQ(hooks->Count("Bomb"), 2);  // the bomb's own cascade counts nothing
}

TEST_F(BlockComboTest, NoCountdownOnTheMoveAfterABomb) {
  BlockManager* b = Board({"T........", "........T"});
  Block* later = At(b, 8, 1);
  SetCount(At(b, 0, 0), 1);
  SetCount(later, 3);
  struct Move {
    int count;        // the other bomb's count after the move
    bool eatersRest;  // eat blocks rest after the move
  };
  // The second bomb starts at 3 and the first goes off on move one, giving 2. Move two leaves it
  // at 2 because a bomb went off on the move before, and move three counts again, giving 1.
  const Move moves[] = {{2, true}, {2, false}, {1, false}};
  for (const Move& m : moves) {
    AfterMove(b);
    Settle(b);
    EXPECT_EQ(later->timeBombCount, m.count);
    EXPECT_EQ(later->hideSprite->spriteName(), "num_" + std::to_string(m.count));
    EXPECT_EQ(b->eatBlockBreakFlag, m.eatersRest);
  }
  EXPECT_EQ(hooks->Count("Bomb"), 1);
}

TEST_F(BlockComboTest, RefusedSwapTicksNothing) {
  BlockManager* b = Board({"T........"});
  SetCount(At(b, 0, 0), 2);
  DragMove(b, At(b, 4, 5), At(b, 5, 5));  // no run: refused
  Settle(b);
  EXPECT_EQ(At(b, 0, 0)->timeBombCount, 2);
  EXPECT_EQ(hooks->Count("Combo"), 0);
}

TEST_F(BlockComboTest, SelfMoverNeverTakesABombAboutToGoOff) {
  // The mover in the corner has one swappable neighbour, the bomb.
  for (const int count : {1, 2}) {
    SCOPED_TRACE(count);
    // Each count needs a fresh board and record, or the second pass would start from what the
    // first one left.
    Restart();
    BlockManager* b = Board({"IT.......", "H........"});
    SetCount(At(b, 1, 0), count);
    b->comboCount = 1;
    Step();
    // With count 1 the mover keeps its corner. With count 2 it changes places with the bomb, which
    // is then found at (0, 0).
    EXPECT_EQ(At(b, 0, 0)->type, count == 1 ? int(Type::Enemy1) : int(Type::RestTouchTimeBomb3));
  }
}

TEST_F(BlockComboTest, ChangingColourKindAsksForAJudge) {
  BlockManager* b = Board({});
  At(b, 2, 2)->SetType(int(Type::AutoColorChangeBlock));
  b->comboCount = 1;
  Step();
  // The judge may already have run within the same Step and turned the request into releases, so
  // either sign is accepted.
  EXPECT_TRUE(b->judgeFlag || b->releaseTotal > 0);
}

TEST_F(BlockComboTest, StuckFallIsRepairedAfter20Seconds) {
  BlockManager* b = Board({});
  // A swap whose animation never ends holds the judge.
  Block* stuck = At(b, 3, 3);
  stuck->swapSuccess = true;
  stuck->set_status(Block::Status::Swap);
  b->swapTotal = 1;
  b->judgeFlag = true;
  // 19.9 s stays below the limit, and 0.2 s more makes 20.1 s and crosses it. The further Step
  // gives the judge, held back until then, its turn.
  StepSeconds(19.9f);
  EXPECT_EQ(hooks->Count("Judge"), 0);
  StepSeconds(0.2f);
  EXPECT_TRUE(Logged("fallWaitTime > 20"));
  Step();
  EXPECT_EQ(hooks->Count("Judge"), 1);
  EXPECT_EQ(b->fallWaitTime, 0);
  EXPECT_EQ(stuck->status(), Block::Status::Wait);
}

TEST_F(BlockComboTest, NegativeCountsAreLoggedAndZeroed) {
  BlockManager* b = Board({});
  b->fallTotal = -2;
  b->swapTotal = -1;
  b->judgeFlag = true;
  Step();
  EXPECT_TRUE(Logged("fallTotal = -2"));
  EXPECT_TRUE(Logged("swapTotal = -1"));
  EXPECT_EQ(b->fallTotal, 0);
  EXPECT_EQ(b->swapTotal, 0);
  EXPECT_EQ(hooks->Count("Judge"), 1);
}

TEST_F(BlockComboTest, StuckReleaseIsFinishedAfter3Seconds) {
  BlockManager* b = Board({});
  CountCycles(b);
  b->releaseFlag = true;
  // Two releases are expected and one has reported, so the cycle cannot end by itself. The waits
  // add up to 2.9 s and then 3.1 s, one on each side of the limit.
  b->releaseTotal = 2;
  b->releaseFinish = 1;
  StepSeconds(2.9f);
  EXPECT_EQ(hooks->Count("cycle"), 0);
  StepSeconds(0.2f);
  EXPECT_TRUE(Logged("releaseWaitTime > 3"));
  EXPECT_TRUE(Logged("releaseFinish = 1"));
  EXPECT_TRUE(Logged("releaseTotal = 2"));
  Step();
  EXPECT_EQ(hooks->Count("cycle"), 1);
  EXPECT_EQ(b->releaseWaitTime, 0);
  EXPECT_EQ(b->releaseTotal, 0);
}

}  // namespace

namespace {

// Deriving from the combo fixture only shares its helpers; googletest does not run that fixture's
// tests again here.
class BlockMovesSoakTest : public BlockComboTest {
 protected:
  // The first legal exchange, vertical pairs before horizontal ones.
  static std::pair<Block*, Block*> FirstMove(BlockManager* b) {
    for (int y = 0; y < b->blockTotalY; ++y)
      for (int x = 0; x < b->blockTotalX; ++x) {
        // Looking only up and left still covers each adjacent pair once: the pair (2, 3) and (3,
        // 3) is tried when x is 3. The fixed order makes the choice depend on the board alone.
        Block* c = At(b, x, y);
        if (y > 0 && b->SwapSuccess(c, At(b, x, y - 1))) return {c, At(b, x, y - 1)};
        if (x > 0 && b->SwapSuccess(c, At(b, x - 1, y))) return {c, At(b, x - 1, y)};
      }
    return {nullptr, nullptr};
  }
};

TEST_F(BlockMovesSoakTest, MovesOnABoardWithObstaclesKeepItsCountsBalanced) {
  BlockManager* b = Board({"....W....", "", ".H.....L.", "", "...T.....", "", "..E...M..", "",
                           "....S....", "", "H.......H"});
  CountCycles(b);
  int moves = 0;
  // The counter lives outside the loop because the totals below are compared with it. A board with
  // no legal move left ends the loop before that round is counted.
  for (; moves < 25; ++moves) {
    const auto [from, to] = FirstMove(b);
    if (!from) break;
    DragMove(b, from, to);
    Settle(b, 30);
    ASSERT_TRUE(b->CheckFree(false)) << "move " << moves;
    ASSERT_EQ(b->comboCount, 0);
    ASSERT_FALSE(b->userSwapFlag);
    for (const auto& row : b->blocks)
      for (const Block* c : row) {
        ASSERT_EQ(c->status(), Block::Status::Wait);
        ASSERT_FALSE(c->releaseFlag);
      }
  }
  // A board that runs out of moves early would prove little, so at least ten must have been
  // played.
  EXPECT_GE(moves, 10);
  EXPECT_EQ(hooks->Count("Swap"), moves);
  // Self-movers and the time bomb may start chains of their own.
  EXPECT_GE(hooks->Count("Combo"), moves);
  EXPECT_GE(hooks->Count("cycle"), moves);
  EXPECT_FALSE(AnyWatchdog());
}

}  // namespace
