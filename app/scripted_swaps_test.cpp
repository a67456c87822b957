// The runner's swap steps on a board of the test's own: a step between two
// cells and a hint step drag through the board's camera as a finger does,
// and a step that finds nothing to drag says why and touches nothing.

#include "app/scripted_swaps.h"

#include <string>
#include <vector>

#include "board/board_moves_fixture.h"

namespace {

// Row 5 holds 0 at columns 3, 5 and 6; the filler leaves no other move, so
// the board's one move (and its hint) is the 0 at column 3 going right.
const std::vector<std::string> kOneMove = {".........", ".........", ".........",
                                           ".........", ".........", "...0.00.."};

class ScriptedSwapsTest : public MovesTest {
 protected:
  // Runs the steps frame by frame as the runner does, the input of each
  // frame queued before it; answers the misses.
  std::vector<std::string> Run(std::vector<SwapStep> steps, int frames) {
    SwapScript script(std::move(steps));
    std::vector<std::string> misses;
    for (int n = 0; n < frames; ++n) {
      for (std::string& m : script.Queue(engine::Time::frameCount + 1)) misses.push_back(m);
      Step();
    }
    return misses;
  }
  static SwapStep Hint(int frame) { return {.frame = frame, .hint = true}; }
};

TEST_F(ScriptedSwapsTest, ACellStepAndAHintStepDragTheMoveAsAFingerDoes) {
  struct Case {
    const char* name;
    SwapStep step;
  };
  const Case cases[] = {
      {"cells", {.fromRow = 5, .fromColumn = 3, .toRow = 5, .toColumn = 4}},
      // The hint names its lower or right cell first.
      {"hint", {.fromRow = 5, .fromColumn = 4, .toRow = 5, .toColumn = 3, .hint = true}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    BlockManager* b = Board(kOneMove);
    Step();  // the search finds the move
    ASSERT_EQ(b->hintBlockA, At(b, 4, 5));
    SwapStep step = c.step;
    step.frame = engine::Time::frameCount + 2;
    if (step.hint) step.fromRow = step.fromColumn = step.toRow = step.toColumn = 0;
    EXPECT_EQ(Run({step}, 5), std::vector<std::string>{});
    EXPECT_EQ(hooks->Count("Swap"), 1);
    EXPECT_EQ(b->catchBlockPrev, At(b, c.step.fromColumn, c.step.fromRow));
    EXPECT_EQ(b->swapBlockPrev, At(b, c.step.toColumn, c.step.toRow));
  }
}

// The journeys play a stage to its end by hint steps: each asks the board
// as it is when the step comes, after the last move has settled.
TEST_F(ScriptedSwapsTest, HintStepsPlayOneMoveAfterAnother) {
  BlockManager* b = Board(kOneMove);
  Step();
  EXPECT_EQ(Run({Hint(engine::Time::frameCount + 1)}, 300), std::vector<std::string>{});
  ASSERT_EQ(hooks->Count("Swap"), 1);
  // Settled again, the board shows its next move.
  ASSERT_TRUE(b->hintBlockA && b->hintBlockB);
  const Block* next[] = {b->hintBlockA, b->hintBlockB};
  EXPECT_EQ(Run({Hint(engine::Time::frameCount + 1)}, 5), std::vector<std::string>{});
  EXPECT_EQ(hooks->Count("Swap"), 2);
  EXPECT_EQ(b->catchBlockPrev, next[0]);
  EXPECT_EQ(b->swapBlockPrev, next[1]);
}

TEST_F(ScriptedSwapsTest, AStepWithNothingToDragIsAMissAndTouchesNothing) {
  struct Case {
    const char* name;
    bool board;
    void (*close)(BlockManager*);
    SwapStep step;
    std::string miss;
  };
  const auto open = [](BlockManager*) {};
  const Case cases[] = {
      {"no board", false, open, Hint(0), "no board to swap on"},
      {"no board for cells",
       false,
       open,
       {.fromRow = 5, .fromColumn = 3, .toRow = 5, .toColumn = 4},
       "no board to swap on"},
      {"a cell off the board",
       true,
       open,
       {.fromRow = 5, .fromColumn = 8, .toRow = 5, .toColumn = 9},
       "no cells 5,8 and 5,9 on the board to swap"},
      {"a window over the board", true, [](BlockManager* b) { b->stopFlag = true; }, Hint(0),
       "no hint move on the board to swap"},
      {"moves spent", true, [](BlockManager* b) { b->swapEndFlag = true; }, Hint(0),
       "no hint move on the board to swap"},
      {"before the search has chosen a move", true, [](BlockManager* b) { b->InitHint(); }, Hint(0),
       "no hint move on the board to swap"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Restart();
    BlockManager* b = c.board ? Board(kOneMove) : nullptr;
    Step();
    if (b) c.close(b);
    SwapStep step = c.step;
    step.frame = engine::Time::frameCount + 1;
    EXPECT_EQ(Run({step}, 1), std::vector<std::string>{c.miss});
    if (!b) continue;
    b->stopFlag = b->swapEndFlag = false;
    Run({}, 5);
    EXPECT_EQ(hooks->Count("Swap"), 0);
    EXPECT_EQ(b->catchBlockPrev, nullptr);
  }
}

}  // namespace
