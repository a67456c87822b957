// Powers: what each special releases, where stones stop it, and what two
// swapped cells make of each other.

#include <functional>
#include <set>
#include <utility>

#include "board/board_fixture.h"
#include "board/board_paint.h"
#include "board/board_sound.h"
#include "engine/core/random.h"

namespace {

using Type = BlockManager::Type;
using Cells = std::set<std::pair<int, int>>;

// Gives the tests a board painted from text rows and a way to read back which cells a power
// released, as sets of (x, y) that compare without regard to order.
class PowersTest : public BoardTest {
 protected:
  // Builds a plain filled board and paints the rows over it, so a test names only the cells that
  // matter. Blocks from an earlier call must not be used after the next one, which resets the
  // engine.
  BlockManager* Board(const std::vector<std::string>& rows) {
    if (built_++) {  // a fresh engine for each board of a table
      engine::Engine::Reset();
      // The override is pointed at the fixture's record again after the reset and before Build.
      BlockManager::playerDataOverride = &record;
    }
    BlockManager* b = Build(Fill(""));
    Paint(b, rows);
    return b;
  }
  // Read directly after firing, with no frame stepped, this shows what the power started within
  // the call, chained specials included.
  static Cells Released(BlockManager* b) {
    Cells out;
    for (int y = 0; y < b->blockTotalY; ++y)
      for (int x = 0; x < b->blockTotalX; ++x)
        if (At(b, x, y)->releaseFlag) out.insert({x, y});
    return out;
  }
  int built_ = 0;
  // Clipped to the 9 by 11 board, centre included: around (0, 0) it yields 4 cells instead of 9.
  static Cells Square(int cx, int cy) {
    Cells out;
    for (int y = cy - 1; y <= cy + 1; ++y)
      for (int x = cx - 1; x <= cx + 1; ++x)
        if (x >= 0 && x < 9 && y >= 0 && y < 11) out.insert({x, y});
    return out;
  }
};

// ---- a firing special against stones, edges and its own colour

struct FireCase {
  const char* name;
  // Rows run from the top and tokens from the left, parted by spaces: in \". . X0 . S\" the
  // special is in column 2 and the stone in column 4. Rows that are left out keep the filler.
  std::vector<std::string> rows;
  int x, y;
  Cells released;  // besides the firing cell
};

// Both ends are included, so Row(5, 3, 4) is two cells.
Cells Row(int y, int from, int to) {
  Cells out;
  for (int x = from; x <= to; ++x) out.insert({x, y});
  return out;
}
Cells Column(int x, int from, int to) {
  Cells out;
  for (int y = from; y <= to; ++y) out.insert({x, y});
  return out;
}
// The first set is taken by value and grown, so the caller's own set stays unchanged. Cells in
// both sets count once.
Cells Join(Cells a, const Cells& b) {
  a.insert(b.begin(), b.end());
  return a;
}

TEST_F(PowersTest, FiredPowersReleaseTheirShapeAndStonesStopLines) {
  // In the cross case the stones at (7, 4) and (4, 2) cut the right arm to columns 5 to 7 and the
  // upper arm to rows 3 and 2, while the other two arms reach column 0 and row 10.
  const std::vector<FireCase> cases = {
      // the stone two to the right takes the hit and shields what lies beyond
      {"row", {"", "", "", "", "", ". . X0 . S"}, 2, 5, Join(Row(5, 0, 1), Row(5, 3, 4))},
      {"column", {"", "Y0", "", "", "S"}, 0, 1, Join(Column(0, 0, 0), Column(0, 2, 4))},
      {"cross",
       {"", "", ". . . . S", "", ". . . . C0 . . S"},
       4,
       4,
       Join(Join(Row(4, 0, 3), Row(4, 5, 7)), Join(Column(4, 2, 3), Column(4, 5, 10)))},
      // a stone on the right ends the whole plus before the other three
      {"plus, stone first", {"", ". P0 S"}, 1, 1, {{2, 1}}},
      {"plus, stone last", {"", ". P0", ". S"}, 1, 1, {{2, 1}, {0, 1}, {1, 2}}},
      {"plus at a corner", {"P0"}, 0, 0, {{1, 0}, {0, 1}}},
      {"square at a corner", {"B0"}, 0, 0, {{1, 0}, {0, 1}, {1, 1}}},
      // an obstacle in the square is hit, a stone takes a forced hit
      {"square with stone and hinder", {"", ". S H", ". B0"}, 1, 2, Square(1, 2)},
  };
  for (const FireCase& c : cases) {
    SCOPED_TRACE(c.name);
    BlockManager* b = Board(c.rows);
    Block* special = At(b, c.x, c.y);
    // Fired through the normal release rather than SpecialRelease, so the special's own cell is
    // released too and is added to the expected set.
    special->ReleaseTweenStart();
    Cells want = c.released;
    want.insert({c.x, c.y});
    EXPECT_EQ(Released(b), want);
  }
}

TEST_F(PowersTest, SquareMarksItsCellsAndChainsIntoSpecials) {
  // A line inside the square fires in turn.
  BlockManager* b = Board({"", "", ". . . X1", ". . B0"});
  At(b, 2, 3)->ReleaseTweenStart();
  for (auto [x, y] : Square(2, 3)) EXPECT_TRUE(At(b, x, y)->bombReleaseFlag) << x << "," << y;
  EXPECT_FALSE(At(b, 5, 5)->bombReleaseFlag);
  // The line at (3, 2) lies in the square, so all of row 2 goes. Three cells are in both shapes,
  // which leaves 9 + 9 - 3 = 15.
  EXPECT_EQ(Released(b), Join(Square(2, 3), Row(2, 0, 8)));
}

TEST_F(PowersTest, RainbowFiresOnItsLastPartnersColour) {
  BlockManager* b = Board({"R3 2"});
  Block* rainbow = At(b, 0, 0);
  // Never swapped: its own colour.
  rainbow->ReleaseTweenStart();
  for (int y = 0; y < 11; ++y)
    for (int x = 0; x < 9; ++x) {
      const Block* c = At(b, x, y);
      // The rainbow is named apart from the colour test because it must be released whatever its
      // own colour.
      EXPECT_EQ(c->releaseFlag, c == rainbow || c->blockColor == 3) << x << "," << y;
    }
  // Firing without a partner stores the cell as its own partner.
  EXPECT_EQ(rainbow->swapBlock, rainbow);

  b = Board({"R3 2 H"});
  rainbow = At(b, 0, 0);
  rainbow->swapBlock = At(b, 1, 0);
  // Changed after the link was made, so a colour remembered at swap time would fail the checks
  // below.
  At(b, 1, 0)->ChangeBlockColor(4);  // the partner's colour as it is now
  At(b, 5, 5)->colorFlower = 5;      // a seed of colour 4 is released too
  At(b, 5, 5)->SetType(int(Type::Seed), true, true);
  // A value of 3 stands for colour 2, which does not match, so this seed must stay.
  At(b, 6, 5)->colorFlower = 3;
  At(b, 6, 5)->SetType(int(Type::Seed), true, true);
  rainbow->ReleaseTweenStart();
  EXPECT_TRUE(At(b, 1, 0)->releaseFlag);
  EXPECT_TRUE(At(b, 5, 5)->releaseFlag);
  EXPECT_FALSE(At(b, 6, 5)->releaseFlag);
  EXPECT_FALSE(At(b, 2, 0)->releaseFlag);
  for (int y = 0; y < 11; ++y)
    for (int x = 0; x < 9; ++x) {
      const Block* c = At(b, x, y);
      // Only plain cells are compared here; the seeds and the hinder follow other rules and were
      // checked one by one above.
      if (c->type == int(Type::Normal)) {
        EXPECT_EQ(c->releaseFlag, c->blockColor == 4);
      }
    }
}

TEST_F(PowersTest, RandomReleaseTakesAtMostSevenOfItsKinds) {
  // Three candidates among walls: all three and nothing else.
  std::vector<std::string> walls(11, "# # # # # # # # #");
  // The candidates are a plain block, a lock and a bomb in columns 2, 4 and 6. That is fewer than
  // the limit, so the pool runs empty and the draw ends early.
  walls[0] = "Q # 1 # L # B2 # #";
  BlockManager* b = Board(walls);
  At(b, 0, 0)->ReleaseTweenStart();
  EXPECT_EQ(Released(b), (Cells{{0, 0}, {2, 0}, {4, 0}, {6, 0}}));  // walls shield the bomb

  // A plain board: seven of the 98 others.
  for (int seed : {1, 2, 3}) {
    engine::Random::Seed(seed);
    b = Board({"Q"});
    At(b, 0, 0)->ReleaseTweenStart();
    // Seven distinct cells plus the firing one. Plain cells set off nothing further, so the count
    // holds for whichever cells the seed picks.
    EXPECT_EQ(Released(b).size(), 8u) << seed;
  }
}

// ---- swapped pairs

struct ComboCase {
  const char* name;
  const char* picked;   // the content now in the dropped-on cell (5, 5)
  const char* dropped;  // the content now in the picked cell (4, 5)
  // Called after both cells have run SwapCombination, while the changes are still pending.
  std::function<void(PowersTest&, BlockManager*)> check;
};

TEST_F(PowersTest, SwappedPairsCombineAsTheirKindsSay) {
  // Tells a pending change from none: the kind a released cell will turn into, or -1 when it was
  // not released at all.
  auto pendingKind = [](const Block* c) { return c->releaseFlag ? c->changeType : -1; };
  const std::vector<ComboCase> cases = {
      {"rainbow with plain", "R", "2",
       [](PowersTest&, BlockManager* b) {
         for (int y = 0; y < 11; ++y)
           for (int x = 0; x < 9; ++x) {
             const Block* c = At(b, x, y);
             const bool mine = (x == 5 && y == 5) || c->blockColor == 2;
             EXPECT_EQ(c->releaseFlag, mine) << x << "," << y;
           }
       }},
      {"rainbow with row line", "R", "X1",
       [&](PowersTest&, BlockManager* b) {
         EXPECT_EQ(pendingKind(At(b, 5, 5)), int(Type::Empty));
         EXPECT_EQ(pendingKind(At(b, 4, 5)), int(Type::AutoReleaseLineXRelease));
         for (int y = 0; y < 11; ++y)
           for (int x = 0; x < 9; ++x) {
             const Block* c = At(b, x, y);
             if (c->type != int(Type::Normal)) continue;
             const int k = pendingKind(c);
             if (c->blockColor == 1) {
               // Each cell draws its direction at random, so either line kind is right; the
               // partner's own direction was fixed and is checked above.
               EXPECT_TRUE(k == int(Type::AutoReleaseLineXRelease) ||
                           k == int(Type::AutoReleaseLineYRelease));
             } else {
               EXPECT_EQ(k, -1);
             }
           }
         EXPECT_TRUE(b->changeFlag);
         EXPECT_TRUE(At(b, 5, 5)->specialTypeChange);
       }},
      {"rainbow with cross", "R", "C1",
       [&](PowersTest&, BlockManager* b) {
         EXPECT_EQ(pendingKind(At(b, 5, 5)), int(Type::Empty));
         EXPECT_EQ(pendingKind(At(b, 4, 5)), -1);  // a cross keeps its kind
       }},
      {"rainbow with bomb", "R", "B3",
       [&](PowersTest&, BlockManager* b) {
         EXPECT_EQ(pendingKind(At(b, 5, 5)), int(Type::Empty));
         for (int y = 0; y < 11; ++y)
           for (int x = 0; x < 9; ++x) {
             const Block* c = At(b, x, y);
             // The swapped bomb has colour 3 itself, so this branch covers it together with the
             // matching blocks.
             if (c->blockColor == 3) {
               EXPECT_EQ(pendingKind(c), int(Type::AutoReleaseBomb)) << x << "," << y;
             } else if (c != At(b, 5, 5)) {
               EXPECT_EQ(pendingKind(c), -1);
             }
           }
       }},
      {"rainbow with rainbow", "R", "R",
       [](PowersTest& t, BlockManager* b) { EXPECT_EQ(t.Released(b).size(), 99u); }},
      {"bomb with line", "B0", "Y2",
       [&](PowersTest&, BlockManager* b) {
         for (int y = 0; y < 11; ++y)
           for (int x = 0; x < 9; ++x) {
             // The square around the dropped-on cell without the partner at (4, 5): the line there
             // is not among the kinds that convert, so 8 cells change.
             const bool in = std::abs(x - 5) <= 1 && std::abs(y - 5) <= 1 && !(x == 4 && y == 5);
             EXPECT_EQ(pendingKind(At(b, x, y)), in ? int(Type::AutoReleaseCrossRelease) : -1)
                 << x << "," << y;
           }
         // The line keeps its kind, and only its covering sprite takes on the cross picture.
         EXPECT_EQ(At(b, 4, 5)->hideSprite->spriteName(), "block_14_1");
       }},
      {"bomb with bomb", "B0", "B1",
       [&](PowersTest&, BlockManager* b) {
         Cells both = Join(Square(4, 5), Square(5, 5));
         for (int y = 0; y < 11; ++y)
           for (int x = 0; x < 9; ++x) {
             const Block* c = At(b, x, y);
             EXPECT_EQ(pendingKind(c), both.count({x, y}) ? int(Type::AutoReleaseBomb) : -1)
                 << x << "," << y;
             // overlapping squares convert a shared cell once
             EXPECT_EQ(c->changeTypeTemp(), 0) << x << "," << y;
           }
         // The two squares overlap in two columns: 9 + 9 - 6 = 12 releases, each counted once.
         EXPECT_EQ(b->releaseTotal, int(both.size()));
       }},
      {"line with line", "X0", "Y1",
       [&](PowersTest&, BlockManager* b) {
         EXPECT_EQ(pendingKind(At(b, 5, 5)), int(Type::AutoReleaseCrossRelease));
         // The second line has been spent on the cross and is now a plain block of its old colour.
         EXPECT_EQ(At(b, 4, 5)->type, int(Type::Normal));
         EXPECT_EQ(At(b, 4, 5)->blockColor, 1);
         EXPECT_FALSE(At(b, 4, 5)->releaseFlag);
         EXPECT_EQ(b->releaseTotal, 1);
       }},
      {"slow with plain", "K", "3",
       [](PowersTest& t, BlockManager* b) {
         EXPECT_EQ(t.Released(b), (Cells{{5, 5}}));
       }},
      {"plain with plain", "2", "3",
       [](PowersTest& t, BlockManager* b) { EXPECT_TRUE(t.Released(b).empty()); }},
  };
  for (const ComboCase& c : cases) {
    SCOPED_TRACE(c.name);
    std::vector<std::string> rows(6, "");
    // Four filler tokens put the dropped content in column 4 and the picked one in column 5, as if
    // the exchange had already taken place.
    rows[5] = std::string(". . . . ") + c.dropped + " " + c.picked;
    BlockManager* b = Board(rows);
    Block* catchCell = At(b, 4, 5);
    Block* swapCell = At(b, 5, 5);
    // SwapCombination reads both the board's previous pair and the cells' mutual links, so all
    // four must be set before either call.
    b->catchBlockPrev = catchCell;
    b->swapBlockPrev = swapCell;
    catchCell->swapBlock = swapCell;
    swapCell->swapBlock = catchCell;
    // Both cells must run it: some mixes act only from the dropped-on cell, others from whichever
    // side holds the special.
    catchCell->SwapCombination();
    swapCell->SwapCombination();
    c.check(*this, b);
  }
}

}  // namespace
