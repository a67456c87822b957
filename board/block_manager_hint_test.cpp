// Hints: the search on a settled board, the mark after the pause, the
// re-deal when no move is left, and the repair that leaves a move or ends
// in the stalemate notice.

#include <vector>

#include "board/board_fixture.h"
#include "board/board_paint.h"
#include "engine/ui/label.h"
#include "shell/localization_custom.h"
#include "shell/message_window.h"

namespace {

using Type = BlockManager::Type;

// Drives a BlockManager frame by frame and compares what it does with snapshots of the cells'
// colours and kinds taken beforehand. Board() lays out the position and attaches the hint mark and
// the notice window, then a test steps the engine or calls a search or repair method directly. A
// snapshot must be taken before the first step, because that step already searches the board and
// may deal it again.
class HintsTest : public BoardTest {
 protected:
  // An empty row list skips Paint and keeps the board as built from the codes; a list holding one
  // empty string still paints, with no cell named.
  BlockManager* Board(const std::string& codes, const std::vector<std::string>& rows) {
    BlockManager* b = Build(Fill(codes));
    if (!rows.empty()) Paint(b, rows);
    auto* mark = engine::ui::CreateChild(b->blockScale, "HintMark");
    b->hintMark = mark->AddComponent<engine::ui::SpriteWidget>();
    // Mark and window body start inactive, so a test that finds one active knows the board opened
    // it.
    mark->SetActive(false);
    engine::GameObject* owner = engine::ui::CreateChild(b->gameObject(), "StalemateWindow");
    window = owner->AddComponent<MessageWindow>();
    engine::GameObject* body = engine::ui::CreateChild(owner, "Window");
    body->SetActive(false);
    window->window = body;
    window->textMesh = engine::ui::CreateChild(body, "Text")->AddComponent<engine::ui::Label>();
    b->stalemateTextWindow = window;
    return b;
  }
  // Flattens the board row by row, so two snapshots compare cell for cell. Every place must hold a
  // cell, as the pointers are read without a test.
  static std::vector<int> Colors(BlockManager* b) {
    std::vector<int> out;
    for (auto& row : b->blocks)
      for (Block* c : row) out.push_back(c->blockColor);
    return out;
  }
  static std::vector<int> Kinds(BlockManager* b) {
    std::vector<int> out;
    for (auto& row : b->blocks)
      for (Block* c : row) out.push_back(c->type);
    return out;
  }
  // Belongs to the board built last; Board() sets it, so read it only after that call.
  MessageWindow* window = nullptr;
};

TEST_F(HintsTest, MarkShowsAfterThePauseTurnedForARow) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;  // a rainbow whose one partner is (x, y)
    int x, y;
    float angle;
  };
  const std::vector<Case> cases = {
      {"row", {"R 1", "#"}, 1, 0, 90},
      {"column", {"R #", "2"}, 0, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Engine::Reset();
    BlockManager::playerDataOverride = &record;
    BlockManager* b = Board("", c.rows);
    // Taken before the first step, so a re-deal within that step would show.
    const std::vector<int> dealt = Colors(b);
    Step();
    // The only move is the special pair: no re-deal.
    EXPECT_EQ(Colors(b), dealt);
    EXPECT_EQ(b->hintBlockA, At(b, c.x, c.y));
    EXPECT_EQ(b->hintBlockB, At(b, 0, 0));
    // The mark is still hidden at about 2.8 seconds and shown at about 3.1, which brackets the
    // pause without tying the test to one exact frame.
    StepSeconds(2.8f);
    EXPECT_FALSE(b->hintMark->gameObject()->activeSelf());
    StepSeconds(0.3f);
    ASSERT_TRUE(b->hintMark->gameObject()->activeSelf());
    EXPECT_FLOAT_EQ(b->hintMark->transform().localEulerAngles().z, c.angle);
    // The mark sits midway between the two cells, with z 10 below their mean: two cells at z 0 put
    // it at -10.
    const engine::Vector3 p = b->hintMark->transform().localPosition();
    const engine::Vector3 a = At(b, c.x, c.y)->transform().localPosition();
    const engine::Vector3 o = At(b, 0, 0)->transform().localPosition();
    EXPECT_FLOAT_EQ(p.x, (a.x + o.x) / 2);
    EXPECT_FLOAT_EQ(p.y, (a.y + o.y) / 2);
    EXPECT_FLOAT_EQ(p.z, (a.z + o.z) / 2 - 10);

    // The board moves: the hint goes and a new search is owed.
    b->fallTotal = 1;
    // A non-zero fallTotal for one step is enough to count as movement; no cell has to fall.
    Step();
    EXPECT_FALSE(b->hintMark->gameObject()->activeSelf());
    EXPECT_EQ(b->hintBlockA, nullptr);
    EXPECT_TRUE(b->cantSameCheckFlag);
    // The hinted cell must be back at its kind's own scale, or dropping a hint would leave it
    // enlarged or shrunk.
    EXPECT_EQ(At(b, 0, 0)->sprite->transform().localScale().x,
              At(b, 0, 0)->attribute().spriteScale.x);
    // Once nothing falls, a single step finds the pair again.
    b->fallTotal = 0;
    Step();
    EXPECT_EQ(b->hintBlockB, At(b, 0, 0));
  }
}

TEST_F(HintsTest, SearchFindsPlainMovesInRowsAndColumns) {
  struct Case {
    const char* name;
    std::vector<std::string> rows;
    int ax, ay, bx, by;
  };
  // Row: exchanging cells 3 and 2 turns 0 0 2 0 into 0 0 0 2, a run of three. Column: the 1 at (1,
  // 2) moves left under the two 1s of column 0.
  const std::vector<Case> cases = {
      {"row", {"0 0 2 0"}, 3, 0, 2, 0},
      {"column", {"1", "1", ". 1"}, 1, 2, 0, 2},
  };
  // The bare canvas has no move, so a move found below comes from the rows of the case.
  BlockManager* b = Board("", {""});
  EXPECT_FALSE(b->SameCheckAll());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Paint(b, c.rows);
    EXPECT_TRUE(b->SwapSuccess(At(b, c.ax, c.ay), At(b, c.bx, c.by)));
    EXPECT_TRUE(b->SameCheckAll());
    // Paint recolours cells without any fall, so the hint is reset by hand before the step that
    // searches again.
    b->InitHint();
    Step();
    // The hinted pair is a move, its first cell the lower or right one.
    ASSERT_NE(b->hintBlockA, nullptr);
    EXPECT_TRUE(b->SwapSuccess(b->hintBlockA, b->hintBlockB));
    const int dx = b->hintBlockA->indexX - b->hintBlockB->indexX;
    const int dy = b->hintBlockA->indexY - b->hintBlockB->indexY;
    EXPECT_TRUE((dx == 1 && dy == 0) || (dx == 0 && dy == 1));
  }
}

TEST_F(HintsTest, BoardWithoutAMoveIsReDealtOnceKeepingItsKinds) {
  BlockManager* b = Board("237", {});
  Paint(b, {"0 H L B3"});  // the plates stay under the first three
  // Without this precondition the step would have no reason to re-deal and the checks below would
  // prove nothing.
  ASSERT_FALSE(b->SameCheckAll());
  const std::vector<int> kinds = Kinds(b);
  const std::vector<int> before = Colors(b);
  Step();
  EXPECT_NE(Colors(b), before);
  EXPECT_EQ(Kinds(b), kinds);
  EXPECT_EQ(At(b, 0, 0)->plateLife(), 2);
  EXPECT_EQ(At(b, 2, 0)->plateLife(), 1);
  EXPECT_TRUE(b->SameCheckAll());
  EXPECT_FALSE(b->stalemateFlag);
  // Thirty more frames must leave the colours alone: the new deal has a move, so the board goes on
  // to a hint instead.
  const std::vector<int> redealt = Colors(b);
  Step(30);
  EXPECT_EQ(Colors(b), redealt);
  EXPECT_NE(b->hintBlockA, nullptr);
}

TEST_F(HintsTest, RepairCountsOnlyWhenAMoveResults) {
  struct Case {
    const char* name;
    std::string codes;  // cell codes of the board
    bool repaired;
  };
  // A candidate on a cell that became a Hinder: painting it leaves no move.
  std::string pastRepair(99, '3');
  // Index is y * 9 + x, so 0, 40 and 98 are (0, 0), (4, 4) and (8, 10). No two of these cells
  // touch, so no choice of colours gives a run.
  for (int i : {0, 40, 98}) pastRepair[size_t(i)] = '0';
  const std::vector<Case> cases = {
      {"plain board around the hinder", "", true},
      {"plain cells among hinders", pastRepair, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::Engine::Reset();
    BlockManager::playerDataOverride = &record;
    BlockManager* b =
        Board(c.codes, c.codes.empty() ? std::vector<std::string>{""} : std::vector<std::string>{});
    Block* hinder = At(b, 4, 3);
    if (c.codes.empty()) hinder->SetType(int(Type::Hinder), true, true);
    // Cleared so that the flag read below can only come from SetReach.
    b->stalemateFlag = false;
    ASSERT_FALSE(b->SameCheckAll());
    // One candidate cell and its colour, at the same place in the two lists. Adding 1 modulo 5
    // gives a colour other than the present one, for example 4 becomes 0.
    b->reachBlockList = {hinder};
    b->reachColorList = {(hinder->blockColor + 1) % 5};
    EXPECT_EQ(b->SetReach(), c.repaired);
    EXPECT_EQ(b->SameCheckAll(), c.repaired);
    EXPECT_EQ(b->stalemateFlag, !c.repaired);
    EXPECT_EQ(window->IsOpen(), !c.repaired);
    if (c.repaired) continue;
    EXPECT_EQ(window->text(),
              LocalizationCustom::Get("288", LocalizationCustom::LocalizeType::Normal));
    // Shown once; no re-deal a frame after it, and none at all.
    window->text("");
    EXPECT_FALSE(b->SetReach());
    EXPECT_EQ(window->text(), "");
    // Both the frame steps and a direct Reset must leave a stalemated board as it is.
    const std::vector<int> colors = Colors(b);
    Step(30);
    b->Reset();
    EXPECT_EQ(Colors(b), colors);
    EXPECT_EQ(b->hintBlockA, nullptr);
  }
}

TEST_F(HintsTest, ReDealRefusedAfterTheStageEnded) {
  BlockManager* b = Board("", {""});
  // The canvas has no move, so a re-deal would be due on the first step if the stage were still
  // running.
  stage.result = true;
  const std::vector<int> colors = Colors(b);
  Step(5);
  EXPECT_EQ(Colors(b), colors);
  EXPECT_EQ(b->hintBlockA, nullptr);
  EXPECT_FALSE(b->stalemateFlag);
}

TEST_F(HintsTest, SlantPatternPaintsTwoCellsToMakeAMove) {
  BlockManager* b = Board("", {""});
  ASSERT_FALSE(b->SameCheckAll());
  EXPECT_TRUE(b->SetReachImmediate(4, 5));
  EXPECT_TRUE(b->SameCheckAll());
  // Counts cells that differ from the canvas, whichever cells the pattern chose around (4, 5).
  int changed = 0;
  for (int y = 0; y < 11; ++y)
    for (int x = 0; x < 9; ++x) changed += At(b, x, y)->blockColor != CanvasColor(x, y);
  EXPECT_GE(changed, 2);
  // No run stands on the repaired board.
  for (int y = 0; y < 11; ++y)
    for (int x = 0; x < 9; ++x) EXPECT_FALSE(b->SameCheck(At(b, x, y))) << x << "," << y;
}

}  // namespace
