// Flowers, clovers, eat blocks, the slow kind, lock doors, moving lines and
// rings, and black holes.

#include <functional>
#include <set>

#include "board/board_fixture.h"
#include "board/board_parts.h"
#include "board/clover.h"
#include "board/gimmick_templates.h"
#include "engine/core/game_object.h"
#include "engine/core/time.h"

namespace {

using Type = BlockManager::Type;

// Drives the board's gimmicks directly: a test builds a board from cell codes, calls the manager
// or cell method concerned and checks which cells, flags and lists have changed. Rows lays the
// codes out line by line, Leaves and Broken set and read a clover's leaves, and Label and Colours
// tag contents with numbers so that a move can be traced. Many checks read the state straight
// after the call; time is stepped where an animation or a deferred destruction has to finish
// first. The line fixture builds on this one and also serves the black holes.
class BoardGimmickTest : public BoardTest {
 protected:
  // Nine codes a row, rows from the top, the rest plain.
  static std::string Rows(std::initializer_list<std::string> rows) {
    std::string all;
    for (std::string r : rows) {
      // Counts decoded characters, not bytes, because codes such as the door and key signs take
      // several bytes in UTF-8. "0扉鍵" is three cells and gets six plain ones; an empty string
      // becomes a whole plain row.
      const size_t cells = engine::utf8::Decode(r).size();
      if (cells < 9) r.append(9 - cells, '0');
      all += r;
    }
    return Fill(all);
  }
  static void Leaves(Clover* c, std::vector<int> colors, std::vector<bool> broken = {}) {
    for (size_t i = 0; i < c->leafList.size() && i < colors.size(); ++i) {
      c->leafList[i].color = colors[i];
      // Leaves with no entry in the broken list become live, so calling this without that list
      // also mends a clover hit earlier in the test.
      c->leafList[i].broken = i < broken.size() && broken[i];
    }
  }
  static std::vector<bool> Broken(const Clover* c) {
    std::vector<bool> out;
    for (const Clover::Leaf& l : c->leafList) out.push_back(l.broken);
    return out;
  }
};

// ---- flowers, clovers, eating and the slow kind, one table

TEST_F(BoardGimmickTest, FlowersCloversAndEatingCases) {
  struct Case {
    const char* name;
    std::string board;
    std::function<void(BlockManager*)> check;
  };
  const Case cases[] = {
      {"a one-leaf clover has its top leaf live and one line hit completes it", Fill("一"),
       [](BlockManager* b) {
         Block* cell = At(b, 0, 0);
         ASSERT_NE(cell->clover, nullptr);
         EXPECT_EQ(b->cloverNeed, 1);
         // Index 0 is the top leaf. The other three start out broken, which is why a single hit is
         // enough to complete this clover.
         EXPECT_EQ(Broken(cell->clover), (std::vector<bool>{false, true, true, true}));
         EXPECT_EQ(cell->clover->leafList[1].sprite->spriteName(), "block_42_6");
         // Held separately because completing the clover clears the cell's own pointer, while the
         // test still looks at the clover afterwards.
         Clover* clover = cell->clover;
         EXPECT_TRUE(Block::CheckCloverAndBreak(cell, nullptr, false, true));
         // The hit only starts the completion; the counter, the cell's type and its clover pointer
         // are checked after one fixed step.
         engine::Engine::Step(engine::Engine::kFixedStep);
         EXPECT_TRUE(clover->broken);
         EXPECT_EQ(b->cloverCurrent, 1);
         EXPECT_EQ(cell->type, +Type::Empty);
         EXPECT_EQ(cell->clover, nullptr);
         EXPECT_FALSE(clover->leafList[0].sprite->gameObject()->activeSelf());
         // The cell is empty now and has no clover, so a further hit must be turned down without
         // touching one.
         EXPECT_FALSE(Block::CheckCloverAndBreak(cell, nullptr, false, true));
       }},
      {"a rainbow of colour index 0 breaks both colour-1 leaves of 1, 1, 2, 3", Fill("四1"),
       [](BlockManager* b) {
         Block* cell = At(b, 0, 0);
         Leaves(cell->clover, {1, 1, 2, 3});
         // Block colours count from 0 and leaf numbers from 1, so colour index 0 matches the
         // leaves numbered 1. A rainbow takes every match, not just the first.
         At(b, 1, 0)->blockColor = 0;
         EXPECT_TRUE(Block::CheckCloverAndBreak(cell, At(b, 1, 0), true, false));
         EXPECT_EQ(Broken(cell->clover), (std::vector<bool>{true, true, false, false}));
       }},
      {"side colour 2 marks only a live leaf numbered 3; one leaf a hit", Fill("四"),
       [](BlockManager* b) {
         Clover* c = At(b, 0, 0)->clover;
         Leaves(c, {3, 1, 3, 2});
         EXPECT_TRUE(c->ColorCheck(2, false, false));
         // Leaves 0 and 2 both carry the number 3, but a side hit breaks just the first match.
         c->ColorBreak();
         EXPECT_EQ(Broken(c), (std::vector<bool>{true, false, false, false}));
         // Mends the broken leaf and leaves no 3 on the clover, so the same colour now finds
         // nothing to mark.
         Leaves(c, {1, 1, 2, 2});
         EXPECT_FALSE(c->ColorCheck(2, false, false));
       }},
      {"a frozen cell's clover takes no hit", Fill("四"),
       [](BlockManager* b) {
         At(b, 0, 0)->sameCheckFlagStop = true;
         EXPECT_FALSE(Block::CheckCloverAndBreak(At(b, 0, 0), nullptr, true, true));
         EXPECT_EQ(Broken(At(b, 0, 0)->clover), (std::vector<bool>{false, false, false, false}));
       }},
      {"the flower hooks hide the picture, then regrow it from zero", Fill("芽"),
       [](BlockManager* b) {
         Block* s = At(b, 0, 0);
         const auto& a = s->attribute();
         // The hooks are called directly, without an effect and without a step, so the picture can
         // be caught at scale zero before its regrowth begins.
         a.releaseTweenStartMethodListBlock(s);
         EXPECT_FALSE(s->sprite->enabled());
         a.releaseTweenFinishMethodListBlock(s);
         EXPECT_TRUE(s->sprite->enabled());
         EXPECT_EQ(s->sprite->transform().localScale(), (engine::Vector3{0, 0, 0}));
         b->FlowerReleaseStart(nullptr);  // no cell: nothing
         b->FlowerReleaseFinish(nullptr);
       }},
      {"freeze at the end of a stage and thaw on a continue", Fill("花"),
       [](BlockManager* b) {
         b->ResultAction(true);
         EXPECT_FALSE(b->attribute(+Type::Flower).releasePossible);
         EXPECT_FALSE(b->attribute(+Type::Flower).sideReleaseFlag);
         EXPECT_FALSE(b->plateChangeFlag);
         b->ResultAction(false);
         EXPECT_TRUE(b->attribute(+Type::Flower).releasePossible);
         EXPECT_TRUE(b->attribute(+Type::Flower).sideReleaseFlag);
         EXPECT_TRUE(b->plateChangeFlag);
         EXPECT_EQ(b->GetFlowerBlock(), (std::vector<Block*>{At(b, 0, 0)}));
       }},
      {"a walled-in eater eats nothing; the next eater is tried", Rows({"zgiggggzg", "g   ggg1g"}),
       [](BlockManager* b) {
         b->userSwapFlag = true;
         // The eater at (0, 0) has walls to the right and below. The one at (7, 0) has walls on
         // both sides and the plain cell (7, 1) below, so that is the only possible meal,
         // whichever eater is tried first.
         EXPECT_TRUE(b->EatBlockCheck({At(b, 0, 0), At(b, 7, 0)}, false));
         EXPECT_EQ(At(b, 7, 1)->type, +Type::EatBlock);
         EXPECT_EQ(At(b, 2, 0)->type, +Type::Enemy1);
       }},
      {"one block eaten a move, none without a player move or from a source", Rows({"z0000000z"}),
       [](BlockManager* b) {
         // Counts the eaters on the board less the two it started with, since an eaten cell
         // becomes an eater itself.
         auto eaten = [b] {
           int n = 0;
           for (auto& row : b->blocks)
             for (Block* c : row) n += c->type == +Type::EatBlock;
           return n - 2;
         };
         b->userSwapFlag = false;
         EXPECT_FALSE(b->EatBlockCheck({At(b, 0, 0), At(b, 8, 0)}, false));
         b->userSwapFlag = true;
         EXPECT_FALSE(b->EatBlockCheck({At(b, 0, 0), At(b, 8, 0)}, true));
         // An empty list returns true although nothing is eaten, so the result alone is no proof
         // of a meal; the count below is.
         EXPECT_TRUE(b->EatBlockCheck({}, false));
         EXPECT_EQ(eaten(), 0);
         EXPECT_TRUE(b->EatBlockCheck({At(b, 0, 0), At(b, 8, 0)}, false));
         EXPECT_EQ(eaten(), 1);
       }},
      {"eaters rest while the rest flag is up (an eater broken, a time bomb)", Rows({"z0"}),
       [](BlockManager* b) {
         b->userSwapFlag = true;
         b->eatBlockBreakFlag = true;
         EXPECT_FALSE(b->EatBlockCheck({At(b, 0, 0)}, false));
         EXPECT_EQ(At(b, 1, 0)->type, +Type::Normal);
         EXPECT_EQ(At(b, 0, 1)->type, +Type::Normal);
         b->eatBlockBreakFlag = false;
         // Lowering the flag is enough to let the same eater feed, with no other set-up repeated.
         EXPECT_TRUE(b->EatBlockCheck({At(b, 0, 0)}, false));
         // The corner eater takes one of its two neighbours, at random.
         EXPECT_NE(At(b, 1, 0)->type == +Type::EatBlock, At(b, 0, 1)->type == +Type::EatBlock);
       }},
      {"the slow kind never changes the game speed and its gauge stays hidden", Fill("k"),
       [](BlockManager* b) {
         b->slowUI = engine::GameObject::Create("SlowUI");
         b->slowGauge = engine::GameObject::Create("SlowGauge");
         b->slowGauge->transform().set_localScale({2, 3, 1});
         // Hides the gauge's UI and stores the scale the gauge has at this point, so the scale has
         // to be set before the call.
         b->InitSlow();
         EXPECT_FALSE(b->slowUI->activeSelf());
         EXPECT_EQ(b->defSlowGaugeScale, (engine::Vector3{2, 3, 1}));
         b->SlowStart(0.2f, 2);
         // Either form of the call, had it worked, would have left the time scale at 0.2.
         b->SlowStart(0.2f, 2, true);
         EXPECT_EQ(engine::Time::timeScale, 1);
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case gets a clean engine and a new board, but the stage double and the player record
    // belong to the fixture and carry over from case to case.
    engine::Engine::Reset();
    BlockManager::playerDataOverride = &record;
    c.check(Build(c.board));
  }
}

// ---- lock doors

std::set<std::pair<int, int>> Cells(const std::vector<Block*>& list) {
  // Turns a list of cells into coordinates, so a door's field can be compared whatever its order.
  // A cell listed twice shows up once.
  std::set<std::pair<int, int>> out;
  for (const Block* b : list) out.insert({b->indexX, b->indexY});
  return out;
}

TEST_F(BoardGimmickTest, DoorFieldsStopAtTheBoardEdge) {
  BlockManager* b = Build(Fill(""));
  const int key = int(LockDoor::LockType::Key);
  b->SetLockDoor(At(b, 0, 0), 0, 0, 0, key, int(LockDoor::FieldType::Cross3));
  b->SetLockDoor(At(b, 6, 8), 6, 8, 0, key, int(LockDoor::FieldType::Cross4));
  ASSERT_EQ(b->lockDoorList.size(), 2u);
  // SetLockDoor only registers the door; the cells it covers are worked out by this second call.
  for (LockDoor* d : b->lockDoorList) b->CreateLockDoorField(d);
  using S = std::set<std::pair<int, int>>;
  // A plus of five cells in the 3 by 3 box that starts at (0, 0). The door's own cell is a corner
  // of that box and not part of the field.
  EXPECT_EQ(Cells(b->lockDoorList[0]->effectBlockList),
            (S{{1, 0}, {0, 1}, {1, 1}, {2, 1}, {1, 2}}));
  // Columns run from 0 to 8 and rows from 0 to 10, so whatever the shape would put in column 9 or
  // row 11 is dropped.
  EXPECT_EQ(Cells(b->lockDoorList[1]->effectBlockList),
            (S{{6, 8}, {8, 8}, {7, 9}, {8, 9}, {6, 10}, {7, 10}, {8, 10}}));
  EXPECT_EQ(b->lockDoorList[0]->lockFieldSpriteList[0]->gameObject()->name(), "0_1");
  EXPECT_EQ(b->lockDoorList[0]->gameObject()->name(), "LockDoor_Key_0_0_0");
}

TEST_F(BoardGimmickTest, ScoreDoorsOpenAtTheirScoreAllAtOnce) {
  // Two Cross4 score doors far apart, each needing 1500.
  BlockManager* b = Build(Rows({"ス", "", "", "", "", "", "00000ス"}));
  ASSERT_EQ(b->lockDoorList.size(), 2u);
  // A cell inside the first door's field, used to follow the freeze: it can be neither released
  // nor swapped until the door opens.
  Block* frozen = At(b, 2, 2);
  EXPECT_TRUE(frozen->releasePossibleStop);
  EXPECT_FALSE(frozen->swapPossibleCustom);
  EXPECT_EQ(b->lockDoorList[0]->lockFieldSpriteList[0]->spriteName(), "block_39_1");
  // One point short of the need of 1500, so both doors must stay.
  b->BreakDoor(nullptr, 1499, int(LockDoor::LockType::Score));
  EXPECT_EQ(b->lockDoorList.size(), 2u);
  b->BreakDoor(nullptr, 1500, int(LockDoor::LockType::Key));  // the other type: nothing
  EXPECT_EQ(b->lockDoorList.size(), 2u);
  // Opening empties the list, so the door is kept here. No step follows, and its object can still
  // be asked whether it is switched off.
  LockDoor* door = b->lockDoorList[0];
  // One call must open both doors. As opening removes entries from the list being searched, this
  // also covers neighbouring entries that both qualify.
  b->BreakDoor(nullptr, 1500, int(LockDoor::LockType::Score));
  EXPECT_TRUE(b->lockDoorList.empty());
  EXPECT_FALSE(door->gameObject()->activeSelf());
  EXPECT_FALSE(frozen->releasePossibleStop);
  EXPECT_TRUE(frozen->swapPossibleCustom && frozen->catchForgive && frozen->fallFlagCustom);
}

TEST_F(BoardGimmickTest, DoorsTouchingAtACornerMergeAndShowOnePicturePerCell) {
  // Square2 key doors at (0, 0) and (2, 2); Square3 at (6, 0) overlapping
  // a Square2 at (7, 2) by two cells.
  BlockManager* b = Build(Rows({"し00000シ", "", "00し0000し"}));
  Step();  // the absorbed doors go at the end of the frame
  // Four doors were placed and two are left. (1, 1) and (2, 2) touch only at a corner, and that is
  // enough for the first pair to merge.
  ASSERT_EQ(b->lockDoorList.size(), 2u);
  using S = std::set<std::pair<int, int>>;
  EXPECT_EQ(Cells(b->lockDoorList[0]->effectBlockList),
            (S{{0, 0}, {1, 0}, {0, 1}, {1, 1}, {2, 2}, {3, 2}, {2, 3}, {3, 3}}));
  LockDoor* big = b->lockDoorList[1];
  std::set<std::string> shown;
  int active = 0;
  for (auto* s : big->lockFieldSpriteList) {
    // A cell covered by both doors has two pictures, one of them switched off. Names are unique
    // per cell, so if the active count equals the number of names, no cell is drawn twice.
    if (!s->gameObject()->activeSelf()) continue;
    ++active;
    shown.insert(s->gameObject()->name());
    // Pictures taken over from the absorbed door must hang below the remaining one, or they would
    // be destroyed along with their old parent.
    EXPECT_EQ(s->transform().parent(), &big->transform());
  }
  EXPECT_EQ(active, int(shown.size()));
  EXPECT_EQ(shown.size(), 11u);                                // 9 + 4 - 2 shared
  b->BreakDoor(At(b, 0, 0), 0, int(LockDoor::LockType::Key));  // not a door cell
  EXPECT_EQ(b->lockDoorList.size(), 2u);
}

TEST_F(BoardGimmickTest, AKeyOnADoorCellOpensItAndBothCellsLeave) {
  // Square2 key door at (0, 0) with its door cell at (1, 1); a key beside.
  BlockManager* b = Build(Rows({"し", "0扉鍵"}));
  Block* door = At(b, 1, 1);
  Block* key = At(b, 2, 1);
  ASSERT_EQ(b->lockDoorList.size(), 1u);
  EXPECT_EQ(door->plateSprite->spriteName(), "block_38_2");
  EXPECT_TRUE(door->lockDoorFlag);
  EXPECT_TRUE(At(b, 0, 0)->releasePossibleStop);
  // The swap has exchanged the contents: the key lies on the door cell.
  door->SetType(+Type::LockDoorKey);
  key->SetType(+Type::LockDoor);
  door->swapBlock = key, key->swapBlock = door;
  door->swapSuccess = key->swapSuccess = true;
  key->LockDoorExchange();
  // Both cells of a swap get the call. The two together must open the door once and mark both
  // cells for release, whichever of them goes first.
  door->LockDoorExchange();
  EXPECT_TRUE(b->lockDoorList.empty());
  EXPECT_TRUE(door->releaseFlag);
  EXPECT_TRUE(key->releaseFlag);
  EXPECT_FALSE(door->lockDoorFlag);
  EXPECT_FALSE(At(b, 0, 0)->releasePossibleStop);
  // The door cell's entry has to go with the door, or the list would keep pointing at a cell that
  // no longer holds one.
  EXPECT_TRUE(b->doorBlockAll.empty());
}

TEST_F(BoardGimmickTest, SharedFrozenCellsStayFrozenWhenOneDoorOpens) {
  BlockManager* b = Build(Fill(""));
  const int score = int(LockDoor::LockType::Score);
  // Covers columns and rows 0 to 2, and the next door covers 2 to 3, so (2, 2) lies in both.
  // Registered by hand like this, the doors are not merged.
  b->SetLockDoor(At(b, 0, 0), 0, 0, 1500, score, int(LockDoor::FieldType::Square3));
  b->SetLockDoor(At(b, 2, 2), 2, 2, 3000, score, int(LockDoor::FieldType::Square2));
  for (LockDoor* d : b->lockDoorList) {
    // The field must exist before the flag change, which freezes the cells listed in it.
    b->CreateLockDoorField(d);
    b->ChangeLockDoorFlag(d, true);
  }
  // Meets the first door's need of 1500 but not the 3000 of the second, which therefore goes on
  // holding its four cells.
  b->BreakDoor(nullptr, 1500, score);
  ASSERT_EQ(b->lockDoorList.size(), 1u);
  EXPECT_TRUE(At(b, 2, 2)->releasePossibleStop);  // in both fields
  EXPECT_FALSE(At(b, 1, 1)->releasePossibleStop);
  EXPECT_TRUE(At(b, 3, 3)->releasePossibleStop);
}

TEST_F(BoardGimmickTest, AMergedDoorWithASharedDoorCellOpensWhole) {
  // Two Square2 key doors side by side, both holding the door cell (1, 1).
  BlockManager* b = Build(Rows({"しし", "0扉鍵"}));
  ASSERT_EQ(b->lockDoorList.size(), 1u);
  ASSERT_EQ(b->doorBlockAll.size(), 1u);
  // The shared cell is listed once and held by one door. If the merge had left a count of 2, a
  // single key would not clear it.
  EXPECT_EQ(b->doorBlockAll[0].refNum, 1);
  Block* door = At(b, 1, 1);
  Block* key = At(b, 2, 1);
  door->SetType(+Type::LockDoorKey);
  key->SetType(+Type::LockDoor);
  door->swapBlock = key, key->swapBlock = door;
  door->swapSuccess = key->swapSuccess = true;
  door->LockDoorExchange();
  EXPECT_TRUE(b->lockDoorList.empty());
  EXPECT_TRUE(door->releaseFlag);
  EXPECT_FALSE(door->lockDoorFlag);
  // (2, 0) belonged only to the absorbed door, so its thaw shows that the merged door gives up
  // both fields.
  for (int x : {0, 1, 2}) EXPECT_FALSE(At(b, x, 0)->releasePossibleStop) << x;
}

TEST_F(BoardGimmickTest, NeighboursTouchAtSidesAndCornersOnly) {
  BlockManager* b = Build(Fill(""));
  EXPECT_TRUE(BlockManager::CheckNeighborBlock({At(b, 0, 0)}, {At(b, 1, 1)}));
  EXPECT_TRUE(BlockManager::CheckNeighborBlock({At(b, 0, 0)}, {At(b, 0, 1)}));
  EXPECT_FALSE(BlockManager::CheckNeighborBlock({At(b, 0, 0)}, {At(b, 2, 0)}));
  // A cell is no neighbour of itself: contact means a distance of exactly one step, straight or
  // diagonal. A null entry in a list matches nothing.
  EXPECT_FALSE(BlockManager::CheckNeighborBlock({At(b, 0, 0)}, {At(b, 0, 0)}));
  EXPECT_FALSE(BlockManager::CheckNeighborBlock({nullptr}, {At(b, 0, 0)}));
}

// ---- moving lines and rings

class BoardGimmickLineTest : public BoardGimmickTest {
 protected:
  // Distinct colours 0.. along the cells, so moves can be followed.
  static void Label(const std::vector<Block*>& cells) {
    // The numbers go into timeBombCount, not into the block colour. That field travels with the
    // contents, and setting it leaves type and colour, and so the behaviour of the cell, as they
    // were.
    for (size_t i = 0; i < cells.size(); ++i) cells[i]->timeBombCount = int(i);
  }
  static std::vector<int> Colours(const std::vector<Block*>& cells) {
    std::vector<int> out;
    for (const Block* c : cells) out.push_back(c->timeBombCount);
    return out;
  }
  static std::vector<Block*> Row(BlockManager* b, int y) { return b->blocks[size_t(y)]; }
};

TEST_F(BoardGimmickLineTest, ARowLineShiftsLeftAndWrapsSkippingFixedContents) {
  BlockManager* b = Build(Rows({"", "", "←", "", "0000g"}));
  ASSERT_EQ(b->lineBlockList.size(), 1u);
  Label(Row(b, 2));
  // Raises the flags for a move that is owed. LineMove lowers both again and asks for a new judge
  // of the board.
  b->lineFlag = b->userSwapFlag = true;
  b->LineMove();
  EXPECT_FALSE(b->lineFlag || b->userSwapFlag);
  EXPECT_TRUE(b->judgeFlag);
  // The labels have already changed cells when the call returns. swapTotal stays above zero while
  // the movement is still shown and must be back at zero after 0.3 s.
  EXPECT_EQ(Colours(Row(b, 2)), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 0}));
  EXPECT_GT(b->swapTotal, 0);
  StepSeconds(0.3f);
  EXPECT_EQ(b->swapTotal, 0);
  // A wall in column 4 stays; the other eight rotate around it.
  b->AddLineBlock(At(b, 0, 4), true, -1);
  Label(Row(b, 4));
  b->LineMove(At(b, 0, 4), true, -1);
  // Label 3 jumps over the wall from column 3 to column 5, label 8 wraps round to column 0, and
  // label 4 stays with the wall.
  EXPECT_EQ(Colours(Row(b, 4)), (std::vector<int>{8, 0, 1, 2, 4, 3, 5, 6, 7}));
  EXPECT_EQ(At(b, 4, 4)->type, +Type::Wall);
}

TEST_F(BoardGimmickLineTest, ColumnLinesMoveUpOrDown) {
  BlockManager* b = Build(Fill(""));
  std::vector<Block*> column;
  for (int y = 0; y < b->blockTotalY; ++y) column.push_back(At(b, 3, y));
  Label(column);
  // No line has been registered on this board: given a cell, an axis and a direction, LineMove
  // works by itself.
  b->LineMove(At(b, 3, 0), false, 1);  // up: the top one to the bottom
  EXPECT_EQ(Colours(column), (std::vector<int>{1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 0}));
  b->LineMove(At(b, 3, 0), false, -1);  // and back down
  EXPECT_EQ(Colours(column), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10}));
}

TEST_F(BoardGimmickLineTest, ARingTurnsClockwiseAroundItsCentre) {
  BlockManager* b = Build(Fill(""));
  // The ring of distance 1 around (4, 5), clockwise from the top-left.
  const int ring[8][2] = {{3, 4}, {4, 4}, {5, 4}, {5, 5}, {5, 6}, {4, 6}, {3, 6}, {3, 5}};
  std::vector<Block*> cells;
  for (const auto& p : ring) cells.push_back(At(b, p[0], p[1]));
  Label(cells);
  // A number that no ring cell carries, so a centre drawn into the turn would show at once.
  At(b, 4, 5)->timeBombCount = 42;
  b->SquareMove(At(b, 4, 5), true, 1);
  // Each content moved one step clockwise.
  EXPECT_EQ(Colours(cells), (std::vector<int>{7, 0, 1, 2, 3, 4, 5, 6}));
  EXPECT_EQ(At(b, 4, 5)->timeBombCount, 42);
  b->SquareMove(At(b, 4, 5), false, 1);
  EXPECT_EQ(Colours(cells), (std::vector<int>{0, 1, 2, 3, 4, 5, 6, 7}));
}

TEST_F(BoardGimmickLineTest, OverlappingMachineryIsRefused) {
  BlockManager* b = Build(Fill(""));
  struct Case {
    const char* name;
    bool square;
    int x, y;
    bool moveX;
    int move;
    size_t lines, squares;  // registered after the call
  };
  // The rows build on one another: all go to the same board, and the sizes are totals so far. An
  // unchanged total means a refusal, so the order cannot be altered freely.
  const Case cases[] = {
      {"a row line", false, 0, 1, true, 1, 1, 0},
      {"a second line on that row", false, 5, 1, true, -1, 1, 0},
      {"a column line", false, 8, 0, false, 1, 2, 0},
      {"a ring over the row line", true, 4, 2, true, 1, 2, 0},
      {"a ring clear of both lines", true, 4, 6, true, 1, 2, 1},
      {"a ring touching that ring", true, 6, 8, false, 1, 2, 1},
      {"a column line through the ring", false, 3, 0, false, 1, 2, 1},
      {"a row line through the ring", false, 0, 7, true, 1, 2, 1},
  };
  // A row and a column line may cross, here at (8, 1), but a ring shares no cell with a line or
  // another ring. The ring at (4, 6) covers columns 3 to 5 and rows 5 to 7, so the one at (6, 8)
  // fails on (5, 7) alone.
  for (const Case& c : cases) {
    if (c.square)
      b->AddSquareBlock(At(b, c.x, c.y), c.moveX, c.move);
    else
      b->AddLineBlock(At(b, c.x, c.y), c.moveX, c.move);
    EXPECT_EQ(b->lineBlockList.size(), c.lines) << c.name;
    EXPECT_EQ(b->squareBlockList.size(), c.squares) << c.name;
  }
}

TEST_F(BoardGimmickLineTest, MarksPointWhereContentsGoOnce) {
  BlockManager* b = Build(Rows({"", "", "←000g"}));
  Block* first = At(b, 0, 2);
  Block* second = At(b, 1, 2);
  EXPECT_FALSE(first->lineXSprite->gameObject()->activeSelf());  // contents go to column 0
  EXPECT_TRUE(second->lineXSprite->gameObject()->activeSelf());
  EXPECT_TRUE(second->lineSprite->gameObject()->activeSelf());
  EXPECT_LT(second->lineXSprite->transform().localScale().x, 0);       // mirrored to the left
  EXPECT_FALSE(At(b, 4, 2)->lineXSprite->gameObject()->activeSelf());  // the wall stays
  EXPECT_NE(b->lineMoveColor, nullptr);
  // Direction is kept as a negative x scale, so a second pass that mirrored again would turn the
  // arrow back to the right.
  b->SetLineSprite();  // nothing new: nothing changes
  EXPECT_LT(second->lineXSprite->transform().localScale().x, 0);
}

TEST_F(BoardGimmickLineTest, RingMarksFollowTheTurnOnEachSide) {
  BlockManager* b = Build(Fill(""));
  b->AddSquareBlock(At(b, 4, 5), true, 1);
  // Registering a ring does not draw it; the marks and their flags are set by this call.
  b->SetLineSprite();
  auto mirroredX = [](const Block* c) { return c->lineXSprite->transform().localScale().x < 0; };
  // Clockwise: the top row goes right, the bottom row left, the right
  // column down (a mirrored vertical arrow), the left column up.
  EXPECT_TRUE(At(b, 3, 4)->lineXFlag && !mirroredX(At(b, 3, 4)));
  EXPECT_TRUE(At(b, 4, 6)->lineXFlag && mirroredX(At(b, 4, 6)));
  // A corner is marked by the way its content leaves: the top-right one sends it down, the
  // bottom-left one up, and the top-left one to the right.
  EXPECT_TRUE(At(b, 5, 4)->lineYFlag);
  EXPECT_LT(At(b, 5, 4)->lineYSprite->transform().localScale().x, 0);
  EXPECT_TRUE(At(b, 3, 6)->lineYFlag);
  EXPECT_GT(At(b, 3, 6)->lineYSprite->transform().localScale().x, 0);
  EXPECT_EQ(At(b, 3, 4)->lineSprite->spriteName(), "block_32_1");
  EXPECT_EQ(At(b, 3, 4)->lineXSprite->spriteName(), "direction_2");
  EXPECT_TRUE(At(b, 3, 4)->lineFlag());
  EXPECT_FALSE(At(b, 4, 5)->lineFlag());  // the centre carries no mark
}

TEST_F(BoardGimmickLineTest, ContentsThatStayOutOfLineMoves) {
  // Plain, wall, hinder, eater, slow, a closed reborn lock, enemy, key.
  BlockManager* b = Build(Rows({"0g3zk=i鍵"}));
  const bool stays[] = {false, true, false, false, false, true, true, false};
  for (int x = 0; x < 8; ++x) EXPECT_EQ(b->CheckNotLineMoveType(At(b, x, 0)), stays[x]) << x;
  ASSERT_EQ(At(b, 5, 0)->RebornCount(), 3);
  // The lock holds its place only while its count is above zero; at zero the same cell travels
  // with the line.
  At(b, 5, 0)->set_RebornCount(0);
  EXPECT_FALSE(b->CheckNotLineMoveType(At(b, 5, 0)));
}

// ---- black holes

TEST_F(BoardGimmickLineTest, ThreeHolesTakeThreeCellsAndOnlyPlainHolesTakeLocks) {
  BlockManager* b = Build(Rows({"6000"}));
  b->stopFlag = true;  // no judge of the recoloured cells: the swallow runs alone
  b->SetBlackHole(2, +Type::Normal, "block_33_1");
  // This hole changes what it swallows into a Hinder, while the two before it leave the type
  // alone. The three add up in blackHoleNum.
  b->SetBlackHole(1, +Type::Hinder, "block_33_4");
  ASSERT_EQ(b->blackHoleNum, 3);
  b->blackHoleFlag = true;
  b->BlackHoleMove();
  EXPECT_FALSE(b->blackHoleFlag);
  std::vector<Block*> taken;
  for (auto& row : b->blocks)
    for (Block* c : row)
      if (c->blackHoleAnimeFlag) taken.push_back(c);
  ASSERT_EQ(taken.size(), 3u);
  EXPECT_EQ(b->blackHoleAnimeNum, 3);
  // Each swallowed cell counts as a running move, which keeps the board from being taken for
  // settled until the animation is over.
  EXPECT_EQ(b->swapTotal, 3);
  EXPECT_FALSE(b->CheckFree(false));
  // 1.45 s and 1.55 s bracket the end of the swallow, when all counters fall to zero together.
  StepSeconds(1.45f);
  EXPECT_EQ(b->swapTotal, 3);
  StepSeconds(0.1f);
  EXPECT_EQ(b->swapTotal, 0);
  EXPECT_EQ(b->blackHoleAnimeNum, 0);
  int hinders = 0;
  for (Block* c : taken) {
    EXPECT_FALSE(c->blackHoleAnimeFlag);
    EXPECT_EQ(c->status(), Block::Status::Wait);
    hinders += c->type == +Type::Hinder;
  }
  // Just the changing hole leaves a Hinder behind; the cells taken by the other two keep their
  // type.
  EXPECT_EQ(hinders, 1);
  // Only locks left to take: the changing hole takes none, locks stay locks.
  for (auto& row : b->blocks)
    for (Block* c : row) c->SetType(+Type::Lock);
  b->blackHoleFlag = true;
  b->BlackHoleMove();
  StepSeconds(1.6f);
  int locks = 0;
  for (auto& row : b->blocks)
    for (Block* c : row) locks += c->type == +Type::Lock;
  // Had the changing hole taken a lock, there would be 98. The board must also come to rest
  // although one hole went without a cell.
  EXPECT_EQ(locks, 99);
  EXPECT_EQ(b->blackHoleAnimeNum, 0);
}

TEST_F(BoardGimmickLineTest, HolesWaitForAPlayerMoveAndSkipFrozenCells) {
  BlockManager* b = Build(Fill(""));
  b->SetBlackHole(1, +Type::Normal, "block_33_1");
  b->BlackHoleMove();  // no move owed
  EXPECT_EQ(b->swapTotal, 0);
  // Freezes the whole board, so a move is owed but no cell qualifies. Nothing may be added to
  // swapTotal then, as no animation would ever take it off again.
  for (auto& row : b->blocks)
    for (Block* c : row) c->releasePossibleStop = true;
  b->blackHoleFlag = true;
  b->BlackHoleMove();
  EXPECT_EQ(b->swapTotal, 0);  // nothing to swallow: idle
}

TEST_F(BoardGimmickLineTest, AHolePastTheWallIsClampedAndTurnsBack) {
  BlockManager* b = Build(Fill(""));
  b->SetBlackHole(1, +Type::Normal, "block_33_1");
  BlackHole* hole = b->blackHoleList[0];
  // Half the width of the picture, since the scale of the sprite is its size. The hole's centre
  // may come no nearer to a wall than this.
  const float h = b->blackHoleSpriteBase->sprite->transform().localScale().x * 0.5f;
  hole->timerX = hole->timerY = 100;
  hole->move = {-50, 0, 0};
  hole->transform().set_localPosition({-400, 0, 0});
  b->UpdateBlackHole();
  // From -400 the hole is set back to half a width inside the left wall, and its speed changes
  // sign but not size.
  EXPECT_FLOAT_EQ(hole->transform().localPosition().x, h - BlockManager::WallX);
  EXPECT_FLOAT_EQ(hole->move.x, 50);
  EXPECT_FLOAT_EQ(hole->sprite->transform().localEulerAngles().z, 2.5f);
  // A busy hole stays still.
  b->blackHoleAnimeNum = 1;
  hole->transform().set_localPosition({0, 0, 0});
  b->UpdateBlackHole();
  EXPECT_EQ(hole->transform().localPosition(), (engine::Vector3{0, 0, 0}));
}

}  // namespace

namespace {
TEST_F(BoardGimmickTest, TheSampleScoreOpensScoreDoorsAsReleasesAddUp) {
  BlockManager* b = Build(Rows({"ス"}));
  OpenScoreDoorsBySampleScore(b);
  ASSERT_EQ(b->lockDoorList.size(), 1u);
  // The scores add up to 1499, one short of the 1500 needed. The single point after them opens the
  // door, which shows that the sum counts and not the size of one release.
  for (int score : {1000, 499}) {
    b->releaseScore = score;
    // Stands in for a release: the board's listeners are called by hand and read releaseScore, so
    // the score has to be set first.
    for (auto& f : b->blockReleaseFuncs) f();
  }
  EXPECT_EQ(b->lockDoorList.size(), 1u);
  b->releaseScore = 1;
  for (auto& f : b->blockReleaseFuncs) f();
  EXPECT_TRUE(b->lockDoorList.empty());
}
}  // namespace
