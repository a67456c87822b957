// Building a board from a stage record: codes, counters, tiles, endless
// sizes, boosters, and the board's own state and queries.

#include "board/board_fixture.h"
#include "board/board_parts.h"
#include "board/board_sound.h"
#include "board/cell_codes.h"
#include "board/clover.h"
#include "stages/stage_data.h"
#include "stages/world_manager.h"

namespace {

using Type = BlockManager::Type;

// Layout strings are read row by row on the 9 by 11 board: code i lands in column i % 9 of row i /
// 9, so code 49 is At(b, 4, 5). At takes the column first and the row second.
class BoardBuildTest : public BoardTest {};

TEST_F(BoardBuildTest, IngredientsCountedFromRecordAndBoard) {
  // Record asks for 3 of A; two "a" cells already lie on the board.
  BlockManager* b = Build(Fill("aa"), {"5", "0", "3", "0", "0"});
  // The total adds both sources, 3 asked for plus 2 already lying there = 5. The two counters
  // below see the cells on the board and nothing from the record.
  EXPECT_EQ(b->clearBlockATotal, 5);
  EXPECT_EQ(b->clearBlockAExist, 2);
  EXPECT_EQ(b->clearBlockExist, 2);
  EXPECT_EQ(b->clearBlockExistMax, 1);  // raised: the record has an ingredient goal
  EXPECT_EQ(At(b, 0, 0)->type, int(Type::Clear));
  EXPECT_EQ(At(b, 0, 0)->blockColor, 0);
}

// Counterpart of the test above: with a zero goal in the record, the "b" cell still counts as
// existing, but the maximum stays 0. What raises it is the goal, not the cell.
TEST_F(BoardBuildTest, IngredientCellsAloneDoNotRaiseTheMaximum) {
  BlockManager* b = Build(Fill("b"), {"5", "0", "0", "0", "0"});
  EXPECT_EQ(b->clearBlockExistMax, 0);
  EXPECT_EQ(b->clearBlockBExist, 1);
}

TEST_F(BoardBuildTest, CodesAndTheirCounters) {
  int ascii = 0, others = 0;
  for (const CellCode* c = CellCodesBegin(); c != CellCodesEnd(); ++c)
    (c->code < 0x80 ? ascii : others)++;
  // The table holds 45 + 44 = 89 codes. These are fixed numbers, so a code added to or removed
  // from the table needs its count changed here too.
  EXPECT_EQ(ascii, 45);
  EXPECT_EQ(others, 44);
  struct Case {
    const char* codes;
    int plateTotal, flowerNeed, flowerCurrent, ribbonTotal, enemyTotal;
    bool bossFlag;
  };
  // Each string fills the first cells of a board, and the numbers are the sums over its codes.
  // "145ef(岩" has seven codes that add one plate apiece, giving 7. "花" raises both flower
  // counters, while "種芽" raises the need twice and leaves the current count at 0.
  const Case cases[] = {
      {"2", 1, 0, 0, 0, 0, false},     // a double plate counts once
      {"036d", 0, 0, 0, 0, 0, false},  // no plate
      {"145ef(岩", 7, 0, 0, 0, 0, false}, {"花", 0, 1, 1, 0, 0, false},
      {"種芽", 0, 2, 0, 0, 0, false},     {"りリ", 0, 0, 0, 2, 0, false},
      {"o", 0, 0, 0, 0, 1, true},         {"p", 0, 0, 0, 0, 1, true},
      {"rstuvw", 0, 0, 0, 0, 6, false},  // colour bosses set no board boss
      {"in", 0, 0, 0, 0, 2, false},
  };
  for (const Case& c : cases) {
    // A test that builds more than one board resets the engine in between and assigns the player
    // data again after the reset, before the next Build.
    engine::Engine::Reset();
    BlockManager::playerDataOverride = &record;
    BlockManager* b = Build(Fill(c.codes));
    EXPECT_EQ(b->plateTotal, c.plateTotal) << c.codes;
    EXPECT_EQ(b->flowerNeed, c.flowerNeed) << c.codes;
    EXPECT_EQ(b->flowerCurrent, c.flowerCurrent) << c.codes;
    EXPECT_EQ(b->ribbonTotal, c.ribbonTotal) << c.codes;
    EXPECT_EQ(b->enemyTotal, c.enemyTotal) << c.codes;
    EXPECT_EQ(b->bossFlag, c.bossFlag) << c.codes;
  }
}

TEST_F(BoardBuildTest, NonAsciiCodesPlaceTheirObstacles) {
  // A row of the board string in code points: key, door, lock bars, reborn
  // lock, loop plate, stone on a plate, colour seed, clover with 3 leaves.
  BlockManager* b = Build(Fill("鍵扉xy=回岩色三"));
  // Columns count code points, not bytes. Most of these signs take several bytes in UTF-8 while x,
  // y and = take one, yet the nine signs fill exactly columns 0 to 8.
  EXPECT_EQ(At(b, 0, 0)->type, int(Type::LockDoorKey));
  EXPECT_EQ(At(b, 1, 0)->type, int(Type::LockDoor));
  EXPECT_TRUE(At(b, 2, 0)->lock2Flag());
  EXPECT_TRUE(At(b, 2, 0)->lock2IsXFlag());
  EXPECT_TRUE(At(b, 3, 0)->lock2Flag());
  EXPECT_FALSE(At(b, 3, 0)->lock2IsXFlag());
  EXPECT_TRUE(At(b, 4, 0)->rebornLockFlag);
  EXPECT_EQ(At(b, 4, 0)->RebornCount(), 3);
  EXPECT_FALSE(At(b, 4, 0)->swapPossibleCustom);
  EXPECT_TRUE(At(b, 5, 0)->loopPlateFlag);
  EXPECT_EQ(At(b, 5, 0)->plateLife(), 1);
  // The loop plate has its own counter. It has a plate life of 1 but stays out of plateTotal,
  // whose single plate further down comes from the stone's cell.
  EXPECT_EQ(b->loopPlateTotal, 1);
  EXPECT_TRUE(b->loopPlateExist);
  EXPECT_EQ(At(b, 6, 0)->type, int(Type::Stone));
  EXPECT_EQ(At(b, 6, 0)->plateLife(), 1);
  EXPECT_EQ(b->plateTotal, 1);
  EXPECT_EQ(At(b, 7, 0)->type, int(Type::Seed));
  // The test accepts any flower colour in the range. It runs from 1 to 5, unlike blockColor, which
  // starts at 0.
  EXPECT_GE(At(b, 7, 0)->colorFlower, 1);
  EXPECT_LE(At(b, 7, 0)->colorFlower, 5);
  EXPECT_TRUE(stage.colorFlower);
  EXPECT_EQ(b->flowerNeed, 1);
  EXPECT_EQ(At(b, 8, 0)->type, int(Type::Clover));
  ASSERT_NE(At(b, 8, 0)->clover, nullptr);
  EXPECT_EQ(b->cloverNeed, 1);
  // A clover of three still has four leaves in its list. The last one starts out broken, so the
  // order of the list matters here as well as the count.
  std::vector<bool> broken;
  for (const Clover::Leaf& leaf : At(b, 8, 0)->clover->leafList) broken.push_back(leaf.broken);
  EXPECT_EQ(broken, (std::vector<bool>{false, false, false, true}));
}

// The string adds up to 99 cells: 1 + 48 + 1 + 4 + 1 + 26 + 1 + 17. That puts ■ at index 49, which
// is column 4 of row 5, ② at index 54 (0, 6) and し at index 81 (0, 9). Changing one run of zeros
// moves everything after it.
TEST_F(BoardBuildTest, LinesRingsHolesAndDoorsRegister) {
  // Row 0: a row line; row 5 centre: a ring of distance 1; two holes; a key
  // door at (0, 9).
  BlockManager* b = Build("←" + std::string(48, '0') + "■" + std::string(4, '0') + "②" +
                          std::string(26, '0') + "し" + std::string(17, '0'));
  ASSERT_EQ(b->lineBlockList.size(), 1u);
  EXPECT_TRUE(b->lineBlockList[0].moveX);
  EXPECT_EQ(b->lineBlockList[0].move, 1);
  ASSERT_EQ(b->squareBlockList.size(), 1u);
  EXPECT_EQ(b->squareBlockList[0].block, At(b, 4, 5));
  EXPECT_EQ(b->blackHoleNum, 2);
  EXPECT_EQ(b->blackHoleList.size(), 2u);
  EXPECT_EQ(b->blackHoleList[0]->changeType, int(Type::EatBlock));
  ASSERT_EQ(b->lockDoorList.size(), 1u);
  EXPECT_EQ(b->lockDoorList[0]->gameObject()->name(), "LockDoor_Key_9_0_0");
  // A row line through the ring's rows is refused.
  b->AddLineBlock(At(b, 0, 4), true, 1);
  // The ring sits in row 5 with distance 1, so it takes rows 4 to 6. Row 4 is refused and the list
  // keeps its size, while row 8 lies clear of the ring and is accepted.
  EXPECT_EQ(b->lineBlockList.size(), 1u);
  b->AddLineBlock(At(b, 0, 8), true, 1);
  EXPECT_EQ(b->lineBlockList.size(), 2u);
}

TEST_F(BoardBuildTest, ShortLongAndNonDecimalRecords) {
  BlockManager* b = Build("3333", {"x", "0", "0", "0", "0"});
  EXPECT_EQ(b->blockColorTotal, 1);  // "x" reads 0, clamped to 1
  EXPECT_TRUE(Logged("not a number"));
  EXPECT_TRUE(Logged("board string has 4 cells"));
  EXPECT_EQ(At(b, 3, 0)->type, int(Type::Hinder));
  EXPECT_EQ(At(b, 4, 0)->type, int(Type::Normal));  // the rest reads "0"
  engine::Engine::Reset();
  BlockManager::playerDataOverride = &record;
  // 120 codes are 21 more than the board has cells. The last cell, (8, 10), takes code 98 and the
  // surplus has no place to go.
  b = Build(std::string(120, '3'), {"9", "0", "0", "0", "0"});
  EXPECT_EQ(b->blockColorTotal, 5);  // clamped to the five pictures
  EXPECT_EQ(At(b, 8, 10)->type, int(Type::Hinder));
}

// Calling CreateBlocks on a board that is already built deals it again. Columns 0 to 4 hold an
// ingredient, a plate, a lock, a wall and a clover, and each has to come through with its kind or
// overlay intact.
TEST_F(BoardBuildTest, RedealKeepsKindsAndOverlays) {
  BlockManager* b = Build(Fill("a16g二"));
  const int ingredientColour = At(b, 0, 0)->blockColor;
  b->CreateBlocks();
  EXPECT_EQ(At(b, 0, 0)->type, int(Type::Clear));
  EXPECT_EQ(At(b, 0, 0)->blockColor, ingredientColour);
  EXPECT_EQ(At(b, 1, 0)->plateLife(), 1);
  EXPECT_EQ(At(b, 2, 0)->type, int(Type::Lock));
  EXPECT_EQ(At(b, 3, 0)->type, int(Type::Wall));
  EXPECT_NE(At(b, 4, 0)->clover, nullptr);
  // Both counters were 1 after the build. A re-deal that counted the cells a second time would
  // show 2 here.
  EXPECT_EQ(b->plateTotal, 1);
  EXPECT_EQ(b->cloverNeed, 1);
}

TEST_F(BoardBuildTest, ChessboardTilesAndNames) {
  BlockManager* b = Build(Fill(""));
  for (int r = 0; r < 11; ++r)
    for (int c = 0; c < 9; ++c) {
      Block* cell = At(b, c, r);
      // The name puts the row before the column, the reverse of At's arguments: At(b, 3, 1) is
      // "Block1_3".
      EXPECT_EQ(cell->gameObject()->name(), "Block" + std::to_string(r) + "_" + std::to_string(c));
      auto* tile = cell->background->transform()
                       .Find("Background")
                       ->gameObject()
                       ->GetComponent<engine::ui::SpriteWidget>();
      // The parity of row plus column picks the picture: (0, 0) gives 0 and "bg_block", its
      // neighbours give 1 and "bg_block_2".
      EXPECT_EQ(tile->spriteName(), (r + c) % 2 ? "bg_block_2" : "bg_block");
    }
  // The template that cells are made from must stay inactive, or it would show as an extra block.
  EXPECT_FALSE(b->blockBase->gameObject()->activeSelf());
}

TEST_F(BoardBuildTest, EndlessBoardIsScaled) {
  StageData::set_EndlessEventFlag(true);
  // The third argument is the number of rows and the fourth the number of columns. They have to be
  // set before Init, which lays out the cells.
  StageData::SetEventStageData(5, 60, 12, 7);
  auto* root = engine::ui::UiRoot::Create("UI Root", 1280);
  BlockManager* b = BuildBoard(root->gameObject());
  b->Init();
  EXPECT_EQ(b->blockTotalX, 7);
  EXPECT_EQ(b->blockTotalY, 12);
  ASSERT_EQ(b->blocks.size(), 12u);
  EXPECT_EQ(b->blocks[0].size(), 7u);
  // 9 / 12 = 0.75: the scale follows the twelve rows, not the seven columns.
  EXPECT_NEAR(b->blockScale->transform().localScale().x, 9.0f / 12.0f, 1e-5f);
}

// A block on its way in from above the board is not drawn until it reaches
// the board's highest row, the first one that holds more than walls; on the
// board it is, down to the bottom row.
TEST_F(BoardBuildTest, BlocksShowOnlyOnTheBoard) {
  struct Case {
    int wallRows;  // whole rows of walls at the top
    int top;       // the board's highest row
  } cases[] = {{0, 0}, {1, 1}, {3, 3}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.wallRows);
    engine::Engine::Reset();
    BlockManager::playerDataOverride = &record;
    // 9 codes make one full row of walls, so 3 wall rows take 27 codes and the first row with
    // something else in it is row 3.
    BlockManager* b = Build(Fill(std::string(size_t(9 * c.wallRows), 'g')));
    Block* top = At(b, 4, c.top);
    ASSERT_NE(top->sprite, nullptr);
    EXPECT_TRUE(top->sprite->IsVisible()) << "a block of the highest row";
    EXPECT_TRUE(At(b, 4, 10)->sprite->IsVisible()) << "a block of the bottom row";
    // One row above its cell, as a new block falls in.
    const engine::Vector3 at = top->transform().localPosition();
    // Local y grows upwards, so adding one blockOffsetY lifts the block by a row. No frame is
    // stepped before the next check: visibility has to follow from the position itself.
    top->transform().set_localPosition({at.x, at.y + b->blockOffsetY, at.z});
    EXPECT_FALSE(top->sprite->IsVisible()) << "above the board";
  }
}

TEST_F(BoardBuildTest, StartBoosters) {
  record.movePlus = 2;
  record.bombPoint = 1;
  record.slowPoint = 0;  // none in stock: dropped
  stage.init = true;
  stage.total = 20;
  stage.value = 20;
  BlockManager::startCreateBlocks = {Type::AddTime, Type::AddTime, Type::Bomb, Type::Slow};
  // The codes leave few places open. Cells 0 to 43 are walls apart from an obstacle at (3, 0), and
  // the two reborn locks take cells 44 and 45, which are (8, 4) and (0, 5). The bomb must
  // therefore land in cells 46 to 98.
  BlockManager* b = Build(Fill("ggg3" + std::string(40, 'g') + "=="));
  // Two AddTime boosters give 6 moves, 3 apiece, and the shown total becomes 20 + 6 = 26.
  EXPECT_EQ(stage.plus, 6);
  EXPECT_EQ(stage.shown, 26);
  EXPECT_EQ(record.movePlus, 0);
  EXPECT_EQ(record.bombPoint, 0);
  EXPECT_EQ(record.slowPoint, 0);
  // Two AddTime and one Bomb make 3 uses. The Slow that was not in stock is not counted.
  EXPECT_EQ(record.itemUseTotal, 3);
  EXPECT_TRUE(BlockManager::startCreateBlocks.empty());
  int bombs = 0, slows = 0;
  for (const auto& row : b->blocks)
    for (const Block* c : row) {
      bombs += c->type == int(Type::Bomb);
      slows += c->type == int(Type::Slow);
    }
  EXPECT_EQ(bombs, 1);
  EXPECT_EQ(slows, 0);
  for (int c = 0; c < 9; ++c) EXPECT_NE(At(b, c, 0)->type, int(Type::Bomb));
  EXPECT_NE(At(b, 3, 0)->type, int(Type::Bomb));
  EXPECT_FALSE(At(b, 8, 4)->type == int(Type::Bomb) || At(b, 0, 5)->type == int(Type::Bomb));
}

// With walls in all 99 cells the booster finds no place. Stock and use count must change only when
// a booster is really placed, so the player loses nothing.
TEST_F(BoardBuildTest, BoosterWithNoFreeCellIsDroppedUnspent) {
  record.crossPoint = 1;
  BlockManager::startCreateBlocks = {Type::CrossRelease};
  Build(std::string(99, 'g'));
  EXPECT_EQ(record.crossPoint, 1);
  EXPECT_EQ(record.itemUseTotal, 0);
}

TEST_F(BoardBuildTest, TutorialColoursFromTheLayout) {
  StageData::tryFlag = nullptr;
  WorldManager::worldMode = WorldManager::Mode::Normal;
  StageData::stageNumber = 1;
  BlockManager* b = MakeBoard();
  ASSERT_NE(b->tutorialIndex, -1);
  const auto& layout = StageData::tutorialStageData[size_t(b->tutorialIndex)].FirstColor;
  for (int i = 0; i < 99; ++i) {
    const Block* c = At(b, i % 9, i / 9);
    // Kinds with fewer than four sprites are not coloured, so the layout's value says nothing
    // about them.
    if (c->attribute().spriteNames.size() < 4) continue;
    const int v = layout[size_t(i)];
    // Layout values 7, 8 and 11 stand for colours 0, 1 and 2, and other values are the colour
    // itself. A 7 also turns the cell into a LineYRelease. No colour is expected for a 10.
    const int colour = v == 7 ? 0 : v == 8 ? 1 : v == 11 ? 2 : v;
    if (v != 10) {
      EXPECT_EQ(c->blockColor, colour) << i;
    }
    if (v == 7) {
      EXPECT_EQ(c->type, int(Type::LineYRelease));
    }
  }
}

TEST_F(BoardBuildTest, NoTemplateBuildsNothing) {
  auto* root = engine::ui::UiRoot::Create("UI Root", 1280);
  BlockManager* b = BuildBoard(root->gameObject());
  b->blockBase = nullptr;
  b->Init();
  // Without a template Init logs the error and gives up early: neither the cells nor the attribute
  // list have been filled.
  EXPECT_TRUE(Logged("blockBaseが指定されていません"));
  EXPECT_TRUE(b->blocks.empty());
  EXPECT_TRUE(b->blockAttributeList.empty());
}

TEST_F(BoardBuildTest, WorldWithoutTablesGivesPlainFiveColours) {
  WorldManager::worldMode = WorldManager::Mode::Difficult;
  BlockManager::startCreateBlocks = {Type::Bomb};
  record.bombPoint = 1;
  BlockManager* b = MakeBoard();
  EXPECT_EQ(b->blockColorTotal, 5);
  // 99 plain cells less the one that became the bomb leave 98.
  EXPECT_EQ(b->GetNormalBlock().size(), 98u);  // one cell took the booster
  EXPECT_EQ(record.bombPoint, 0);
}

class BoardLoopTest : public BoardTest {};

// The totals are set by hand with nothing moving. A stopped board must neither use up the pending
// judgement nor correct the counters, and it must not report itself free.
TEST_F(BoardLoopTest, StopFlagFreezesEverything) {
  BlockManager* b = Build(Fill(""));
  b->stopFlag = true;
  b->judgeFlag = true;
  b->fallTotal = 1;
  b->releaseTotal = 2;
  Step(5);
  EXPECT_TRUE(b->judgeFlag);
  EXPECT_EQ(b->fallTotal, 1);
  EXPECT_EQ(b->releaseTotal, 2);
  EXPECT_FALSE(b->CheckFree(false));
}

TEST_F(BoardLoopTest, InitResetsState) {
  BlockManager* b = Build(Fill(""));
  EXPECT_EQ(b->colorReleaseCounts().size(), 5u);
  b->stopFlag = b->swapEndFlag = b->judgeFlag = true;
  b->fallTotal = 3;
  b->comboCount = 2;
  // A second Init on a built board has to clear flags, totals and combo left by the previous game,
  // otherwise the new board would start out busy.
  b->Init();
  EXPECT_FALSE(b->stopFlag || b->swapEndFlag || b->judgeFlag);
  EXPECT_EQ(b->fallTotal, 0);
  EXPECT_EQ(b->comboCount, 0);
  EXPECT_TRUE(b->CheckFree(true));
}

TEST_F(BoardLoopTest, BannerShowsOnce) {
  BlockManager* b = Build(Fill(""));
  // Clears the requests first, so that the size below counts just those of the two calls. The
  // second call must add none.
  BoardSound::Reset();
  b->SetMoves5Left();
  b->SetMoves5Left();
  ASSERT_EQ(BoardSound::Requests().size(), 1u);
  EXPECT_EQ(BoardSound::Requests()[0].type, BoardSound::Rest5Touch);
  EXPECT_FLOAT_EQ(BoardSound::Requests()[0].delay, 0.3f);
  EXPECT_FLOAT_EQ(BoardSound::Requests()[0].pitch, 1);
}

// Five blocks are asked for with both flags set, which keeps picks in different columns and
// different rows. Two open columns allow two at most. A single pick is accepted too, so the pair
// is compared only when there is one.
TEST_F(BoardLoopTest, NormalBlocksInTwoColumnsGiveAtMostTwo) {
  std::string s;
  for (int r = 0; r < 11; ++r) s += "00ggggggg";
  BlockManager* b = Build(s);
  auto picked = b->GetNormalBlock(5, true, true);
  ASSERT_TRUE(picked);
  EXPECT_LE(picked->size(), 2u);
  EXPECT_FALSE(picked->empty());
  if (picked->size() == 2) {
    EXPECT_NE((*picked)[0]->indexX, (*picked)[1]->indexX);
    EXPECT_NE((*picked)[0]->indexY, (*picked)[1]->indexY);
  }
  engine::Engine::Reset();
  BlockManager::playerDataOverride = &record;
  b = Build(std::string(99, 'g'));
  // With no plain block on the board the result is an empty optional, not an empty list, and
  // SetSpecialBlock reports failure.
  EXPECT_FALSE(b->GetNormalBlock(3, false, false));
  EXPECT_FALSE(b->SetSpecialBlock());
}

}  // namespace

// The board object gets frames before Init has made any cells. Sixty steps must pass without
// touching the empty grid, and Init afterwards must still build it in full.
TEST_F(BoardBuildTest, BoardStepsIdleUntilBuilt) {
  auto* root = engine::ui::UiRoot::Create("UI Root", 1280);
  BlockManager* b = BuildBoard(root->gameObject());
  b->stageModeManager = &stage;
  Step(60);
  EXPECT_TRUE(b->blocks.empty());
  b->Init();
  Step(5);
  EXPECT_EQ(b->blocks.size(), size_t(b->blockTotalY));
}
